// SPDX-License-Identifier: GPL-3.0-or-later

#include "DrillEvents.h"

#include "AnswerEntry.h"
#include "ColumnSubtraction.h"
#include "ExerciseGeneration.h"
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

DrillEvents::DrillEvents(ExerciseState &state, ExerciseView &view, RandomSource &random)
    : state_(state), drill_{state, view, random}
{}

Outcome DrillEvents::Start(const std::vector<AskedExercise> &asked)
{
    const Running running(running_);
    drill_.asked.assign(asked.rbegin(), asked.rend());
    NewExercise(drill_, NewExerciseVariant::StartUp);
    return FreshExercise();
}

Outcome DrillEvents::BaseChange()
{
    const Running running(running_);
    NewExercise(drill_, NewExerciseVariant::BaseChange);
    return FreshExercise();
}

std::optional<Outcome> DrillEvents::AnswerBoxChange(int order)
{
    const bool outermost = running_ == 0;
    const Running running(running_);
    const AnswerVerdict verdict = CheckAnswerDigit(drill_, order);
    if (!outermost)
        return std::nullopt;

    switch (verdict) {
    case AnswerVerdict::Rejected:
        return Outcome{Outcome::Kind::RejectedText, texts::RangeHint(state_.Base)};
    case AnswerVerdict::Wrong: {
        // Heard with its arithmetic in words: a voice drops the minus signs or names them hyphens.
        const std::string workedStep =
            texts::WorkedStep(state_.Base, texts::HeardArithmetic(WorkColumn(state_, order)));
        // From the tens on, the borrow that comes in is said first, as line 3 shows it above the worked step.
        if (order == 0)
            return Outcome{Outcome::Kind::WrongDigit, workedStep};
        return Outcome{Outcome::Kind::WrongDigit,
                       texts::Fill("%1 %2", {texts::BorrowIn(state_.Borrow.ofOrder(order - 1)), workedStep})};
    }
    case AnswerVerdict::Right:
        return Outcome{Outcome::Kind::RightDigit, texts::SpokenInstruction(order + 1)};
    case AnswerVerdict::LastRight:
        break;
    }
    return FreshExercise();
}

Outcome DrillEvents::AnswerBoxEntered(int order) const
{
    return {Outcome::Kind::Reminder, texts::SpokenInstruction(order)};
}

Outcome DrillEvents::FreshExercise() const
{
    return {Outcome::Kind::FreshExercise,
            texts::FreshExerciseSpoken(SpokenDigits(state_.Minuend), SpokenDigits(state_.Subtrahend),
                                       texts::SpokenInstruction(0))};
}

} // namespace velorim
