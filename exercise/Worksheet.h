// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TeacherLink.h"

#include <array>
#include <string>

namespace velorim {

// An exercise of a worksheet as the drill works it: its right digits, and
// each column's worked step as the guidance panel writes it after a wrong
// digit there, from the units column.
struct WorkedExercise {
    AskedExercise exercise;
    ThousandsFirst difference;
    std::array<std::string, kOrders> workedSteps;
};

WorkedExercise WorkExercise(const AskedExercise &exercise);

} // namespace velorim
