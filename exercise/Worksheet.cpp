// SPDX-License-Identifier: GPL-3.0-or-later

#include "Worksheet.h"

#include "ColumnSubtraction.h"
#include "Texts.h"

namespace velorim {

WorkedExercise WorkExercise(const AskedExercise &exercise)
{
    ExerciseState state;
    state.Base = exercise.base;
    state.Minuend = exercise.minuend;
    state.Subtrahend = exercise.subtrahend;
    ComputeColumns(state);
    WorkedExercise worked{exercise, state.Difference, {}};
    for (int order = 0; order < kOrders; ++order) {
        worked.workedSteps[static_cast<std::size_t>(order)] =
            texts::WorkedStep(state.Base, texts::ShownArithmetic(WorkColumn(state, order)));
    }
    return worked;
}

} // namespace velorim
