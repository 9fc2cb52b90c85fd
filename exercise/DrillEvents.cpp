// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillEvents.h"

#include "AnswerEntry.h"
#include "NewExercise.h"
#include "Texts.h"

namespace velorim {
namespace {

// A number digit by digit as its boxes show it: read as one number, a numeral
// in base 5 would sound like a decimal one.
std::string SpokenDigits(const ThousandsFirst &digits)
{
    std::string spoken;
    for (int order = HighestShownOrder(digits); order >= 0; --order) {
        if (!spoken.empty())
            spoken += ' ';
        spoken += std::to_string(digits.ofOrder(order));
    }
    return spoken;
}

// Counts the handlers running one inside another.
class Running {
public:
    explicit Running(int &depth) : depth_(depth) { ++depth_; }
    ~Running() { --depth_; }
    Running(const Running &) = delete;
    Running &operator=(const Running &) = delete;

private:
    int &depth_;
};

} // namespace

void DrillEvents::WritesKept::SetLine(int line, std::string_view text)
{
    view_.SetLine(line, text);
    lines[line] = std::string(text);
    writtenByEvent[line] = true;
}

DrillEvents::DrillEvents(ExerciseState &state, ExerciseView &view, RandomSource &random)
    : state_(state), view_(view), drill_{state, view_, random}
{}

Outcome DrillEvents::FormCreate()
{
    const Running running(running_);
    NewExercise(drill_, NewExerciseVariant::StartUp);
    return NewExerciseOutcome();
}

Outcome DrillEvents::RadioGroup1Click()
{
    const Running running(running_);
    NewExercise(drill_, NewExerciseVariant::BaseChange);
    return NewExerciseOutcome();
}

std::optional<Outcome> DrillEvents::AnswerBoxChange(int order)
{
    const bool outermost = running_ == 0;
    const Running running(running_);
    if (outermost)
        view_.writtenByEvent.fill(false);
    const bool accepted = IsDigitText(view_.Text(AnswerBox(order)));
    CheckAnswerDigit(drill_, order);
    if (!outermost)
        return std::nullopt;

    const std::string &feedback = view_.lines[kFeedbackLine];
    if (!accepted)
        return Outcome{Outcome::Kind::RejectedText, feedback};
    // A right digit moves the instruction on to the next column.
    if (view_.writtenByEvent[kInstructionLine]) {
        if (order == kOrders - 1)
            return NewExerciseOutcome();
        return Outcome{Outcome::Kind::RightDigit, SpokenInstruction()};
    }
    // The borrow that comes in, which a wrong digit writes in the tens and above.
    if (view_.writtenByEvent[kBorrowInLine])
        return Outcome{Outcome::Kind::WrongDigit, texts::Fill("%1 %2", {view_.lines[kBorrowInLine], feedback})};
    return Outcome{Outcome::Kind::WrongDigit, feedback};
}

std::string DrillEvents::SpokenInstruction() const
{
    return texts::Fill("%1 %2", {view_.lines[kInstructionLine], view_.lines[kInstructionSecondLine]});
}

Outcome DrillEvents::NewExerciseOutcome() const
{
    return {Outcome::Kind::NewExercise,
            texts::NewExercise(SpokenDigits(state_.Minuend), SpokenDigits(state_.Subtrahend), SpokenInstruction())};
}

} // namespace velorim
