// SPDX-License-Identifier: GPL-3.0-or-later

#include "FuzzInput.h"

#include "AnswerEntry.h"
#include "BaseSelection.h"

#include <algorithm>

namespace velorim::fuzz {
namespace {

constexpr int kEventKinds = 3;
// Four LEB128 bytes already exceed any input libFuzzer hands over.
constexpr int kLengthBytes = 4;

} // namespace

std::optional<std::size_t> DrillEventReader::TakeLength()
{
    std::size_t length = 0;
    for (int shift = 0; shift < 7 * kLengthBytes && !AtEnd(); shift += 7) {
        const std::uint8_t byte = Take();
        length |= static_cast<std::size_t>(byte & 0x7f) << shift;
        if ((byte & 0x80) == 0)
            return length;
    }
    return AtEnd() ? std::nullopt : std::optional(length);
}

std::optional<DrillEvent> DrillEventReader::Next()
{
    if (AtEnd())
        return std::nullopt;
    switch (Take() % kEventKinds) {
    case 0:
        return RightDigit{};
    case 1: {
        const std::optional<std::size_t> length = TakeLength();
        if (!length)
            return std::nullopt;
        const std::size_t available = std::min(*length, size_ - position_);
        std::string text(reinterpret_cast<const char *>(data_ + position_), available);
        position_ += available;
        return AnswerText{std::move(text)};
    }
    default:
        if (AtEnd())
            return std::nullopt;
        return BaseChange{Take() % kBaseItems};
    }
}

bool PutsDecimalDigit(const DrillEvent &event)
{
    if (std::holds_alternative<RightDigit>(event))
        return true;
    const auto *answer = std::get_if<AnswerText>(&event);
    return answer && IsDigitText(answer->text);
}

} // namespace velorim::fuzz
