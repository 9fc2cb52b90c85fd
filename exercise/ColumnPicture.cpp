// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnPicture.h"

#include "ColumnSubtraction.h"
#include "Texts.h"

namespace velorim {

ColumnPicture DrawColumn(const ExerciseState &state, int order)
{
    const WorkedColumn column = WorkColumn(state, order);
    ColumnPicture picture{order,        column.top, column.lent.value_or(0), column.incoming.value_or(0), column.bottom,
                          column.digit, {}};
    // Told in the order in which the dots are drawn, each part only where the column has it.
    picture.words = texts::PictureTop(order, picture.top);
    if (picture.lentRight > 0)
        picture.words += ' ' + std::string(texts::PictureLentRight());
    if (picture.fromLeft > 0)
        picture.words += ' ' + texts::PictureFromLeft(picture.fromLeft);
    picture.words += ' ' + texts::PictureTaken(picture.taken);
    picture.words += ' ' + texts::PictureLeft(picture.left, texts::HeardArithmetic(column));
    return picture;
}

void ColumnPictureShown::Follow(Outcome::Kind kind, int order)
{
    switch (kind) {
    case Outcome::Kind::WrongDigit:
        shown_ = true;
        order_ = order;
        break;
    case Outcome::Kind::RightDigit:
        shown_ = false;
        order_ = order + 1;
        break;
    case Outcome::Kind::FreshExercise:
        shown_ = false;
        order_ = 0;
        break;
    case Outcome::Kind::RejectedText:
    case Outcome::Kind::Reminder:
        break;
    }
}

} // namespace velorim
