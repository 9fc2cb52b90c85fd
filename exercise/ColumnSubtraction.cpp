// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnSubtraction.h"

#include <initializer_list>
#include <string_view>

namespace velorim {
namespace {

// Appended piece by piece: GCC 12 warns falsely of overlapping copies
// (-Wrestrict) at -O3 when temporaries are joined with operator+.
void Append(std::string &text, std::initializer_list<std::string_view> pieces)
{
    for (std::string_view piece : pieces)
        text += piece;
}

std::string Number(std::int32_t value)
{
    return std::to_string(value);
}

} // namespace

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

std::string ColumnArithmetic(const ExerciseState &state, int order)
{
    std::string arithmetic;
    // The thousands column never borrows, so it never shows the base.
    if (order < kOrders - 1 && state.Borrow.ofOrder(order) == 1)
        Append(arithmetic, {Number(state.Base), "+"});
    Append(arithmetic, {Number(state.Minuend.ofOrder(order)), "-", Number(state.Subtrahend.ofOrder(order))});
    if (order > 0)
        Append(arithmetic, {"-", Number(state.Borrow.ofOrder(order - 1))});
    Append(arithmetic, {"=", Number(state.Difference.ofOrder(order))});
    return arithmetic;
}

} // namespace velorim
