// SPDX-License-Identifier: GPL-3.0-or-later

#include "Texts.h"

#include "BaseSelection.h"

#include <array>

namespace velorim::texts {
namespace {

std::string Number(int value)
{
    return std::to_string(value);
}

// How the texts name the column of `order`.
std::string OrderName(int order)
{
    if (order == 0)
        return "rádu jednotiek";
    return Fill("%1. rádu", {Number(order)});
}

std::string_view RowName(Row row)
{
    switch (row) {
    case Row::Minuend:
        return "Menšenec";
    case Row::Subtrahend:
        return "Menšiteľ";
    case Row::Answer:
        break;
    }
    return "Rozdiel";
}

constexpr std::array<std::string_view, kBaseItems> kBaseNames{
    "dvojková", "trojková", "štvorková", "päťková", "šestková", "sedmičková", "osmičková", "deviatková", "desiatková",
};

} // namespace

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
    return Fill("Odčítaj číslice %1", {OrderName(order)});
}

std::string InstructionSecondHalf(int order)
{
    return order == 0 ? "a napíš poslednú cifru výsledku." : "a napíš zodpovedajúcu cifru výsledku.";
}

std::string BorrowIn(int incomingBorrow)
{
    return Fill("Z nižšieho rádu sa prenáša %1.", {Number(incomingBorrow)});
}

std::string RangeHint(int base)
{
    return Fill("Výsledkom je číslica od 0 do %1.", {Number(base - 1)});
}

std::string WorkedStep(int base, std::string_view computation)
{
    return Fill("V %1-ovej sústave %2.", {Number(base), computation});
}

std::string NewExercise(std::string_view minuend, std::string_view subtrahend, std::string_view instruction)
{
    return Fill("Nový príklad: %1 mínus %2. %3", {minuend, subtrahend, instruction});
}

std::string_view WindowCaption()
{
    return "Velorim";
}

std::string_view BannerSentence()
{
    return "Určte rozdiel čísel zapísaných v zvolenej pozičnej číselnej sústave.";
}

std::string_view SelectorCaption()
{
    return "Číselná sústava";
}

std::string_view BaseName(int itemIndex)
{
    return kBaseNames.at(static_cast<std::size_t>(itemIndex));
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
    return "Autori: študenti a pedagógovia katedry informatiky na univerzite";
}

std::string BoxName(Row row, int order)
{
    return Fill("%1, číslica %2", {RowName(row), OrderName(order)});
}

std::string_view MinusSignName()
{
    return "Znamienko mínus";
}

std::string_view RuleName()
{
    return "Čiara pod menšiteľom";
}

std::string_view GuidancePanelName()
{
    return "Pokyny";
}

std::string_view PageDescription()
{
    return "Písomné odčítanie čísel v pozičných číselných sústavách so základom 2 až 10.";
}

} // namespace velorim::texts
