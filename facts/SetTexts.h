// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TeacherSet.h"

#include <string>
#include <string_view>

// The texts of a teacher's set of exercises, of the page's control that makes
// one, and of its worksheet, in the language chosen with SetLanguage
// (Languages.h), made as those of Texts.h are.
namespace velorim::texts {

// The page's note on a teacher's set whose base cannot be read, or one of
// whose entries (the first at place 1) is no exercise of its base, or that
// has more entries than a set holds; the rest of the set follows.
std::string SetUnreadable(int lowestBase, int highestBase);
std::string SetEntryUnreadable(int place);
std::string SetEntryDigitNotInBase(int place, int digit, int base);
std::string SetEntryTooManyDigits(int place);
std::string SetEntryMinuendSmaller(int place);
std::string SetCut(int most);
std::string_view SetRest();

// The page's control that makes a set: its name, the number of exercises and
// what is said when it is not one the control takes, which borrows each
// exercise needs, the button, and what it says once it has copied the set's
// link, and the link to the set's worksheet.
std::string_view SetMakerName();
std::string SetCountLabel(int fewest, int most);
std::string SetCountHint(int fewest, int most);
std::string_view SetBorrowsLabel();
std::string_view SetBorrowsName(BorrowKind kind);
std::string_view MakeSetName();
std::string_view SetLinkCopied();
// Where the page cannot fetch the teacher's module that makes a set and its worksheet.
std::string_view TeacherModuleMissing();
std::string_view WorksheetLinkName();

// The worksheet: its title, an exercise's number and what a screen reader
// says of it, the line before the set's link, the answers' heading, an
// exercise's result, and each column's worked step named by its column.
std::string SheetTitle(int base);
std::string SheetExerciseNumber(int number);
std::string SheetExerciseHeard(int number, std::string_view minuend, std::string_view subtrahend);
std::string_view SheetLinkLine();
std::string_view SheetAnswersHeading();
std::string SheetResult(std::string_view minuend, std::string_view subtrahend, std::string_view difference);
std::string SheetColumnStep(int order, std::string_view workedStep);
std::string_view PrintName();

} // namespace velorim::texts
