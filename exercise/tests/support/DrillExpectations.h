// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillHarness.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string_view>

namespace velorim {

// The kind as a failure message names it, such as "wrong-digit".
inline std::string_view KindName(Outcome::Kind kind)
{
    switch (kind) {
    case Outcome::Kind::RejectedText:
        return "rejected-text";
    case Outcome::Kind::WrongDigit:
        return "wrong-digit";
    case Outcome::Kind::RightDigit:
        return "right-digit";
    case Outcome::Kind::FreshExercise:
        return "fresh-exercise";
    case Outcome::Kind::Reminder:
        break;
    }
    return "reminder";
}

// Outcomes in a failure message: the kind and the sentence.
inline void PrintTo(const Outcome &outcome, std::ostream *stream)
{
    *stream << "{" << KindName(outcome.kind) << ", \"" << outcome.sentence << "\"}";
}

} // namespace velorim

namespace velorim::testing {

// The state every new exercise starts in: the units column active, all answer
// boxes empty, its instruction on lines 1 and 2, lines 3 and 4 empty.
inline void ExpectUnitsColumnStart(const DrillHarness &drill)
{
    for (int order = 0; order < kOrders; ++order) {
        const int box = AnswerBox(order);
        EXPECT_EQ(drill.BoxText(box), "") << "Edit" << box;
        EXPECT_EQ(drill.view.screen.enabled[box], order == 0) << "Edit" << box;
    }
    EXPECT_EQ(drill.Line(kInstructionLine), "Odčítaj číslice rádu jednotiek");
    EXPECT_EQ(drill.Line(kInstructionSecondLine), "a napíš poslednú cifru výsledku.");
    EXPECT_EQ(drill.Line(kBorrowInLine), "");
    EXPECT_EQ(drill.Line(kFeedbackLine), "");
}

inline constexpr FakeView::Reports kBothReportModes[] = {FakeView::Reports::Immediately, FakeView::Reports::Never};

inline std::string ReportModeName(const ::testing::TestParamInfo<FakeView::Reports> &info)
{
    return info.param == FakeView::Reports::Immediately ? "ReportedAtOnce" : "NotReported";
}

} // namespace velorim::testing
