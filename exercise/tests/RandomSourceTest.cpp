// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include <gtest/gtest.h>

#include <vector>

namespace velorim {
namespace {

std::vector<std::int32_t> Draws(RandomSource &random, int count, std::int32_t below)
{
    std::vector<std::int32_t> draws;
    for (int i = 0; i < count; ++i)
        draws.push_back(random.Below(below));
    return draws;
}

std::vector<std::int32_t> DrawsAfterSeedingAt(std::uint64_t reading)
{
    ClockSeededRandom random([reading] { return reading; });
    random.SeedFromClock();
    return Draws(random, 16, 10);
}

TEST(ClockSeededRandom, TheSameReadingRepeatsTheSequence)
{
    ClockSeededRandom random([] { return std::uint64_t{42}; });
    random.SeedFromClock();
    const auto first = Draws(random, 16, 10);
    random.SeedFromClock();
    EXPECT_EQ(Draws(random, 16, 10), first);
}

TEST(ClockSeededRandom, ReadingsWithinOneSecondGiveDifferentSequences)
{
    const std::uint64_t second = 1'765'800'000ULL * 1'000'000'000ULL;
    EXPECT_NE(DrawsAfterSeedingAt(second), DrawsAfterSeedingAt(second + 1));
    EXPECT_NE(DrawsAfterSeedingAt(second), DrawsAfterSeedingAt(second + 999'999'999));
    // The high half of the reading counts as well.
    EXPECT_NE(DrawsAfterSeedingAt(7), DrawsAfterSeedingAt(7 + (std::uint64_t{1} << 32)));
}

TEST(ClockSeededRandom, TwoSeedingsFromTheRealClockDiffer)
{
    ClockSeededRandom random;
    random.SeedFromClock();
    const auto first = Draws(random, 16, 10);
    random.SeedFromClock();
    EXPECT_NE(Draws(random, 16, 10), first);
}

TEST(ClockSeededRandom, DrawsAreUniformBelowTheBound)
{
    ClockSeededRandom random([] { return std::uint64_t{123456789}; });
    random.SeedFromClock();
    constexpr int kDraws = 90'000;
    for (std::int32_t bound = 2; bound <= 10; ++bound) {
        std::vector<int> counts(bound, 0);
        for (int i = 0; i < kDraws; ++i) {
            const std::int32_t draw = random.Below(bound);
            ASSERT_GE(draw, 0);
            ASSERT_LT(draw, bound);
            ++counts[draw];
        }
        // Chi-squared against the uniform distribution; 30 lies far beyond the
        // 99.9 % point for up to 9 degrees of freedom (27.9).
        const double expected = static_cast<double>(kDraws) / bound;
        double chiSquared = 0;
        for (int count : counts)
            chiSquared += (count - expected) * (count - expected) / expected;
        EXPECT_LT(chiSquared, 30.0) << "bound " << bound;
    }
}

} // namespace
} // namespace velorim
