// SPDX-License-Identifier: GPL-3.0-or-later

#include "GuidanceTexts.h"

#include <initializer_list>
#include <string_view>

namespace velorim {
namespace {

std::string Number(std::int32_t value)
{
    return std::to_string(value);
}

// A composed line: its literal pieces and numbers, joined in their order.
std::string Joined(std::initializer_list<std::string_view> pieces)
{
    std::string line;
    for (std::string_view piece : pieces)
        line += piece;
    return line;
}

} // namespace

std::string OrderName(int order)
{
    if (order == 0)
        return "rádu jednotiek";
    return Joined({Number(order), ". rádu"});
}

std::string InstructionFirstHalf(int order)
{
    return Joined({"Odčítaj číslice ", OrderName(order)});
}

std::string InstructionSecondHalf(int order)
{
    return order == 0 ? "a napíš poslednú cifru výsledku." : "a napíš zodpovedajúcu cifru výsledku.";
}

std::string BorrowInText(std::int32_t incomingBorrow)
{
    return Joined({"Z nižšieho rádu sa prenáša ", Number(incomingBorrow), "."});
}

std::string RangeHint(std::int32_t base)
{
    return Joined({"Výsledkom je číslica od 0 do ", Number(base - 1), "."});
}

std::string WorkedStep(const ExerciseState &state, int order)
{
    std::string text = Joined({"V ", Number(state.Base), "-ovej sústave "});
    // The thousands column never borrows, so it never shows the base.
    if (order < kOrders - 1 && state.Borrow.ofOrder(order) == 1)
        text += Joined({Number(state.Base), "+"});
    text += Joined({Number(state.Minuend.ofOrder(order)), "-", Number(state.Subtrahend.ofOrder(order))});
    if (order > 0)
        text += Joined({"-", Number(state.Borrow.ofOrder(order - 1))});
    text += Joined({"=", Number(state.Difference.ofOrder(order)), "."});
    return text;
}

} // namespace velorim
