// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeacherLink.h"

#include "BaseSelection.h"
#include "ExerciseGeneration.h"
#include "Texts.h"

#include <algorithm>
#include <optional>

namespace velorim {
namespace {

bool AllDigits(std::string_view text)
{
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The base as a selector item's value is written, "2" to "10".
std::optional<int> BaseWritten(std::string_view text)
{
    for (int item = 0; item < kBaseItems; ++item) {
        if (text == std::to_string(BaseOfItem(item)))
            return BaseOfItem(item);
    }
    return std::nullopt;
}

LinkRefusal Refused(LinkRefusal::Fault fault, std::string_view reason)
{
    return {fault, texts::Fill("%1 %2", {reason, texts::LinkOtherExercise()})};
}

// The number's digits, thousands first, once the leading zeros are dropped;
// none when it has more than the boxes hold.
std::optional<ThousandsFirst> FourDigits(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
    if (text.size() > kOrders)
        return std::nullopt;
    ThousandsFirst digits;
    for (std::size_t i = 0; i < text.size(); ++i)
        digits.ofOrder(static_cast<int>(text.size() - 1 - i)) = text[i] - '0';
    return digits;
}

// The digits that the boxes show, without the blank leading ones.
std::string ShownDigits(const ThousandsFirst &digits)
{
    std::string shown;
    for (int order = HighestShownOrder(digits); order >= 0; --order)
        shown += static_cast<char>('0' + digits.ofOrder(order));
    return shown;
}

} // namespace

std::optional<int> ReadLinkBase(std::string_view base)
{
    return BaseWritten(base);
}

std::variant<AskedExercise, LinkRefusal> ReadTeacherLink(std::string_view base, std::string_view minuend,
                                                         std::string_view subtrahend)
{
    using Fault = LinkRefusal::Fault;
    const int lowest = kLowestBase, highest = BaseOfItem(kBaseItems - 1);
    const std::optional<int> asked = BaseWritten(base);
    if (!asked || !AllDigits(minuend) || !AllDigits(subtrahend))
        return Refused(Fault::Unreadable, texts::LinkUnreadable(lowest, highest));

    for (std::string_view number : {minuend, subtrahend}) {
        for (char c : number) {
            if (c - '0' >= *asked)
                return Refused(Fault::DigitNotInBase, texts::LinkDigitNotInBase(c - '0', *asked));
        }
    }
    const std::optional<ThousandsFirst> top = FourDigits(minuend), bottom = FourDigits(subtrahend);
    if (!top || !bottom)
        return Refused(Fault::TooManyDigits, texts::LinkTooManyDigits());
    if (ValueInBase(*top, *asked) < ValueInBase(*bottom, *asked))
        return Refused(Fault::MinuendSmaller, texts::LinkMinuendSmaller());
    return AskedExercise{*asked, *top, *bottom};
}

std::string TeacherLinkQuery(const ExerciseState &state)
{
    return std::string(kLinkBase) + "=" + std::to_string(state.Base) + "&" + std::string(kLinkMinuend) + "=" +
           ShownDigits(state.Minuend) + "&" + std::string(kLinkSubtrahend) + "=" + ShownDigits(state.Subtrahend);
}

} // namespace velorim
