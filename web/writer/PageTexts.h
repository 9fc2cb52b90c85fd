// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "Template.h"

#include <vector>

namespace velorim::page {

// Every text of the page in the current language, each put on its element:
// the one list of the page's texts, which the page's HTML and the tests read.
std::vector<PageText> PageTexts();

} // namespace velorim::page
