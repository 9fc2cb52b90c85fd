// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "ExerciseState.h"
#include "Outcome.h"

#include <string>

namespace velorim {

// One column's borrow drawn as dots, in two rows of the same number of dots.
// Above: the top digit's dots and, when the column borrows, the base-many dots
// that one dot of the column on its left became here. Below, the same dots
// again: those lent to the column on the right, those taken away (the bottom
// digit) and those that remain, which are the right digit. A column that
// borrows is drawn with the column on its left beside it, showing the one dot
// that it lends: a dot there is worth base-many dots here.
struct ColumnPicture {
    int base = 0;
    int order = 0;
    int place = 0;       // what one dot of the column is worth, in base ten: base to the power order
    int lenderPlace = 0; // what one dot of the column on the left is worth, when the column borrows; else 0
    int top = 0;
    int fromLeft = 0;
    int lentRight = 0;
    int taken = 0;
    int left = 0;
    std::string words;        // the picture told in sentences, with its arithmetic in words
    std::string numbers;      // the two numbers read by place value, in base ten, one a line
    std::string heardNumbers; // the same lines as a screen reader says them, in words
};

// The picture of the column of `order` of the exercise, whether or not the
// drill has worked out its columns yet. Before a digit of the column is tried,
// its words invite the learner to count and do not name the right digit.
ColumnPicture DrawColumn(const ExerciseState &state, int order, bool tried = true);

// Whether the picture is shown, and of which column. A wrong digit shows the
// picture of its column; the learner's control shows or hides it at any time;
// it goes when its column is done or the exercise changes.
class ColumnPictureShown {
public:
    // Follows the outcome of an event on the answer box of `order`; a new
    // exercise starts at the units whatever the order.
    void Follow(Outcome::Kind kind, int order);
    // The learner's control.
    void Toggle() { shown_ = !shown_; }

    bool Shown() const { return shown_; }
    int Order() const { return order_; }
    // Whether a digit of the column shown was tried: its worked step is then on the panel.
    bool Tried() const { return tried_; }

private:
    bool shown_ = false;
    int order_ = 0;
    bool tried_ = false;
};

} // namespace velorim
