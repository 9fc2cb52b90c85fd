// SPDX-License-Identifier: GPL-3.0-or-later

// The page carries the catalog of its own language, as msgfmt compiled it,
// and the drill's sentences are made from it; the Slovak page carries none.

#include "PageCatalog.h"

#include "Catalogs.h"
#include "Languages.h"
#include "PageImports.h"

#include <optional>
#include <string>
#include <vector>

namespace velorim::page {

std::span<const texts::Catalog> OwnCatalog()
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
    static const std::optional<texts::Catalog> catalog =
        compiled.empty() ? std::nullopt : std::optional<texts::Catalog>(std::in_place, language, compiled);
    if (!catalog)
        return {};
    return {&*catalog, 1};
}

void UseOwnCatalog()
{
    const std::span<const texts::Catalog> catalogs = OwnCatalog();
    texts::SetCatalogs(catalogs);
    if (!catalogs.empty())
        texts::SetLanguage(catalogs.front().Language());
}

} // namespace velorim::page
