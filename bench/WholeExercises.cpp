// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeExercises.h"

#include "AnswerEntry.h"
#include "NewExercise.h"
#include "RightDigit.h"

#include <string>

namespace velorim::bench {

WholeExercises::WholeExercises() : random_([] { return std::uint64_t{20260101}; }), drill_{state_, view_, random_}
{
    NewExercise(drill_, NewExerciseVariant::StartUp);
}

void WholeExercises::CompleteOne()
{
    const std::int32_t base = state_.Base;
    const std::int32_t minuend = ValueInBase(state_.Minuend, base);
    const std::int32_t subtrahend = ValueInBase(state_.Subtrahend, base);
    for (int order = 0; order < kOrders; ++order) {
        view_.SetText(AnswerBox(order), std::to_string(testing::RightDigit(minuend, subtrahend, base, order)));
        CheckAnswerDigit(drill_, order);
    }
}

} // namespace velorim::bench
