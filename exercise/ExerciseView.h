// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "BaseSelection.h"
#include "BoxGrid.h"

#include <string>
#include <string_view>

namespace velorim {

// The window as the exercise logic sees it; boxes are numbered as BoxGrid.h
// lays them out. Texts are UTF-8.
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

} // namespace velorim
