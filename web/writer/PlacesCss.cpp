// SPDX-License-Identifier: GPL-3.0-or-later

// The style sheet's places and character heights, from the window's layout
// table, so that the page keeps no copy of them; the rest of the style sheet
// is web/page/velorim.css.

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "LayoutTable.h"
#include "PageWriter.h"

#include <cstdio>

namespace velorim::page {
namespace {

using namespace velorim::layout;

// The page draws the selector's frame this wide. A fieldset places its
// contents inside the frame, where the window counts from the outer edge.
constexpr int kSelectorFrameWidth = 2;

void PrintRect(const char *selector, Rect rect)
{
    std::printf("%s { left: %dpx; top: %dpx; width: %dpx; height: %dpx; }\n", selector, rect.left, rect.top, rect.width,
                rect.height);
}

} // namespace

void WritePlacesCss()
{
    std::printf("\n/* Written from the window's layout table when the page is built. */\n");
    std::printf("html { font-size: %dpx; }\n", kWindowFontHeight);
    std::printf("#Form1 { width: %dpx; height: %dpx; }\n", kClientSize.width, kClientSize.height);
    PrintRect("#Image1", kImage1);

    PrintRect("#RadioGroup1", kRadioGroup1);
    std::printf("#RadioGroup1 { border-width: %dpx; }\n", kSelectorFrameWidth);
    for (int index = 0; index < kBaseItems; ++index) {
        Rect item = ItemRect(index);
        item.left -= kSelectorFrameWidth;
        item.top -= kSelectorFrameWidth;
        char selector[64];
        std::snprintf(selector, sizeof selector, "#RadioGroup1 label:nth-of-type(%d)", index + 1);
        PrintRect(selector, item);
    }

    std::printf(".box, #Memo1 { font-size: %dpx; }\n", kBoxFontHeight);
    for (int box = kFirstBox; box <= kLastBox; ++box) {
        char selector[16];
        std::snprintf(selector, sizeof selector, "#Edit%d", box);
        PrintRect(selector, BoxRect(box));
    }

    PrintRect("#Label1", kLabel1);
    std::printf("#Label1 { font-size: %dpx; line-height: %dpx; }\n", kMinusFontHeight, kLabel1.height);
    PrintRect("#Label2", kLabel2);
    std::printf("#Label2 { line-height: %dpx; }\n", kLabel2.height);
    std::printf("#Label3 { left: %dpx; top: %dpx; }\n", kLabel3Position.x, kLabel3Position.y);
    PrintRect("#Memo1", kMemo1);
    PrintRect("#Languages", kLanguageSwitch);
}

} // namespace velorim::page
