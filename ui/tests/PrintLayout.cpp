// SPDX-License-Identifier: GPL-3.0-or-later

// Prints the layout's places from the program's own layout table, for the
// tests that cannot include it: as shell assignments for the tests on a real
// X server, or as JSON, every control's left, top, width and height, with the
// texts and the starting state that the page must show, for the web edition's
// tests:
//   eval "$(print_layout)"
//   print_layout --json

#include "BaseSelection.h"
#include "GuidanceLines.h"
#include "GuidanceSamples.h"
#include "JsonString.h"
#include "Languages.h"
#include "StartingState.h"
#include "Texts.h"
#include "Unit1Geometry.h"

#include <QRect>

#include <cstdio>
#include <cstring>

namespace {

void PrintRect(const char *name, const QRect &rect)
{
    std::printf("%s_left=%d %s_top=%d %s_width=%d %s_height=%d\n", name, rect.left(), name, rect.top(), name,
                rect.width(), name, rect.height());
}

// What the page shows before the first exercise: its title and description,
// each control's name or text, the selected base and the enabled boxes.
void PrintShown()
{
    using namespace velorim;
    const auto text = [](const char *name, std::string_view value) {
        std::printf("  \"%s\": %s,\n", name, JsonString(value).c_str());
    };
    text("name", texts::WindowCaption());
    text("title", texts::PageTitle());
    text("description", texts::PageDescription());
    text("Image1.name", texts::BannerSentence());
    text("RadioGroup1.name", texts::SelectorCaption());
    text("Label1.name", texts::MinusSignName());
    text("Label1.text", texts::MinusSign());
    text("Label2.name", texts::RuleName());
    text("Memo1.name", texts::GuidancePanelName());
    text("DigitPad.name", texts::DigitPadName());
    text("Label3.text", texts::Credits());
    for (int box = kFirstBox; box <= kLastBox; ++box) {
        const std::string name = "Edit" + std::to_string(box) + ".name";
        text(name.c_str(), texts::BoxName(RowOfBox(box), OrderOfBox(box)));
    }
    std::printf("  \"items\": [");
    for (int item = 0; item < kBaseItems; ++item)
        std::printf("%s%s", item > 0 ? ", " : "", JsonString(texts::BaseName(item)).c_str());
    std::printf("],\n  \"startItem\": %d,\n  \"enabledAtStart\": [", kStartUpItem);
    for (int box = kFirstBox; box <= kLastBox; ++box)
        std::printf("%s%s", box > kFirstBox ? ", " : "", EnabledAtStart(box) ? "true" : "false");
    std::printf("],\n  \"guidanceLines\": %d,\n", kGuidanceLines);
    // Every line the panel may show, in each language, to be measured on the page.
    std::printf("  \"panelLines\": {");
    for (std::string_view language : texts::Languages()) {
        texts::SetLanguage(language);
        std::printf("%s\n    %s: [", language == texts::kOwnLanguage ? "" : ",", JsonString(language).c_str());
        const std::vector<std::string> lines = testing::EveryGuidanceLine();
        for (std::size_t i = 0; i < lines.size(); ++i)
            std::printf("%s%s", i > 0 ? ", " : "", JsonString(lines[i]).c_str());
        std::printf("]");
    }
    texts::SetLanguage(texts::kOwnLanguage);
    std::printf("\n  },\n");
}

void PrintJson()
{
    using namespace velorim;
    const auto entry = [](const char *name, const QRect &rect, const char *after) {
        std::printf("  \"%s\": [%d, %d, %d, %d]%s\n", name, rect.left(), rect.top(), rect.width(), rect.height(),
                    after);
    };
    std::printf("{\n");
    PrintShown();
    entry("Form1", QRect(QPoint(0, 0), geometry::kClientSize), ",");
    entry("Image1", geometry::kImage1, ",");
    entry("RadioGroup1", geometry::kRadioGroup1, ",");
    entry("Label1", geometry::kLabel1, ",");
    entry("Label2", geometry::kLabel2, ",");
    // As wide and as high as its text: only its place is fixed.
    entry("Label3", QRect(geometry::kLabel3Position, QSize(0, 0)), ",");
    entry("Memo1", geometry::kMemo1, ",");
    for (int box = kFirstBox; box <= kLastBox; ++box) {
        const QByteArray name = "Edit" + QByteArray::number(box);
        entry(name.constData(), geometry::BoxRect(box), ",");
    }
    for (int index = 0; index < kBaseItems; ++index) {
        const QByteArray name = "RadioGroup1Item" + QByteArray::number(index);
        // Counted from the client, as every other place here.
        entry(name.constData(), geometry::ItemRect(index).translated(geometry::kRadioGroup1.topLeft()),
              index + 1 < kBaseItems ? "," : "");
    }
    std::printf("}\n");
}

} // namespace

int main(int argc, char *argv[])
{
    using namespace velorim;
    if (argc == 2 && std::strcmp(argv[1], "--json") == 0) {
        PrintJson();
        return 0;
    }
    std::printf("window_left=%d window_top=%d\n", geometry::kWindowPosition.x(), geometry::kWindowPosition.y());
    std::printf("client_width=%d client_height=%d\n", geometry::kClientSize.width(), geometry::kClientSize.height());
    PrintRect("image1", geometry::kImage1);
    PrintRect("lettering", geometry::kBannerLettering);
    PrintRect("label2", geometry::kLabel2);
    PrintRect("units_answer", geometry::BoxRect(AnswerBox(0)));
    PrintRect("minuend_units", geometry::BoxRect(BoxAt(Row::Minuend, 0)));
    std::printf("column_pitch=%d orders=%d\n", layout::kColumnPitch, kOrders);
    PrintRect("selector", geometry::kRadioGroup1);
    PrintRect("first_item", geometry::ItemRect(0));
    std::printf("base_items=%d\n", kBaseItems);
    return 0;
}
