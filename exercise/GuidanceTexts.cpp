// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuidanceTexts.h"

#include "Texts.h"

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

std::string WorkedStep(const ExerciseState &state, int order)
{
    std::string computation;
    // The thousands column never borrows, so it never shows the base.
    if (order < kOrders - 1 && state.Borrow.ofOrder(order) == 1)
        Append(computation, {Number(state.Base), "+"});
    Append(computation, {Number(state.Minuend.ofOrder(order)), "-", Number(state.Subtrahend.ofOrder(order))});
    if (order > 0)
        Append(computation, {"-", Number(state.Borrow.ofOrder(order - 1))});
    Append(computation, {"=", Number(state.Difference.ofOrder(order))});
    return texts::WorkedStep(state.Base, computation);
}

} // namespace velorim
