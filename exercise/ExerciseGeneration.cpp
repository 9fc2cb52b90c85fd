// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExerciseGeneration.h"

#include "GuidanceLines.h"
#include "Texts.h"

#include <string>
#include <utility>

namespace velorim {
namespace {

void WriteDigits(const ThousandsFirst &digits, Row row, ExerciseView &view)
{
    for (int order = kOrders - 1; order >= 0; --order)
        view.SetText(BoxAt(row, order), std::to_string(digits.ofOrder(order)));
}

void BlankLeadingZeros(const ThousandsFirst &digits, Row row, ExerciseView &view)
{
    for (int order = kOrders - 1; order > HighestShownOrder(digits); --order)
        view.SetText(BoxAt(row, order), "");
}

} // namespace

int HighestShownOrder(const ThousandsFirst &digits)
{
    int order = kOrders - 1;
    while (order > 0 && digits.ofOrder(order) == 0)
        --order;
    return order;
}

void GenerateExercise(ExerciseState &state, RandomSource &random)
{
    for (std::int32_t &digit : state.Minuend.elements)
        digit = random.Below(state.Base);
    for (std::int32_t &digit : state.Subtrahend.elements)
        digit = random.Below(state.Base);

    if (ValueInBase(state.Minuend, state.Base) < ValueInBase(state.Subtrahend, state.Base)) {
        for (int i = 0; i < kOrders; ++i)
            std::swap(state.Minuend.elements[i], state.Subtrahend.elements[i]);
    }
}

void ShowOperands(const ExerciseState &state, ExerciseView &view)
{
    WriteDigits(state.Minuend, Row::Minuend, view);
    WriteDigits(state.Subtrahend, Row::Subtrahend, view);
    BlankLeadingZeros(state.Minuend, Row::Minuend, view);
    BlankLeadingZeros(state.Subtrahend, Row::Subtrahend, view);
}

void ResetAnswerBoxes(ExerciseView &view)
{
    for (int box = kFirstAnswerBox; box <= kLastBox; ++box) {
        view.SetText(box, "");
        view.SetEnabled(box, box == AnswerBox(0));
    }
}

void NewExercise(Drill &drill, NewExerciseVariant variant)
{
    drill.view.SetLine(kInstructionLine, texts::InstructionFirstHalf(0));
    drill.view.SetLine(kInstructionSecondLine, texts::InstructionSecondHalf(0));
    if (variant != NewExerciseVariant::NextExercise)
        drill.random.SeedFromClock();
    // The teacher's exercises are in the link's base, which the learner has left.
    if (variant == NewExerciseVariant::BaseChange)
        drill.asked.clear();
    drill.state.Base = BaseOfItem(drill.view.ItemIndex());
    if (!drill.asked.empty()) {
        drill.state.Minuend = drill.asked.back().minuend;
        drill.state.Subtrahend = drill.asked.back().subtrahend;
        drill.asked.pop_back();
    } else {
        GenerateExercise(drill.state, drill.random);
    }
    ShowOperands(drill.state, drill.view);
    // At start-up the window's own layout already is this state.
    if (variant == NewExerciseVariant::StartUp)
        return;
    ResetAnswerBoxes(drill.view);
    // After the reset: it may have written the range hint through nested checks.
    drill.view.SetLine(kBorrowInLine, "");
    drill.view.SetLine(kFeedbackLine, "");
}

} // namespace velorim
