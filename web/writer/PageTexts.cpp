// SPDX-License-Identifier: GPL-3.0-or-later

// The page's own texts in every language, for its script to show the one
// chosen; the page is written in Slovak.

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "JsonString.h"
#include "Languages.h"
#include "PageWriter.h"
#include "Texts.h"

#include <cstdio>
#include <string>

namespace velorim::page {
namespace {

void Entry(const char *key, std::string_view text)
{
    std::printf("        %s: %s,\n", key, JsonString(text).c_str());
}

void WriteTextsOfLanguage()
{
    Entry("title", texts::PageTitle());
    Entry("description", texts::PageDescription());
    Entry("banner", texts::BannerSentence());
    Entry("selector", texts::SelectorCaption());
    Entry("credits", texts::Credits());
    Entry("languages", texts::LanguageSwitchName());
    Entry("digitPad", texts::DigitPadName());
    std::printf("        names: {\n");
    for (int box = kFirstBox; box <= kLastBox; ++box) {
        const std::string id = "Edit" + std::to_string(box);
        std::printf("    ");
        Entry(id.c_str(), texts::BoxName(RowOfBox(box), OrderOfBox(box)));
    }
    std::printf("    ");
    Entry("Label1", texts::MinusSignName());
    std::printf("    ");
    Entry("Label2", texts::RuleName());
    std::printf("    ");
    Entry("Memo1", texts::GuidancePanelName());
    std::printf("        },\n        items: [");
    for (int item = 0; item < kBaseItems; ++item)
        std::printf("%s%s", item > 0 ? ", " : "", JsonString(texts::BaseName(item)).c_str());
    std::printf("],\n");
}

} // namespace

void WritePageTexts()
{
    std::printf("const kPageTexts = {\n");
    for (std::string_view language : texts::Languages()) {
        texts::SetLanguage(language);
        std::printf("    %s: {\n", JsonString(language).c_str());
        WriteTextsOfLanguage();
        std::printf("    },\n");
    }
    std::printf("};\n\n");
    texts::SetLanguage(texts::kOwnLanguage);
}

} // namespace velorim::page
