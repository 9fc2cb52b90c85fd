#include "NewExercise.h"

#include "GuidanceTexts.h"

#include <string>
#include <utility>

namespace velorim {
namespace {

constexpr int kFirstMinuendBox = 1;
constexpr int kFirstSubtrahendBox = 5;

void WriteDigits(const ThousandsFirst &digits, int firstBox, ExerciseView &view)
{
    for (int i = 0; i < kOrders; ++i)
        view.SetText(firstBox + i, std::to_string(digits.elements[i]));
}

// The units box always keeps its digit.
void BlankLeadingZeros(const ThousandsFirst &digits, int firstBox, ExerciseView &view)
{
    for (int i = 0; i < kOrders - 1 && digits.elements[i] == 0; ++i)
        view.SetText(firstBox + i, "");
}

} // namespace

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
    WriteDigits(state.Minuend, kFirstMinuendBox, view);
    WriteDigits(state.Subtrahend, kFirstSubtrahendBox, view);
    BlankLeadingZeros(state.Minuend, kFirstMinuendBox, view);
    BlankLeadingZeros(state.Subtrahend, kFirstSubtrahendBox, view);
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
    drill.view.SetLine(kInstructionLine, InstructionFirstHalf(0));
    drill.view.SetLine(kInstructionSecondLine, InstructionSecondHalf(0));
    if (variant != NewExerciseVariant::NextExercise)
        drill.random.SeedFromClock();
    drill.state.Base = BaseOfItem(drill.view.ItemIndex());
    GenerateExercise(drill.state, drill.random);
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
