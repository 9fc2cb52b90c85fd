// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"

namespace velorim {

// Written subtraction from the units column leftwards: fills all four
// Difference digits and Borrow flags, and sets AnswerCorrect.
void ComputeColumns(ExerciseState &state);

} // namespace velorim
