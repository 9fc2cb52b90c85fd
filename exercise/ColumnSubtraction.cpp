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

WorkedColumn WorkColumn(const ExerciseState &state, int order)
{
    WorkedColumn column;
    // The thousands column never borrows, so it never shows the base.
    if (order < kOrders - 1 && state.Borrow.ofOrder(order) == 1)
        column.lent = state.Base;
    column.top = state.Minuend.ofOrder(order);
    column.bottom = state.Subtrahend.ofOrder(order);
    if (order > 0)
        column.incoming = state.Borrow.ofOrder(order - 1);
    column.digit = state.Difference.ofOrder(order);
    return column;
}

} // namespace velorim
