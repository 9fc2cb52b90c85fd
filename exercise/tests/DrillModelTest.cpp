// SPDX-License-Identifier: GPL-3.0-or-later

// Long random sequences of learner events, checked after every event against a
// small model of the drill written from its rules rather than from its code.

#include "DrillExpectations.h"

#include <gtest/gtest.h>

#include <array>
#include <random>
#include <string>

namespace velorim::testing {
namespace {

using namespace std::string_literals;

// Plays the same random events to a real drill and to DrillModel, then compares screen and state
// with the model. The model reads an exercise off the operand boxes, keeps both numbers as plain
// integers and gets the borrows from remainders instead of from ComputeColumns. The drill gets an
// event first and the model follows, so when an exercise is finished or the base has moved, the
// model can read the new exercise already on the screen.
std::int32_t Power(std::int32_t base, int exponent)
{
    std::int32_t result = 1;
    while (exponent-- > 0)
        result *= base;
    return result;
}

class DrillModel {
public:
    // Reads the new exercise off the operand boxes, where it is shown with
    // leading zeros blanked.
    void StartExercise(const FakeView::Screen &screen, int itemIndex)
    {
        // Must come before the two ReadRow calls, which use base_ to weigh the digits.
        base_ = BaseOfItem(itemIndex);
        minuend_ = ReadRow(screen, Row::Minuend);
        subtrahend_ = ReadRow(screen, Row::Subtrahend);
        active_ = 0;
        answers_ = {};
        lines_ = {"", "Odčítaj číslice rádu jednotiek", "a napíš poslednú cifru výsledku.", "", ""};
    }

    int Base() const { return base_; }
    int Active() const { return active_; }
    std::int32_t Minuend() const { return minuend_; }
    std::int32_t Subtrahend() const { return subtrahend_; }
    const std::string &Line(int line) const { return lines_[line]; }
    const std::string &Answer(int order) const { return answers_[order]; }

    std::int32_t RightDigitOf(int order) const { return RightDigit(minuend_, subtrahend_, base_, order); }

    // Returns true when the digit completed the exercise.
    bool Digit(std::int32_t digit)
    {
        const int k = active_;
        // The borrow message belongs to any digit typed above the units. A wrong digit leaves it
        // standing; a right one clears it below or ends the exercise.
        if (k > 0)
            lines_[kBorrowInLine] = "Z nižšieho rádu sa prenáša " + std::to_string(BorrowsOut(k - 1)) + ".";
        if (digit != RightDigitOf(k)) {
            lines_[kFeedbackLine] = WorkedStep(k);
            return false;
        }
        // The thousands finish the exercise, so the answer is not stored. The caller must call
        // StartExercise next, since the model still holds the old exercise.
        if (k == 3)
            return true;
        answers_[k] = std::to_string(digit);
        active_ = k + 1;
        lines_[kInstructionLine] = "Odčítaj číslice " + std::to_string(k + 1) + ". rádu";
        lines_[kInstructionSecondLine] = "a napíš zodpovedajúcu cifru výsledku.";
        lines_[kBorrowInLine] = lines_[kFeedbackLine] = "";
        return false;
    }

    void Rejected() { lines_[kFeedbackLine] = "Výsledkom je číslica od 0 do " + std::to_string(base_ - 1) + "."; }

private:
    std::int32_t ReadRow(const FakeView::Screen &screen, Row row) const
    {
        std::int32_t value = 0;
        bool leading = true;
        for (int order = kOrders - 1; order >= 0; --order) {
            const int box = BoxAt(row, order);
            const std::string &text = screen.text[box];
            const bool units = order == 0;
            // An empty box stands for a leading zero, allowed until the first shown digit and
            // never in the units. Boxes empty, 3, 0, 0 in base 5 give 3 * 25 = 75.
            if (text.empty()) {
                EXPECT_TRUE(leading && !units) << "Edit" << box << " is empty after a digit";
                value *= base_;
                continue;
            }
            EXPECT_EQ(text.size(), 1u) << "Edit" << box;
            EXPECT_TRUE(text != "0" || !leading || units) << "Edit" << box << " shows a leading zero";
            leading = false;
            value = value * base_ + (text[0] - '0');
        }
        return value;
    }

    std::int32_t DigitOf(std::int32_t number, int order) const { return RightDigit(number, 0, base_, order); }
    // Compares the lowest order + 1 digits of both numbers. For 2013 - 1042 in base 5, which is
    // 258 - 147, the tens compare 258 % 25 = 8 with 147 % 25 = 22 and so borrow.
    int BorrowsOut(int order) const
    {
        const std::int32_t modulus = Power(base_, order + 1);
        return minuend_ % modulus < subtrahend_ % modulus ? 1 : 0;
    }
    // Builds the sum for column k. The base is added only where the column borrows, but above the
    // units the incoming borrow is written even when it is 0: the tens of 2013 - 1042 in base 5
    // give 5+1-4-0=2.
    std::string WorkedStep(int k) const
    {
        std::string step = "V " + std::to_string(base_) + "-ovej sústave ";
        if (BorrowsOut(k) == 1)
            step += std::to_string(base_) + "+";
        step += std::to_string(DigitOf(minuend_, k)) + "-" + std::to_string(DigitOf(subtrahend_, k));
        if (k > 0)
            step += "-" + std::to_string(BorrowsOut(k - 1));
        return step + "=" + std::to_string(DigitOf(minuend_ - subtrahend_, k)) + ".";
    }

    int base_ = 0;
    std::int32_t minuend_ = 0;
    std::int32_t subtrahend_ = 0;
    int active_ = 0;
    std::array<std::string, kOrders> answers_;
    std::array<std::string, kFeedbackLine + 1> lines_;
};

class DrillAgainstModel : public ::testing::TestWithParam<FakeView::Reports> {};

TEST_P(DrillAgainstModel, RandomLearnerEventsKeepTheDrillOnTheModel)
{
    constexpr std::uint32_t kSeed = 20261215;
    constexpr int kEvents = 30'000;
    SCOPED_TRACE("event seed " + std::to_string(kSeed));
    std::mt19937 events(kSeed);
    const auto below = [&events](int n) { return std::uniform_int_distribution<int>(0, n - 1)(events); };
    // The s suffix keeps the zero byte in the last text, which makes it two characters long
    // instead of a plain 5.
    const std::array rejectedTexts{""s, "12"s, "05"s, "a"s, " "s, "-1"s, "+1"s, "５"s, "č"s, "5\0"s};

    ClockSeededRandom random([] { return std::uint64_t{987654321}; });
    DrillHarness drill(GetParam(), random);
    DrillModel model;
    const auto startExercise = [&] {
        model.StartExercise(drill.view.screen, drill.view.itemIndex);
        EXPECT_EQ(model.Minuend(), ValueInBase(drill.state.Minuend, model.Base()));
        EXPECT_EQ(model.Subtrahend(), ValueInBase(drill.state.Subtrahend, model.Base()));
    };
    drill.Start();
    startExercise();

    bool checkedInThisExercise = false;
    for (int event = 0; event < kEvents; ++event) {
        SCOPED_TRACE("event " + std::to_string(event));
        const int choice = below(100);
        // Read before the event, because a right digit in the thousands replaces the exercise
        // while Type is running.
        const int k = model.Active();
        const std::int32_t right = model.RightDigitOf(k);
        if (choice < 40) {
            drill.Type(k, std::to_string(right));
            checkedInThisExercise = true;
            if (model.Digit(right)) {
                startExercise();
                checkedInThisExercise = false;
            }
        } else if (choice < 55) {
            // The added step is 1 to base - 1, so the result is a digit of the base other than the
            // right one. In base 5 with 3 right, the steps 1 to 4 give 4, 0, 1, 2.
            const std::int32_t wrong = (right + 1 + below(model.Base() - 1)) % model.Base();
            drill.Type(k, std::to_string(wrong));
            model.Digit(wrong);
            checkedInThisExercise = true;
        } else if (choice < 65) {
            // Ranges from the base to 10, and 10 is dropped because it is not a single digit. In
            // base 10 this branch therefore does nothing.
            const std::int32_t outside = model.Base() + below(11 - model.Base());
            if (outside <= 9) {
                drill.Type(k, std::to_string(outside));
                // A digit too large for the base counts as a wrong digit, not as rejected text, so
                // a worked step is expected.
                model.Digit(outside);
                checkedInThisExercise = true;
            }
        } else if (choice < 85) {
            const std::string &text = rejectedTexts[below(static_cast<int>(rejectedTexts.size()))];
            drill.Type(k, text);
            if (!text.empty()) // the enabled box is empty, so "" changes nothing
                model.Rejected();
        } else {
            const int item = below(kBaseItems);
            // Must be taken before SelectItem, which overwrites itemIndex and does nothing when
            // the item stays the same.
            const bool moves = item != drill.view.itemIndex;
            drill.SelectItem(item);
            if (moves) {
                startExercise();
                checkedInThisExercise = false;
            }
        }

        ASSERT_EQ(drill.EnabledAnswerBoxes(), 1);
        ASSERT_TRUE(drill.view.screen.enabled[AnswerBox(model.Active())]);
        for (int line = kInstructionLine; line <= kFeedbackLine; ++line)
            ASSERT_EQ(drill.Line(line), model.Line(line)) << "line " << line;
        for (int line = 0; line < kGuidanceLines; ++line) {
            if (line < kInstructionLine || line > kFeedbackLine) {
                ASSERT_EQ(drill.view.lineWrites[line], 0) << "line " << line;
            }
        }
        for (int order = 0; order < kOrders; ++order)
            ASSERT_EQ(drill.BoxText(AnswerBox(order)), model.Answer(order)) << "order " << order;
        const ExerciseState &state = drill.state;
        for (int order = 0; order < kOrders; ++order) {
            ASSERT_LT(state.Minuend.ofOrder(order), state.Base);
            ASSERT_LT(state.Subtrahend.ofOrder(order), state.Base);
            // Nothing is demanded of Difference until a digit has been typed in this exercise;
            // digits left from a larger base could be out of range.
            if (checkedInThisExercise) {
                ASSERT_LT(state.Difference.ofOrder(order), state.Base);
            }
        }
        ASSERT_GE(ValueInBase(state.Minuend, state.Base), ValueInBase(state.Subtrahend, state.Base));
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, DrillAgainstModel, ::testing::ValuesIn(kBothReportModes), ReportModeName);

} // namespace
} // namespace velorim::testing
