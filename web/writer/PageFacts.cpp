// SPDX-License-Identifier: GPL-3.0-or-later

// What the web page's tests hold the built pages against, from the shared
// facts, so that no test keeps a copy: every page's texts on their elements,
// the texts that must fit their places, the starting state, and the window's
// places, which the page keeps where the window fits, and the sizes of a
// teacher's set and its worksheet.

#include "BaseSelection.h"
#include "BoxGrid.h"
#include "GuidanceLines.h"
#include "Json.h"
#include "Languages.h"
#include "LayoutTable.h"
#include "PageScale.h"
#include "PageTexts.h"
#include "PageValues.h"
#include "PageWriter.h"
#include "SheetLayout.h"
#include "StartingState.h"
#include "TeacherSet.h"
#include "TextPlaces.h"
#include "Texts.h"

#include <cstdio>
#include <string>

namespace velorim::page {
namespace {

using layout::Rect;

std::string Place(Rect rect)
{
    return "[" + std::to_string(rect.left) + ", " + std::to_string(rect.top) + ", " + std::to_string(rect.width) +
           ", " + std::to_string(rect.height) + "]";
}

void WriteLanguage(std::string_view language, bool last)
{
    std::printf("    {\n      \"code\": %s, \"page\": %s, \"manifest\": %s,\n", JsonString(language).c_str(),
                JsonString(PageFile(language)).c_str(), JsonString(ManifestFile(language)).c_str());
    std::printf("      \"name\": %s, \"programName\": %s, \"title\": %s, \"description\": %s,\n",
                JsonString(texts::LanguageName()).c_str(), JsonString(texts::WindowCaption()).c_str(),
                JsonString(texts::PageTitle()).c_str(), JsonString(texts::PageDescription()).c_str());
    std::printf("      \"firstInstruction\": [%s, %s],\n", JsonString(texts::InstructionFirstHalf(0)).c_str(),
                JsonString(texts::InstructionSecondHalf(0)).c_str());
    std::printf("      \"texts\": [\n");
    const std::vector<PageText> texts = PageTexts();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        std::printf("        [%s, %s, %s]%s\n", JsonString(texts[i].element).c_str(),
                    JsonString(texts[i].attribute).c_str(), JsonString(texts[i].text).c_str(),
                    i + 1 < texts.size() ? "," : "");
    }
    std::printf("      ],\n      \"placed\": [\n");
    const std::vector<texts::PlacedText> placed = texts::EveryPlacedText();
    for (std::size_t i = 0; i < placed.size(); ++i) {
        std::printf("        {\"place\": %s, \"width\": %d, \"text\": %s}%s\n",
                    JsonString(placed[i].room->place).c_str(), placed[i].room->width,
                    JsonString(placed[i].text).c_str(), i + 1 < placed.size() ? "," : "");
    }
    std::printf("      ]\n    }%s\n", last ? "" : ",");
}

} // namespace

void WritePageFacts()
{
    std::printf("{\n  \"languages\": [\n");
    const std::vector<std::string_view> languages = texts::Languages();
    for (std::string_view language : languages) {
        const texts::ShownIn shown(language);
        WriteLanguage(language, language == languages.back());
    }

    std::printf("  ],\n  \"startItem\": %d,\n  \"baseItems\": %d,\n  \"enabledAtStart\": [", kStartUpItem, kBaseItems);
    for (int box = kFirstBox; box <= kLastBox; ++box)
        std::printf("%s%s", box > kFirstBox ? ", " : "", EnabledAtStart(box) ? "true" : "false");
    std::printf("],\n  \"answerBoxes\": [");
    for (int order = 0; order < kOrders; ++order)
        std::printf("%s%d", order > 0 ? ", " : "", AnswerBox(order));
    // Each row's first box, its highest order.
    std::printf("],\n  \"rowFirstBoxes\": [%d, %d, %d],\n", BoxAt(Row::Minuend, kOrders - 1),
                BoxAt(Row::Subtrahend, kOrders - 1), BoxAt(Row::Answer, kOrders - 1));
    std::printf("  \"lowestBase\": %d,\n", BaseOfItem(0));
    std::printf("  \"guidanceLines\": %d,\n", kGuidanceLines);
    // A teacher's set, and its worksheet on paper.
    std::printf("  \"fewestInSet\": %d,\n  \"mostInSet\": %d,\n  \"setAtFirst\": %d,\n  \"borrowKinds\": %d,\n",
                kFewestSetExercises, kMostSetExercises, kSetExercisesAtFirst, kBorrowKinds);
    std::printf("  \"teacherModule\": \"%.*s\",\n", static_cast<int>(kTeacherModule.size()), kTeacherModule.data());
    std::printf("  \"sheet\": {\"marginMm\": %d, \"boxMm\": %d, \"exerciseWidthMm\": %d},\n", sheet::kPageMarginMm,
                sheet::kBoxMm, sheet::kExerciseWidthMm);
    // One pixel of the window in CSS pixels where the window fits, at the browser's default font size.
    std::printf("  \"windowScale\": %.17g,\n", kLeastTextPx / static_cast<double>(layout::kWindowFontHeight));
    std::printf("  \"places\": {\n");
    std::printf("    \"Form1\": %s,\n", Place({0, 0, layout::kClientSize.width, layout::kClientSize.height}).c_str());
    std::printf("    \"Image1\": %s,\n", Place(layout::kBanner).c_str());
    std::printf("    \"RadioGroup1\": %s,\n", Place(layout::kBaseSelector).c_str());
    std::printf("    \"Label1\": %s,\n", Place(layout::kMinusSign).c_str());
    std::printf("    \"Label2\": %s,\n", Place(layout::kRule).c_str());
    // As wide and as high as its text: only its place is fixed.
    std::printf("    \"Label3\": %s,\n", Place({layout::kCreditsPosition.x, layout::kCreditsPosition.y, 0, 0}).c_str());
    std::printf("    \"Memo1\": %s,\n", Place(layout::kGuidancePanel).c_str());
    std::printf("    \"Languages\": %s,\n", Place(layout::kLanguageSwitch).c_str());
    for (int box = kFirstBox; box <= kLastBox; ++box)
        std::printf("    \"Edit%d\": %s,\n", box, Place(layout::BoxRect(box)).c_str());
    for (int item = 0; item < kBaseItems; ++item) {
        // Counted from the client, as every other place here.
        Rect rect = layout::ItemRect(item);
        rect.left += layout::kBaseSelector.left;
        rect.top += layout::kBaseSelector.top;
        std::printf("    \"RadioGroup1Item%d\": %s%s\n", item, Place(rect).c_str(), item + 1 < kBaseItems ? "," : "");
    }
    std::printf("  }\n}\n");
}

} // namespace velorim::page
