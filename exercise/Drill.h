// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"
#include "ExerciseView.h"
#include "RandomSource.h"

namespace velorim {

// What the drill works on: the record, the window and the generator.
struct Drill {
    ExerciseState &state;
    ExerciseView &view;
    RandomSource &random;
};

} // namespace velorim
