// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillInvariants.h"

namespace velorim::fuzz {
namespace {

bool AllBelow(const ThousandsFirst &digits, std::int32_t base)
{
    for (std::int32_t digit : digits.elements) {
        if (digit < 0 || digit >= base)
            return false;
    }
    return true;
}

bool OnlyDrillLinesWritten(const testing::FakeView &view)
{
    for (int line = 0; line < kGuidanceLines; ++line) {
        const bool drillLine = line >= kInstructionLine && line <= kFeedbackLine;
        if (!drillLine && view.lineWrites[line] != 0)
            return false;
    }
    return true;
}

} // namespace

std::optional<std::string> BrokenInvariant(const testing::DrillHarness &drill, std::int32_t differenceBase)
{
    const ExerciseState &state = drill.state;
    const testing::FakeView &view = drill.view;
    if (drill.EnabledAnswerBoxes() != 1)
        return "not exactly one answer box is enabled";
    // Every outcome but a right digit empties the box, and a right digit disables it.
    if (!drill.BoxText(AnswerBox(drill.ActiveOrder())).empty())
        return "the enabled answer box is not empty";
    if (!OnlyDrillLinesWritten(view))
        return "line 0 or one of lines 5 to 19 was written";
    if (state.Base != BaseOfItem(view.itemIndex))
        return "Base is not the selected base";
    if (!AllBelow(state.Minuend, state.Base) || !AllBelow(state.Subtrahend, state.Base))
        return "an operand digit is not below Base";
    if (!AllBelow(state.Difference, differenceBase))
        return "a Difference digit is not below the base it was computed in";
    if (ValueInBase(state.Minuend, state.Base) < ValueInBase(state.Subtrahend, state.Base))
        return "the minuend is smaller than the subtrahend";
    return std::nullopt;
}

} // namespace velorim::fuzz
