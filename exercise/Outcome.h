// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

namespace velorim {

// What one event of the window did to the exercise, with the sentence in
// which a screen reader says it.
struct Outcome {
    enum class Kind { RejectedText, WrongDigit, RightDigit, NewExercise };

    Kind kind;
    std::string sentence;

    friend bool operator==(const Outcome &, const Outcome &) = default;
};

} // namespace velorim
