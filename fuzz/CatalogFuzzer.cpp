// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: reads any bytes as a compiled catalog, the way the page
// hands its catalog to the drill, and looks up the keys that the bytes hold.
// Each lookup must find nothing or a translation of exactly its key, within
// the bytes, with the numbered places of its Slovak text; in a catalog sorted
// as msgfmt sorts it, every such translation must be found; and bytes that are
// no catalog must translate nothing.

#include "Catalog.h"
#include "MoEntries.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace velorim::fuzz {
namespace {

using texts::Catalog;

// Lookups per input: enough to reach every part of a large catalog's table,
// few enough that each input stays quick.
constexpr std::size_t kLookups = 48;
constexpr char kContextEnd = '\x04';

[[noreturn]] void Fail(std::string_view context, std::string_view source, const char *what)
{
    std::fprintf(stderr, "looking up \"%.*s\" in context \"%.*s\": %s\n", static_cast<int>(source.size()),
                 source.data(), static_cast<int>(context.size()), context.data(), what);
    std::abort();
}

// Which of %1 to %9 a text holds, worked out apart from the reader.
std::array<bool, 9> NumberedPlaces(std::string_view text)
{
    std::array<bool, 9> places{};
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at + 1)) {
        if (at + 1 < text.size() && text[at + 1] >= '1' && text[at + 1] <= '9')
            places[static_cast<std::size_t>(text[at + 1] - '1')] = true;
    }
    return places;
}

struct Query {
    std::string_view context;
    std::string_view source;
};

// A key read back as the context and the text that a lookup gives; a key
// without a context is looked up with an empty one, which must miss it.
Query QueryOf(std::string_view key)
{
    const std::size_t end = key.find(kContextEnd);
    if (end == std::string_view::npos)
        return {"", key};
    return {key.substr(0, end), key.substr(end + 1)};
}

void CheckLookup(const Catalog &catalog, Query query, std::span<const std::uint8_t> bytes,
                 const std::optional<std::vector<MoEntry>> &entries, bool sorted)
{
    const std::string_view found = catalog.Find(query.context, query.source);
    const bool keepsPlaces = NumberedPlaces(found) == NumberedPlaces(query.source);
    std::string key(query.context);
    key += kContextEnd;
    key += query.source;
    const auto isEntry = [&](const MoEntry &entry) {
        return entry.key == key && entry.translation.data() == found.data() && entry.translation.size() == found.size();
    };
    if (!found.empty()) {
        const char *begin = reinterpret_cast<const char *>(bytes.data());
        if (found.data() < begin || found.data() + found.size() > begin + bytes.size())
            Fail(query.context, query.source, "the translation lies outside the catalog's bytes");
        if (!keepsPlaces)
            Fail(query.context, query.source, "the translation's numbered places are not the text's");
        if (!entries || std::none_of(entries->begin(), entries->end(), isEntry))
            Fail(query.context, query.source, "the translation is no entry's of this key");
        return;
    }
    if (!entries || !sorted)
        return;
    const auto shown = [&](const MoEntry &entry) {
        return entry.key == key && !entry.translation.empty() &&
               NumberedPlaces(entry.translation) == NumberedPlaces(query.source);
    };
    if (std::any_of(entries->begin(), entries->end(), shown))
        Fail(query.context, query.source, "a finished translation of a sorted catalog is not found");
}

} // namespace
} // namespace velorim::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace velorim::fuzz;

    const std::span<const std::uint8_t> bytes(data, size);
    const Catalog catalog("xx", bytes);
    if (catalog.Language() != "xx" || catalog.Bytes().data() != data || catalog.Bytes().size() != size)
        Fail("", "", "the catalog does not keep its language and bytes");

    const std::optional<std::vector<MoEntry>> entries = ReadMoEntries(bytes);
    const bool sorted = entries && KeysStrictlySorted(*entries);
    // A key that no catalog holds, and the start of the bytes as a key.
    CheckLookup(catalog, {"finished", "Odčítaj"}, bytes, entries, sorted);
    CheckLookup(catalog, QueryOf({reinterpret_cast<const char *>(data), std::min<std::size_t>(size, 64)}), bytes,
                entries, sorted);
    if (!entries)
        return 0;
    // Keys spread over the whole table, each also with a byte more, which
    // lands between two keys.
    const std::size_t step = std::max<std::size_t>(1, entries->size() / kLookups);
    for (std::size_t i = 0; i < entries->size(); i += step) {
        const Query query = QueryOf((*entries)[i].key);
        CheckLookup(catalog, query, bytes, entries, sorted);
        const std::string longer = std::string(query.source) + '\x01';
        CheckLookup(catalog, {query.context, longer}, bytes, entries, sorted);
    }
    return 0;
}
