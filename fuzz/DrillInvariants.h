// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "DrillHarness.h"

#include <cstdint>
#include <optional>
#include <string>

namespace velorim::fuzz {

// What must hold between any two events, in either report mode. Returns what
// is broken, or nothing. `differenceBase` is the base at the last accepted
// digit: Difference keeps the digits of that computation until the next one,
// also across a base change.
std::optional<std::string> BrokenInvariant(const testing::DrillHarness &drill, std::int32_t differenceBase);

} // namespace velorim::fuzz
