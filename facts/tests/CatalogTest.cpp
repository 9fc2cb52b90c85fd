// SPDX-License-Identifier: GPL-3.0-or-later

// The catalog reader shows only what msgfmt compiled as finished, and only a
// translation that keeps every numbered place of its Slovak text; bytes that
// are no catalog leave every text in Slovak.

#include "Catalog.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace velorim::texts {
namespace {

std::vector<std::uint8_t> Compiled()
{
    std::ifstream file(VELORIM_CATALOG_FIXTURE, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), {}};
}

TEST(Catalog, FindsFinishedTranslationsByContextAndText)
{
    const std::vector<std::uint8_t> bytes = Compiled();
    ASSERT_FALSE(bytes.empty());
    const Catalog catalog("xx", bytes);
    EXPECT_EQ(catalog.Language(), "xx");
    EXPECT_EQ(catalog.Find("finished", "Odčítaj"), "Subtract");
    EXPECT_EQ(catalog.Find("same text, another context", "Odčítaj"), "Take away");
    EXPECT_EQ(catalog.Find("places moved", "%1, číslica %2. rádu"), "digit %2 of %1");
}

TEST(Catalog, HasNothingForWhatIsNotAFinishedTranslation)
{
    const std::vector<std::uint8_t> bytes = Compiled();
    const Catalog catalog("xx", bytes);
    const struct {
        const char *context;
        const char *source;
    } missing[] = {
        {"fuzzy", "Pokyny"},
        {"untranslated", "Jazyk"},
        {"obsolete", "Rozdiel"},
        {"a place lost", "Nový príklad: %1 mínus %2."},
        {"finished", "Odčítaj!"},
        {"another context", "Odčítaj"},
        {"", ""},
    };
    for (const auto &entry : missing)
        EXPECT_EQ(catalog.Find(entry.context, entry.source), "") << entry.context;
}

TEST(Catalog, BytesThatAreNoCatalogTranslateNothing)
{
    const std::vector<std::uint8_t> bytes = Compiled();
    // The header and both tables of the few entries, without the texts they point to.
    const std::ptrdiff_t tables = 28 + bytes.at(8) * 16;
    std::vector<std::vector<std::uint8_t>> broken = {
        {},
        {0xde, 0x12, 0x04, 0x95},
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40),
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + tables),
        std::vector<std::uint8_t>(100, 0xff),
    };
    // Tables said to lie beyond the end of the file.
    std::vector<std::uint8_t> farTables = bytes;
    farTables[12] = farTables[16] = 0xff;
    farTables[13] = farTables[17] = 0xff;
    broken.push_back(farTables);
    for (std::size_t i = 0; i < broken.size(); ++i) {
        const Catalog catalog("xx", broken[i]);
        EXPECT_EQ(catalog.Find("finished", "Odčítaj"), "") << "case " << i;
    }
}

TEST(Catalog, AnEntryCountThatWrapsRoundIn32BitsTranslatesNothing)
{
    // 0x20000001 entries of 8 bytes are 8 bytes in the page's 32-bit size_t,
    // and the last entries' places, from a table at byte 6, fall just before
    // the file: a header that only a reader working in 64 bits turns away.
    std::vector<std::uint8_t> bytes(64, 0);
    const std::uint32_t header[] = {0x950412de, 0, 0x20000001, 6, 36};
    for (std::size_t word = 0; word < std::size(header); ++word) {
        for (std::size_t byte = 0; byte < 4; ++byte)
            bytes[word * 4 + byte] = static_cast<std::uint8_t>(header[word] >> (8 * byte));
    }
    const Catalog catalog("xx", bytes);
    EXPECT_EQ(catalog.Find("finished", "Odčítaj"), "");
}

} // namespace
} // namespace velorim::texts
