// SPDX-License-Identifier: GPL-3.0-or-later

#include "Catalog.h"

#include <algorithm>
#include <array>
#include <string>

namespace velorim::texts {
namespace {

// A .mo file starts with its magic number, in the byte order of the machine
// that wrote it; msgfmt writes the build machine's, little-endian here.
constexpr std::uint32_t kMagic = 0x950412de;
constexpr std::size_t kHeaderSize = 28;
// A text of a context is keyed as the context, this byte, and the text.
constexpr char kContextEnd = '\x04';

// Places in the file are worked out in 64 bits: a table's place plus a count
// of entries, both read from the file, would wrap round in the page's 32-bit
// size_t and point before the catalog's bytes.
std::uint32_t ReadWord(std::span<const std::uint8_t> bytes, std::uint64_t at)
{
    if (at + 4 > bytes.size())
        return 0;
    const std::uint8_t *word = bytes.data() + static_cast<std::size_t>(at);
    return std::uint32_t{word[0]} | std::uint32_t{word[1]} << 8 | std::uint32_t{word[2]} << 16 |
           std::uint32_t{word[3]} << 24;
}

// Which of %1 to %9 a text holds.
std::array<bool, 9> Places(std::string_view text)
{
    std::array<bool, 9> places{};
    for (std::size_t i = 0; i + 1 < text.size(); ++i) {
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9')
            places[static_cast<std::size_t>(text[i + 1] - '1')] = true;
    }
    return places;
}

} // namespace

Catalog::Catalog(std::string_view language, std::span<const std::uint8_t> compiled)
    : language_(language), compiled_(compiled)
{
    if (compiled.size() < kHeaderSize || ReadWord(compiled, 0) != kMagic || ReadWord(compiled, 4) != 0)
        return;
    const std::uint32_t count = ReadWord(compiled, 8);
    const std::uint32_t sources = ReadWord(compiled, 12);
    const std::uint32_t translations = ReadWord(compiled, 16);
    // Both tables of (length, offset) pairs lie within the file.
    const auto fits = [&](std::uint32_t table) {
        return std::uint64_t{table} + std::uint64_t{count} * 8 <= compiled.size();
    };
    if (!fits(sources) || !fits(translations))
        return;
    count_ = count;
    sources_ = sources;
    translations_ = translations;
}

std::string_view Catalog::Text(std::uint32_t table, std::uint32_t index) const
{
    const std::uint64_t entry = std::uint64_t{table} + std::uint64_t{index} * 8;
    const std::uint64_t length = ReadWord(compiled_, entry);
    const std::uint64_t offset = ReadWord(compiled_, entry + 4);
    if (offset > compiled_.size() || length > compiled_.size() - offset)
        return {};
    return {reinterpret_cast<const char *>(compiled_.data()) + static_cast<std::size_t>(offset),
            static_cast<std::size_t>(length)};
}

std::string_view Catalog::Find(std::string_view context, std::string_view source) const
{
    std::string key(context);
    key += kContextEnd;
    key += source;
    // msgfmt sorts the sources byte by byte.
    std::uint32_t low = 0;
    std::uint32_t high = count_;
    while (low < high) {
        const std::uint32_t middle = low + (high - low) / 2;
        const int order = Text(sources_, middle).compare(key);
        if (order == 0) {
            const std::string_view translated = Text(translations_, middle);
            return Places(translated) == Places(source) ? translated : std::string_view{};
        }
        if (order < 0)
            low = middle + 1;
        else
            high = middle;
    }
    return {};
}

} // namespace velorim::texts
