// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"

#include <string_view>

namespace velorim {

// What CheckAnswerDigit decided about the text of an answer box.
enum class AnswerVerdict {
    Rejected,  // not one decimal digit: the box emptied, the range hint shown
    Wrong,     // a digit that is not the column's: the box emptied, the worked step shown
    Right,     // the column's digit: the next column to the left takes input
    LastRight, // the thousands digit: the next exercise is shown
};

// True for exactly the ten one-character texts "0" to "9".
bool IsDigitText(std::string_view text);

// Judges the text of the answer box of `order` after every change of it,
// shows what follows and says which way it decided.
AnswerVerdict CheckAnswerDigit(Drill &drill, int order);

} // namespace velorim
