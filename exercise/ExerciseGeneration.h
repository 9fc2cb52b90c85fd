// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"
#include "TeacherLink.h"

#include <optional>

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

// `asked`, a teacher's exercise at start-up, takes the place of a drawn one;
// its base is the selected item's.
void NewExercise(Drill &drill, NewExerciseVariant variant, const std::optional<AskedExercise> &asked = std::nullopt);

} // namespace velorim
