// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of a teacher's set, of the page's control that makes one and of
// the worksheet that prints it.

#include "SetTexts.h"

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "TeacherSet.h"
#include "TextPieces.h"
#include "Texts.h"

namespace velorim::texts {

using pieces::Number;
using pieces::Pick;
using pieces::Tr;

std::string SetUnreadable(int lowestBase, int highestBase)
{
    // TRANSLATORS: a note at the top of the web page, opened by a teacher's
    // link to a set of exercises (?base=B&set=…) whose base is missing or
    // not a number from %1 (2) to %2 (10). Said to the pupil, who did not
    // write the link. The sentence "Here is another exercise." follows it.
    // No width limit.
    return Fill(Tr("teacher's set, unreadable", "Sada príkladov z odkazu sa nedá prečítať: odkaz má mať sústavu "
                                                "od %1 do %2."),
                {Number(lowestBase), Number(highestBase)});
}

std::string SetEntryUnreadable(int place)
{
    // TRANSLATORS: a note at the top of the web page, opened by a teacher's
    // link to a set of exercises, one of which cannot be read: it is not two
    // numbers of digits with a minus sign between them ("2013-1042"). %1 is
    // the exercise's place in the set, 1 to 20 ("exercise 3 of the set"). The
    // page leaves it out. Other such sentences, and a last one that says what
    // follows, may follow it. No width limit.
    return Fill(Tr("teacher's set, exercise unreadable", "Príklad %1 zo sady sa nedá prečítať: má mať dve čísla "
                                                         "zapísané číslicami a medzi nimi znamienko mínus."),
                {Number(place)});
}

std::string SetEntryDigitNotInBase(int place, int digit, int base)
{
    // TRANSLATORS: a note at the top of the web page: an exercise of a
    // teacher's set holds a digit that the base has not. %1 is the
    // exercise's place in the set (1 to 20), %2 that digit (2 to 9), %3 the
    // largest digit of the base (1 to 8). The page leaves the exercise out.
    // No width limit.
    return Fill(Tr("teacher's set, digit not in the base", "Príklad %1 zo sady sa nedá vypočítať: číslica %2 "
                                                           "v tejto sústave nie je, sú v nej len číslice od 0 do %3."),
                {Number(place), Number(digit), Number(base - 1)});
}

std::string SetEntryTooManyDigits(int place)
{
    // TRANSLATORS: a note at the top of the web page: an exercise of a
    // teacher's set has a number of more than four digits. %1 is the
    // exercise's place in the set (1 to 20). The page leaves it out. No
    // width limit.
    return Fill(Tr("teacher's set, too many digits", "Príklad %1 zo sady sa nedá vypočítať: číslo môže mať "
                                                     "najviac štyri číslice."),
                {Number(place)});
}

std::string SetEntryMinuendSmaller(int place)
{
    // TRANSLATORS: a note at the top of the web page: in an exercise of a
    // teacher's set the first number (the minuend) is smaller than the second
    // (the subtrahend), so that the result would be below zero. %1 is the
    // exercise's place in the set (1 to 20). The page leaves it out. No width
    // limit.
    return Fill(Tr("teacher's set, minuend smaller", "Príklad %1 zo sady sa nedá vypočítať: prvé číslo je "
                                                     "menšie ako druhé."),
                {Number(place)});
}

std::string SetCut(int most)
{
    // TRANSLATORS: a note at the top of the web page, opened by a teacher's
    // link to a set of more exercises than a set may hold: the page keeps
    // the first %1 (always 20) and leaves out the others. No width limit.
    return Fill(Tr("teacher's set, too long", "Sada môže mať najviac %1 príkladov, ďalšie sa vynechajú."),
                {Number(most)});
}

std::string_view SetRest()
{
    // TRANSLATORS: the last sentence of a note on a teacher's set some of
    // whose exercises were left out (the sentences before say which): the
    // page gives the pupil the other exercises of the set, in their order.
    return Tr("teacher's set, the rest", "Ostatné príklady sady sú tu.");
}

std::string_view SetMakerName()
{
    // TRANSLATORS: for a teacher, at the foot of the web page: the switch
    // that opens the control which makes a set of exercises for a class,
    // with its link and its worksheet to print. A name, as a heading. It may
    // wrap to two lines.
    return Tr("set maker", "Sada príkladov pre triedu");
}

std::string SetCountLabel(int fewest, int most)
{
    // TRANSLATORS: the label of the field in which the teacher types how
    // many exercises the set has; %1 is the fewest (1), %2 the most (20). It
    // may wrap to two lines.
    return Fill(Tr("set maker, how many", "Počet príkladov (od %1 do %2)"), {Number(fewest), Number(most)});
}

std::string SetCountHint(int fewest, int most)
{
    // TRANSLATORS: shown under the field of how many exercises, and heard,
    // when the teacher typed something that is not a whole number from %1
    // (1) to %2 (20); no set is made then. A whole sentence. No width limit.
    return Fill(Tr("set maker, how many is wrong", "Počet príkladov má byť celé číslo od %1 do %2."),
                {Number(fewest), Number(most)});
}

std::string_view SetBorrowsLabel()
{
    // TRANSLATORS: the caption of the four choices of where the exercises of
    // the set must borrow (the borrow as the borrow-in line names it). It
    // may wrap to two lines.
    return Tr("set maker, borrows", "Kde sa v príkladoch prenáša");
}

std::string_view SetBorrowsName(BorrowKind kind)
{
    const std::array<std::string_view, kBorrowKinds> names{
        // TRANSLATORS: the first choice under "Where the exercises borrow":
        // any exercise, with borrows or without. It may wrap to two lines.
        Tr("set maker, any borrows", "Kdekoľvek, aj nikde"),
        // TRANSLATORS: the second choice: each exercise borrows at least once.
        Tr("set maker, at least one borrow", "Aspoň v jednom ráde"),
        // TRANSLATORS: the third choice: each exercise borrows in every column
        // to the right of the minuend's highest (leftmost) digit, as 1000 - 1
        // or 5231 - 2894. Name the columns and the minuend as elsewhere.
        Tr("set maker, a borrow in every column", "V každom ráde pod najvyššou číslicou menšenca"),
        // TRANSLATORS: the fourth choice: each exercise borrows across a zero,
        // from a column whose top digit is 0, which must borrow in its turn,
        // as 4003 - 1234 (keep this example).
        Tr("set maker, a borrow across a zero", "Cez nulu, ako v 4003 − 1234"),
    };
    return Pick(names, static_cast<int>(kind));
}

std::string_view MakeSetName()
{
    // TRANSLATORS: the button that draws the set of exercises and copies its
    // link. The action, as buttons name it.
    return Tr("set maker, make", "Vytvoriť sadu");
}

std::string_view SetLinkCopied()
{
    // TRANSLATORS: shown above the set's link, and heard, once the button
    // "Make the set" has copied it. A whole sentence. No width limit. Where
    // the browser did not let it copy, the text "link not copied" shows
    // instead.
    return Tr("set link copied", "Odkaz na sadu je skopírovaný.");
}

std::string_view TeacherModuleMissing()
{
    // TRANSLATORS: shown under the button "Make the set", and heard, where
    // the page could not fetch the part of it that makes sets (it is offline
    // and never kept that part); also at the top of the page in place of a
    // worksheet, which the same part works out. Said to the teacher. Whole
    // sentences. No width limit.
    return Tr("set maker, teacher's part missing", "Sada príkladov a pracovný list sa teraz nedajú pripraviť: "
                                                   "stránka nedostala svoju časť pre učiteľa. Skúste to znova, "
                                                   "keď bude pripojenie na internet.");
}

std::string_view WorksheetLinkName()
{
    // TRANSLATORS: a link under the set's link: it opens the set as a
    // worksheet to print, with the answers on a page of their own.
    return Tr("set maker, worksheet", "Pracovný list s výsledkami na vytlačenie");
}

std::string SheetTitle(int base)
{
    const std::array<std::string_view, kBaseItems> titles{
        // TRANSLATORS: the title at the top of a printed worksheet of column
        // subtraction in base 2. Name the base as your pupils name base 2
        // (compare the base selector). One line of a printed page: about 50
        // characters.
        Tr("sheet title, base 2", "Písomné odčítanie v dvojkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 3; see base 2.
        Tr("sheet title, base 3", "Písomné odčítanie v trojkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 4; see base 2.
        Tr("sheet title, base 4", "Písomné odčítanie v štvorkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 5; see base 2.
        Tr("sheet title, base 5", "Písomné odčítanie v päťkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 6; see base 2.
        Tr("sheet title, base 6", "Písomné odčítanie v šestkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 7; see base 2.
        Tr("sheet title, base 7", "Písomné odčítanie v sedmičkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 8; see base 2.
        Tr("sheet title, base 8", "Písomné odčítanie v osmičkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 9; see base 2.
        Tr("sheet title, base 9", "Písomné odčítanie v deviatkovej sústave"),
        // TRANSLATORS: the worksheet's title in base 10; see base 2.
        Tr("sheet title, base 10", "Písomné odčítanie v desiatkovej sústave"),
    };
    return std::string(Pick(titles, base - kLowestBase));
}

std::string SheetExerciseNumber(int number)
{
    // TRANSLATORS: the number of an exercise on the worksheet, at its top
    // left, and before its result in the answers: %1 is 1 to 20. Seen only.
    return Fill(Tr("sheet, exercise number", "%1."), {Number(number)});
}

std::string SheetExerciseHeard(int number, std::string_view minuend, std::string_view subtrahend)
{
    // TRANSLATORS: heard only, through a screen reader, for each exercise of
    // the worksheet on the screen. %1 is its number (1 to 20), %2 and %3 the
    // upper and the lower number digit by digit ("4 3 0 3"), as in the text
    // "new exercise, heard". No width limit.
    return Fill(Tr("sheet, exercise heard", "Príklad %1: %2 mínus %3."), {Number(number), minuend, subtrahend});
}

std::string_view SheetLinkLine()
{
    // TRANSLATORS: printed on the worksheet under its exercises, before the
    // web address that opens the same exercises on the web page, for the
    // pupils. A whole sentence that ends before the address.
    return Tr("sheet, link", "Tie isté príklady nájdeš na stránke:");
}

std::string_view SheetAnswersHeading()
{
    // TRANSLATORS: the heading of the worksheet's last page, for the
    // teacher: the results of its exercises and each column's worked step.
    return Tr("sheet, answers", "Výsledky");
}

std::string SheetResult(std::string_view minuend, std::string_view subtrahend, std::string_view difference)
{
    // TRANSLATORS: an exercise and its result among the worksheet's answers,
    // in signs, as "2013 − 1042 = 421": %1 the upper number, %2 the lower,
    // %3 the result. Keep the signs your pupils write.
    return Fill(Tr("sheet, result", "%1 − %2 = %3"), {minuend, subtrahend, difference});
}

std::string SheetColumnStep(int order, std::string_view workedStep)
{
    const std::array<std::string_view, kOrders> steps{
        // TRANSLATORS: among the worksheet's answers, one line for each
        // column of an exercise: the units column, then %1, its worked step
        // as the guidance panel writes it ("In base 5: 5+3-4=4."). Name the
        // column as the instruction of the panel does. About 60 characters.
        Tr("sheet, worked step, order 0", "Rád jednotiek: %1"),
        // TRANSLATORS: the same for the second column from the right (order 1).
        Tr("sheet, worked step, order 1", "1. rád: %1"),
        // TRANSLATORS: the same for the third column from the right (order 2).
        Tr("sheet, worked step, order 2", "2. rád: %1"),
        // TRANSLATORS: the same for the fourth column from the right (order 3).
        Tr("sheet, worked step, order 3", "3. rád: %1"),
    };
    return Fill(Pick(steps, order), {workedStep});
}

std::string_view PrintName()
{
    // TRANSLATORS: a button above the worksheet on the screen: it opens the
    // browser's printing. The action, as buttons name it; it is not printed.
    return Tr("sheet, print", "Vytlačiť");
}

} // namespace velorim::texts
