// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"

namespace velorim {

enum class NewExerciseVariant { StartUp, BaseChange, NextExercise };

// Draws the eight digits and exchanges the numbers if the minuend is smaller.
void GenerateExercise(ExerciseState &state, RandomSource &random);
// The highest order whose box shows its digit: leading zeros show as empty
// boxes, and the units box always shows its digit.
int HighestShownOrder(const ThousandsFirst &digits);
// Writes both numbers into the operand boxes, leading zeros shown as empty boxes.
void ShowOperands(const ExerciseState &state, ExerciseView &view);
// Empties the answer boxes and enables the units box alone.
void ResetAnswerBoxes(ExerciseView &view);

// The next of the teacher's exercises still to come takes the place of a
// drawn one; its base is the selected item's. A base change leaves them.
void NewExercise(Drill &drill, NewExerciseVariant variant);

} // namespace velorim
