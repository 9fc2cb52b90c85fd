// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnSubtraction.h"

namespace velorim {

void ComputeColumns(ExerciseState &state)
{
    state.Borrow = {};
    for (int order = 0; order < kOrders; ++order) {
        const std::int32_t incoming = order == 0 ? 0 : state.Borrow.ofOrder(order - 1);
        const std::int32_t a = state.Minuend.ofOrder(order);
        const std::int32_t b = state.Subtrahend.ofOrder(order);
        // Equality does not borrow: the column yields 0.
        const bool borrows = b + incoming > a;
        state.Difference.ofOrder(order) = a - b - incoming + (borrows ? state.Base : 0);
        state.Borrow.ofOrder(order) = borrows ? 1 : 0;
    }
    state.AnswerCorrect = true;
}

} // namespace velorim
