// SPDX-License-Identifier: GPL-3.0-or-later

// The page's style sheet: its template filled with the numbers that no custom
// property can carry, followed by the window's places and character heights
// from its layout table as custom properties, which the style sheet arranges
// the window's controls with, so that the page keeps no copy of them; and
// the worksheet's style sheet, with its sizes on paper.

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "Faces.h"
#include "GuidanceLines.h"
#include "LayoutTable.h"
#include "PageScale.h"
#include "PageWriter.h"
#include "SheetLayout.h"
#include "Template.h"

#include <cmath>
#include <cstdio>

namespace velorim::page {
namespace {

using namespace velorim::layout;

// Room beside the window's arrangement for a scroll bar.
constexpr int kScrollBarPx = 15;

void PrintPlace(const char *selector, Rect rect)
{
    std::printf("%s { --left: %d; --top: %d; --width: %d; --height: %d; }\n", selector, rect.left, rect.top, rect.width,
                rect.height);
}

void PrintPlaces()
{
    std::printf("\n/* Written from the window's layout table when the page is built. */\n");
    std::printf(":root { --face: %s; --least-px: calc(%grem / %d); --least-scale: calc(%d / %d); --orders: %d; "
                "--panel-lines: %d; }\n",
                kFaceColour, kLeastTextPx / kDefaultFontPx, kWindowFontHeight, kLeastTextPx, kWindowFontHeight, kOrders,
                kFeedbackLine + 1);
    std::printf("#Form1 { --window-width: %d; --window-height: %d; --window-font: %d; --box-font: %d; "
                "--minus-font: %d; --banner-left: %d; --banner-font: %d; }\n",
                kClientSize.width, kClientSize.height, kWindowFontHeight, kBoxFontHeight, kMinusFontHeight,
                kBannerLettering.left, kBannerTextHeight);
    // In one column, the minus sign's grid column comes first, then the orders from the highest.
    for (int order = 0; order < kOrders; ++order)
        std::printf(".order-%d { grid-column: %d; }\n", order, kOrders + 2 - order);
    std::printf("#Label2 { grid-column: 2 / %d; }\n", kOrders + 3);
    PrintPlace("#Image1", kBanner);

    PrintPlace("#RadioGroup1", kBaseSelector);
    std::printf("#RadioGroup1 { --frame: %d; --button: %d; --button-before: %d; --button-after: %d; "
                "--caption-inset: %d; --caption-padding: %d; }\n",
                kSelectorFrameWidth, kItemButtonWidth, kItemButtonBefore, kItemButtonAfter, kCaptionInset,
                kCaptionPadding);
    // A fieldset places its contents inside its frame, where the window counts from the outer edge.
    for (int index = 0; index < kBaseItems; ++index) {
        Rect item = ItemRect(index);
        item.left -= kSelectorFrameWidth;
        item.top -= kSelectorFrameWidth;
        char selector[32];
        std::snprintf(selector, sizeof selector, "#RadioGroup1Item%d", index);
        PrintPlace(selector, item);
    }

    for (int box = kFirstBox; box <= kLastBox; ++box) {
        char selector[16];
        std::snprintf(selector, sizeof selector, "#Edit%d", box);
        PrintPlace(selector, BoxRect(box));
    }

    PrintPlace("#Label1", kMinusSign);
    PrintPlace("#Label2", kRule);
    std::printf("#Label3 { --left: %d; --top: %d; }\n", kCreditsPosition.x, kCreditsPosition.y);
    PrintPlace("#Memo1", kGuidancePanel);
    PrintPlace("#Languages", kLanguageSwitch);
}

// The worksheet's sizes on paper.
void PrintSheet()
{
    using namespace velorim::sheet;
    std::printf("#Sheet { --sheet-box: %dmm; --sheet-borrow-room: %dmm; --sheet-per-row: %d; --sheet-gap: %dmm; }\n",
                kBoxMm, kBorrowRoomMm, kExercisesPerRow, kGapMm);
}

} // namespace

void WriteStyleSheet(std::string_view styleTemplate)
{
    // The window's width at the page's least scale, in the reader's em.
    const double windowFits =
        (kClientSize.width * double(kLeastTextPx) / kWindowFontHeight + kScrollBarPx) / kDefaultFontPx;
    Values values;
    values.fields["windowFits"] = std::to_string(static_cast<int>(std::ceil(windowFits))) + "em";
    values.fields["headingFamily"] = faces::kHeadingSerif.family;
    values.fields["sansFamily"] = faces::kWindowSans.family;
    std::fputs(Fill(styleTemplate, values).c_str(), stdout);
    PrintPlaces();
}

void WriteSheetStyle(std::string_view styleTemplate)
{
    Values values;
    values.fields["headingFamily"] = faces::kHeadingSerif.family;
    // A page's margin is no custom property's to give.
    values.fields["sheetMargin"] = std::to_string(sheet::kPageMarginMm) + "mm";
    std::fputs(Fill(styleTemplate, values).c_str(), stdout);
    PrintSheet();
}

} // namespace velorim::page
