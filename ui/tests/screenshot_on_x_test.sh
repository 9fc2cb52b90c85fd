#!/usr/bin/env bash
# Opens the program on a real X server of its own, takes a screenshot of the
# window and checks a few pixels that only the intended layout gives; then
# clicks the base selector with xdotool and checks which item shows selected. With a
# whole-number SCALE the program runs at that scale factor, and every place and
# size of the layout is expected that many times larger on the screen.
# Usage: screenshot_on_x_test.sh PROGRAM SCREENSHOT_PNG [SCALE]
set -euo pipefail
program=$1
screenshot=$2
scale=${3:-1}
work=$(mktemp -d)
xvfb_pid=
program_pid=

cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Xvfb picks a free display number itself and writes it to descriptor 3.
Xvfb -displayfd 3 -screen 0 "$((1024 * scale))x$((768 * scale))x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.1
done
[ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"

QT_SCALE_FACTOR=$scale QT_QPA_PLATFORM=xcb "$program" -platform xcb 2>"$work/program.log" &
program_pid=$!
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^Velorim$' | head -n1) \
    || fail "no window titled Velorim appeared: $(cat "$work/program.log")"
eval "$(xdotool getwindowgeometry --shell "$window")"
[ "$X,$Y" = "$((192 * scale)),$((114 * scale))" ] || fail "the window opened at $X,$Y"
[ "$WIDTH x $HEIGHT" = "$((601 * scale)) x $((445 * scale))" ] || fail "the client area is $WIDTH x $HEIGHT"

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

# The window paints shortly after it maps; wait until the banner is on screen.
for _ in $(seq 50); do
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$screenshot"
    [ "$(dark_share "$(area 497 17 60 25)")" -gt 0 ] && break
    sleep 0.2
done

# The banner's lettering lies in its rows 17 to 33 and columns 20 to 516; the
# rows above it are white. The banner starts at 40,8 in the window.
lettering=$(dark_share "$(area 497 17 60 25)")
[ "$lettering" -ge 3 ] && [ "$lettering" -le 60 ] || fail "banner lettering covers $lettering% of its area"
[ "$(brightness "$(area 529 17 40 8)")" -eq 255 ] || fail "the banner's top rows are not white"
[ "$(brightness "$(area 529 15 40 42)")" -eq 255 ] || fail "the banner's bottom rows are not white"
# Drawn without smoothing, the lettering has no grey edge at any scale.
colours=$(convert "$screenshot" -crop "$(area 529 49 40 8)" +repage -format '%k' info:)
[ "$colours" -eq 2 ] || fail "the banner shows $colours colours instead of black and white"

# The empty units answer box is white inside, at 416,176 (33 x 28); the gap
# of 7 pixels to the tens box and the space under the answer row are not.
[ "$(brightness "$(area 23 16 421 182)")" -eq 255 ] || fail "no empty white units box at 416,176"
[ "$(brightness "$(area 3 20 411 180)")" -lt 250 ] || fail "no gap between the tens and units answer boxes"
[ "$(brightness "$(area 33 8 416 208)")" -lt 250 ] || fail "the units answer box reaches below its row"
# Each answer box's frame starts at its column's left and at the row's top,
# with the window's face just outside it.
for left in 296 336 376 416; do
    [ "$(brightness "$(area 1 20 "$left" 180)")" -lt 200 ] || fail "no answer box frame at x $left"
    [ "$(brightness "$(area 1 20 $((left - 1)) 180)")" -ge 230 ] || fail "the answer box at $left starts too far left"
    [ "$(brightness "$(area 20 1 $((left + 6)) 176)")" -lt 200 ] || fail "no answer box frame at $left,176"
    [ "$(brightness "$(area 20 1 $((left + 6)) 175)")" -ge 230 ] || fail "the answer box at $left starts too high"
done
# The rule under the subtrahend runs to x 464.
[ "$(dark_share "$(area 6 13 457 152)")" -gt 0 ] || fail "the rule does not reach x 464"
# The minuend's units box holds a dark digit at 416,80.
[ "$(dark_share "$(area 25 20 420 84)")" -gt 0 ] || fail "no digit in the minuend's units box"

# The base items take clicks over their whole 111 x 33 area: clicks far
# right of an item's text and on its top and bottom rows select it, a right
# click selects nothing. The round mark of item i is centred near 31,(105 + 33 i).
image=$work/clicked.png
capture() {
    import -window root -crop "${WIDTH}x$HEIGHT+$X+$Y" +repage "$image"
}
mark_is_filled() {
    [ "$(brightness "$(area 3 3 30 $((104 + 33 * $1)))")" -lt 160 ]
}
# BUTTON ITEM X Y: a click at X,Y of base item ITEM, in layout pixels from its top-left corner.
click_item() {
    xdotool mousemove --window "$window" $(((24 + $3) * scale)) $(((89 + 33 * $2 + $4) * scale)) click "$1"
}
selected_items() {
    capture
    local selected=
    for item in 0 1 2 3 4 5 6 7 8; do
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
click_item 1 0 108 16
expect_selected 0 "a click at the right end of item 0"
click_item 1 8 60 0
expect_selected 8 "a click on the top row of item 8"
click_item 1 6 100 32
expect_selected 6 "a click on the bottom row of item 6, right of its text"
click_item 3 2 60 16
sleep 0.5
expect_selected 6 "a right click on item 2"

echo "The window shows the layout and its base items take whole-item clicks; screenshot: $screenshot"
