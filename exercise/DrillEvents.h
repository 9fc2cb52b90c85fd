// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"
#include "Outcome.h"
#include "TeacherLink.h"

#include <optional>
#include <string>
#include <vector>

namespace velorim {

// The drill's side of the events of the window and of the page. Each event
// ends with its outcome, which follows from what the drill decided. A change
// handler that runs inside another one, when the window reports the program's
// own emptying of a box, gives no outcome: only the state in which the outer
// handler leaves the window is said.
class DrillEvents {
public:
    DrillEvents(ExerciseState &state, ExerciseView &view, RandomSource &random);
    DrillEvents(const DrillEvents &) = delete;
    DrillEvents &operator=(const DrillEvents &) = delete;

    // The window or the page opens: the first exercise, drawn or the first of
    // those a teacher's link asks for, which come one after another first.
    Outcome Start(const std::vector<AskedExercise> &asked = {});
    // Another base is selected: a new exercise in it.
    Outcome BaseChange();
    // The text of the answer box of `order` changed.
    std::optional<Outcome> AnswerBoxChange(int order);
    // The answer box of `order`, the one that takes input, gained the focus.
    Outcome AnswerBoxEntered(int order) const;

private:
    Outcome FreshExercise() const;

    ExerciseState &state_;
    Drill drill_;
    int running_ = 0;
};

} // namespace velorim
