// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velorim {

// The guidance panel's lines, numbered from 0; the drill writes lines 1 to 4
// and the others stay empty.
inline constexpr int kGuidanceLines = 20;
inline constexpr int kInstructionLine = 1;
inline constexpr int kInstructionSecondLine = 2;
inline constexpr int kBorrowInLine = 3;
inline constexpr int kFeedbackLine = 4;

} // namespace velorim
