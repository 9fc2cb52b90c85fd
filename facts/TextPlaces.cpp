// SPDX-License-Identifier: GPL-3.0-or-later

#include "TextPlaces.h"

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "Texts.h"

namespace velorim::texts {

std::vector<PlacedText> EveryPlacedText()
{
    std::vector<PlacedText> placed;
    const auto place = [&placed](const Room &room, std::string_view text) {
        placed.push_back({&room, std::string(text)});
    };
    for (int order = 0; order < kOrders; ++order) {
        place(kPanelLine, InstructionFirstHalf(order));
        place(kPanelLine, InstructionSecondHalf(order));
    }
    for (int borrow : {0, 1})
        place(kPanelLine, BorrowIn(borrow));
    for (int item = 0; item < kBaseItems; ++item) {
        const int base = BaseOfItem(item);
        const int highest = base - 1;
        place(kPanelLine, RangeHint(base));
        place(kPanelLine, WorkedStep(base, ShownArithmetic({base, highest, highest, 1, highest})));
        place(kBaseItem, BaseName(item));
    }
    place(kSelectorCaption, SelectorCaption());
    place(kCredits, Credits());
    place(kBanner, BannerSentence());
    place(kLanguageSwitch, LanguageSwitch());
    return placed;
}

} // namespace velorim::texts
