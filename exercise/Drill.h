// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"
#include "ExerciseView.h"
#include "RandomSource.h"
#include "TeacherLink.h"

#include <deque>

namespace velorim {

// What the drill works on: the record, the window and the generator, and the
// exercises of a teacher's link still to come, the next one first.
struct Drill {
    ExerciseState &state;
    ExerciseView &view;
    RandomSource &random;
    std::deque<AskedExercise> asked{};
};

} // namespace velorim
