// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"
#include "GuidanceLines.h"

#include <string>

namespace velorim {

// The correct computation of the column of `order`, from a finished ComputeColumns.
std::string WorkedStep(const ExerciseState &state, int order);

} // namespace velorim
