// SPDX-License-Identifier: GPL-3.0-or-later

// libFuzzer entry: a teacher's link's three values, the input split at its
// first two '&' (base, minuend, subtrahend), read by the drill. An exercise
// that a link sets must be one the drill can give, and start like one; a
// refused link must say why.

#include "AskedChecks.h"
#include "TeacherLink.h"

#include <array>
#include <string_view>

namespace velorim::fuzz {
namespace {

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

} // namespace
} // namespace velorim::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    using namespace velorim;
    const auto [base, minuend, subtrahend] = fuzz::LinkValues({reinterpret_cast<const char *>(data), size});
    const std::variant<AskedExercise, LinkRefusal> read = ReadTeacherLink(base, minuend, subtrahend);
    if (const auto *asked = std::get_if<AskedExercise>(&read)) {
        fuzz::RequireGivable(*asked);
        fuzz::RequireShownInTurn({*asked});
    } else if (std::get<LinkRefusal>(read).note.empty()) {
        fuzz::Fail("a refused link without a note");
    }
    return 0;
}
