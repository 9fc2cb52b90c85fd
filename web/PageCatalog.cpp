// SPDX-License-Identifier: GPL-3.0-or-later

// The page carries the catalog of its own language, as msgfmt compiled it,
// and the drill's sentences are made from it; the Slovak page carries none.

#include "Catalogs.h"

#include <emscripten.h>

#include <optional>
#include <string>
#include <vector>

// The page's script hands itself to the module as Module.page.
// clang-format off
EM_JS(std::size_t, PageCatalogSize, (), {
    return Module.page.catalog().length;
});
EM_JS(void, PageCopyCatalog, (std::uint8_t *buffer), {
    HEAPU8.set(Module.page.catalog(), buffer);
});
EM_JS(std::size_t, PageLanguageSize, (), {
    return lengthBytesUTF8(Module.page.language());
});
EM_JS(void, PageCopyLanguage, (char *buffer, std::size_t capacity), {
    stringToUTF8(Module.page.language(), buffer, capacity);
});
// clang-format on

namespace velorim::texts {

std::span<const Catalog> Catalogs()
{
    static const std::string language = [] {
        std::string code(PageLanguageSize(), '\0');
        // The string's own terminator takes the one that stringToUTF8 writes.
        PageCopyLanguage(code.data(), code.size() + 1);
        return code;
    }();
    static const std::vector<std::uint8_t> compiled = [] {
        std::vector<std::uint8_t> bytes(PageCatalogSize());
        PageCopyCatalog(bytes.data());
        return bytes;
    }();
    static const std::optional<Catalog> catalog =
        compiled.empty() ? std::nullopt : std::optional<Catalog>(std::in_place, language, compiled);
    if (!catalog)
        return {};
    return {&*catalog, 1};
}

} // namespace velorim::texts
