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

// Rejection sampling on the engine's 32-bit words, not the standard library's
// distribution, whose algorithm each library chooses: the window and the web
// page then draw the same exercises from the same clock reading.
std::int32_t ClockSeededRandom::Below(std::int32_t n)
{
    const std::uint64_t bound = static_cast<std::uint64_t>(n);
    const std::uint64_t accepted = ((std::uint64_t{1} << 32) / bound) * bound;
    std::uint64_t word = 0;
    do
        word = engine_();
    while (word >= accepted);
    return static_cast<std::int32_t>(word % bound);
}

} // namespace velorim
