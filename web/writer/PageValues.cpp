// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageValues.h"
#include "PageWriter.h"

#include "BaseSelection.h"
#include "Catalogs.h"
#include "DrillEvents.h"
#include "GuidanceLines.h"
#include "Languages.h"
#include "StartingState.h"
#include "TeacherSet.h"
#include "Texts.h"

#include <array>
#include <span>

namespace velorim::page {
namespace {

// The guidance panel as the drill writes it when the page opens, before it
// draws the first exercise: those lines do not depend on the exercise.
class StartUpPanel final : public ExerciseView {
public:
    std::array<std::string, kGuidanceLines> lines;

    void SetText(int, std::string_view) override {}
    std::string Text(int) const override { return {}; }
    void SetEnabled(int, bool) override {}
    void SetLine(int line, std::string_view text) override { lines.at(static_cast<std::size_t>(line)) = text; }
    int ItemIndex() const override { return kStartUpItem; }
};

class NoRandom final : public RandomSource {
public:
    void SeedFromClock() override {}
    std::int32_t Below(std::int32_t) override { return 0; }
};

std::string PanelText()
{
    ExerciseState state;
    StartUpPanel panel;
    NoRandom random;
    DrillEvents(state, panel, random).Start();
    std::string text = panel.lines.front();
    for (std::size_t line = 1; line < panel.lines.size(); ++line)
        text += "\n" + panel.lines[line];
    return text;
}

std::vector<Fields> BoxesOfRow(Row row)
{
    std::vector<Fields> boxes;
    for (int order = kOrders - 1; order >= 0; --order) {
        const int box = BoxAt(row, order);
        boxes.push_back({{"box", std::to_string(box)},
                         {"order", std::to_string(order)},
                         {"disabled", EnabledAtStart(box) ? "" : " disabled"}});
    }
    return boxes;
}

} // namespace

std::string Base64(std::span<const std::uint8_t> bytes)
{
    static constexpr char kDigits[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string encoded;
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::size_t left = bytes.size() - i;
        const std::uint32_t group = std::uint32_t{bytes[i]} << 16 | (left > 1 ? std::uint32_t{bytes[i + 1]} << 8 : 0) |
                                    (left > 2 ? std::uint32_t{bytes[i + 2]} : 0);
        for (std::size_t digit = 0; digit < 4; ++digit)
            encoded += digit <= left ? kDigits[(group >> (18 - 6 * digit)) & 63] : '=';
    }
    return encoded;
}

std::string PageFile(std::string_view language)
{
    return language == texts::kOwnLanguage ? "index.html" : std::string(language) + ".html";
}

std::string ManifestFile(std::string_view language)
{
    return language == texts::kOwnLanguage ? "manifest.webmanifest"
                                           : "manifest." + std::string(language) + ".webmanifest";
}

Values PageValues(std::string_view shownLanguage)
{
    const texts::ShownIn shown(shownLanguage);
    const std::string language(shownLanguage);
    Values values;
    const std::string panel = PanelText();
    values.fields = {
        {"language", language},
        {"manifest", ManifestFile(language)},
        {"icon", std::string(kPageIcon)},
        {"teacherModule", std::string(kTeacherModule)},
        {"minusSign", std::string(texts::MinusSign())},
        {"guidanceLines", std::to_string(kGuidanceLines)},
        {"panel", panel},
        // The unseen copy that gives the panel its height in one column holds the written lines alone.
        {"panelHeight", panel.substr(0, panel.find_last_not_of('\n') + 1) + "\n"},
    };
    values.lists["minuendBoxes"] = BoxesOfRow(Row::Minuend);
    values.lists["subtrahendBoxes"] = BoxesOfRow(Row::Subtrahend);
    values.lists["answerBoxes"] = BoxesOfRow(Row::Answer);
    for (int item = 0; item < kBaseItems; ++item) {
        values.lists["baseItems"].push_back({{"item", std::to_string(item)},
                                             {"base", std::to_string(BaseOfItem(item))},
                                             {"checked", item == kStartUpItem ? " checked" : ""},
                                             {"selected", item == kStartUpItem ? " selected" : ""}});
    }
    // The set maker's choices, the first of them chosen.
    values.fields["fewestInSet"] = std::to_string(kFewestSetExercises);
    values.fields["mostInSet"] = std::to_string(kMostSetExercises);
    values.fields["setAtFirst"] = std::to_string(kSetExercisesAtFirst);
    for (int kind = 0; kind < kBorrowKinds; ++kind)
        values.lists["borrowKinds"].push_back(
            {{"kind", std::to_string(kind)}, {"checked", kind == 0 ? " checked" : ""}});
    // A key for every digit of the largest base.
    for (int digit = 0; digit < BaseOfItem(kBaseItems - 1); ++digit)
        values.lists["digitKeys"].push_back({{"digit", std::to_string(digit)}});
    for (std::string_view other : texts::Languages()) {
        // Each language is named in itself.
        const texts::ShownIn named(other);
        values.lists["languages"].push_back({{"code", std::string(other)},
                                             {"href", PageFile(other) + "?lang=" + std::string(other)},
                                             {"name", std::string(texts::LanguageName())},
                                             {"current", other == language ? "page" : "false"}});
    }
    values.lists["catalog"] = {};
    for (const texts::Catalog &catalog : texts::Catalogs()) {
        if (catalog.Language() == language)
            values.lists["catalog"].push_back({{"bytes", Base64(catalog.Bytes())}});
    }
    return values;
}

} // namespace velorim::page
