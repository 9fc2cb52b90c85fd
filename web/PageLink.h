// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TeacherLink.h"

#include <optional>
#include <string>
#include <vector>

namespace velorim::page {

// The values of a teacher's link in the page's address, numbered as the
// page's script gives them (PageImports.h).
enum class LinkValueName { Base, Minuend, Subtrahend, Set };

// One value of the link, as the address gives it; none when it has none.
std::optional<std::string> LinkValue(LinkValueName name);

// The exercises that the page's address asks for: a set, ?base=B&set=…, or
// one exercise, ?base=B&minuend=M&subtrahend=S; none for an address without
// either. The note on what the link cannot set is shown at once.
std::vector<AskedExercise> AskedByLink();

} // namespace velorim::page
