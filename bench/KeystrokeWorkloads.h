// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// One handled digit at a time: typed with QTest into the focused box of a
// shown, active window on the offscreen platform, with the events it posts
// processed, the repaint included. Each workload opens its window when made;
// Prepare() does what the learner does between two digits and is no part of
// the measured keystroke.

#include "FormHarness.h"

#include <QLineEdit>

namespace velorim::bench {

// The baseline: a bare line edit whose change handler empties it.
class DigitInClearingLineEdit {
public:
    DigitInClearingLineEdit();
    bool Opened() const { return opened_; }
    void Prepare() {}
    void TypeDigit();

private:
    QLineEdit edit_;
    bool opened_ = false;
};

// A wrong digit into Velorim's units box: the box is emptied and keeps the
// focus, so every digit does the same work.
class WrongDigitInVelorim {
public:
    WrongDigitInVelorim();
    bool Opened() const { return harness_.Opened(); }
    void Prepare() {}
    void TypeDigit();

private:
    FormHarness harness_;
    char wrong_ = '0';
};

// Right digits into Velorim's window, column after column; every fourth one
// brings the next exercise. Prepare() focuses the enabled box, as the
// learner's click does.
class RightDigitInVelorim {
public:
    bool Opened() const { return harness_.Opened(); }
    void Prepare();
    void TypeDigit();

private:
    FormHarness harness_;
    char right_ = '0';
};

// Caret blinking would add timer work between keys, more of it the slower
// the run; both windows go without it.
void StopCaretBlinking();

} // namespace velorim::bench
