// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Catalog.h"

#include <span>

namespace velorim::page {

// The catalog of the page's language, which the page carries; none on the
// Slovak page.
std::span<const texts::Catalog> OwnCatalog();

// Gives the module's texts in the page's language, from its own catalog.
void UseOwnCatalog();

} // namespace velorim::page
