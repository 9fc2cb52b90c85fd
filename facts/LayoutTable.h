// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxGrid.h"

// Where the layout puts the window and every control, in pixels of a 96 dpi
// screen, counted from the top-left corner of the client area, and the
// character heights of its texts. Plain numbers, without Qt, so that the web
// page's style sheet is written from them as well as the window.
namespace velorim::layout {

struct Point {
    int x;
    int y;
};

struct Size {
    int width;
    int height;
};

struct Rect {
    int left;
    int top;
    int width;
    int height;
};

inline constexpr Point kWindowPosition{192, 114};
// The window's face: the system colour of dialog faces on the layout's desktop.
inline constexpr const char *kFaceColour = "#f0f0f0";
inline constexpr Size kClientSize{601, 445};

// The places of the banner, the base selector, the minus sign, the rule under
// the lower number, the credits line and the guidance panel; the window and
// the page give each its own name.
inline constexpr Rect kBanner{40, 8, 529, 49};
inline constexpr Rect kBaseSelector{16, 72, 121, 321};
inline constexpr Rect kMinusSign{264, 120, 8, 29};
inline constexpr Rect kRule{248, 152, 216, 13};
inline constexpr Point kCreditsPosition{144, 432};
inline constexpr Rect kGuidancePanel{152, 224, 449, 185};
// The page's switch between its languages, under the base selector; the
// window, which is always Slovak, has none.
inline constexpr Rect kLanguageSwitch{16, 401, 121, 28};

// The banner picture is two rows taller than the banner's place, which cuts them off;
// its lettering lies within this band of the picture.
inline constexpr Size kBannerPicture{529, 51};
inline constexpr Rect kBannerLettering{20, 17, 497, 17};
// The page writes the banner's sentence as text of this character height,
// from the left edge of the lettering.
inline constexpr int kBannerTextHeight = 16;

inline constexpr Size kBoxSize{33, 28};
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
constexpr Rect BoxRect(int box)
{
    return {ColumnLeft(OrderOfBox(box)), RowTop(RowOfBox(box)), kBoxSize.width, kBoxSize.height};
}

// The selector's items stand in one column inside the group.
inline constexpr Size kItemSize{111, 33};
inline constexpr Point kFirstItemPosition{8, 17};
constexpr Rect ItemRect(int index)
{
    return {kFirstItemPosition.x, kFirstItemPosition.y + kItemSize.height * index, kItemSize.width, kItemSize.height};
}

// How the page draws the selector, where the window leaves it to the toolkit:
// its frame; each item's round button with the gaps before and after it; the
// caption on the frame, in from the frame's left edge, with padding each side.
inline constexpr int kSelectorFrameWidth = 2;
inline constexpr int kItemButtonWidth = 13;
inline constexpr int kItemButtonBefore = 2;
inline constexpr int kItemButtonAfter = 5;
inline constexpr int kCaptionInset = 6;
inline constexpr int kCaptionPadding = 2;

// Character heights: the window's own texts, the boxes and the panel, the minus sign.
inline constexpr int kWindowFontHeight = 11;
inline constexpr int kBoxFontHeight = 16;
inline constexpr int kMinusFontHeight = 23;

} // namespace velorim::layout
