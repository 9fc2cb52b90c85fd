// SPDX-License-Identifier: GPL-3.0-or-later

#include "Template.h"

#include <cstdio>
#include <cstdlib>

namespace velorim::page {
namespace {

constexpr std::string_view kOpen = "{{";
constexpr std::string_view kClose = "}}";

const std::string *Lookup(std::string_view name, const Fields *item, const Values &values)
{
    if (item != nullptr) {
        if (const auto found = item->find(name); found != item->end())
            return &found->second;
    }
    if (const auto found = values.fields.find(name); found != values.fields.end())
        return &found->second;
    return nullptr;
}

std::string FillPart(std::string_view text, const Fields *item, const Values &values)
{
    std::string filled;
    std::size_t at = 0;
    while (true) {
        const std::size_t open = text.find(kOpen, at);
        filled += text.substr(at, open - at);
        if (open == std::string_view::npos)
            return filled;
        const std::size_t close = text.find(kClose, open);
        if (close == std::string_view::npos)
            Fail("a place opened with {{ is never closed");
        const std::string_view name = text.substr(open + kOpen.size(), close - open - kOpen.size());
        at = close + kClose.size();
        if (!name.empty() && name.front() == '#') {
            const std::string list(name.substr(1));
            const std::string end = std::string(kOpen) + "/" + list + std::string(kClose);
            const std::size_t endAt = text.find(end, at);
            const auto items = values.lists.find(list);
            if (endAt == std::string_view::npos || items == values.lists.end())
                Fail("the list {{#" + list + "}} is unknown or never ends");
            for (const Fields &listItem : items->second)
                filled += FillPart(text.substr(at, endAt - at), &listItem, values);
            at = endAt + end.size();
            continue;
        }
        const std::string *value = Lookup(name, item, values);
        if (value == nullptr)
            Fail("the template names {{" + std::string(name) + "}}, which the facts do not give");
        filled += HtmlEscaped(*value);
    }
}

} // namespace

void Fail(const std::string &why)
{
    std::fprintf(stderr, "page_writer: %s\n", why.c_str());
    std::exit(1);
}

std::string HtmlEscaped(std::string_view text)
{
    std::string escaped;
    for (char c : text) {
        switch (c) {
        case '&':
            escaped += "&amp;";
            break;
        case '<':
            escaped += "&lt;";
            break;
        case '>':
            escaped += "&gt;";
            break;
        case '"':
            escaped += "&quot;";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::string Fill(std::string_view text, const Values &values)
{
    return FillPart(text, nullptr, values);
}

std::string PutTexts(std::string html, const std::vector<PageText> &texts)
{
    for (const PageText &text : texts) {
        const std::string id = " id=\"" + text.element + "\"";
        const std::size_t at = html.find(id);
        if (at == std::string::npos || html.find(id, at + 1) != std::string::npos)
            Fail("the page's template needs exactly one element with id \"" + text.element + "\"");
        const std::size_t tagStart = html.rfind('<', at);
        const std::size_t tagEnd = html.find('>', at);
        const std::string tag = html.substr(tagStart + 1, html.find_first_of(" >", tagStart) - tagStart - 1);
        if (!text.attribute.empty()) {
            if (html.substr(tagStart, tagEnd - tagStart).find(" " + text.attribute + "=") != std::string::npos)
                Fail("the template's element \"" + text.element + "\" has its " + text.attribute + " already");
            html.insert(tagEnd, " " + text.attribute + "=\"" + HtmlEscaped(text.text) + "\"");
            continue;
        }
        // The text ends the element's content, after any elements in it.
        const std::string endTag = "</" + tag + ">";
        const std::size_t endAt = html.find(endTag, tagEnd);
        if (endAt == std::string::npos || html.substr(tagEnd, endAt - tagEnd).find("<" + tag) != std::string::npos)
            Fail("the template's element \"" + text.element + "\" has no end tag of its own");
        html.insert(endAt, HtmlEscaped(text.text));
    }
    return html;
}

} // namespace velorim::page
