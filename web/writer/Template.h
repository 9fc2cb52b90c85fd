// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

// The page's templates are plain HTML and CSS that a web developer edits,
// with places that the writer fills from the shared facts:
//   {{name}}                 a value, escaped for HTML
//   {{#list}} ... {{/list}}  the part between, once for each item of a list,
//                            where {{name}} is first the item's own value
// and texts put onto the elements of the given ids (PutTexts).
namespace velorim::page {

using Fields = std::map<std::string, std::string, std::less<>>;

struct Values {
    Fields fields;
    std::map<std::string, std::vector<Fields>, std::less<>> lists;
};

// `text` with every place filled; an unknown name stops the build.
std::string Fill(std::string_view text, const Values &values);

// One text of the page: the element of id `element`, and its `attribute` or,
// where that is empty, its text, which goes at the end of its content.
struct PageText {
    std::string element;
    std::string attribute;
    std::string text;
};

// `html` with each text put in its place; an element that is missing, or
// that already has the attribute, stops the build.
std::string PutTexts(std::string html, const std::vector<PageText> &texts);

// `text` safe inside an HTML element or a quoted attribute.
std::string HtmlEscaped(std::string_view text);

// Stops the build, saying why.
[[noreturn]] void Fail(const std::string &why);

} // namespace velorim::page
