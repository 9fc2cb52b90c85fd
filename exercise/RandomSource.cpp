// SPDX-License-Identifier: GPL-3.0-or-later

#include "RandomSource.h"

#include <chrono>
#include <utility>

namespace velorim {

std::uint64_t ClockSeededRandom::HighResolutionReading()
{
    const auto sinceEpoch = std::chrono::high_resolution_clock::now().time_since_epoch();
    return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count());
}

ClockSeededRandom::ClockSeededRandom(Clock clock) : clock_(std::move(clock)) {}

void ClockSeededRandom::SeedFromClock()
{
    const std::uint64_t reading = clock_();
    std::seed_seq seed{static_cast<std::uint32_t>(reading), static_cast<std::uint32_t>(reading >> 32)};
    engine_.seed(seed);
}

std::int32_t ClockSeededRandom::Below(std::int32_t n)
{
    return std::uniform_int_distribution<std::int32_t>(0, n - 1)(engine_);
}

} // namespace velorim
