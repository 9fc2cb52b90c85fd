// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "Texts.h"

#include <string>
#include <vector>

namespace velorim::testing {

// Every line that the drill can write into the guidance panel, in the current
// language; of the worked steps, the widest of each base.
inline std::vector<std::string> EveryGuidanceLine()
{
    std::vector<std::string> lines;
    for (int order = 0; order < kOrders; ++order) {
        lines.push_back(texts::InstructionFirstHalf(order));
        lines.push_back(texts::InstructionSecondHalf(order));
    }
    for (int borrow : {0, 1})
        lines.push_back(texts::BorrowIn(borrow));
    for (int item = 0; item < kBaseItems; ++item) {
        const int base = BaseOfItem(item);
        const std::string highest = std::to_string(base - 1);
        lines.push_back(texts::RangeHint(base));
        lines.push_back(
            texts::WorkedStep(base, std::to_string(base) + "+" + highest + "-" + highest + "-1=" + highest));
    }
    return lines;
}

} // namespace velorim::testing
