// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <functional>
#include <random>

namespace velorim {

// The program's one pseudo-random generator.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void SeedFromClock() = 0;
    // A uniform integer in 0 ... n - 1.
    virtual std::int32_t Below(std::int32_t n) = 0;
};

class ClockSeededRandom final : public RandomSource {
public:
    using Clock = std::function<std::uint64_t()>;

    // Nanoseconds from the high-resolution clock, so that two seedings within
    // the same second still differ.
    static std::uint64_t HighResolutionReading();

    explicit ClockSeededRandom(Clock clock = HighResolutionReading);

    void SeedFromClock() override;
    std::int32_t Below(std::int32_t n) override;

private:
    Clock clock_;
    std::mt19937 engine_;
};

} // namespace velorim
