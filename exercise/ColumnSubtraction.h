// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"
#include "WorkedColumn.h"

namespace velorim {

// Written subtraction from the units column leftwards: fills all four
// Difference digits and Borrow flags, and sets AnswerCorrect.
void ComputeColumns(ExerciseState &state);

// The column of `order` worked out as a pupil writes it, such as "5+1-4-0=2",
// from a finished ComputeColumns: the base before a borrowing column's
// minuend digit, and from the tens on the borrow that comes in.
WorkedColumn WorkColumn(const ExerciseState &state, int order);

} // namespace velorim
