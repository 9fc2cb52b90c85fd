// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillHarness.h"

namespace velorim::bench {

// A started drill on the logic tests' fake window, which reports none of the
// drill's own text changes, with a fixed seed so that every run does the same
// work.
class WholeExercises {
public:
    WholeExercises();

    // Types the four right digits, units first, each one handled as the
    // window's change handler handles it; the thousands digit brings the next
    // exercise.
    void CompleteOne();

private:
    ClockSeededRandom random_;
    testing::DrillHarness harness_;
};

} // namespace velorim::bench
