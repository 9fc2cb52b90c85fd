// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseView.h"

#include <array>
#include <string>

namespace velorim::bench {

// A window that does nothing but keep the boxes' texts, so that the drill can
// read the answer boxes back. It raises no change handler of its own.
class NullView final : public ExerciseView {
public:
    void SetText(int box, std::string_view text) override { text_[box] = text; }
    std::string Text(int box) const override { return text_[box]; }
    void SetEnabled(int, bool) override {}
    void SetLine(int, std::string_view) override {}
    int ItemIndex() const override { return kStartUpItem; }

private:
    std::array<std::string, kLastBox + 1> text_;
};

} // namespace velorim::bench
