// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: runs one sequence of events against two drills, one whose
// window reports programmatic text changes at once and one whose window never
// does, and stops at the first broken invariant or difference between them.

#include "DrillHarness.h"
#include "DrillInvariants.h"
#include "FuzzInput.h"

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

namespace velorim::fuzz {
namespace {

using testing::DrillHarness;
using testing::FakeView;

// Deterministic, yet every seeding differs, so base changes bring new exercises.
ClockSeededRandom::Clock TickingClock()
{
    return [tick = std::uint64_t{0}]() mutable { return ++tick; };
}

struct DrillInMode {
    explicit DrillInMode(FakeView::Reports reports) : reports(reports), random(TickingClock()), harness(reports, random)
    {}

    const char *Name() const
    {
        return reports == FakeView::Reports::Immediately ? "changes reported" : "changes not reported";
    }

    FakeView::Reports reports;
    ClockSeededRandom random;
    DrillHarness harness;
};

void Apply(DrillHarness &harness, const DrillEvent &event)
{
    // The invariants keep exactly one answer box enabled between events.
    const int active = harness.ActiveOrder();
    if (std::holds_alternative<RightDigit>(event))
        harness.Type(active, std::to_string(harness.RightDigitOf(active)));
    else if (const auto *answer = std::get_if<AnswerText>(&event))
        harness.Type(active, answer->text);
    else
        harness.SelectItem(std::get<BaseChange>(event).itemIndex);
}

[[noreturn]] void Fail(std::size_t eventCount, const char *mode, const std::string &what)
{
    std::fprintf(stderr, "after %zu events (%s): %s\n", eventCount, mode, what.c_str());
    std::abort();
}

// Both drills keep the invariants and show the same screen.
void RequireSound(const DrillInMode &reported, const DrillInMode &unreported, std::size_t eventCount,
                  std::int32_t differenceBase)
{
    for (const DrillInMode *drill : {&reported, &unreported}) {
        if (const auto broken = BrokenInvariant(drill->harness, differenceBase))
            Fail(eventCount, drill->Name(), *broken);
    }
    if (reported.harness.view.screen != unreported.harness.view.screen)
        Fail(eventCount, "both", "the two report modes show different screens");
    // A change handler run inside another tells nothing, so both modes tell the same.
    if (reported.harness.outcomes != unreported.harness.outcomes)
        Fail(eventCount, "both", "the two report modes tell different outcomes");
}

} // namespace
} // namespace velorim::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace velorim;
    using namespace velorim::fuzz;

    DrillInMode reported(FakeView::Reports::Immediately);
    DrillInMode unreported(FakeView::Reports::Never);
    reported.harness.Start();
    unreported.harness.Start();
    std::int32_t differenceBase = BaseOfItem(reported.harness.view.itemIndex);
    std::size_t eventCount = 0;
    RequireSound(reported, unreported, eventCount, differenceBase);

    DrillEventReader events(data, size);
    while (const std::optional<DrillEvent> event = events.Next()) {
        Apply(reported.harness, *event);
        Apply(unreported.harness, *event);
        if (PutsDecimalDigit(*event))
            differenceBase = BaseOfItem(reported.harness.view.itemIndex);
        RequireSound(reported, unreported, ++eventCount, differenceBase);
    }
    return 0;
}
