// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"
#include "GuidanceLines.h"
#include "Outcome.h"

#include <array>
#include <optional>
#include <string>

namespace velorim {

// The drill's side of the window's six handlers. Each event ends with its
// outcome, worked out from the state and the guidance lines that the event
// wrote. A change handler that runs inside another one, when the window
// reports the program's own emptying of a box, gives no outcome: only the
// state in which the outer handler leaves the window is said.
class DrillEvents {
public:
    DrillEvents(ExerciseState &state, ExerciseView &view, RandomSource &random);
    DrillEvents(const DrillEvents &) = delete;
    DrillEvents &operator=(const DrillEvents &) = delete;

    Outcome FormCreate();
    Outcome RadioGroup1Click();
    // The change of the answer box of `order`.
    std::optional<Outcome> AnswerBoxChange(int order);

    // The instruction of the active column, as a screen reader says it.
    std::string SpokenInstruction() const;

private:
    // Passes every view operation on, keeping the guidance lines that it
    // wrote, all along and during the running event.
    class WritesKept final : public ExerciseView {
    public:
        explicit WritesKept(ExerciseView &view) : view_(view) {}
        void SetText(int box, std::string_view text) override { view_.SetText(box, text); }
        std::string Text(int box) const override { return view_.Text(box); }
        void SetEnabled(int box, bool enabled) override { view_.SetEnabled(box, enabled); }
        void SetLine(int line, std::string_view text) override;
        int ItemIndex() const override { return view_.ItemIndex(); }

        std::array<std::string, kGuidanceLines> lines;
        std::array<bool, kGuidanceLines> writtenByEvent{};

    private:
        ExerciseView &view_;
    };

    Outcome NewExerciseOutcome() const;

    ExerciseState &state_;
    WritesKept view_;
    Drill drill_;
    int running_ = 0;
};

} // namespace velorim
