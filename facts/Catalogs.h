// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Catalog.h"

#include <span>

// The translation catalogs that the texts can be shown in (SetLanguage,
// Languages.h): none, and so Slovak alone, until a program sets them as it
// starts. The page writer and the tests that show other languages set every
// catalog of facts/po/ (CompiledCatalogs), the web page the one of the
// language it is shown in, the translators' check the one it checks.
namespace velorim::texts {

std::span<const Catalog> Catalogs();
// The texts are then in Slovak until a language is set.
void SetCatalogs(std::span<const Catalog> catalogs);

// Every catalog of facts/po/, each language of LINGUAS in that order, compiled
// in: the library facts_catalogs.
std::span<const Catalog> CompiledCatalogs();

} // namespace velorim::texts
