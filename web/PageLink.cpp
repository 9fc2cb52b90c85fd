// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageLink.h"

#include "BaseSelection.h"
#include "PageImports.h"

#include <variant>

namespace velorim::page {
namespace {

void ShowNote(const std::string &note)
{
    PageShowLinkNote(note.data(), note.size());
}

} // namespace

std::optional<std::string> LinkValue(std::string_view name)
{
    const int size = PageLinkValueSize(name.data(), name.size());
    if (size < 0)
        return std::nullopt;
    std::string value(static_cast<std::size_t>(size), '\0');
    PageCopyLinkValue(name.data(), name.size(), value.data(), value.size());
    return value;
}

void SelectAskedBase()
{
    if (const std::optional<int> base = ReadLinkBase(LinkValue(kLinkBase).value_or("")))
        PageSelectItem(*base - kLowestBase);
}

std::vector<AskedExercise> AskedByLink()
{
    if (const std::optional<AskedSet> set = SetInAddress()) {
        if (!set->note.empty())
            ShowNote(set->note);
        return set->exercises;
    }
    const std::string base = LinkValue(kLinkBase).value_or("");
    const std::optional<std::string> minuend = LinkValue(kLinkMinuend), subtrahend = LinkValue(kLinkSubtrahend);
    if (!minuend && !subtrahend)
        return {};
    const std::variant<AskedExercise, LinkRefusal> read =
        ReadTeacherLink(base, minuend.value_or(""), subtrahend.value_or(""));
    // get_if, not get: the module has no exceptions, and std::get's would bring their machinery along.
    if (const auto *asked = std::get_if<AskedExercise>(&read))
        return {*asked};
    ShowNote(std::get_if<LinkRefusal>(&read)->note);
    return {};
}

std::optional<AskedSet> SetInAddress()
{
    const std::optional<std::string> set = LinkValue(kLinkSet);
    if (!set)
        return std::nullopt;
    return ReadTeacherSet(LinkValue(kLinkBase).value_or(""), *set);
}

} // namespace velorim::page
