#include "GuidanceTexts.h"

namespace velorim {
namespace {

std::string Number(std::int32_t value) { return std::to_string(value); }

} // namespace

std::string OrderName(int order)
{
    return order == 0 ? "rádu jednotiek" : Number(order) + ". rádu";
}

std::string InstructionFirstHalf(int order)
{
    return "Odčítaj číslice " + OrderName(order);
}

std::string InstructionSecondHalf(int order)
{
    return order == 0 ? "a napíš poslednú cifru výsledku." : "a napíš zodpovedajúcu cifru výsledku.";
}

std::string BorrowInText(std::int32_t incomingBorrow)
{
    return "Z nižšieho rádu sa prenáša " + Number(incomingBorrow) + ".";
}

std::string RangeHint(std::int32_t base)
{
    return "Výsledkom je číslica od 0 do " + Number(base - 1) + ".";
}

std::string WorkedStep(const ExerciseState &state, int order)
{
    std::string text = "V " + Number(state.Base) + "-ovej sústave ";
    // The thousands column never borrows, so it never shows the base.
    if (order < kOrders - 1 && state.Borrow.ofOrder(order) == 1)
        text += Number(state.Base) + "+";
    text += Number(state.Minuend.ofOrder(order)) + "-" + Number(state.Subtrahend.ofOrder(order));
    if (order > 0)
        text += "-" + Number(state.Borrow.ofOrder(order - 1));
    text += "=" + Number(state.Difference.ofOrder(order)) + ".";
    return text;
}

} // namespace velorim
