// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Catalog.h"

#include <span>

namespace velorim::page {

// The catalog of the page's language, which the page carries; none on the
// Slovak page.
std::span<const texts::Catalog> OwnCatalog();

} // namespace velorim::page
