// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velorim {

// The base selector's items 0 to 8 stand for the bases 2 to 10, in this order.
inline constexpr int kBaseItems = 9;
inline constexpr int kLowestBase = 2;

constexpr int BaseOfItem(int itemIndex)
{
    return itemIndex + kLowestBase;
}

} // namespace velorim
