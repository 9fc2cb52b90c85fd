// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillEvents.h"
#include "FakeView.h"
#include "RightDigit.h"

#include <string>
#include <string_view>
#include <vector>

namespace velorim::testing {

// A drill wired to a fake window the way the real window wires its handlers,
// keeping the outcome of every event in the order the events ended.
struct DrillHarness {
    DrillHarness(FakeView::Reports reports, RandomSource &random)
        : view(reports), drill{state, view, random}, events(state, view, random)
    {
        view.onAnswerChange = [this](int order) {
            if (std::optional<Outcome> outcome = events.AnswerBoxChange(order))
                outcomes.push_back(*outcome);
        };
    }

    void Start() { outcomes.push_back(events.Start()); }
    void Type(int order, std::string_view text) { view.Enter(AnswerBox(order), text); }
    // The selector raises its click only when the selection moves.
    void SelectItem(int itemIndex)
    {
        if (itemIndex == view.itemIndex)
            return;
        view.itemIndex = itemIndex;
        outcomes.push_back(events.BaseChange());
    }
    const std::string &Line(int line) const { return view.screen.lines[line]; }
    const std::string &BoxText(int box) const { return view.screen.text[box]; }
    int EnabledAnswerBoxes() const
    {
        int count = 0;
        for (int order = 0; order < kOrders; ++order)
            count += view.screen.enabled[AnswerBox(order)] ? 1 : 0;
        return count;
    }
    // The order of the lowest enabled answer box, or -1 when none is enabled.
    int ActiveOrder() const
    {
        for (int order = 0; order < kOrders; ++order) {
            if (view.screen.enabled[AnswerBox(order)])
                return order;
        }
        return -1;
    }
    // The right digit of `order` in the selected base, from the exercise's two numbers.
    std::int32_t RightDigitOf(int order) const
    {
        const std::int32_t base = BaseOfItem(view.itemIndex);
        return RightDigit(ValueInBase(state.Minuend, base), ValueInBase(state.Subtrahend, base), base, order);
    }

    ExerciseState state;
    FakeView view;
    // The record, the window and the generator, for tests that call the logic directly.
    Drill drill;
    DrillEvents events;
    std::vector<Outcome> outcomes;
};

} // namespace velorim::testing
