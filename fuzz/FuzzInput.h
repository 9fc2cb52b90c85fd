// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>

namespace velorim::fuzz {

// The right digit of the active column, worked out from the operands.
struct RightDigit {};
// Any bytes put into the active answer box at once, as typing or pasting.
struct AnswerText {
    std::string text;
};
// The learner picks an item of the base selector, perhaps the selected one.
struct BaseChange {
    int itemIndex;
};

using DrillEvent = std::variant<RightDigit, AnswerText, BaseChange>;

// Reads fuzzer input as a sequence of events. Each event starts with one byte
// whose value modulo 3 chooses it (the letters make seed files readable):
//   0, e.g. 'r': RightDigit;
//   1, e.g. 'a': AnswerText; its length follows as an unsigned LEB128 number
//                (seven bits a byte, low bits first, a set high bit means
//                more), then its bytes; a text cut off by the end of the
//                input keeps the bytes that are there;
//   2, e.g. 'b': BaseChange; the next byte modulo 9 is the item.
// An event cut off before its first byte of data is dropped.
class DrillEventReader {
public:
    DrillEventReader(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::optional<DrillEvent> Next();

private:
    bool AtEnd() const { return position_ == size_; }
    std::uint8_t Take() { return data_[position_++]; }
    std::optional<std::size_t> TakeLength();

    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t position_ = 0;
};

// Whether the drill's digit filter lets the event's text through, so that it
// computes the columns again.
bool PutsDecimalDigit(const DrillEvent &event);

} // namespace velorim::fuzz
