// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TeacherLink.h"

#include <string>
#include <vector>

namespace velorim::fuzz {

// Stops the fuzzer with a finding, saying what broke.
[[noreturn]] void Fail(const std::string &what);

// An exercise that a teacher's link sets must be one the drill can give: its
// base one of the selector's, every digit below it, the minuend not smaller.
void RequireGivable(const AskedExercise &asked);

// The drill, started with a link's exercises, must show each of them in
// turn, each once the one before is done with its right digits, and keep
// every invariant on the way; then an exercise of its own.
void RequireShownInTurn(const std::vector<AskedExercise> &asked);

} // namespace velorim::fuzz
