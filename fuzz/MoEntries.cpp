// SPDX-License-Identifier: GPL-3.0-or-later

#include "MoEntries.h"

#include <algorithm>

namespace velorim::fuzz {
namespace {

constexpr std::uint64_t kHeaderSize = 28;

// Offsets in 64 bits, wide enough for any sum of two words of the file.
std::uint64_t Word(std::span<const std::uint8_t> bytes, std::uint64_t at)
{
    std::uint64_t word = 0;
    for (std::uint64_t i = 0; i < 4; ++i)
        word |= std::uint64_t{bytes[static_cast<std::size_t>(at + i)]} << (8 * i);
    return word;
}

// The text of a (length, offset) pair, and whether it lies within the file.
std::pair<std::string_view, bool> TextAt(std::span<const std::uint8_t> bytes, std::uint64_t pair)
{
    const std::uint64_t length = Word(bytes, pair);
    const std::uint64_t offset = Word(bytes, pair + 4);
    if (offset + length > bytes.size())
        return {{}, false};
    const char *start = reinterpret_cast<const char *>(bytes.data()) + offset;
    return {{start, static_cast<std::size_t>(length)}, true};
}

} // namespace

std::optional<std::vector<MoEntry>> ReadMoEntries(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < kHeaderSize || Word(bytes, 0) != 0x950412de || Word(bytes, 4) != 0)
        return std::nullopt;
    const std::uint64_t count = Word(bytes, 8);
    const std::uint64_t keys = Word(bytes, 12);
    const std::uint64_t translations = Word(bytes, 16);
    if (keys + count * 8 > bytes.size() || translations + count * 8 > bytes.size())
        return std::nullopt;
    std::vector<MoEntry> entries;
    for (std::uint64_t i = 0; i < count; ++i) {
        const auto [key, keyWithin] = TextAt(bytes, keys + i * 8);
        entries.push_back({key, TextAt(bytes, translations + i * 8).first, keyWithin});
    }
    return entries;
}

bool KeysStrictlySorted(const std::vector<MoEntry> &entries)
{
    const auto outside = [](const MoEntry &entry) { return !entry.keyWithin; };
    if (std::any_of(entries.begin(), entries.end(), outside))
        return false;
    return std::adjacent_find(entries.begin(), entries.end(),
                              [](const MoEntry &a, const MoEntry &b) { return a.key >= b.key; }) == entries.end();
}

} // namespace velorim::fuzz
