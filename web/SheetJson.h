// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TeacherLink.h"

#include <span>
#include <string>

namespace velorim::page {

// The worksheet of a teacher's set in the current language, as JSON for the
// page's script: its title, its link's query, and each exercise with its
// number, what a screen reader says of it, its two numbers box by box
// (thousands first, a leading zero's box empty), its result and each
// column's worked step, from the units. `exercises` is not empty.
std::string SheetJson(std::span<const AskedExercise> exercises);

} // namespace velorim::page
