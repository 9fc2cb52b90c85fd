// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"
#include "NullView.h"

namespace velorim::bench {

// A started drill on a view that does nothing, with a fixed seed so that every
// run does the same work.
class WholeExercises {
public:
    WholeExercises();

    // Types the four right digits, units first, the way the window's handlers
    // run them; the thousands digit brings the next exercise.
    void CompleteOne();

private:
    ExerciseState state_;
    NullView view_;
    ClockSeededRandom random_;
    Drill drill_;
};

} // namespace velorim::bench
