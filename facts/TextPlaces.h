// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "LayoutTable.h"

#include <string>
#include <vector>

// Where each text with a limited width shows, and the room it has there, for
// the checks that every translation fits: the window's fit test, the page's,
// and the translators' check. The page keeps the window's places in its
// window arrangement, so the same room holds on the page.
namespace velorim::texts {

enum class Face { Sans, BoldSerif };

struct Room {
    const char *place; // as a translator would name it
    int width;         // pixels of the window's layout
    int fontHeight;    // the character height in pixels
    Face face;
};

// A line of the guidance panel: the panel within its sunken frame of two
// pixels a side and its text's margin of four.
inline constexpr Room kPanelLine{"one line of the guidance panel", layout::kGuidancePanel.width - 2 * (2 + 4),
                                 layout::kBoxFontHeight, Face::Sans};
// A base's name beside its round button and the button's gaps, as the page
// draws them; the window's button takes less.
inline constexpr Room kBaseItem{"an item of the base selector",
                                layout::kItemSize.width -
                                    (layout::kItemButtonBefore + layout::kItemButtonWidth + layout::kItemButtonAfter),
                                layout::kWindowFontHeight, Face::Sans};
// The selector's caption, which stands on its frame in from the left and may
// run to the frame's groove on the right, with its padding on both sides.
inline constexpr Room kSelectorCaption{"the caption of the base selector",
                                       layout::kBaseSelector.width - (layout::kCaptionInset + layout::kCaptionPadding) -
                                           (layout::kCaptionPadding + layout::kSelectorFrameWidth),
                                       layout::kWindowFontHeight, Face::Sans};
// The credits line, from its place to the window's right edge.
inline constexpr Room kCredits{"the credits line", layout::kClientSize.width - layout::kCreditsPosition.x,
                               layout::kWindowFontHeight, Face::Sans};
// The page's heading, in the banner's place from the left edge of its lettering.
inline constexpr Room kBanner{"the page's heading", layout::kBanner.width - layout::kBannerLettering.left,
                              layout::kBannerTextHeight, Face::BoldSerif};
// The page's language switch, closed, beside the mark that opens it.
inline constexpr Room kLanguageSwitch{"the page's language switch", layout::kLanguageSwitch.width - 16,
                                      layout::kWindowFontHeight, Face::Sans};

struct PlacedText {
    const Room *room;
    std::string text;
};

// Every text of the current language that has a limited width, in its room;
// of the worked steps, the widest of each base.
std::vector<PlacedText> EveryPlacedText();

} // namespace velorim::texts
