// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>

namespace velorim {

// One column worked out as a pupil writes it after a wrong digit:
// [lent +] top - bottom [- incoming] = digit. The panel shows it in signs and
// a screen reader says it in words, from these same numbers.
struct WorkedColumn {
    std::optional<int> lent;     // the base, when the column borrows from the one on its left
    int top = 0;                 // the minuend's digit
    int bottom = 0;              // the subtrahend's digit
    std::optional<int> incoming; // from the second column on: what the column on the right borrowed
    int digit = 0;               // the difference's digit

    friend bool operator==(const WorkedColumn &, const WorkedColumn &) = default;
};

} // namespace velorim
