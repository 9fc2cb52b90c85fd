// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Drill.h"

#include <string_view>

namespace velorim {

// True for exactly the ten one-character texts "0" to "9".
bool IsDigitText(std::string_view text);

// Judges the text of the answer box of `order` after every change of it.
void CheckAnswerDigit(Drill &drill, int order);

} // namespace velorim
