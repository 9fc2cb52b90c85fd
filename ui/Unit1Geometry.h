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

inline constexpr QRect kImage1 = ToQRect(layout::kImage1);
inline constexpr QRect kRadioGroup1 = ToQRect(layout::kRadioGroup1);
inline constexpr QRect kLabel1 = ToQRect(layout::kLabel1);
inline constexpr QRect kLabel2 = ToQRect(layout::kLabel2);
inline constexpr QPoint kLabel3Position = ToQPoint(layout::kLabel3Position);
inline constexpr QRect kMemo1 = ToQRect(layout::kMemo1);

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
