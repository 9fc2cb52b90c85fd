// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"
#include "ExerciseView.h"
#include "RandomSource.h"
#include "TeacherLink.h"

#include <vector>

namespace velorim {

// What the drill works on: the record, the window and the generator, and the
// exercises of a teacher's link still to come, the next one last.
struct Drill {
    ExerciseState &state;
    ExerciseView &view;
    RandomSource &random;
    std::vector<AskedExercise> asked{};
};

} // namespace velorim
