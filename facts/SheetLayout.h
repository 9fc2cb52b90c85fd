// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxGrid.h"
#include "TeacherSet.h"

// A teacher's worksheet as printed, in millimetres, upright on A4 (210 × 297)
// and on Letter (215.9 × 279.4) alike: each size holds on the narrower and
// the shorter of the two, so that a set of twenty fills one page.
namespace velorim::sheet {

inline constexpr int kPageMarginMm = 12;
// A digit's column, and an answer box: room for a pupil's handwritten digit.
inline constexpr int kBoxMm = 8;
// Above each digit of the minuend, for the mark of a borrow.
inline constexpr int kBorrowRoomMm = 5;
inline constexpr int kExercisesPerRow = 4;
// Between two exercises, across and down.
inline constexpr int kGapMm = 6;

// An exercise is the minus sign's column and one column for each order.
inline constexpr int kExerciseWidthMm = (kOrders + 1) * kBoxMm;
inline constexpr int kNarrowerPageMm = 210;
static_assert(kExercisesPerRow * kExerciseWidthMm + (kExercisesPerRow - 1) * kGapMm <=
                  kNarrowerPageMm - 2 * kPageMarginMm,
              "a row of exercises is wider than the page");

} // namespace velorim::sheet
