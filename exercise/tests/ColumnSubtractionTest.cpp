// SPDX-License-Identifier: GPL-3.0-or-later

#include "ColumnSubtraction.h"

#include <gtest/gtest.h>

namespace velorim {
namespace {

// Checks ComputeColumns on exercises picked for their borrows: none, one, a chain through several
// columns, and equal or zero numbers. The parameterized test fills a state, runs the function once
// and compares both results as well as the operands, which must stay untouched. The last test runs
// it twice on one state to show that no result of the first run survives.
struct ColumnCase {
    const char *name;
    std::int32_t base;
    ThousandsFirst minuend;
    ThousandsFirst subtrahend;
    ThousandsFirst difference;
    // Entry k is the borrow out of order k. In 1000 - 0001 the units, tens and hundreds borrow and
    // the thousands do not, which gives {{1, 1, 1, 0}}.
    UnitsFirst borrow;
};

class ColumnSubtractionTest : public ::testing::TestWithParam<ColumnCase> {};

TEST_P(ColumnSubtractionTest, FillsDifferenceAndBorrows)
{
    const ColumnCase &c = GetParam();
    ExerciseState state;
    state.Base = c.base;
    state.Minuend = c.minuend;
    state.Subtrahend = c.subtrahend;

    ComputeColumns(state);

    EXPECT_EQ(state.Difference, c.difference);
    EXPECT_EQ(state.Borrow, c.borrow);
    EXPECT_TRUE(state.AnswerCorrect);
    EXPECT_EQ(state.Minuend, c.minuend);
    EXPECT_EQ(state.Subtrahend, c.subtrahend);
}

// Digits thousands first, borrows units first.
INSTANTIATE_TEST_SUITE_P(
    Cases, ColumnSubtractionTest,
    ::testing::Values(
        ColumnCase{"EqualDigitsNoIncoming", 10, {{4, 3, 2, 1}}, {{1, 1, 1, 1}}, {{3, 2, 1, 0}}, {{0, 0, 0, 0}}},
        ColumnCase{"OneMoreWithIncomingGivesZero", 10, {{0, 0, 5, 0}}, {{0, 0, 4, 1}}, {{0, 0, 0, 9}}, {{1, 0, 0, 0}}},
        ColumnCase{"EqualWithIncomingBorrowsAgain", 10, {{0, 1, 4, 0}}, {{0, 0, 4, 1}}, {{0, 0, 9, 9}}, {{1, 1, 0, 0}}},
        ColumnCase{"ChainBase10", 10, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, {{0, 9, 9, 9}}, {{1, 1, 1, 0}}},
        ColumnCase{"ChainBase2", 2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, {{0, 1, 1, 1}}, {{1, 1, 1, 0}}},
        ColumnCase{"WorkedExampleBase5", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, {{0, 4, 2, 1}}, {{0, 1, 1, 0}}},
        ColumnCase{"EqualNumbers", 3, {{2, 1, 0, 2}}, {{2, 1, 0, 2}}, {{0, 0, 0, 0}}, {{0, 0, 0, 0}}},
        ColumnCase{"LargestMinusZero", 10, {{9, 9, 9, 9}}, {{0, 0, 0, 0}}, {{9, 9, 9, 9}}, {{0, 0, 0, 0}}},
        ColumnCase{"AllZero", 7, {{0, 0, 0, 0}}, {{0, 0, 0, 0}}, {{0, 0, 0, 0}}, {{0, 0, 0, 0}}},
        ColumnCase{"LargestBase9MinusOne", 9, {{8, 8, 8, 8}}, {{0, 0, 0, 1}}, {{8, 8, 8, 7}}, {{0, 0, 0, 0}}}),
    [](const auto &instance) { return std::string(instance.param.name); });

TEST(ColumnSubtraction, EveryRunOverwritesAllResultsOfThePreviousOne)
{
    ExerciseState state;
    state.Base = 10;
    state.Minuend = {{1, 0, 0, 0}};
    state.Subtrahend = {{0, 0, 0, 1}};
    ComputeColumns(state);
    // Makes sure there are old borrows to overwrite; without them the zeros expected below would
    // prove nothing.
    ASSERT_EQ(state.Borrow, (UnitsFirst{{1, 1, 1, 0}}));

    state.Minuend = {{5, 5, 5, 5}};
    state.Subtrahend = {{1, 2, 3, 4}};
    // Set to false so that the true expected below has to come from the second run.
    state.AnswerCorrect = false;
    ComputeColumns(state);

    EXPECT_EQ(state.Borrow, (UnitsFirst{{0, 0, 0, 0}}));
    EXPECT_EQ(state.Difference, (ThousandsFirst{{4, 3, 2, 1}}));
    EXPECT_TRUE(state.AnswerCorrect);
}

} // namespace
} // namespace velorim
