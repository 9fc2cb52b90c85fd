// SPDX-License-Identifier: GPL-3.0-or-later

// Writes one part of the web page from the shared facts; run under node when
// the page is built:  page_writer html | css | js | manifest

#include "PageWriter.h"

#include <cstdio>
#include <string_view>

namespace velorim::page {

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

} // namespace velorim::page

int main(int argc, char **argv)
{
    using namespace velorim::page;
    const std::string_view part = argc == 2 ? argv[1] : "";
    if (part == "html")
        WriteHtml();
    else if (part == "css")
        WritePlacesCss();
    else if (part == "js")
        WriteScriptConstants();
    else if (part == "manifest")
        WriteManifest();
    else {
        std::fprintf(stderr, "usage: page_writer html | css | js | manifest\n");
        return 2;
    }
    return 0;
}
