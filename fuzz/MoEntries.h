// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace velorim::fuzz {

// One entry of a .mo file: the key (a context, byte 4, and the Slovak text)
// and its translation. A text whose (length, offset) pair points outside the
// file is empty.
struct MoEntry {
    std::string_view key;
    std::string_view translation;
    bool keyWithin = false;
};

// The entries of a little-endian .mo file, read apart from the catalog reader
// and more plainly, so that the fuzzer can hold the reader to them. Nothing
// when the bytes are no such file (a wrong magic number or revision, or tables
// that do not fit), which the reader must take as a catalog without entries.
std::optional<std::vector<MoEntry>> ReadMoEntries(std::span<const std::uint8_t> bytes);

// Whether every key lies within the file and each is greater, byte by byte,
// than the one before, as msgfmt writes them: only then must a lookup of any
// key find it.
bool KeysStrictlySorted(const std::vector<MoEntry> &entries);

} // namespace velorim::fuzz
