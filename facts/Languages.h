// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string_view>
#include <vector>

// The languages the texts are shown in. Slovak, in which they are written, is
// the program's own; the others come from the translation catalogs.
namespace velorim::texts {

inline constexpr std::string_view kOwnLanguage = "sk";

// Slovak first, then the catalogs' languages; each as its code, such as "en".
std::vector<std::string_view> Languages();
// From now on every text is in `language`, if it is one of Languages();
// otherwise nothing changes and the answer is false.
bool SetLanguage(std::string_view language);
std::string_view Language();

// `source`, the Slovak text of `context`, in the current language: its
// translation where the catalog has a usable one, else `source` itself.
std::string_view Translated(std::string_view context, std::string_view source);

} // namespace velorim::texts
