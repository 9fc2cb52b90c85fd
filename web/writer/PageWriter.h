// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <string_view>

// The parts of the web site that are written from the shared facts when it is
// built, each to standard output; a page and its manifest in `language`, one
// of the texts' languages.
namespace velorim::page {

void WritePage(std::string_view language, std::string_view pageTemplate);
void WriteStyleSheet(std::string_view styleTemplate);
// The worksheet's style sheet, which the page needs only for a teacher's set.
void WriteSheetStyle(std::string_view styleTemplate);
void WriteManifest(std::string_view language);
// The page's own icon, the window's 32-pixel icon (ui/resources/), which the
// browser's tab and the manifest show and the service worker keeps.
inline constexpr std::string_view kPageIcon = "velorim.png";
// The teacher's module, which the page fetches as a teacher first makes a
// set or opens a worksheet, and the service worker keeps.
inline constexpr std::string_view kTeacherModule = "velorim-teacher.wasm";
// The manifest's icons and pictures, which the browser fetches when it offers
// to install the page or installs it, files of web/page/: the icons of 192
// and 512 pixels, the maskable icon, and the pictures on a phone and on a
// desktop.
inline constexpr std::array<std::string_view, 5> kInstallFiles{
    "velorim-192.png", "velorim-512.png", "velorim-maskable-512.png", "screenshot-narrow.png", "screenshot-wide.png"};
// What the tests hold the page against, in every language, as JSON.
void WritePageFacts();

} // namespace velorim::page
