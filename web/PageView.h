// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseView.h"

namespace velorim {

// The window as the web page shows it: each view operation is carried out by
// the page's script on the elements of the same names. The page does not
// report its own changes of an answer box back to the drill.
class PageView final : public ExerciseView {
public:
    void SetText(int box, std::string_view text) override;
    std::string Text(int box) const override;
    void SetEnabled(int box, bool enabled) override;
    void SetLine(int line, std::string_view text) override;
    int ItemIndex() const override;
};

// Nanoseconds since the epoch by the page's clock.
std::uint64_t PageClockReading();

} // namespace velorim
