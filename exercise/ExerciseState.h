// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BoxGrid.h"

#include <array>
#include <cstdint>

namespace velorim {

// Four digits stored thousands first (element 0 is order 3), the way they are
// drawn and shown. Arithmetic goes through ofOrder() so that the storage order
// never leaks into it.
struct ThousandsFirst {
    std::array<std::int32_t, kOrders> elements{};

    constexpr std::int32_t &ofOrder(int order) { return elements[kOrders - 1 - order]; }
    constexpr std::int32_t ofOrder(int order) const { return elements[kOrders - 1 - order]; }
    friend constexpr bool operator==(const ThousandsFirst &, const ThousandsFirst &) = default;
};

// Four flags stored units first (element 0 is order 0).
struct UnitsFirst {
    std::array<std::int32_t, kOrders> elements{};

    constexpr std::int32_t &ofOrder(int order) { return elements[order]; }
    constexpr std::int32_t ofOrder(int order) const { return elements[order]; }
    friend constexpr bool operator==(const UnitsFirst &, const UnitsFirst &) = default;
};

// The one record of the current exercise.
struct ExerciseState {
    ThousandsFirst Minuend;
    ThousandsFirst Subtrahend;
    ThousandsFirst TypedDigit; // one per answer box, Edit9 (thousands) to Edit12 (units)
    ThousandsFirst Difference;
    std::int32_t Base = 0;
    UnitsFirst Borrow; // Borrow of order k: order k borrowed one from order k + 1
    bool AnswerCorrect = false;

    friend constexpr bool operator==(const ExerciseState &, const ExerciseState &) = default;
};

// The value of four digits read as a number in the given base.
constexpr std::int32_t ValueInBase(const ThousandsFirst &digits, std::int32_t base)
{
    std::int32_t value = 0;
    for (std::int32_t digit : digits.elements)
        value = value * base + digit;
    return value;
}

} // namespace velorim
