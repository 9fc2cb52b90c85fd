// SPDX-License-Identifier: GPL-3.0-or-later

#include "BaseSelection.h"
#include "ColumnSubtraction.h"

#include <gtest/gtest.h>

#include <vector>

namespace velorim {
namespace {

ThousandsFirst DigitsOf(std::int32_t value, std::int32_t base)
{
    ThousandsFirst digits;
    for (int order = 0; order < kOrders; ++order, value /= base)
        digits.ofOrder(order) = value % base;
    return digits;
}

// For every base and every pair of four-digit numbers with the minuend not
// smaller: the digits of the integer difference, and a borrow out of order k
// exactly when the minuend's orders 0..k form the smaller number.
TEST(ColumnSubtractionExhaustive, AgreesWithIntegerArithmeticForEveryPair)
{
    for (std::int32_t base = BaseOfItem(0); base <= BaseOfItem(kBaseItems - 1); ++base) {
        const std::int32_t count = base * base * base * base;
        std::vector<ThousandsFirst> digits(count);
        for (std::int32_t value = 0; value < count; ++value)
            digits[value] = DigitsOf(value, base);

        ExerciseState state;
        state.Base = base;
        for (std::int32_t minuend = 0; minuend < count; ++minuend) {
            for (std::int32_t subtrahend = 0; subtrahend <= minuend; ++subtrahend) {
                state.Minuend = digits[minuend];
                state.Subtrahend = digits[subtrahend];
                ComputeColumns(state);

                UnitsFirst borrow;
                for (std::int32_t order = 0, modulus = base; order < kOrders; ++order, modulus *= base)
                    borrow.ofOrder(order) = minuend % modulus < subtrahend % modulus ? 1 : 0;

                if (state.Difference != digits[minuend - subtrahend] || state.Borrow != borrow) {
                    FAIL() << "base " << base << ": " << minuend << " - " << subtrahend;
                }
            }
        }
    }
}

} // namespace
} // namespace velorim
