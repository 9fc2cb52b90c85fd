// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxGrid.h"

namespace velorim {

// How every edition opens, before the first exercise is shown: base 5
// selected, all boxes and guidance lines empty, and of the answer boxes the
// units box alone taking input.
inline constexpr int kStartUpItem = 3;

constexpr bool EnabledAtStart(int box)
{
    return !IsAnswerBox(box) || box == AnswerBox(0);
}

} // namespace velorim
