// SPDX-License-Identifier: GPL-3.0-or-later

// The page carries the catalog of its own language, as msgfmt compiled it,
// and the drill's sentences are made from it; the Slovak page carries none.

#include "Catalogs.h"

#include "PageImports.h"

#include <optional>
#include <string>
#include <vector>

namespace velorim::texts {

std::span<const Catalog> Catalogs()
{
    static const std::string language = [] {
        std::string code(PageLanguageSize(), '\0');
        PageCopyLanguage(code.data(), code.size());
        return code;
    }();
    static const std::vector<std::uint8_t> compiled = [] {
        std::vector<std::uint8_t> bytes(PageCatalogSize());
        PageCopyCatalog(bytes.data(), bytes.size());
        return bytes;
    }();
    static const std::optional<Catalog> catalog =
        compiled.empty() ? std::nullopt : std::optional<Catalog>(std::in_place, language, compiled);
    if (!catalog)
        return {};
    return {&*catalog, 1};
}

} // namespace velorim::texts
