// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>

// The parts of the web page that are written from the shared facts when the
// page is built, each to standard output.
namespace velorim::page {

void WriteHtml();
void WritePlacesCss();
void WriteScriptConstants();
void WritePageTexts();
void WriteManifest();

// `text` safe inside an HTML element or a quoted attribute.
std::string HtmlEscaped(std::string_view text);

} // namespace velorim::page
