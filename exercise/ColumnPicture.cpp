// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnPicture.h"

#include "ColumnSubtraction.h"
#include "Texts.h"

namespace velorim {

ColumnPicture DrawColumn(const ExerciseState &state, int order)
{
    // Worked out here: before the first digit of an exercise the drill has not yet worked out its columns.
    ExerciseState worked = state;
    ComputeColumns(worked);
    const WorkedColumn column = WorkColumn(worked, order);
    ColumnPicture picture{order,        column.top, column.lent.value_or(0), column.incoming.value_or(0), column.bottom,
                          column.digit, {}};
    // Each part told only where the column has it.
    // The dots from the left come before the one lent to the right, which may be one of them.
    picture.words = texts::PictureTop(order, picture.top);
    if (picture.fromLeft > 0)
        picture.words += ' ' + texts::PictureFromLeft(picture.fromLeft);
    if (picture.lentRight > 0)
        picture.words += ' ' + std::string(texts::PictureLentRight());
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
