// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "RandomSource.h"
#include "TeacherLink.h"
#include "TeacherSet.h"

#include <vector>

namespace velorim {

// Whether the exercise in `state`, its columns computed (ComputeColumns),
// needs the borrows of `kind`.
bool NeedsBorrows(const ExerciseState &state, BorrowKind kind);

// A teacher's set: `count` exercises in `base`, each drawn as the drill draws
// its exercises and drawn again until it needs the borrows of `kind`.
std::vector<AskedExercise> DrawSet(std::int32_t base, int count, BorrowKind kind, RandomSource &random);

} // namespace velorim
