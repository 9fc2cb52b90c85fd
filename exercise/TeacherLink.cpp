// SPDX-License-Identifier: GPL-3.0-or-later

#include "TeacherLink.h"

#include "BaseSelection.h"
#include "ExerciseGeneration.h"
#include "SetTexts.h"
#include "TeacherSet.h"
#include "Texts.h"

#include <algorithm>
#include <optional>

namespace velorim {
namespace {

using Fault = LinkRefusal::Fault;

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

LinkRefusal Refused(Fault fault, std::string_view reason)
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

// Why two numbers of a link are no exercise of `base`, with the digit that
// the base has not, where that is why.
struct NumbersFault {
    Fault fault;
    int digit = 0;
};

std::variant<AskedExercise, NumbersFault> ReadNumbers(int base, std::string_view minuend, std::string_view subtrahend)
{
    if (!AllDigits(minuend) || !AllDigits(subtrahend))
        return NumbersFault{Fault::Unreadable};
    for (std::string_view number : {minuend, subtrahend}) {
        for (char c : number) {
            if (c - '0' >= base)
                return NumbersFault{Fault::DigitNotInBase, c - '0'};
        }
    }
    const std::optional<ThousandsFirst> top = FourDigits(minuend), bottom = FourDigits(subtrahend);
    if (!top || !bottom)
        return NumbersFault{Fault::TooManyDigits};
    if (ValueInBase(*top, base) < ValueInBase(*bottom, base))
        return NumbersFault{Fault::MinuendSmaller};
    return AskedExercise{base, *top, *bottom};
}

// What is wrong with the entry at `place` of a set in `base`, in one sentence.
std::string EntryNote(int place, const NumbersFault &wrong, int base)
{
    switch (wrong.fault) {
    case Fault::Unreadable:
        return texts::SetEntryUnreadable(place);
    case Fault::DigitNotInBase:
        return texts::SetEntryDigitNotInBase(place, wrong.digit, base);
    case Fault::TooManyDigits:
        return texts::SetEntryTooManyDigits(place);
    case Fault::MinuendSmaller:
        break;
    }
    return texts::SetEntryMinuendSmaller(place);
}

// `note` with `sentence`, if any, after it.
void AddSentence(std::string &note, std::string_view sentence)
{
    if (!note.empty() && !sentence.empty())
        note += ' ';
    note += sentence;
}

// Then what the learner gets: the good entries, or a drawn exercise where none is good.
void AddWhatFollows(std::string &note, const AskedSet &read)
{
    if (read.exercises.empty())
        AddSentence(note, texts::LinkOtherExercise());
    else if (!read.refused.empty())
        AddSentence(note, texts::SetRest());
}

} // namespace

std::optional<int> ReadLinkBase(std::string_view base)
{
    return BaseWritten(base);
}

std::variant<AskedExercise, LinkRefusal> ReadTeacherLink(std::string_view base, std::string_view minuend,
                                                         std::string_view subtrahend)
{
    const std::optional<int> asked = BaseWritten(base);
    const std::variant<AskedExercise, NumbersFault> read =
        asked ? ReadNumbers(*asked, minuend, subtrahend) : NumbersFault{Fault::Unreadable};
    if (const auto *exercise = std::get_if<AskedExercise>(&read))
        return *exercise;
    const NumbersFault &wrong = *std::get_if<NumbersFault>(&read);
    switch (wrong.fault) {
    case Fault::Unreadable:
        return Refused(wrong.fault, texts::LinkUnreadable(kLowestBase, BaseOfItem(kBaseItems - 1)));
    case Fault::DigitNotInBase:
        return Refused(wrong.fault, texts::LinkDigitNotInBase(wrong.digit, *asked));
    case Fault::TooManyDigits:
        return Refused(wrong.fault, texts::LinkTooManyDigits());
    case Fault::MinuendSmaller:
        break;
    }
    return Refused(wrong.fault, texts::LinkMinuendSmaller());
}

std::string TeacherLinkQuery(const ExerciseState &state)
{
    return std::string(kLinkBase) + "=" + std::to_string(state.Base) + "&" + std::string(kLinkMinuend) + "=" +
           ShownDigits(state.Minuend) + "&" + std::string(kLinkSubtrahend) + "=" + ShownDigits(state.Subtrahend);
}

AskedSet ReadTeacherSet(std::string_view base, std::string_view set)
{
    AskedSet read;
    const std::optional<int> asked = BaseWritten(base);
    if (!asked) {
        read.baseUnreadable = true;
        read.note = texts::SetUnreadable(kLowestBase, BaseOfItem(kBaseItems - 1));
        AddWhatFollows(read.note, read);
        return read;
    }
    std::string entries;
    int place = 0;
    // Entries are split at each comma, so an empty value is one empty entry.
    for (bool last = false; !last;) {
        const std::size_t end = std::min(set.find(','), set.size());
        last = end == set.size();
        const std::string_view entry = set.substr(0, end);
        set.remove_prefix(std::min(end + 1, set.size()));
        if (++place > kMostSetExercises) {
            read.cut = true;
            break;
        }
        const std::size_t minus = entry.find('-');
        const std::variant<AskedExercise, NumbersFault> numbers =
            minus == std::string_view::npos ? NumbersFault{Fault::Unreadable}
                                            : ReadNumbers(*asked, entry.substr(0, minus), entry.substr(minus + 1));
        if (const auto *exercise = std::get_if<AskedExercise>(&numbers)) {
            read.exercises.push_back(*exercise);
            continue;
        }
        const NumbersFault &wrong = *std::get_if<NumbersFault>(&numbers);
        read.refused.push_back({place, wrong.fault});
        AddSentence(entries, EntryNote(place, wrong, *asked));
    }
    if (read.cut)
        read.note = texts::SetCut(kMostSetExercises);
    AddSentence(read.note, entries);
    if (!read.note.empty())
        AddWhatFollows(read.note, read);
    return read;
}

std::string TeacherSetQuery(std::int32_t base, std::span<const AskedExercise> exercises)
{
    std::string query = std::string(kLinkBase) + "=" + std::to_string(base) + "&" + std::string(kLinkSet) + "=";
    for (const AskedExercise &exercise : exercises) {
        if (&exercise != exercises.data())
            query += ',';
        query += ShownDigits(exercise.minuend) + "-" + ShownDigits(exercise.subtrahend);
    }
    return query;
}

} // namespace velorim
