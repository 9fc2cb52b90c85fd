// SPDX-License-Identifier: GPL-3.0-or-later

// The texts of the drill, the window and the page; those of a teacher's set
// and its worksheet are in SetTexts.cpp.

#include "Texts.h"

#include "BaseSelection.h"
#include "TextPieces.h"

namespace velorim::texts {

using pieces::Number;
using pieces::Pick;
using pieces::Tr;

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                           static_cast<std::size_t>(pattern[i + 1] - '0') <= arguments.size();
        if (!place) {
            text += pattern[i];
            continue;
        }
        text += arguments.begin()[pattern[i + 1] - '1'];
        ++i;
    }
    return text;
}

std::string_view InstructionFirstHalf(int order)
{
    const std::array<std::string_view, kOrders> instructions{
        // TRANSLATORS: line 1 of the guidance panel when the pupil starts an
        // exercise: work on the units column (the rightmost). The first half
        // of one sentence; line 2 ("and write the last digit of the result.")
        // ends it, and a screen reader says both as one sentence. No full stop.
        // Fits one line of the panel: about 45 characters.
        Tr("instruction, order 0", "Odčítaj číslice rádu jednotiek"),
        // TRANSLATORS: line 1 of the guidance panel once the units digit is
        // right: work on the second column from the right (order 1, the tens
        // in base 10; in Slovak columns are counted from 0 at the units). The
        // first half of one sentence; line 2 ends it. No full stop. About 45
        // characters.
        Tr("instruction, order 1", "Odčítaj číslice 1. rádu"),
        // TRANSLATORS: line 1 of the guidance panel: the third column from
        // the right (order 2, the hundreds in base 10). As for order 1.
        Tr("instruction, order 2", "Odčítaj číslice 2. rádu"),
        // TRANSLATORS: line 1 of the guidance panel: the fourth and last
        // column from the right (order 3, the thousands in base 10). As for order 1.
        Tr("instruction, order 3", "Odčítaj číslice 3. rádu"),
    };
    return Pick(instructions, order);
}

std::string_view InstructionSecondHalf(int order)
{
    if (order == 0) {
        // TRANSLATORS: line 2 of the guidance panel, the end of the sentence
        // begun on line 1 for the units column: the units digit is the last
        // (rightmost) digit of the result. Ends with a full stop. About 45
        // characters.
        return Tr("instruction's second half, order 0", "a napíš poslednú cifru výsledku.");
    }
    // TRANSLATORS: line 2 of the guidance panel, the end of the sentence begun
    // on line 1 for the columns of orders 1 to 3: write the digit of the result
    // that stands in that column. Ends with a full stop. About 45 characters.
    return Tr("instruction's second half, orders 1 to 3", "a napíš zodpovedajúcu cifru výsledku.");
}

std::string BorrowIn(int incomingBorrow)
{
    // TRANSLATORS: line 3 of the guidance panel, from the second column on,
    // after each digit typed there: how much the column to the right borrowed
    // from this one, which this column must also take away. %1 is 0 or 1.
    // Heard before the worked step after a wrong digit. About 45 characters.
    return Fill(Tr("borrow-in line", "Z nižšieho rádu sa prenáša %1."), {Number(incomingBorrow)});
}

std::string RangeHint(int base)
{
    // TRANSLATORS: line 4 of the guidance panel after the pupil typed
    // something that is not one digit (a letter, a sign, two digits). %1 is
    // the largest digit of the base, 1 to 9. About 45 characters.
    return Fill(Tr("range hint", "Výsledkom je číslica od 0 do %1."), {Number(base - 1)});
}

std::string WorkedStep(int base, std::string_view arithmetic)
{
    // The worked steps of the bases 3 to 10 are said as that of base 2; each
    // base has a sentence of its own for languages whose words for "in base N"
    // change with N.
    const std::array<std::string_view, kBaseItems> steps{
        // TRANSLATORS: line 4 of the guidance panel after a wrong digit in
        // base 2: the right computation of the column. %1 is the arithmetic,
        // as "2+1-1-0=2": the base added when the column borrows, the two
        // digits, from the second column on the borrow that comes in, and the
        // right digit. Name the base as your pupils name base 2 (compare the
        // base selector). At most about 45 characters with the arithmetic.
        Tr("worked step, base 2", "V 2-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 3; see base 2.
        Tr("worked step, base 3", "V 3-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 4; see base 2.
        Tr("worked step, base 4", "V 4-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 5; see base 2.
        Tr("worked step, base 5", "V 5-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 6; see base 2.
        Tr("worked step, base 6", "V 6-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 7; see base 2.
        Tr("worked step, base 7", "V 7-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 8; see base 2.
        Tr("worked step, base 8", "V 8-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 9; see base 2.
        Tr("worked step, base 9", "V 9-ovej sústave %1."),
        // TRANSLATORS: the worked step in base 10; see base 2. Its arithmetic
        // is the widest, as "10+9-9-1=9".
        Tr("worked step, base 10", "V 10-ovej sústave %1."),
    };
    return Fill(Pick(steps, base - kLowestBase), {arithmetic});
}

std::string ShownArithmetic(const WorkedColumn &column)
{
    // Joined piece by piece: GCC 12 warns falsely of overlapping copies
    // (-Wrestrict) at -O3 when temporaries are joined with operator+.
    std::string shown;
    if (column.lent) {
        shown += Number(*column.lent);
        shown += '+';
    }
    shown += Number(column.top);
    shown += '-';
    shown += Number(column.bottom);
    if (column.incoming) {
        shown += '-';
        shown += Number(*column.incoming);
    }
    shown += '=';
    shown += Number(column.digit);
    return shown;
}

std::string HeardArithmetic(const WorkedColumn &column)
{
    // One whole pattern for each form of the column, so that a language may
    // order its words and inflect them as it needs.
    const std::string top = Number(column.top), bottom = Number(column.bottom), digit = Number(column.digit);
    if (!column.incoming && !column.lent) {
        // TRANSLATORS: heard only, through a screen reader, inside the worked
        // step of the units column (it fills %1 of "worked step, base N"): the
        // arithmetic "3-2=1" said in words. %1 is the top digit, %2 the bottom
        // digit, %3 the right digit. Use the words your pupils say for minus
        // and equals. No width limit.
        return Fill(Tr("heard arithmetic, order 0", "%1 mínus %2 rovná sa %3"), {top, bottom, digit});
    }
    if (!column.incoming) {
        // TRANSLATORS: heard only: the worked step of the units column when it
        // borrows, "5+3-4=4" in words. %1 is the base (what the borrowed 1 is
        // worth in this column), %2 the top digit, %3 the bottom digit, %4 the
        // right digit. No width limit.
        return Fill(Tr("heard arithmetic, order 0, borrowing", "%1 plus %2 mínus %3 rovná sa %4"),
                    {Number(*column.lent), top, bottom, digit});
    }
    const std::string incoming = Number(*column.incoming);
    if (!column.lent) {
        // TRANSLATORS: heard only: the worked step of the second to fourth
        // column when it does not borrow, "2-0-1=1" in words. %1 is the top
        // digit, %2 the bottom digit, %3 what the column on the right borrowed
        // from this one (0 or 1), %4 the right digit. No width limit.
        return Fill(Tr("heard arithmetic, orders 1 to 3", "%1 mínus %2 mínus %3 rovná sa %4"),
                    {top, bottom, incoming, digit});
    }
    // TRANSLATORS: heard only: the worked step of the second or third column
    // when it borrows, "5+1-3-0=3" in words. %1 is the base, %2 the top digit,
    // %3 the bottom digit, %4 what the column on the right borrowed from this
    // one (0 or 1), %5 the right digit. No width limit.
    return Fill(Tr("heard arithmetic, orders 1 to 3, borrowing", "%1 plus %2 mínus %3 mínus %4 rovná sa %5"),
                {Number(*column.lent), top, bottom, incoming, digit});
}

std::string SpokenInstruction(int order)
{
    // Lines 1 and 2 are the halves of one sentence.
    return Fill("%1 %2", {InstructionFirstHalf(order), InstructionSecondHalf(order)});
}

std::string FreshExerciseSpoken(std::string_view minuend, std::string_view subtrahend, std::string_view instruction)
{
    // TRANSLATORS: heard only, through a screen reader, when a new exercise
    // is shown. %1 and %2 are the upper and the lower number, digit by digit
    // with spaces ("4 3 0 3"), so that a number in base 5 is not read as a
    // decimal one; %3 is the whole instruction of the units column (lines 1
    // and 2 of the panel as one sentence). No width limit.
    return Fill(Tr("new exercise, heard", "Nový príklad: %1 mínus %2. %3"), {minuend, subtrahend, instruction});
}

std::string_view WindowCaption()
{
    // TRANSLATORS: the program's name, in the window's title bar and as the
    // short name of the installed web page. Keep it unless your language
    // writes it in another script.
    return Tr("program name", "Velorim");
}

std::string_view BannerSentence()
{
    // TRANSLATORS: the task, the page's heading over the whole exercise, in
    // a bold serif face. One line where the page keeps the window's
    // arrangement: about 55 characters.
    return Tr("banner", "Určte rozdiel čísel zapísaných v zvolenej pozičnej číselnej sústave.");
}

std::string_view SelectorCaption()
{
    // TRANSLATORS: the caption of the list of bases on the frame of the
    // list: the kind of numeral system. The base names agree with it. About
    // 16 characters.
    return Tr("base selector caption", "Číselná sústava");
}

std::string_view BaseName(int itemIndex)
{
    const std::array<std::string_view, kBaseItems> names{
        // TRANSLATORS: base 2 in the list of bases, under the caption
        // "Numeral system": the name of the binary system as your pupils say
        // it, agreeing with your word for the numeral system if your language
        // makes it agree. About 14 characters.
        Tr("base item, base 2", "dvojková"),
        // TRANSLATORS: base 3 in the list of bases; see base 2.
        Tr("base item, base 3", "trojková"),
        // TRANSLATORS: base 4 in the list of bases; see base 2.
        Tr("base item, base 4", "štvorková"),
        // TRANSLATORS: base 5 in the list of bases, selected when the page
        // opens; see base 2.
        Tr("base item, base 5", "päťková"),
        // TRANSLATORS: base 6 in the list of bases; see base 2.
        Tr("base item, base 6", "šestková"),
        // TRANSLATORS: base 7 in the list of bases; see base 2.
        Tr("base item, base 7", "sedmičková"),
        // TRANSLATORS: base 8 in the list of bases; see base 2.
        Tr("base item, base 8", "osmičková"),
        // TRANSLATORS: base 9 in the list of bases; see base 2.
        Tr("base item, base 9", "deviatková"),
        // TRANSLATORS: base 10 in the list of bases; see base 2.
        Tr("base item, base 10", "desiatková"),
    };
    return Pick(names, itemIndex);
}

std::string_view MinusSign()
{
    return "-";
}

std::string_view Rule()
{
    return "____________________________________";
}

std::string_view Credits()
{
    // TRANSLATORS: one line at the foot of the window and the page, in its
    // smallest text: who made the program. About 70 characters.
    return Tr("credits", "Autori: študenti a pedagógovia katedry informatiky na univerzite");
}

namespace {

std::string_view RowName(Row row)
{
    switch (row) {
    case Row::Minuend:
        // TRANSLATORS: the upper number of the subtraction, the one taken
        // from. Heard only, through a screen reader, as the first part of the
        // name of each of its digit boxes ("%1" in "%1, units digit").
        return Tr("row name: minuend", "Menšenec");
    case Row::Subtrahend:
        // TRANSLATORS: the lower number, the one taken away. Heard only, as
        // the first part of the name of each of its digit boxes.
        return Tr("row name: subtrahend", "Menšiteľ");
    case Row::Answer:
        break;
    }
    // TRANSLATORS: the result row, where the pupil types the digits of the
    // difference. Heard only, as the first part of the name of each of its boxes.
    return Tr("row name: difference", "Rozdiel");
}

} // namespace

std::string BoxName(Row row, int order)
{
    const std::array<std::string_view, kOrders> names{
        // TRANSLATORS: heard only: the name a screen reader gives the box of
        // the units digit in each row. %1 is the row's name ("Minuend",
        // "Subtrahend" or "Difference"), on its own before the comma.
        Tr("box name, order 0", "%1, číslica rádu jednotiek"),
        // TRANSLATORS: heard only: the box of the digit of order 1 (the second
        // column from the right) in each row. %1 is the row's name.
        Tr("box name, order 1", "%1, číslica 1. rádu"),
        // TRANSLATORS: heard only: the box of the digit of order 2 (the third
        // column from the right) in each row. %1 is the row's name.
        Tr("box name, order 2", "%1, číslica 2. rádu"),
        // TRANSLATORS: heard only: the box of the digit of order 3 (the fourth
        // column from the right) in each row. %1 is the row's name.
        Tr("box name, order 3", "%1, číslica 3. rádu"),
    };
    return Fill(Pick(names, order), {RowName(row)});
}

std::string_view MinusSignName()
{
    // TRANSLATORS: heard only: the minus sign to the left of the lower number.
    return Tr("minus sign name", "Znamienko mínus");
}

std::string_view RuleName()
{
    // TRANSLATORS: heard only: the line drawn under the lower number, above
    // the result.
    return Tr("rule name", "Čiara pod menšiteľom");
}

std::string_view GuidancePanelName()
{
    // TRANSLATORS: heard only: the name of the panel that tells the pupil
    // what to do and shows the worked steps.
    return Tr("guidance panel name", "Pokyny");
}

std::string_view PageTitle()
{
    // TRANSLATORS: the web page's title, in the browser's tab and search
    // results, and the name of the installed web page. No width limit.
    return Tr("page title", "Velorim – písomné odčítanie v sústavách so základom 2 až 10");
}

std::string_view PageDescription()
{
    // TRANSLATORS: the web page's description for search engines; a whole
    // sentence. No width limit.
    return Tr("page description", "Písomné odčítanie čísel v pozičných číselných sústavách so základom 2 až 10.");
}

std::string LinkUnreadable(int lowestBase, int highestBase)
{
    // TRANSLATORS: a note at the top of the web page, opened by a teacher's
    // link (?base=B&minuend=M&subtrahend=S) that cannot be read: the base is
    // missing or not a number from %1 (2) to %2 (10), or a number holds a
    // sign that is no digit. Said to the pupil, who did not write the link.
    // The sentence "Here is another exercise." follows it. No width limit.
    return Fill(Tr("teacher's link, unreadable", "Príklad z odkazu sa nedá prečítať: odkaz má mať sústavu "
                                                 "od %1 do %2 a dve čísla zapísané číslicami."),
                {Number(lowestBase), Number(highestBase)});
}

std::string LinkDigitNotInBase(int digit, int base)
{
    // TRANSLATORS: a note at the top of the web page, opened by a teacher's
    // link whose numbers hold a digit that the base has not. %1 is that digit
    // (2 to 9), %2 the largest digit of the base (1 to 8).
    // The sentence "Here is another exercise." follows it. No width limit.
    return Fill(Tr("teacher's link, digit not in the base", "Príklad z odkazu sa nedá vypočítať: číslica %1 "
                                                            "v tejto sústave nie je, sú v nej len číslice od 0 do %2."),
                {Number(digit), Number(base - 1)});
}

std::string_view LinkTooManyDigits()
{
    // TRANSLATORS: a note at the top of the web page, opened by a teacher's
    // link with a number of more than four digits.
    // The sentence "Here is another exercise." follows it. No width limit.
    return Tr("teacher's link, too many digits", "Príklad z odkazu sa nedá vypočítať: číslo môže mať najviac "
                                                 "štyri číslice.");
}

std::string_view LinkMinuendSmaller()
{
    // TRANSLATORS: a note at the top of the web page, opened by a teacher's
    // link whose first number (the minuend) is smaller than the second (the
    // subtrahend), so that the result would be below zero.
    // The sentence "Here is another exercise." follows it. No width limit.
    return Tr("teacher's link, minuend smaller", "Príklad z odkazu sa nedá vypočítať: prvé číslo je menšie ako druhé.");
}

std::string_view LinkOtherExercise()
{
    // TRANSLATORS: the second sentence of each note on a teacher's link that
    // sets no exercise: the page shows a drawn exercise in its place.
    return Tr("teacher's link, instead", "Tu je iný príklad.");
}

std::string_view CopyLinkName()
{
    // TRANSLATORS: a button under the web page's exercise, for a teacher: it
    // copies a link (web address) that opens this same exercise, to send to
    // the class. The action, as buttons name it. It may wrap to two lines.
    return Tr("copy link button", "Skopírovať odkaz na tento príklad");
}

std::string_view LinkCopied()
{
    // TRANSLATORS: shown above the link, and heard, once the button
    // "Copy a link to this exercise" has copied it. A whole sentence.
    // No width limit.
    return Tr("link copied", "Odkaz na tento príklad je skopírovaný.");
}

std::string_view LinkNotCopied()
{
    // TRANSLATORS: shown above the link, selected for copying by hand, where
    // the browser did not let the button "Copy a link to this exercise"
    // copy it. The link follows. No width limit.
    return Tr("link not copied", "Prehliadač nedovolil odkaz skopírovať. Tu je:");
}

std::string_view DigitPadName()
{
    // TRANSLATORS: heard only: the name of the group of keys 0 to 9 that the
    // page shows on touch screens.
    return Tr("digit keys name", "Klávesy číslic");
}

std::string_view LanguageName()
{
    // TRANSLATORS: the name of your language in itself, as in a list of
    // languages: "English", "Deutsch", "Čeština". It stands in the page's
    // language switch, beside the other languages' names. About 14 characters.
    return Tr("language name", "Slovenčina");
}

std::string LanguageSwitch()
{
    // TRANSLATORS: the name of your language as it stands inside a sentence,
    // after "Language:" in the page's language switch: "English", "Deutsch",
    // but "čeština", "polski" where your language writes it in lowercase
    // there. About 14 characters.
    const std::string_view name = Tr("language name in a sentence", "slovenčina");
    // TRANSLATORS: the page's language switch as it shows while closed, at
    // the foot of the page; choosing it opens the list of languages. %1 is
    // the name of your language as it stands in a sentence (the text
    // "slovenčina" translated). About 18 characters with the name.
    return Fill(Tr("language switch", "Jazyk: %1"), {name});
}

std::string_view ShowPictureName()
{
    // TRANSLATORS: a toggle button beside the web page's guidance panel: it
    // shows (and hides again) a picture of the current column as dots, so
    // that the pupil sees how the borrow works before or after trying a
    // digit. The action, as buttons name it. It may wrap to two lines.
    return Tr("show picture button", "Ukáž stĺpec v bodkách");
}

std::string_view PictureName()
{
    // TRANSLATORS: heard only: the name of the part of the web page that
    // holds the button "Show the column as dots" and the picture, which a
    // screen reader says as the reader enters it.
    return Tr("picture name", "Stĺpec v bodkách");
}

std::string PictureTop(int order, int top)
{
    const std::array<std::string_view, kOrders> tops{
        // TRANSLATORS: the first sentence under the picture of the units
        // column as dots, also heard. %1 is the top digit of the column (the
        // minuend's); the picture draws that many dots in its upper row. Say
        // "that many dots" rather than the number with a noun, so that the
        // sentence holds for every number. Write the column's ordinal in
        // words, as it is heard. No width limit.
        Tr("picture, top, order 0", "V ráde jednotiek je hore číslica %1, toľko bodiek nakreslíme."),
        // TRANSLATORS: the first sentence under the picture of the second
        // column from the right (order 1); see the units column.
        Tr("picture, top, order 1", "V prvom ráde je hore číslica %1, toľko bodiek nakreslíme."),
        // TRANSLATORS: the first sentence under the picture of the third
        // column from the right (order 2); see the units column.
        Tr("picture, top, order 2", "V druhom ráde je hore číslica %1, toľko bodiek nakreslíme."),
        // TRANSLATORS: the first sentence under the picture of the fourth
        // column from the right (order 3); see the units column.
        Tr("picture, top, order 3", "V treťom ráde je hore číslica %1, toľko bodiek nakreslíme."),
    };
    return Fill(Pick(tops, order), {Number(top)});
}

std::string PictureWorth(int place)
{
    // TRANSLATORS: the second sentence under the picture of a column as
    // dots, also heard: what one dot of this column is worth in base ten, %1
    // (1 in the units column; in base 5: 5, 25, 125 further left), the
    // number that heads the column in the picture. No width limit.
    return Fill(Tr("picture, worth", "Každá bodka v tomto ráde má hodnotu %1."), {Number(place)});
}

std::string_view PictureLentRight()
{
    // TRANSLATORS: a sentence under the picture of a column as dots, when
    // the column on the right borrowed one from this column: one dot is drawn
    // as lent to the right. Name the borrow as the borrow-in line of the
    // guidance panel does. It follows the sentence of the dots that came from
    // the left, when there are such. No width limit.
    return Tr("picture, lent to the right", "Z nižšieho rádu sa prenáša 1: jednu bodku tohto rádu dostal nižší rád.");
}

std::string PictureFromLeft(int lenderPlace, int place, int base)
{
    const std::string_view pattern =
        // TRANSLATORS: a sentence under the picture of a column as dots when the
        // column borrows, also heard: the top has fewer dots than are taken
        // away, so one dot of the column on the left comes here, where it is
        // worth as many dots as the base; the picture draws that dot crossed
        // in the column on the left and its group of dots arriving here. %1
        // is what a dot of the column on the left is worth (25 in base 5, the
        // tens column), %2 what a dot of this column is worth (5), %3 the
        // base (5): "%1 is %3 times %2" is said in words. Say "as many dots
        // as" rather than the number with a noun. No width limit.
        Tr("picture, from the left", "Hore je bodiek menej, ako odoberáme, a tak sa sem prenesie jedna bodka "
                                     "z vyššieho rádu. Tam má hodnotu %1, a keďže %1 je %3 krát %2, rozmení sa tu "
                                     "na toľko bodiek, koľko je základ sústavy: %3.");
    return Fill(pattern, {Number(lenderPlace), Number(place), Number(base)});
}

std::string PictureTaken(int bottom)
{
    // TRANSLATORS: a sentence under the picture of a column as dots: %1 is
    // the bottom digit of the column (the subtrahend's), and that many dots
    // are crossed out. No width limit.
    return Fill(Tr("picture, taken away", "Dolu je číslica %1, toľko bodiek odoberieme."), {Number(bottom)});
}

std::string PictureLeft(int digit, std::string_view heardArithmetic)
{
    const std::string_view pattern =
        // TRANSLATORS: the last sentence under the picture of a column as dots,
        // also heard, once the pupil has tried a digit in this column (the
        // worked step is then on the panel). %1 is the right digit of the
        // result: the dots that remain. %2 is the column's arithmetic said in
        // words, as in the worked step ("5 plus 1 minus 3 minus 0 equals 3",
        // the text "heard arithmetic" translated). No width limit.
        Tr("picture, what remains", "Spočítame bodky, ktoré zostali: to je správna číslica %1, lebo %2.");
    return Fill(pattern, {Number(digit), heardArithmetic});
}

std::string_view PictureLeftToCount()
{
    // TRANSLATORS: the last sentence under the picture of a column as dots,
    // also heard, when the pupil opens the picture before trying a digit in
    // this column: it asks the pupil to count the dots that remain and must
    // not give the digit. No width limit.
    return Tr("picture, what remains, before a digit", "Spočítaj bodky, ktoré zostanú: koľko ich je, taká je "
                                                       "správna číslica.");
}

std::string_view PicturePartLabel(PicturePart part)
{
    switch (part) {
    case PicturePart::Top:
        // TRANSLATORS: a short label in the picture of a column as dots, under
        // the dots of the top digit. Seen only. At most about 14 characters;
        // it may wrap to two lines.
        return Tr("picture label, top", "hore");
    case PicturePart::FromLeft:
        // TRANSLATORS: a short label in the picture, under the group of dots
        // that one dot of the column on the left became here (the borrow).
        // Seen only. At most about 14 characters a line, two lines.
        return Tr("picture label, from the left", "z vyššieho rádu");
    case PicturePart::LentRight:
        // TRANSLATORS: a short label in the picture, under the one dot that
        // a column gives to the column on its right (the borrow). Seen only.
        // At most about 14 characters a line, two lines.
        return Tr("picture label, lent to the right", "do nižšieho rádu");
    case PicturePart::Taken:
        // TRANSLATORS: a short label in the picture, under the crossed-out
        // dots of the bottom digit. Seen only. At most about 14 characters.
        return Tr("picture label, taken away", "odoberieme");
    case PicturePart::Left:
        break;
    }
    // TRANSLATORS: a short label in the picture, under the dots that remain,
    // which are the right digit. Seen only. At most about 14 characters.
    return Tr("picture label, what remains", "zostane");
}

std::string PlaceValueTerm(int digit, int place)
{
    // TRANSLATORS: one term of a number read by place value beside the
    // picture, as "2·125" in "2013₅ = 2·125 + 0·25 + 1·5 + 3·1 = 258": %1 is
    // a digit, %2 what its column is worth in base ten. Write the
    // multiplication sign that your pupils write, with no blanks.
    return Fill(Tr("place value term", "%1·%2"), {Number(digit), Number(place)});
}

std::string PlaceValueTermHeard(int digit, int place)
{
    // TRANSLATORS: heard only, through a screen reader: one term of a number
    // read by place value beside the picture, "2·125" said aloud: %1 is a
    // digit, %2 what its column is worth in base ten. Say the multiplication
    // as a teacher reads it to a pupil, in a form that is right for every
    // digit from 0 to 9. No width limit.
    return Fill(Tr("place value term, heard", "%1 krát %2"), {Number(digit), Number(place)});
}

std::string PlaceValueSumHeard(std::string_view terms, std::string_view term)
{
    // TRANSLATORS: heard only, through a screen reader: the "+" between the
    // terms of a number read by place value, said aloud ("2 krát 125 plus 0
    // krát 25"): %1 is the terms before, %2 the next term. No width limit.
    return Fill(Tr("place value sum, heard", "%1 plus %2"), {terms, term});
}

std::string NumberByPlaceValueHeard(std::string_view digits, std::string_view terms, int value)
{
    // TRANSLATORS: heard only, through a screen reader, in place of each
    // line of numbers beside the picture, as "2013₅ = 2·125 + 0·25 + 1·5 +
    // 3·1 = 258" is seen: %1 is the number digit by digit with spaces
    // ("2 0 1 3"), so that a number in base 5 is not read as a decimal one;
    // %2 its terms, joined ("2 krát 125 plus 0 krát 25 plus 1 krát 5 plus 3
    // krát 1"); %3 its value in base ten. Choose words that take no case from
    // the numbers around them. No width limit.
    return Fill(Tr("number by place value, heard", "Číslo %1 je %2, spolu %3."), {digits, terms, Number(value)});
}

} // namespace velorim::texts
