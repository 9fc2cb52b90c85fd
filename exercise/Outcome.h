// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

namespace velorim {

// What one event of the window did to the exercise, with the sentence in
// which a screen reader says it.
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

// The kind as the page's script and the tests' tables name it, such as "wrong-digit".
std::string_view KindName(Outcome::Kind kind);

} // namespace velorim
