// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutTable.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// The layout's places as Qt's types, for the window, its tests and tools.
namespace velorim::geometry {

constexpr QPoint ToQPoint(layout::Point point)
{
    return {point.x, point.y};
}
constexpr QSize ToQSize(layout::Size size)
{
    return {size.width, size.height};
}
constexpr QRect ToQRect(layout::Rect rect)
{
    return {rect.left, rect.top, rect.width, rect.height};
}

inline constexpr QPoint kWindowPosition = ToQPoint(layout::kWindowPosition);
inline constexpr QSize kClientSize = ToQSize(layout::kClientSize);

inline constexpr QRect kImage1 = ToQRect(layout::kBanner);
inline constexpr QRect kRadioGroup1 = ToQRect(layout::kBaseSelector);
inline constexpr QRect kLabel1 = ToQRect(layout::kMinusSign);
inline constexpr QRect kLabel2 = ToQRect(layout::kRule);
inline constexpr QPoint kLabel3Position = ToQPoint(layout::kCreditsPosition);
inline constexpr QRect kMemo1 = ToQRect(layout::kGuidancePanel);

inline constexpr QSize kBannerPicture = ToQSize(layout::kBannerPicture);
inline constexpr QRect kBannerLettering = ToQRect(layout::kBannerLettering);

constexpr QRect BoxRect(int box)
{
    return ToQRect(layout::BoxRect(box));
}
constexpr QRect ItemRect(int index)
{
    return ToQRect(layout::ItemRect(index));
}

} // namespace velorim::geometry
