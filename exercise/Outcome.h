// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace velorim {

// What one event of the window did to the exercise, with the sentence in
// which a screen reader says it. The window and the page pass on the sentence
// alone; the kind is what the drill decided, which its tests check.
struct Outcome {
    enum class Kind {
        RejectedText,  // the range hint
        WrongDigit,    // the worked step, after the borrow that comes in
        RightDigit,    // the next column's instruction
        FreshExercise, // the two new numbers and the units column's instruction
        Reminder,      // the active column's instruction, again, as its box is entered
    };

    Kind kind;
    std::string sentence;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

} // namespace velorim
