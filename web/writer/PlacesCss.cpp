// SPDX-License-Identifier: GPL-3.0-or-later

// The numbers of the window's places and character heights, from its layout
// table, as custom properties that web/page/velorim.css arranges the window's
// controls with, so that the page keeps no copy of them.

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "GuidanceLines.h"
#include "LayoutTable.h"
#include "PageWriter.h"

#include <cstdio>

namespace velorim::page {
namespace {

using namespace velorim::layout;

// The page draws the selector's frame this wide. A fieldset places its
// contents inside the frame, where the window counts from the outer edge.
constexpr int kSelectorFrameWidth = 2;

// The page's smallest text, at the browser's default font size of 16 px:
// the window's own texts are drawn this high, and all else in proportion.
constexpr double kLeastTextRem = 0.75;

void PrintPlace(const char *selector, Rect rect)
{
    std::printf("%s { --left: %d; --top: %d; --width: %d; --height: %d; }\n", selector, rect.left, rect.top, rect.width,
                rect.height);
}

} // namespace

void WritePlacesCss()
{
    std::printf("\n/* Written from the window's layout table when the page is built. */\n");
    std::printf(":root { --least-px: calc(%grem / %d); --orders: %d; --panel-lines: %d; }\n", kLeastTextRem,
                kWindowFontHeight, kOrders, kFeedbackLine + 1);
    std::printf("#Form1 { --window-width: %d; --window-height: %d; --window-font: %d; --box-font: %d; "
                "--minus-font: %d; }\n",
                kClientSize.width, kClientSize.height, kWindowFontHeight, kBoxFontHeight, kMinusFontHeight);
    // In one column, the minus sign's grid column comes first, then the orders from the highest.
    for (int order = 0; order < kOrders; ++order)
        std::printf(".order-%d { grid-column: %d; }\n", order, kOrders + 2 - order);
    std::printf("#Label2 { grid-column: 2 / %d; }\n", kOrders + 3);
    PrintPlace("#Image1", kImage1);

    PrintPlace("#RadioGroup1", kRadioGroup1);
    std::printf("#RadioGroup1 { --frame: %d; }\n", kSelectorFrameWidth);
    for (int index = 0; index < kBaseItems; ++index) {
        Rect item = ItemRect(index);
        item.left -= kSelectorFrameWidth;
        item.top -= kSelectorFrameWidth;
        char selector[64];
        std::snprintf(selector, sizeof selector, "#RadioGroup1 label:nth-of-type(%d)", index + 1);
        PrintPlace(selector, item);
    }

    for (int box = kFirstBox; box <= kLastBox; ++box) {
        char selector[16];
        std::snprintf(selector, sizeof selector, "#Edit%d", box);
        PrintPlace(selector, BoxRect(box));
    }

    PrintPlace("#Label1", kLabel1);
    PrintPlace("#Label2", kLabel2);
    std::printf("#Label3 { --left: %d; --top: %d; }\n", kLabel3Position.x, kLabel3Position.y);
    PrintPlace("#Memo1", kMemo1);
    PrintPlace("#Languages", kLanguageSwitch);
}

} // namespace velorim::page
