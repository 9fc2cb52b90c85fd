// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxGrid.h"
#include "WorkedColumn.h"

#include <initializer_list>
#include <string>
#include <string_view>

// Every text that the window and the page show or say, in UTF-8, in the
// language chosen with SetLanguage (Languages.h). A composed text is one whole
// sentence with numbered places (%1, %2, ...) for what changes, so that a
// translation can put them where its words need them; where a language needs
// other words for another column or base, each has a sentence of its own.
namespace velorim::texts {

// The guidance panel's lines.
std::string_view InstructionFirstHalf(int order);
std::string_view InstructionSecondHalf(int order);
std::string BorrowIn(int incomingBorrow);
std::string RangeHint(int base);
// `arithmetic` is the column worked out, shown or heard.
std::string WorkedStep(int base, std::string_view arithmetic);
// The column's arithmetic as the panel shows it, in signs: "5+1-4-0=2".
std::string ShownArithmetic(const WorkedColumn &column);
// The same arithmetic in the words of the language, for a screen reader, whose
// voice drops or misnames the signs: "5 plus 1 minus 4 minus 0 equals 2".
std::string HeardArithmetic(const WorkedColumn &column);

// What a screen reader says: the instruction of a column as one sentence, and
// a new exercise with both numbers digit by digit, then the instruction.
std::string SpokenInstruction(int order);
std::string FreshExerciseSpoken(std::string_view minuend, std::string_view subtrahend, std::string_view instruction);

// The window's own texts.
std::string_view WindowCaption();
std::string_view BannerSentence();
std::string_view SelectorCaption();
std::string_view BaseName(int itemIndex);
std::string_view MinusSign();
// The rule under the subtrahend is drawn with this text.
std::string_view Rule();
std::string_view Credits();

// Names of the controls that show no text saying what they are.
std::string BoxName(Row row, int order);
std::string_view MinusSignName();
std::string_view RuleName();
std::string_view GuidancePanelName();

// What the page tells browsers and search engines of itself.
std::string_view PageTitle();
std::string_view PageDescription();
// The page's keys that type a digit on a touch screen, named as a group.
std::string_view DigitPadName();
// The current language, named in itself, and the page's switch between
// languages as it shows while closed: its label and that name.
std::string_view LanguageName();
std::string LanguageSwitch();

// The page's note on a teacher's link that sets no exercise: why, then what
// the learner gets instead.
std::string LinkUnreadable(int lowestBase, int highestBase);
std::string LinkDigitNotInBase(int digit, int base);
std::string_view LinkTooManyDigits();
std::string_view LinkMinuendSmaller();
std::string_view LinkOtherExercise();
// The page's control that copies a teacher's link to the exercise on the
// screen; what it says once it has copied the link, and where the browser
// did not let it, before the link shown instead.
std::string_view CopyLinkName();
std::string_view LinkCopied();
std::string_view LinkNotCopied();

// The page's picture of one column's borrow, told in sentences.
std::string_view ShowPictureName();
std::string_view PictureName();
std::string PictureTop(int order, int top);
std::string PictureWorth(int place);
std::string_view PictureLentRight();
std::string PictureFromLeft(int lenderPlace, int place, int base);
std::string PictureTaken(int bottom);
std::string PictureLeft(int digit, std::string_view heardArithmetic);
std::string_view PictureLeftToCount();
// The short labels on the picture's parts, in the order of PicturePart.
enum class PicturePart { Top, FromLeft, LentRight, Taken, Left };
std::string_view PicturePartLabel(PicturePart part);
// One term of a number read by place value: the digit times what its column is worth.
std::string PlaceValueTerm(int digit, int place);
// The same number as a screen reader says it: each term, the terms joined, and
// the whole line with the number digit by digit and its value.
std::string PlaceValueTermHeard(int digit, int place);
std::string PlaceValueSumHeard(std::string_view terms, std::string_view term);
std::string NumberByPlaceValueHeard(std::string_view digits, std::string_view terms, int value);

// `pattern` with %1 ... %9 replaced by the arguments in turn.
std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments);

} // namespace velorim::texts
