// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnPicture.h"

#include "ColumnSubtraction.h"
#include "Texts.h"

namespace velorim {
namespace {

int PlaceValue(int base, int order)
{
    int place = 1;
    for (int k = 0; k < order; ++k)
        place *= base;
    return place;
}

// The base as a subscript after a numeral, as a pupil marks the base of a number: 2013₅.
std::string Subscript(int number)
{
    static constexpr const char *kDigits[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈", "₉"};
    std::string written;
    for (const char digit : std::to_string(number))
        written += kDigits[digit - '0'];
    return written;
}

// One number as its boxes show it, read by place value in base ten, as seen
// (2013₅ = 2·125 + 0·25 + 1·5 + 3·1 = 258) and as heard, where "·" and a
// numeral of four digits would be said as a decimal number. Its leading
// zeros are not shown.
struct ReadNumber {
    std::string seen;
    std::string heard;
};

ReadNumber ReadByPlaceValue(const ThousandsFirst &digits, int base)
{
    int highest = kOrders - 1;
    while (highest > 0 && digits.ofOrder(highest) == 0)
        --highest;
    std::string numeral, spaced, terms, heardTerms;
    int value = 0;
    for (int order = highest; order >= 0; --order) {
        const int digit = digits.ofOrder(order);
        const int place = PlaceValue(base, order);
        numeral += std::to_string(digit);
        if (order < highest) {
            spaced += ' ';
            terms += " + ";
        }
        spaced += std::to_string(digit);
        terms += texts::PlaceValueTerm(digit, place);
        const std::string heardTerm = texts::PlaceValueTermHeard(digit, place);
        heardTerms = order < highest ? texts::PlaceValueSumHeard(heardTerms, heardTerm) : heardTerm;
        value += digit * place;
    }
    return {numeral + Subscript(base) + " = " + terms + " = " + std::to_string(value),
            texts::NumberByPlaceValueHeard(spaced, heardTerms, value)};
}

} // namespace

ColumnPicture DrawColumn(const ExerciseState &state, int order, bool tried)
{
    // Worked out here: before the first digit of an exercise the drill has not yet worked out its columns.
    ExerciseState worked = state;
    ComputeColumns(worked);
    const WorkedColumn column = WorkColumn(worked, order);
    ColumnPicture picture;
    picture.base = state.Base;
    picture.order = order;
    picture.place = PlaceValue(state.Base, order);
    picture.lenderPlace = column.lent ? PlaceValue(state.Base, order + 1) : 0;
    picture.top = column.top;
    picture.fromLeft = column.lent.value_or(0);
    picture.lentRight = column.incoming.value_or(0);
    picture.taken = column.bottom;
    picture.left = column.digit;
    // Each part told only where the column has it.
    // The dots from the left come before the one lent to the right, which may be one of them.
    picture.words = texts::PictureTop(order, picture.top);
    picture.words += ' ' + texts::PictureWorth(picture.place);
    if (picture.fromLeft > 0)
        picture.words += ' ' + texts::PictureFromLeft(picture.lenderPlace, picture.place, picture.base);
    if (picture.lentRight > 0)
        picture.words += ' ' + std::string(texts::PictureLentRight());
    picture.words += ' ' + texts::PictureTaken(picture.taken);
    picture.words += ' ' + (tried ? texts::PictureLeft(picture.left, texts::HeardArithmetic(column))
                                  : std::string(texts::PictureLeftToCount()));
    const ReadNumber minuend = ReadByPlaceValue(state.Minuend, state.Base);
    const ReadNumber subtrahend = ReadByPlaceValue(state.Subtrahend, state.Base);
    picture.numbers = minuend.seen + '\n' + subtrahend.seen;
    picture.heardNumbers = minuend.heard + '\n' + subtrahend.heard;
    return picture;
}

void ColumnPictureShown::Follow(Outcome::Kind kind, int order)
{
    switch (kind) {
    case Outcome::Kind::WrongDigit:
        shown_ = true;
        order_ = order;
        tried_ = true;
        break;
    case Outcome::Kind::RightDigit:
        shown_ = false;
        order_ = order + 1;
        tried_ = false;
        break;
    case Outcome::Kind::FreshExercise:
        shown_ = false;
        order_ = 0;
        tried_ = false;
        break;
    case Outcome::Kind::RejectedText:
    case Outcome::Kind::Reminder:
        break;
    }
}

} // namespace velorim
