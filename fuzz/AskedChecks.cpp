// SPDX-License-Identifier: GPL-3.0-or-later

#include "AskedChecks.h"

#include "DrillHarness.h"
#include "DrillInvariants.h"

#include <cstdio>
#include <cstdlib>

namespace velorim::fuzz {

void Fail(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

void RequireGivable(const AskedExercise &asked)
{
    if (asked.base < kLowestBase || asked.base > BaseOfItem(kBaseItems - 1))
        Fail("a base that the selector has not: " + std::to_string(asked.base));
    for (const ThousandsFirst *number : {&asked.minuend, &asked.subtrahend}) {
        for (std::int32_t digit : number->elements) {
            if (digit < 0 || digit >= asked.base)
                Fail("a digit outside the base: " + std::to_string(digit));
        }
    }
    if (ValueInBase(asked.minuend, asked.base) < ValueInBase(asked.subtrahend, asked.base))
        Fail("a minuend smaller than the subtrahend");
}

void RequireShownInTurn(const std::vector<AskedExercise> &asked)
{
    if (asked.empty())
        return;
    const std::int32_t base = asked.front().base;
    ClockSeededRandom random([] { return std::uint64_t{1}; });
    testing::DrillHarness drill(testing::FakeView::Reports::Immediately, random);
    drill.view.itemIndex = base - kLowestBase;
    drill.outcomes.push_back(drill.events.Start(asked));
    for (std::size_t next = 0; next < asked.size(); ++next) {
        if (drill.state.Minuend != asked[next].minuend || drill.state.Subtrahend != asked[next].subtrahend)
            Fail("exercise " + std::to_string(next + 1) + " of the link is not the one the drill shows");
        if (const auto broken = BrokenInvariant(drill, base))
            Fail(*broken);
        for (int order = 0; order < kOrders; ++order)
            drill.Type(order, std::to_string(drill.RightDigitOf(order)));
    }
    if (const auto broken = BrokenInvariant(drill, base))
        Fail("after the link's exercises: " + *broken);
}

} // namespace velorim::fuzz
