// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: a teacher's link's three values, the input split at its
// first two '&' (base, minuend, subtrahend), read by the drill. An exercise
// that a link sets must be one the drill can give, and start like one; a
// refused link must say why.

#include "DrillHarness.h"
#include "DrillInvariants.h"
#include "TeacherLink.h"

#include <array>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace velorim::fuzz {
namespace {

[[noreturn]] void Fail(const std::string &what)
{
    std::fprintf(stderr, "%s\n", what.c_str());
    std::abort();
}

std::array<std::string_view, 3> LinkValues(std::string_view input)
{
    std::array<std::string_view, 3> values;
    for (std::size_t i = 0; i < values.size() - 1; ++i) {
        const std::size_t end = std::min(input.find('&'), input.size());
        values[i] = input.substr(0, end);
        input.remove_prefix(std::min(end + 1, input.size()));
    }
    values.back() = input;
    return values;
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

    ClockSeededRandom random([] { return std::uint64_t{1}; });
    testing::DrillHarness drill(testing::FakeView::Reports::Immediately, random);
    drill.view.itemIndex = asked.base - kLowestBase;
    drill.outcomes.push_back(drill.events.Start(asked));
    if (drill.state.Minuend != asked.minuend || drill.state.Subtrahend != asked.subtrahend)
        Fail("the drill started another exercise than the link's");
    if (const auto broken = BrokenInvariant(drill, asked.base))
        Fail(*broken);
}

} // namespace
} // namespace velorim::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace velorim;
    const auto [base, minuend, subtrahend] = fuzz::LinkValues({reinterpret_cast<const char *>(data), size});
    const std::variant<AskedExercise, LinkRefusal> read = ReadTeacherLink(base, minuend, subtrahend);
    if (const auto *asked = std::get_if<AskedExercise>(&read))
        fuzz::RequireGivable(*asked);
    else if (std::get<LinkRefusal>(read).note.empty())
        fuzz::Fail("a refused link without a note");
    return 0;
}
