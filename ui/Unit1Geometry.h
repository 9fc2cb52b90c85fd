// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BaseSelection.h"
#include "BoxGrid.h"

#include <QPoint>
#include <QRect>
#include <QSize>

// Where the layout puts the window and every control, in pixels of a 96 dpi
// screen, counted from the top-left corner of the client area.
namespace velorim::geometry {

inline constexpr QPoint kWindowPosition{192, 114};
inline constexpr QSize kClientSize{601, 445};

inline constexpr QRect kImage1{40, 8, 529, 49};
inline constexpr QRect kRadioGroup1{16, 72, 121, 321};
inline constexpr QRect kLabel1{264, 120, 8, 29};
inline constexpr QRect kLabel2{248, 152, 216, 13};
inline constexpr QPoint kLabel3Position{144, 432};
inline constexpr QRect kMemo1{152, 224, 449, 185};

// The banner picture is two rows taller than Image1, which cuts them off;
// its lettering lies within these columns and rows of the picture.
inline constexpr QSize kBannerPicture{529, 51};
inline constexpr QRect kBannerLettering{QPoint(20, 17), QPoint(516, 33)};

inline constexpr QSize kBoxSize{33, 28};
inline constexpr int kUnitsColumnLeft = 416;
inline constexpr int kColumnPitch = 40;

constexpr int ColumnLeft(int order)
{
    return kUnitsColumnLeft - kColumnPitch * order;
}
constexpr int RowTop(Row row)
{
    switch (row) {
    case Row::Minuend:
        return 80;
    case Row::Subtrahend:
        return 120;
    case Row::Answer:
        break;
    }
    return 176;
}
constexpr QRect BoxRect(int box)
{
    return {QPoint(ColumnLeft(OrderOfBox(box)), RowTop(RowOfBox(box))), kBoxSize};
}

// The selector's items stand in one column inside the group.
inline constexpr QSize kItemSize{111, 33};
inline constexpr QPoint kFirstItemPosition{8, 17};
constexpr QRect ItemRect(int index)
{
    return {kFirstItemPosition + QPoint(0, kItemSize.height() * index), kItemSize};
}

} // namespace velorim::geometry
