// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace velorim {

// A column's order counts from the right: 0 units, 1 tens, 2 hundreds, 3 thousands.
inline constexpr int kOrders = 4;

// The twelve boxes of the window, numbered 1 to 12: three rows of four, each
// row from the thousands column to the units column. A column's order is the
// same in every row.
enum class Row { Minuend, Subtrahend, Answer };

inline constexpr int kRows = 3;
inline constexpr int kFirstBox = 1;
inline constexpr int kLastBox = kRows * kOrders;
inline constexpr int kFirstAnswerBox = kLastBox - kOrders + 1;

constexpr int BoxAt(Row row, int order)
{
    return static_cast<int>(row) * kOrders + kOrders - order;
}
constexpr Row RowOfBox(int box)
{
    return static_cast<Row>((box - 1) / kOrders);
}
constexpr int OrderOfBox(int box)
{
    return kOrders - 1 - (box - 1) % kOrders;
}

// The answer box of order k is box 12 - k.
constexpr int AnswerBox(int order)
{
    return BoxAt(Row::Answer, order);
}
constexpr bool IsAnswerBox(int box)
{
    return RowOfBox(box) == Row::Answer;
}

} // namespace velorim
