// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texts.h"

#include "BaseSelection.h"
#include "Catalogs.h"
#include "Languages.h"

#include <algorithm>
#include <array>

namespace velorim::texts {
namespace {

const Catalog *current = nullptr; // none while the texts are in Slovak

// `source` in the current language. Every text passes through here, so that
// xgettext finds them all by this name.
std::string_view Tr(std::string_view source)
{
    if (current == nullptr)
        return source;
    const auto found = std::find_if(current->translations.begin(), current->translations.end(),
                                    [source](const Translation &entry) { return entry.source == source; });
    return found == current->translations.end() || found->translated.empty() ? source : found->translated;
}

std::string Number(int value)
{
    return std::to_string(value);
}

std::string_view RowName(Row row)
{
    switch (row) {
    case Row::Minuend:
        return Tr("Menšenec");
    case Row::Subtrahend:
        return Tr("Menšiteľ");
    case Row::Answer:
        break;
    }
    return Tr("Rozdiel");
}

} // namespace

std::vector<std::string_view> Languages()
{
    std::vector<std::string_view> languages{kOwnLanguage};
    for (const Catalog &catalog : Catalogs())
        languages.push_back(catalog.language);
    return languages;
}

bool SetLanguage(std::string_view language)
{
    if (language == kOwnLanguage) {
        current = nullptr;
        return true;
    }
    for (const Catalog &catalog : Catalogs()) {
        if (catalog.language == language) {
            current = &catalog;
            return true;
        }
    }
    return false;
}

std::string_view Language()
{
    return current == nullptr ? kOwnLanguage : current->language;
}

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const bool place = pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' &&
                           static_cast<std::size_t>(pattern[i + 1] - '0') <= arguments.size();
        if (!place) {
            text += pattern[i];
            continue;
        }
        text += arguments.begin()[pattern[i + 1] - '1'];
        ++i;
    }
    return text;
}

std::string InstructionFirstHalf(int order)
{
    if (order == 0)
        return std::string(Tr("Odčítaj číslice rádu jednotiek"));
    return Fill(Tr("Odčítaj číslice %1. rádu"), {Number(order)});
}

std::string InstructionSecondHalf(int order)
{
    return std::string(order == 0 ? Tr("a napíš poslednú cifru výsledku.")
                                  : Tr("a napíš zodpovedajúcu cifru výsledku."));
}

std::string BorrowIn(int incomingBorrow)
{
    return Fill(Tr("Z nižšieho rádu sa prenáša %1."), {Number(incomingBorrow)});
}

std::string RangeHint(int base)
{
    return Fill(Tr("Výsledkom je číslica od 0 do %1."), {Number(base - 1)});
}

std::string WorkedStep(int base, std::string_view computation)
{
    return Fill(Tr("V %1-ovej sústave %2."), {Number(base), computation});
}

std::string NewExercise(std::string_view minuend, std::string_view subtrahend, std::string_view instruction)
{
    return Fill(Tr("Nový príklad: %1 mínus %2. %3"), {minuend, subtrahend, instruction});
}

std::string_view WindowCaption()
{
    return Tr("Velorim");
}

std::string_view BannerSentence()
{
    return Tr("Určte rozdiel čísel zapísaných v zvolenej pozičnej číselnej sústave.");
}

std::string_view SelectorCaption()
{
    return Tr("Číselná sústava");
}

std::string_view BaseName(int itemIndex)
{
    const std::array<std::string_view, kBaseItems> names{
        Tr("dvojková"),   Tr("trojková"),  Tr("štvorková"),  Tr("päťková"),    Tr("šestková"),
        Tr("sedmičková"), Tr("osmičková"), Tr("deviatková"), Tr("desiatková"),
    };
    return names.at(static_cast<std::size_t>(itemIndex));
}

std::string_view MinusSign()
{
    return "-";
}

std::string_view Rule()
{
    return "____________________________________";
}

std::string_view Credits()
{
    return Tr("Autori: študenti a pedagógovia katedry informatiky na univerzite");
}

std::string BoxName(Row row, int order)
{
    if (order == 0)
        return Fill(Tr("%1, číslica rádu jednotiek"), {RowName(row)});
    return Fill(Tr("%1, číslica %2. rádu"), {RowName(row), Number(order)});
}

std::string_view MinusSignName()
{
    return Tr("Znamienko mínus");
}

std::string_view RuleName()
{
    return Tr("Čiara pod menšiteľom");
}

std::string_view GuidancePanelName()
{
    return Tr("Pokyny");
}

std::string_view PageTitle()
{
    return Tr("Velorim – písomné odčítanie v sústavách so základom 2 až 10");
}

std::string_view PageDescription()
{
    return Tr("Písomné odčítanie čísel v pozičných číselných sústavách so základom 2 až 10.");
}

std::string_view DigitPadName()
{
    return Tr("Klávesy číslic");
}

std::string_view LanguageName()
{
    // TRANSLATORS: the name of the catalog's language, in that language.
    return Tr("Slovenčina");
}

std::string_view LanguageSwitchName()
{
    return Tr("Jazyk");
}

} // namespace velorim::texts
