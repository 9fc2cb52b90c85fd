// SPDX-License-Identifier: GPL-3.0-or-later

#include "ExerciseGeneration.h"
#include "ColumnSubtraction.h"
#include "DrillExpectations.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace velorim::testing {
namespace {

// Checks how an exercise is drawn, how its numbers and empty answer boxes are shown, and how
// NewExercise behaves at start-up, at a base change and after a solved exercise. ScriptedRandom
// supplies listed draws where a test needs known numbers, eight for an exercise, and they must be
// listed before the call that starts it. ClockSeededRandom with a constant clock supplies longer,
// repeatable sequences. FakeView records what was written, so the order of writes can be checked
// as well as the final screen.
struct DrawCase {
    const char *name;
    std::int32_t base;
    std::array<std::int32_t, 8> draws; // minuend then subtrahend, thousands first
    ThousandsFirst minuend;
    ThousandsFirst subtrahend;
};

class GenerateExerciseTest : public ::testing::TestWithParam<DrawCase> {};

TEST_P(GenerateExerciseTest, OrdersTheNumbersSoThatTheMinuendIsNotSmaller)
{
    const DrawCase &c = GetParam();
    ScriptedRandom random;
    for (std::int32_t draw : c.draws)
        random.Add({draw});
    ExerciseState state;
    state.Base = c.base;

    GenerateExercise(state, random);

    EXPECT_EQ(state.Minuend, c.minuend);
    EXPECT_EQ(state.Subtrahend, c.subtrahend);
}

// In the last case 0111 has more ones than 1000, but its value in base 2 is 7 against 8, so the
// numbers change places.
INSTANTIATE_TEST_SUITE_P(
    Draws, GenerateExerciseTest,
    ::testing::Values(DrawCase{"KeptAsDrawn", 10, {5, 0, 0, 1, 4, 9, 9, 9}, {{5, 0, 0, 1}}, {{4, 9, 9, 9}}},
                      DrawCase{"EqualNumbersKept", 3, {2, 1, 0, 2, 2, 1, 0, 2}, {{2, 1, 0, 2}}, {{2, 1, 0, 2}}},
                      DrawCase{"SmallerMinuendExchanged", 10, {0, 1, 2, 3, 0, 3, 0, 0}, {{0, 3, 0, 0}}, {{0, 1, 2, 3}}},
                      DrawCase{"LowerDigitDecides", 10, {1, 0, 0, 0, 1, 0, 0, 1}, {{1, 0, 0, 1}}, {{1, 0, 0, 0}}},
                      DrawCase{
                          "ComparedByValueInTheBase", 2, {0, 1, 1, 1, 1, 0, 0, 0}, {{1, 0, 0, 0}}, {{0, 1, 1, 1}}}),
    [](const auto &instance) { return std::string(instance.param.name); });

TEST(GenerateExercise, DrawsEveryDigitOfTheBaseAndNeverTheBaseItself)
{
    ClockSeededRandom random([] { return std::uint64_t{20261215}; });
    random.SeedFromClock();
    for (std::int32_t base : {2, 5, 10}) {
        ExerciseState state;
        state.Base = base;
        std::set<std::int32_t> seen;
        // 200 exercises of eight digits make 1600 draws for each base, so a digit that can be
        // drawn is all but sure to turn up.
        for (int exercise = 0; exercise < 200; ++exercise) {
            GenerateExercise(state, random);
            ASSERT_GE(ValueInBase(state.Minuend, base), ValueInBase(state.Subtrahend, base));
            for (const ThousandsFirst *number : {&state.Minuend, &state.Subtrahend}) {
                for (std::int32_t digit : number->elements) {
                    ASSERT_GE(digit, 0);
                    ASSERT_LT(digit, base);
                    seen.insert(digit);
                }
            }
        }
        // The digits seen lie between 0 and base - 1, so a set of this size holds all of them.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(base)) << "base " << base;
    }
}

struct BlankingCase {
    const char *name;
    ThousandsFirst minuend;
    ThousandsFirst subtrahend;
    std::array<const char *, 8> shown; // Edit1 to Edit8
};

class ShowOperandsTest : public ::testing::TestWithParam<BlankingCase> {};

TEST_P(ShowOperandsTest, BlanksLeadingZerosOfEachRowOnItsOwn)
{
    const BlankingCase &c = GetParam();
    ExerciseState state;
    state.Minuend = c.minuend;
    state.Subtrahend = c.subtrahend;
    FakeView view(FakeView::Reports::Immediately);
    // Filling the boxes first shows that the blanks are written by ShowOperands and are not boxes
    // it skipped.
    for (int box = 1; box <= 8; ++box)
        view.SetText(box, "7"); // the previous exercise

    ShowOperands(state, view);

    for (int box = 1; box <= 8; ++box)
        EXPECT_EQ(view.screen.text[box], c.shown[box - 1]) << "Edit" << box;
}

// The units digit is kept even when it is 0, so a zero number shows 0 and not an empty row. Zeros
// after the first other digit stay: 0200 shows as 200.
INSTANTIATE_TEST_SUITE_P(
    Rows, ShowOperandsTest,
    ::testing::Values(
        BlankingCase{"AllZero", {{0, 0, 0, 0}}, {{0, 0, 0, 0}}, {"", "", "", "0", "", "", "", "0"}},
        BlankingCase{"InnerZerosShown", {{0, 2, 0, 0}}, {{0, 0, 0, 1}}, {"", "2", "0", "0", "", "", "", "1"}},
        BlankingCase{"RowsIndependent", {{3, 0, 0, 1}}, {{0, 0, 4, 2}}, {"3", "0", "0", "1", "", "", "4", "2"}},
        BlankingCase{"FullRows", {{9, 8, 7, 6}}, {{1, 0, 3, 0}}, {"9", "8", "7", "6", "1", "0", "3", "0"}}),
    [](const auto &instance) { return std::string(instance.param.name); });

TEST(ShowOperands, WritesEveryDigitBeforeBlankingTheLeadingZeros)
{
    ExerciseState state;
    state.Minuend = {{0, 0, 5, 1}};
    state.Subtrahend = {{0, 0, 0, 3}};
    FakeView view(FakeView::Reports::Immediately);

    ShowOperands(state, view);

    // Eight digits in box order, then the blanks: boxes 1 and 2 for 0051, boxes 5 to 7 for 0003.
    // The final screen would look the same without the first zeros, so the list of calls is
    // compared.
    const std::vector<std::pair<int, std::string>> expected{
        {1, "0"}, {2, "0"}, {3, "5"}, {4, "1"}, {5, "0"}, {6, "0"}, {7, "0"},
        {8, "3"}, {1, ""},  {2, ""},  {5, ""},  {6, ""},  {7, ""},
    };
    EXPECT_EQ(view.textCalls, expected);
}

TEST(ResetAnswerBoxes, EmptiesAllAnswerBoxesAndEnablesTheUnitsBoxAlone)
{
    FakeView view(FakeView::Reports::Never);
    for (int box = kFirstAnswerBox; box <= kLastBox; ++box) {
        view.SetText(box, "3");
        // The hundreds box starts enabled, so the reset must switch it off as well as switch the
        // units box on.
        view.SetEnabled(box, box == AnswerBox(2));
    }

    ResetAnswerBoxes(view);

    for (int box = kFirstAnswerBox; box <= kLastBox; ++box) {
        EXPECT_EQ(view.screen.text[box], "") << "Edit" << box;
        EXPECT_EQ(view.screen.enabled[box], box == AnswerBox(0)) << "Edit" << box;
    }
}

TEST(NewExerciseStartUp, WritesTheInstructionAndTheFirstExerciseInBaseFive)
{
    // Draws 0123 and then 0300. The second is larger, so they change places, and 0300 appears in
    // the top row as 300.
    ScriptedRandom random{0, 1, 2, 3, 0, 3, 0, 0};
    DrillHarness drill(FakeView::Reports::Immediately, random);

    drill.Start();

    EXPECT_EQ(drill.state.Base, 5);
    EXPECT_EQ(random.seedings, 1);
    EXPECT_EQ(drill.Line(kInstructionLine), "Odčítaj číslice rádu jednotiek");
    EXPECT_EQ(drill.Line(kInstructionSecondLine), "a napíš poslednú cifru výsledku.");
    const std::array<const char *, kFirstAnswerBox - kFirstBox> shown{"", "3", "0", "0", "", "1", "2", "3"};
    for (int box = kFirstBox; box < kFirstAnswerBox; ++box)
        EXPECT_EQ(drill.BoxText(box), shown[box - kFirstBox]) << "Edit" << box;
    for (int line = 0; line < kGuidanceLines; ++line) {
        if (line != kInstructionLine && line != kInstructionSecondLine) {
            EXPECT_EQ(drill.view.lineWrites[line], 0) << "line " << line;
        }
    }
}

TEST(NewExerciseStartUp, LeavesTheAnswerBoxesToTheLayout)
{
    ScriptedRandom random{1, 1, 1, 1, 0, 0, 0, 0};
    DrillHarness drill(FakeView::Reports::Immediately, random);
    // Written straight to the screen as leftover text; it has to survive, because at start-up
    // NewExercise does not reset the answer boxes.
    drill.view.screen.text[AnswerBox(3)] = "4";

    drill.Start();

    EXPECT_EQ(drill.BoxText(AnswerBox(3)), "4");
    EXPECT_EQ(drill.EnabledAnswerBoxes(), 1);
    EXPECT_EQ(drill.view.deepestNesting, 0);
}

class NewExerciseInBothModes : public ::testing::TestWithParam<FakeView::Reports> {};

TEST_P(NewExerciseInBothModes, BaseChangeInMidExerciseStartsOverInTheNewBase)
{
    // Base 5: 2013 - 1042 gives 0421; the units and tens are typed right,
    // then a wrong hundreds digit puts a worked step on line 4.
    ScriptedRandom random{2, 0, 1, 3, 1, 0, 4, 2};
    DrillHarness drill(GetParam(), random);
    drill.Start();
    drill.Type(0, "1");
    drill.Type(1, "2");
    drill.Type(2, "0");
    // Confirms that there is feedback to clear; otherwise the empty lines expected after the base
    // change would prove little.
    ASSERT_EQ(drill.Line(kFeedbackLine), "V 5-ovej sústave 5+0-0-1=4.");

    // Must be listed before SelectItem, which draws at once. The nines pass the range check in
    // Below because the new base 10 is already in force when they are drawn.
    random.Add({9, 9, 9, 9, 0, 0, 0, 1});
    drill.SelectItem(8);

    EXPECT_EQ(random.seedings, 2);
    EXPECT_EQ(drill.state.Base, 10);
    EXPECT_EQ(drill.state.Minuend, (ThousandsFirst{{9, 9, 9, 9}}));
    ExpectUnitsColumnStart(drill);
}

TEST_P(NewExerciseInBothModes, NextExerciseContinuesTheSequenceWithoutReseeding)
{
    const ClockSeededRandom::Clock clock = [] { return std::uint64_t{1'700'000'000'123'456'789}; };
    ClockSeededRandom random(clock);
    DrillHarness drill(GetParam(), random);
    drill.Start();

    // A copy, so that working out the answers leaves the drill's own state alone.
    ExerciseState solved = drill.state;
    ComputeColumns(solved);
    for (int order = 0; order < kOrders; ++order)
        drill.Type(order, std::to_string(solved.Difference.ofOrder(order)));

    // The same generator, seeded once, gives the two exercises in a row.
    ClockSeededRandom reference(clock);
    reference.SeedFromClock();
    ExerciseState expected;
    expected.Base = 5;
    GenerateExercise(expected, reference);
    // The reference must match the first exercise before the second can be compared. With the
    // constant clock, a drill that reseeded would draw the first exercise again instead of the
    // next one in the sequence.
    ASSERT_EQ(expected.Minuend, solved.Minuend);
    GenerateExercise(expected, reference);
    EXPECT_EQ(drill.state.Minuend, expected.Minuend);
    EXPECT_EQ(drill.state.Subtrahend, expected.Subtrahend);
}

INSTANTIATE_TEST_SUITE_P(Modes, NewExerciseInBothModes, ::testing::ValuesIn(kBothReportModes), ReportModeName);

TEST(NewExerciseBaseChange, EachVariantSeedsOnlyWhereItShould)
{
    // Zeros give 0000 - 0000, where the right digit is 0 in each column, so typing 0 four times
    // solves it.
    ScriptedRandom random{0, 0, 0, 0, 0, 0, 0, 0};
    DrillHarness drill(FakeView::Reports::Immediately, random);
    drill.Start();
    ASSERT_EQ(random.seedings, 1);

    // Needed before the fourth digit is typed, since that digit draws the next exercise.
    random.Add({0, 0, 0, 0, 0, 0, 0, 0});
    for (int order = 0; order < kOrders; ++order)
        drill.Type(order, "0");
    EXPECT_EQ(random.seedings, 1) << "the next exercise must not reseed";

    random.Add({0, 0, 0, 0, 0, 0, 0, 0});
    drill.SelectItem(0);
    EXPECT_EQ(random.seedings, 2);
    EXPECT_EQ(drill.state.Base, 2);
}

} // namespace
} // namespace velorim::testing
