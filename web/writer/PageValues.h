// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Template.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace velorim::page {

// `bytes` in base64, as the page carries its catalog and its script the drill's module.
std::string Base64(std::span<const std::uint8_t> bytes);

// The file of the page, and of its manifest, in `language`: the program's own
// language is the site's index.
std::string PageFile(std::string_view language);
std::string ManifestFile(std::string_view language);

// What the page's template is filled with in `language`: the
// controls in their starting state, the guidance panel as the drill leaves it
// before the first exercise, the languages and, for a language other than
// Slovak, the catalog that the drill's sentences are made from.
Values PageValues(std::string_view language);

} // namespace velorim::page
