// SPDX-License-Identifier: GPL-3.0-or-later

#include "PageLink.h"

#include "PageImports.h"

#include <variant>

namespace velorim::page {
namespace {

void ShowNote(const std::string &note)
{
    PageShowLinkNote(note.data(), note.size());
}

} // namespace

std::optional<std::string> LinkValue(LinkValueName name)
{
    const int which = static_cast<int>(name);
    const int size = PageLinkValueSize(which);
    if (size < 0)
        return std::nullopt;
    std::string value(static_cast<std::size_t>(size), '\0');
    PageCopyLinkValue(which, value.data(), value.size());
    return value;
}

std::vector<AskedExercise> AskedByLink()
{
    const std::string base = LinkValue(LinkValueName::Base).value_or("");
    if (const std::optional<std::string> set = LinkValue(LinkValueName::Set)) {
        AskedSet read = ReadTeacherSet(base, *set);
        if (!read.note.empty())
            ShowNote(read.note);
        return std::move(read.exercises);
    }
    const std::optional<std::string> minuend = LinkValue(LinkValueName::Minuend),
                                     subtrahend = LinkValue(LinkValueName::Subtrahend);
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

} // namespace velorim::page
