// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velorim {

// A teacher's set of exercises holds from one to twenty, as many as one
// worksheet shows and a lesson's practice needs; a link with more keeps the
// first twenty.
inline constexpr int kFewestSetExercises = 1;
inline constexpr int kMostSetExercises = 20;
// What the page's control that makes a set offers first: half a page.
inline constexpr int kSetExercisesAtFirst = 10;

// The borrows that every exercise of a set needs, as a teacher chooses them.
enum class BorrowKind {
    Any,
    AtLeastOne,
    EveryColumnBelowTheHighest, // each column right of the minuend's highest digit, as in 1000 - 1
    AcrossAZero,                // from a column whose top digit is 0, as in 4003 - 1234
};
inline constexpr int kBorrowKinds = 4;

} // namespace velorim
