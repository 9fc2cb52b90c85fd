// SPDX-License-Identifier: GPL-3.0-or-later

#include "WholeExercises.h"

#include <string>

namespace velorim::bench {

WholeExercises::WholeExercises()
    : random_([] { return std::uint64_t{20260101}; }), harness_(testing::FakeView::Reports::Never, random_)
{
    harness_.Start();
}

void WholeExercises::CompleteOne()
{
    for (int order = 0; order < kOrders; ++order)
        harness_.Type(order, std::to_string(harness_.RightDigitOf(order)));
    // The fake window logs every text it is given; a benchmark of millions of
    // exercises keeps only the last one's, so that memory stays flat.
    harness_.view.textCalls.clear();
}

} // namespace velorim::bench
