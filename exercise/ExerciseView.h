#pragma once

#include <string>
#include <string_view>

namespace velorim {

// The window as the exercise logic sees it. Boxes are numbered 1 to 12:
// 1-4 minuend and 5-8 subtrahend (thousands to units), 9-12 the answer boxes.
// Texts are UTF-8.
class ExerciseView {
public:
    virtual ~ExerciseView() = default;

    // Does nothing when the text is unchanged. Otherwise the box shows the new
    // text and, for an answer box, its change handler may run inside this call.
    virtual void SetText(int box, std::string_view text) = 0;
    // The whole current text of answer box 9 to 12.
    virtual std::string Text(int box) const = 0;
    virtual void SetEnabled(int box, bool enabled) = 0;
    // Replaces line `line` of the guidance panel in place.
    virtual void SetLine(int line, std::string_view text) = 0;
    // The selected item of the base selector, 0 to 8.
    virtual int ItemIndex() const = 0;
};

inline constexpr int kFirstAnswerBox = 9;
inline constexpr int kLastBox = 12;

// The answer box of order k is box 12 - k.
constexpr int AnswerBox(int order) { return kLastBox - order; }
constexpr int OrderOfAnswerBox(int box) { return kLastBox - box; }

constexpr int BaseOfItem(int itemIndex) { return itemIndex + 2; }

} // namespace velorim
