// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Catalog.h"

#include <span>

// The translation catalogs that the program carries: the desktop program and
// its tools all of facts/po/, each language of LINGUAS in that order; the web
// page the one of the language it is shown in.
namespace velorim::texts {

std::span<const Catalog> Catalogs();

} // namespace velorim::texts
