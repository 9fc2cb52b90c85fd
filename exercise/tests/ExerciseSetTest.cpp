// SPDX-License-Identifier: GPL-3.0-or-later

// A teacher's set drawn with the drill's generator: which exercises need
// which borrows, and every exercise of a drawn set needing the chosen ones.

#include "ExerciseSet.h"

#include "ColumnSubtraction.h"
#include "ScriptedRandom.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace velorim::testing {
namespace {

struct BorrowsCase {
    const char *name;
    std::int32_t base;
    ThousandsFirst minuend;
    ThousandsFirst subtrahend;
    std::array<bool, kBorrowKinds> needs; // in the order of BorrowKind
};

class NeedsBorrowsTest : public ::testing::TestWithParam<BorrowsCase> {};

TEST_P(NeedsBorrowsTest, TellsWhichBorrowsTheExerciseNeeds)
{
    const BorrowsCase &c = GetParam();
    ExerciseState state;
    state.Base = c.base;
    state.Minuend = c.minuend;
    state.Subtrahend = c.subtrahend;
    ComputeColumns(state);

    for (int kind = 0; kind < kBorrowKinds; ++kind)
        EXPECT_EQ(NeedsBorrows(state, static_cast<BorrowKind>(kind)), c.needs[static_cast<std::size_t>(kind)]) << kind;
}

INSTANTIATE_TEST_SUITE_P(
    Exercises, NeedsBorrowsTest,
    ::testing::Values(
        BorrowsCase{"NoBorrow", 10, {{9, 8, 7, 6}}, {{1, 2, 3, 4}}, {true, false, false, false}},
        BorrowsCase{"EqualNumbers", 10, {{1, 0, 0, 0}}, {{1, 0, 0, 0}}, {true, false, false, false}},
        BorrowsCase{"AllZero", 10, {}, {}, {true, false, false, false}},
        BorrowsCase{"AcrossTwoZeros", 10, {{4, 0, 0, 3}}, {{1, 2, 3, 4}}, {true, true, true, true}},
        BorrowsCase{"EveryColumnWithoutAZero", 10, {{5, 2, 3, 1}}, {{2, 8, 9, 4}}, {true, true, true, false}},
        BorrowsCase{"TwoDigitsTheUnitsBorrowing", 10, {{0, 0, 1, 5}}, {{0, 0, 0, 8}}, {true, true, true, false}},
        BorrowsCase{"OneDigitHasNoColumnBelow", 10, {{0, 0, 0, 7}}, {{0, 0, 0, 3}}, {true, false, false, false}},
        BorrowsCase{"AZeroInTheUnitsLendsNothing", 10, {{0, 4, 3, 0}}, {{0, 0, 0, 5}}, {true, true, false, false}},
        BorrowsCase{"AZeroBelowTheHighestDigit", 10, {{0, 4, 0, 2}}, {{0, 0, 0, 5}}, {true, true, true, true}},
        BorrowsCase{"ThousandInBaseTwo", 2, {{1, 0, 0, 0}}, {{0, 0, 0, 1}}, {true, true, true, true}},
        BorrowsCase{"WorkedExampleInBaseFive", 5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}, {true, true, false, true}}),
    [](const auto &instance) { return std::string(instance.param.name); });

// Whether the exercise borrows in `order`, read off the two values: the
// minuend's digits up to that order make a smaller number than the
// subtrahend's.
bool BorrowsByValue(const AskedExercise &exercise, int order)
{
    std::int32_t place = exercise.base;
    for (int lower = 0; lower < order; ++lower)
        place *= exercise.base;
    return ValueInBase(exercise.minuend, exercise.base) % place <
           ValueInBase(exercise.subtrahend, exercise.base) % place;
}

// The borrows of `kind`, judged by value, apart from the drill's columns.
bool NeedsByValue(const AskedExercise &exercise, BorrowKind kind)
{
    int highest = kOrders - 1;
    while (highest > 0 && exercise.minuend.ofOrder(highest) == 0)
        --highest;
    bool any = false, everyBelow = highest > 0, acrossZero = false;
    for (int order = 0; order < kOrders; ++order) {
        const bool borrows = BorrowsByValue(exercise, order);
        any = any || borrows;
        everyBelow = everyBelow && (order >= highest || borrows);
        acrossZero =
            acrossZero || (order > 0 && exercise.minuend.ofOrder(order) == 0 && BorrowsByValue(exercise, order - 1));
    }
    const std::array<bool, kBorrowKinds> needs{true, any, everyBelow, acrossZero};
    return needs[static_cast<std::size_t>(kind)];
}

TEST(DrawSet, DrawsAsManyExercisesOfTheBaseAsAskedEachWithTheChosenBorrows)
{
    ClockSeededRandom random([] { return std::uint64_t{20270105}; });
    random.SeedFromClock();
    for (std::int32_t base : {2, 5, 10}) {
        for (int kind = 0; kind < kBorrowKinds; ++kind) {
            for (int count : {kFewestSetExercises, kMostSetExercises}) {
                const std::vector<AskedExercise> set = DrawSet(base, count, static_cast<BorrowKind>(kind), random);

                ASSERT_EQ(static_cast<int>(set.size()), count);
                for (const AskedExercise &exercise : set) {
                    EXPECT_EQ(exercise.base, base);
                    for (const ThousandsFirst *number : {&exercise.minuend, &exercise.subtrahend}) {
                        for (std::int32_t digit : number->elements)
                            EXPECT_TRUE(digit >= 0 && digit < base) << digit;
                    }
                    EXPECT_GE(ValueInBase(exercise.minuend, base), ValueInBase(exercise.subtrahend, base));
                    EXPECT_TRUE(NeedsByValue(exercise, static_cast<BorrowKind>(kind)))
                        << "base " << base << ", kind " << kind << ": " << ValueInBase(exercise.minuend, base) << " - "
                        << ValueInBase(exercise.subtrahend, base);
                }
            }
        }
    }
}

TEST(DrawSet, DrawsAgainUntilTheBorrowsHoldAndKeepsTheDrawsOrder)
{
    // 9876 - 1234 borrows nowhere; 4003 - 1234 across two zeros; 1234 drawn
    // before 4003 is exchanged with it.
    ScriptedRandom random{9, 8, 7, 6, 1, 2, 3, 4, 1, 2, 3, 4, 4, 0, 0, 3};

    const std::vector<AskedExercise> set = DrawSet(10, 1, BorrowKind::AcrossAZero, random);

    EXPECT_EQ(set, (std::vector<AskedExercise>{{10, {{4, 0, 0, 3}}, {{1, 2, 3, 4}}}}));
    EXPECT_EQ(random.seedings, 0);
}

} // namespace
} // namespace velorim::testing
