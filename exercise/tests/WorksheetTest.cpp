// SPDX-License-Identifier: GPL-3.0-or-later

// A worksheet's exercise worked as the drill works it: its right digits and
// each column's worked step as the guidance panel writes it.

#include "Worksheet.h"

#include <gtest/gtest.h>

namespace velorim::testing {
namespace {

TEST(WorkExercise, GivesTheRightDigitsAndEachColumnsWorkedStepAsThePanelWritesIt)
{
    const WorkedExercise worked = WorkExercise({5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}});

    EXPECT_EQ(worked.difference, (ThousandsFirst{{0, 4, 2, 1}}));
    EXPECT_EQ(worked.workedSteps,
              (std::array<std::string, kOrders>{"V 5-ovej sústave 3-2=1.", "V 5-ovej sústave 5+1-4-0=2.",
                                                "V 5-ovej sústave 5+0-0-1=4.", "V 5-ovej sústave 2-1-1=0."}));
}

TEST(WorkExercise, WorksTheLeadingZerosAsTheDrillAsksForThem)
{
    const WorkedExercise worked = WorkExercise({10, {{0, 0, 1, 5}}, {{0, 0, 0, 8}}});

    EXPECT_EQ(worked.difference, (ThousandsFirst{{0, 0, 0, 7}}));
    EXPECT_EQ(worked.workedSteps,
              (std::array<std::string, kOrders>{"V 10-ovej sústave 10+5-8=7.", "V 10-ovej sústave 1-0-1=0.",
                                                "V 10-ovej sústave 0-0-0=0.", "V 10-ovej sústave 0-0-0=0."}));
}

} // namespace
} // namespace velorim::testing
