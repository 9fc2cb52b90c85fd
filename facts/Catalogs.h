// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <span>
#include <string_view>

// The translation catalogs, compiled from facts/po/ when the program is built.
namespace velorim::texts {

struct Translation {
    std::string_view source;
    std::string_view translated;
};

struct Catalog {
    std::string_view language;
    std::span<const Translation> translations;
};

// One catalog for each language of facts/po/LINGUAS, in that order.
std::span<const Catalog> Catalogs();

} // namespace velorim::texts
