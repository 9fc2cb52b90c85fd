// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

namespace velorim::testing {

// Hands out the draws a test lists, and counts seedings.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<std::int32_t> draws = {}) : draws_(draws) {}

    void Add(std::initializer_list<std::int32_t> draws) { draws_.insert(draws_.end(), draws); }
    void SeedFromClock() override { ++seedings; }
    std::int32_t Below(std::int32_t n) override
    {
        if (draws_.empty()) {
            ADD_FAILURE() << "the test listed too few draws";
            return 0;
        }
        const std::int32_t draw = draws_.front();
        draws_.pop_front();
        EXPECT_LT(draw, n) << "a listed draw is not below the base";
        return draw;
    }

    int seedings = 0;

private:
    std::deque<std::int32_t> draws_;
};

} // namespace velorim::testing
