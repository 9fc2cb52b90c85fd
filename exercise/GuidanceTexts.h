// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"

#include <string>

namespace velorim {

// The lines of the guidance panel that the drill writes; the others stay empty.
inline constexpr int kInstructionLine = 1;
inline constexpr int kInstructionSecondLine = 2;
inline constexpr int kBorrowInLine = 3;
inline constexpr int kFeedbackLine = 4;
inline constexpr int kGuidanceLines = 20;

// How the guidance texts name the column of `order`: "rádu jednotiek", "1. rádu", ...
std::string OrderName(int order);

// The instruction shown while the column of `order` is active.
std::string InstructionFirstHalf(int order);
std::string InstructionSecondHalf(int order);

std::string BorrowInText(std::int32_t incomingBorrow);
std::string RangeHint(std::int32_t base);
// The correct computation of the column of `order`, from a finished ComputeColumns.
std::string WorkedStep(const ExerciseState &state, int order);

} // namespace velorim
