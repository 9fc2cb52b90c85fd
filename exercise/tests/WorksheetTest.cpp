// SPDX-License-Identifier: GPL-3.0-or-later

// A worksheet's exercise worked as the drill works it: its right digits and
// each column's worked step as the guidance panel writes it.

#include "Worksheet.h"

#include <gtest/gtest.h>

namespace velorim::testing {
namespace {

struct WorkedCase {
    const char *name;
    AskedExercise exercise;
    ThousandsFirst difference;
    std::array<std::string, kOrders> workedSteps; // from the units
};

class WorkExerciseTest : public ::testing::TestWithParam<WorkedCase> {};

TEST_P(WorkExerciseTest, GivesTheRightDigitsAndEachColumnsWorkedStepAsThePanelWritesIt)
{
    const WorkedCase &c = GetParam();

    const WorkedExercise worked = WorkExercise(c.exercise);

    EXPECT_EQ(worked.exercise, c.exercise);
    EXPECT_EQ(worked.difference, c.difference);
    EXPECT_EQ(worked.workedSteps, c.workedSteps);
}

INSTANTIATE_TEST_SUITE_P(Exercises, WorkExerciseTest,
                         ::testing::Values(WorkedCase{"BorrowsInTheTensAndHundreds",
                                                      {5, {{2, 0, 1, 3}}, {{1, 0, 4, 2}}},
                                                      {{0, 4, 2, 1}},
                                                      {"V 5-ovej sústave 3-2=1.", "V 5-ovej sústave 5+1-4-0=2.",
                                                       "V 5-ovej sústave 5+0-0-1=4.", "V 5-ovej sústave 2-1-1=0."}},
                                           // The drill asks for the result's leading zeros too.
                                           WorkedCase{"LeadingZerosWorkedAsTheDrillAsksForThem",
                                                      {10, {{0, 0, 1, 5}}, {{0, 0, 0, 8}}},
                                                      {{0, 0, 0, 7}},
                                                      {"V 10-ovej sústave 10+5-8=7.", "V 10-ovej sústave 1-0-1=0.",
                                                       "V 10-ovej sústave 0-0-0=0.", "V 10-ovej sústave 0-0-0=0."}}),
                         [](const auto &instance) { return std::string(instance.param.name); });

} // namespace
} // namespace velorim::testing
