#include "WholeExercises.h"

#include "AnswerEntry.h"
#include "NewExercise.h"

#include <string>

namespace velorim::bench {

WholeExercises::WholeExercises()
    : random_([] { return std::uint64_t{20260101}; }), drill_{state_, view_, random_}
{
    NewExercise(drill_, NewExerciseVariant::StartUp);
}

void WholeExercises::CompleteOne()
{
    const std::int32_t base = state_.Base;
    std::int32_t difference = ValueInBase(state_.Minuend, base) - ValueInBase(state_.Subtrahend, base);
    for (int order = 0; order < kOrders; ++order) {
        const char digit[] = {static_cast<char>('0' + difference % base), '\0'};
        view_.SetText(AnswerBox(order), digit);
        CheckAnswerDigit(drill_, order);
        difference /= base;
    }
}

} // namespace velorim::bench
