// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "TeacherLink.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velorim::page {

// The value of a teacher's link named `name` (kLinkBase and the others,
// TeacherLink.h) in the page's address; none when it has none.
std::optional<std::string> LinkValue(std::string_view name);

// A teacher's link may ask for a base, as ?base=2 to ?base=10, with or
// without exercises; else the page starts with the window's base.
void SelectAskedBase();

// The exercises that the page's address asks for: a set, ?base=B&set=…, or
// one exercise, ?base=B&minuend=M&subtrahend=S; none for an address with
// neither. The note on what the link cannot set is shown at once, and drawn
// exercises follow where it sets none.
std::vector<AskedExercise> AskedByLink();

// The set that the page's address asks for, ?base=B&set=…, read with its note
// but showing none; none where the address asks for no set.
std::optional<AskedSet> SetInAddress();

} // namespace velorim::page
