// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// What the page's script gives the module, as its imports "page": the view's
// operations on the page's elements, the page's clock, language and catalog,
// and a teacher's link in its address.
// Texts cross as UTF-8 in the module's memory, with their sizes in bytes.
#define VELORIM_PAGE_IMPORT(name) __attribute__((import_module("page"), import_name(name)))

extern "C" {

VELORIM_PAGE_IMPORT("setText") void PageSetText(int box, const char *text, std::size_t size);
VELORIM_PAGE_IMPORT("textSize") std::size_t PageTextSize(int box);
// Writes the box's text at `buffer`, without a terminator.
VELORIM_PAGE_IMPORT("copyText") void PageCopyText(int box, char *buffer, std::size_t capacity);
VELORIM_PAGE_IMPORT("setEnabled") void PageSetEnabled(int box, bool enabled);
VELORIM_PAGE_IMPORT("setLine") void PageSetLine(int line, const char *text, std::size_t size);
VELORIM_PAGE_IMPORT("itemIndex") int PageItemIndex();
// Selects the base item of `index`, as the learner would, but raises no event.
VELORIM_PAGE_IMPORT("selectItem") void PageSelectItem(int index);
// Milliseconds since the epoch.
VELORIM_PAGE_IMPORT("now") double PageClockMilliseconds();

// The language of the page, such as "sk".
VELORIM_PAGE_IMPORT("languageSize") std::size_t PageLanguageSize();
VELORIM_PAGE_IMPORT("copyLanguage") void PageCopyLanguage(char *buffer, std::size_t capacity);
// The page's catalog as msgfmt compiled it; none (0 bytes) on the Slovak page.
VELORIM_PAGE_IMPORT("catalogSize") std::size_t PageCatalogSize();
VELORIM_PAGE_IMPORT("copyCatalog") void PageCopyCatalog(std::uint8_t *buffer, std::size_t capacity);

// The value of a teacher's link named `name` (kLinkBase and the others,
// TeacherLink.h) in the page's address; the size is -1 when it has none.
VELORIM_PAGE_IMPORT("linkValueSize") int PageLinkValueSize(const char *name, std::size_t nameSize);
VELORIM_PAGE_IMPORT("copyLinkValue")
void PageCopyLinkValue(const char *name, std::size_t nameSize, char *buffer, std::size_t capacity);
// Shows the note on a teacher's link that sets no exercise, or not all of its set.
VELORIM_PAGE_IMPORT("showLinkNote") void PageShowLinkNote(const char *text, std::size_t size);

} // extern "C"

#undef VELORIM_PAGE_IMPORT
