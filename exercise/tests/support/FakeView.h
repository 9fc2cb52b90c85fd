// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseView.h"
#include "GuidanceLines.h"
#include "StartingState.h"

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace velorim::testing {

// An in-memory window in its layout state. Programmatic changes of an answer
// box's text are either reported at once, inside SetText, as the real window
// does, or not at all.
class FakeView final : public ExerciseView {
public:
    enum class Reports { Immediately, Never };

    // What the window shows; compared whole between runs.
    struct Screen {
        std::array<std::string, kLastBox + 1> text; // index 0 unused
        std::array<bool, kLastBox + 1> enabled{};
        std::array<std::string, kGuidanceLines> lines;
        friend bool operator==(const Screen &, const Screen &) = default;
    };

    explicit FakeView(Reports reports) : reports_(reports)
    {
        for (int box = kFirstBox; box <= kLastBox; ++box)
            screen.enabled[box] = EnabledAtStart(box);
    }

    // The change handler of the answer boxes, given the box's order.
    std::function<void(int order)> onAnswerChange;

    Screen screen;
    int itemIndex = kStartUpItem;
    std::array<int, kGuidanceLines> lineWrites{};
    int deepestNesting = 0;
    // Every call of SetText in order, also those that change nothing.
    std::vector<std::pair<int, std::string>> textCalls;

    // The learner puts `text` into an answer box (typing, pasting, deleting):
    // a change that is always reported.
    void Enter(int box, std::string_view text)
    {
        if (screen.text[box] == text)
            return;
        screen.text[box] = std::string(text);
        RaiseChange(box);
    }

    void SetText(int box, std::string_view text) override
    {
        textCalls.emplace_back(box, text);
        if (screen.text[box] == text)
            return;
        screen.text[box] = std::string(text);
        if (IsAnswerBox(box) && reports_ == Reports::Immediately)
            RaiseChange(box);
    }
    std::string Text(int box) const override { return screen.text[box]; }
    void SetEnabled(int box, bool enabled) override { screen.enabled[box] = enabled; }
    void SetLine(int line, std::string_view text) override
    {
        screen.lines[line].assign(text);
        ++lineWrites[line];
    }
    int ItemIndex() const override { return itemIndex; }

private:
    void RaiseChange(int box)
    {
        ++nesting_;
        deepestNesting = std::max(deepestNesting, nesting_);
        if (onAnswerChange)
            onAnswerChange(OrderOfBox(box));
        --nesting_;
    }

    Reports reports_;
    int nesting_ = 0;
};

} // namespace velorim::testing
