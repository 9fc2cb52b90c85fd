// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace velorim::texts {

// One language's translations, as gettext's msgfmt compiles them (a .mo
// file): only finished entries, without fuzzy, untranslated or obsolete ones.
class Catalog {
public:
    // `compiled` is the .mo file's bytes, which must outlive the catalog.
    // Bytes that are no such file make an empty catalog.
    Catalog(std::string_view language, std::span<const std::uint8_t> compiled);

    std::string_view Language() const { return language_; }
    // The .mo file's bytes, for the page that carries them to the drill.
    std::span<const std::uint8_t> Bytes() const { return compiled_; }
    // The translation of `source` in `context`, or an empty view when the
    // catalog has none, or one whose numbered places (%1, %2, ...) are not
    // those of `source`, which would lose or invent a number.
    std::string_view Find(std::string_view context, std::string_view source) const;

private:
    std::string_view Text(std::uint32_t table, std::uint32_t index) const;

    std::string_view language_;
    std::span<const std::uint8_t> compiled_;
    std::uint32_t count_ = 0;
    std::uint32_t sources_ = 0;
    std::uint32_t translations_ = 0;
};

} // namespace velorim::texts
