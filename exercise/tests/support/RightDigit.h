// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>

namespace velorim::testing {

// The digit of `order` in minuend - subtrahend written in `base`, worked out
// from the two values, apart from the drill's own column subtraction.
constexpr std::int32_t RightDigit(std::int32_t minuend, std::int32_t subtrahend, std::int32_t base, int order)
{
    std::int32_t difference = minuend - subtrahend;
    for (int lower = 0; lower < order; ++lower)
        difference /= base;
    return difference % base;
}

} // namespace velorim::testing
