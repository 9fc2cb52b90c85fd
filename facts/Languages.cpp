// SPDX-License-Identifier: GPL-3.0-or-later

#include "Languages.h"

#include "Catalogs.h"

namespace velorim::texts {
namespace {

const Catalog *current = nullptr; // none while the texts are in Slovak
std::span<const Catalog> carried;

} // namespace

std::span<const Catalog> Catalogs()
{
    return carried;
}

void SetCatalogs(std::span<const Catalog> catalogs)
{
    current = nullptr;
    carried = catalogs;
}

std::vector<std::string_view> Languages()
{
    std::vector<std::string_view> languages{kOwnLanguage};
    for (const Catalog &catalog : Catalogs())
        languages.push_back(catalog.Language());
    return languages;
}

bool SetLanguage(std::string_view language)
{
    if (language == kOwnLanguage) {
        current = nullptr;
        return true;
    }
    for (const Catalog &catalog : Catalogs()) {
        if (catalog.Language() == language) {
            current = &catalog;
            return true;
        }
    }
    return false;
}

std::string_view Language()
{
    return current == nullptr ? kOwnLanguage : current->Language();
}

ShownIn::ShownIn(std::string_view language) : previous_(Language())
{
    SetLanguage(language);
}

ShownIn::~ShownIn()
{
    SetLanguage(previous_);
}

std::string_view Translated(std::string_view context, std::string_view source)
{
    if (current == nullptr)
        return source;
    const std::string_view translated = current->Find(context, source);
    return translated.empty() ? source : translated;
}

} // namespace velorim::texts
