#pragma once

#include "AnswerEntry.h"
#include "FakeView.h"
#include "NewExercise.h"

#include <gtest/gtest.h>

#include <deque>
#include <initializer_list>

namespace velorim::testing {

// Hands out the draws a test lists, and counts seedings.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom(std::initializer_list<std::int32_t> draws = {}) : draws_(draws) {}

    void Add(std::initializer_list<std::int32_t> draws) { draws_.insert(draws_.end(), draws); }
    void SeedFromClock() override { ++seedings; }
    std::int32_t Below(std::int32_t n) override
    {
        if (draws_.empty()) {
            ADD_FAILURE() << "the test listed too few draws";
            return 0;
        }
        const std::int32_t draw = draws_.front();
        draws_.pop_front();
        EXPECT_LT(draw, n) << "a listed draw is not below the base";
        return draw;
    }

    int seedings = 0;

private:
    std::deque<std::int32_t> draws_;
};

// A drill wired to a fake window the way the real window wires its handlers.
struct DrillHarness {
    DrillHarness(FakeView::Reports reports, RandomSource &random) : view(reports), drill{state, view, random}
    {
        view.onAnswerChange = [this](int order) { CheckAnswerDigit(drill, order); };
    }

    void Start() { NewExercise(drill, NewExerciseVariant::StartUp); }
    void Type(int order, std::string_view text) { view.Enter(AnswerBox(order), text); }
    // The selector raises its click only when the selection moves.
    void SelectItem(int itemIndex)
    {
        if (itemIndex == view.itemIndex)
            return;
        view.itemIndex = itemIndex;
        NewExercise(drill, NewExerciseVariant::BaseChange);
    }
    const std::string &Line(int line) const { return view.screen.lines[line]; }
    const std::string &BoxText(int box) const { return view.screen.text[box]; }
    int EnabledAnswerBoxes() const
    {
        int count = 0;
        for (int box = kFirstAnswerBox; box <= kLastBox; ++box)
            count += view.screen.enabled[box] ? 1 : 0;
        return count;
    }

    ExerciseState state;
    FakeView view;
    Drill drill;
};

// The state every new exercise starts in: the units column active, all answer
// boxes empty, its instruction on lines 1 and 2, lines 3 and 4 empty.
inline void ExpectUnitsColumnStart(const DrillHarness &drill)
{
    for (int box = kFirstAnswerBox; box <= kLastBox; ++box) {
        EXPECT_EQ(drill.BoxText(box), "") << "Edit" << box;
        EXPECT_EQ(drill.view.screen.enabled[box], box == AnswerBox(0)) << "Edit" << box;
    }
    EXPECT_EQ(drill.Line(1), "Odčítaj číslice rádu jednotiek");
    EXPECT_EQ(drill.Line(2), "a napíš poslednú cifru výsledku.");
    EXPECT_EQ(drill.Line(3), "");
    EXPECT_EQ(drill.Line(4), "");
}

inline constexpr FakeView::Reports kBothReportModes[] = {FakeView::Reports::Immediately,
                                                         FakeView::Reports::Never};

inline std::string ReportModeName(const ::testing::TestParamInfo<FakeView::Reports> &info)
{
    return info.param == FakeView::Reports::Immediately ? "ReportedAtOnce" : "NotReported";
}

} // namespace velorim::testing
