// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>

// The parts of the web site that are written from the shared facts when it is
// built, each to standard output; a page and its manifest in `language`, one
// of the texts' languages.
namespace velorim::page {

void WritePage(std::string_view language, std::string_view pageTemplate);
void WriteStyleSheet(std::string_view styleTemplate);
void WriteManifest(std::string_view language);
// What the tests hold the page against, in every language, as JSON.
void WritePageFacts();

} // namespace velorim::page
