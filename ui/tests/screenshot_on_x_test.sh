#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Opens the program on a real X server of its own, takes a screenshot of the
# window and checks a few pixels that only the intended layout gives; then
# clicks the base selector with xdotool and checks which item shows selected. With a
# whole-number SCALE the program runs at that scale factor, and every place and
# size of the layout is expected that many times larger on the screen.
# PRINT_LAYOUT prints the layout's places (ui/tests/PrintLayout.cpp).
# Usage: screenshot_on_x_test.sh PROGRAM PRINT_LAYOUT SCREENSHOT_PNG [SCALE]
set -euo pipefail
program=$1
eval "$("$2")"
screenshot=$3
scale=${4:-1}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

source "$(dirname "$0")/../../testing/x_session.sh"
open_on_x "$program" "$scale"

eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" = "$((window_left * scale)),$((window_top * scale))" ] || fail "the window opened at $X,$Y"
[ "$WIDTH x $HEIGHT" = "$((client_width * scale)) x $((client_height * scale))" ] \
    || fail "the client area is $WIDTH x $HEIGHT"

# A rectangle of the layout, WIDTH HEIGHT LEFT TOP in layout pixels, as it
# lies on the screen.
area() {
    echo "$(($1 * scale))x$(($2 * scale))+$(($3 * scale))+$(($4 * scale))"
}

# The capture of the window that the checks below look at.
image=$screenshot
# Mean brightness of a rectangle of the window, 0 (black) to 255 (white).
brightness() {
    convert "$image" -crop "$1" +repage -colorspace Gray -format '%[fx:int(255*mean+0.5)]' info:
}
# Share of dark pixels in a rectangle, in percent.
dark_share() {
    convert "$image" -crop "$1" +repage -colorspace Gray -threshold 50% -negate \
        -format '%[fx:int(100*mean+0.5)]' info:
}

# The banner's lettering, in the window.
lettering_area=$(area "$lettering_width" "$lettering_height" \
    $((image1_left + lettering_left)) $((image1_top + lettering_top)))

# The banner's rows above its lettering.
banner_top_rows=$(area "$image1_width" "$lettering_top" "$image1_left" "$image1_top")

# The window paints shortly after it maps and is black until then, on a busy
# machine for a few tenths of a second: wait until the banner is on screen,
# its top rows white and its lettering dark.
for _ in $(seq 50); do
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$screenshot"
    [ "$(brightness "$banner_top_rows")" -eq 255 ] && [ "$(dark_share "$lettering_area")" -gt 0 ] && break
    sleep 0.2
done

# The lettering lies within its rows and columns of the banner; the rows
# above and below it are white.
lettering=$(dark_share "$lettering_area")
[ "$lettering" -ge 3 ] && [ "$lettering" -le 60 ] || fail "banner lettering covers $lettering% of its area"
[ "$(brightness "$banner_top_rows")" -eq 255 ] || fail "the banner's top rows are not white"
below_lettering=$((lettering_top + lettering_height))
[ "$(brightness "$(area "$image1_width" $((image1_height - below_lettering)) "$image1_left" \
    $((image1_top + below_lettering)))")" -eq 255 ] || fail "the banner's bottom rows are not white"
# Drawn without smoothing, the lettering has no grey edge at any scale.
colours=$(convert "$screenshot" -crop "$(area "$image1_width" "$image1_height" "$image1_left" "$image1_top")" \
    +repage -format '%k' info:)
[ "$colours" -eq 2 ] || fail "the banner shows $colours colours instead of black and white"

# The empty units answer box is white inside; the gap to the tens box and the
# space under the answer row are not.
[ "$(brightness "$(area $((units_answer_width - 10)) $((units_answer_height - 12)) \
    $((units_answer_left + 5)) $((units_answer_top + 6)))")" -eq 255 ] \
    || fail "no empty white units box at $units_answer_left,$units_answer_top"
[ "$(brightness "$(area 3 20 $((units_answer_left - 5)) $((units_answer_top + 4)))")" -lt 250 ] \
    || fail "no gap between the tens and units answer boxes"
[ "$(brightness "$(area "$units_answer_width" 8 "$units_answer_left" \
    $((units_answer_top + units_answer_height + 4)))")" -lt 250 ] || fail "the units answer box reaches below its row"
# Each answer box's frame starts at its column's left and at the row's top,
# with the window's face just outside it.
top=$units_answer_top
for ((order = 0; order < orders; order++)); do
    left=$((units_answer_left - order * column_pitch))
    [ "$(brightness "$(area 1 20 "$left" $((top + 4)))")" -lt 200 ] || fail "no answer box frame at x $left"
    [ "$(brightness "$(area 1 20 $((left - 1)) $((top + 4)))")" -ge 230 ] \
        || fail "the answer box at $left starts too far left"
    [ "$(brightness "$(area 20 1 $((left + 6)) "$top")")" -lt 200 ] || fail "no answer box frame at $left,$top"
    [ "$(brightness "$(area 20 1 $((left + 6)) $((top - 1)))")" -ge 230 ] || fail "the answer box at $left starts too high"
done
# The rule under the subtrahend runs to its right end.
rule_end=$((label2_left + label2_width))
[ "$(dark_share "$(area 6 "$label2_height" $((rule_end - 7)) "$label2_top")")" -gt 0 ] \
    || fail "the rule does not reach x $rule_end"
# The minuend's units box holds a dark digit.
[ "$(dark_share "$(area $((minuend_units_width - 8)) $((minuend_units_height - 8)) \
    $((minuend_units_left + 4)) $((minuend_units_top + 4)))")" -gt 0 ] || fail "no digit in the minuend's units box"

# The base items take clicks over their whole area: clicks far right of an
# item's text and on its top and bottom rows select it, a right click selects
# nothing. The round mark lies about 6 pixels right of an item's left edge and
# half its height down.
items_left=$((selector_left + first_item_left))
items_top=$((selector_top + first_item_top))
image=$work/clicked.png
capture() {
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$image"
}
mark_is_filled() {
    [ "$(brightness "$(area 3 3 $((items_left + 6)) $((items_top + 15 + first_item_height * $1)))")" -lt 160 ]
}
# BUTTON ITEM X Y: a click at X,Y of base item ITEM, in layout pixels from its top-left corner.
click_item() {
    xdotool mousemove --window "$window" $(((items_left + $3) * scale)) \
        $(((items_top + first_item_height * $2 + $4) * scale)) click "$1"
}
selected_items() {
    capture
    local selected=
    for ((item = 0; item < base_items; item++)); do
        mark_is_filled "$item" && selected="$selected$item"
    done
    echo "$selected"
}
expect_selected() {
    local now= deadline=$((SECONDS + 5))
    while [ "$SECONDS" -le "$deadline" ]; do
        now=$(selected_items)
        [ "$now" = "$1" ] && return 0
        sleep 0.1
    done
    fail "$2: the selector shows item(s) '$now' selected instead of $1"
}
expect_selected 3 "at start"
click_item 1 0 $((first_item_width - 3)) $((first_item_height / 2))
expect_selected 0 "a click at the right end of item 0"
click_item 1 8 60 0
expect_selected 8 "a click on the top row of item 8"
click_item 1 6 $((first_item_width - 11)) $((first_item_height - 1))
expect_selected 6 "a click on the bottom row of item 6, right of its text"
click_item 3 2 60 $((first_item_height / 2))
sleep 0.5
expect_selected 6 "a right click on item 2"

echo "The window shows the layout and its base items take whole-item clicks; screenshot: $screenshot"
