#!/bin/sh
# The Chord Shapes window in a real window under a virtual X server, with real clicks and keys:
# C major built, F8 opens the window, a click on the first box marks its places on the fretboard
# in the shape colour, End, Home and Right move the choice, a tuning chosen in the
# main window makes the window find its shapes again, Escape closes it and the fretboard's own
# marks are back; File > Exit ends the program with status 0. Every step waits for what the
# screen shows. Screenshots of the steps go to SHOTS-DIR.
# Usage: shapes_window.sh PROGRAM GEOMETRY-TOOL CHORD-COMMAND SHOTS-DIR
# (exit 77: skipped, tools missing)
set -u

program=${1:?usage: shapes_window.sh PROGRAM GEOMETRY-TOOL CHORD-COMMAND SHOTS-DIR}
geometry=${2:?}
chord=${3:?}
shots=${4:?}
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool xauth import convert compare; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "shapes_window: $tool is not installed (packages: xvfb xauth xdotool imagemagick)"
        [ "${CI:-}" = true ] && exit 1
        exit 77
    fi
done
if [ -z "${HARMOVEL_XVFB:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env HARMOVEL_XVFB=1 sh "$0" "$@"
fi
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$shots"
fail() {
    echo "shapes_window: $*"
    import -window root "$shots/failed.png" 2>/dev/null
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -f "$work/out.txt" ] && cat "$work/out.txt"
    exit 1
}
cd "$work" || exit 1
printf 'Harmovel:       GUITAR;00 72 4 801 3 6000 0;\r\n' >harmovel.txt
env -u QT_QPA_PLATFORM "$program" >"$work/out.txt" 2>&1 &
pid=$!
. "$here/window_steps.sh"

shown() { xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
hidden() { ! shown "$1"; }
window_of() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }

# The screen position of a form's client area: no window manager, so a window's geometry is the
# window itself, its menu bar above the client area.
origin() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    set -- $("$geometry" "$2")
    origin_left=$X
    origin_top=$((Y + HEIGHT - $2))
}

# The middle (or, with "corner", a point just inside its left edge) of a control on the screen.
at() {
    where=${5:-middle}
    origin "$1" "$2"
    set -- $("$geometry" "$2" "$3" ${4:-}) || fail "no control $3"
    if [ "$where" = corner ]; then
        at_x=$((origin_left + $1 + 3)) at_y=$((origin_top + $2 + $4 / 2))
    else
        at_x=$((origin_left + $1 + $3 / 2)) at_y=$((origin_top + $2 + $4 / 2))
    fi
}

click() {
    at "$@"
    xdotool mousemove "$at_x" "$at_y" click 1 || fail "xdotool could not click $3"
}

# Whether the corner of a main-window control shows the colour (#RRGGBB).
colour_is() {
    at "$main" harmovel "$1" "$2" corner
    import -window root "$work/screen.png" 2>/dev/null || return 1
    [ "$(convert "$work/screen.png" -format "%[hex:p{$at_x,$at_y}]" info: 2>/dev/null)" = "$3" ]
}
colour_is_not() { ! colour_is "$@"; }

wait_for "the main window" shown "keyboard and strings"
main=$(window_of "keyboard and strings")
dark=808080 shape=F09020

# Each step that may be taken again without harm is taken until its state shows: a window just
# mapped may miss the first click or key. Without a window manager nothing raises a window that
# is clicked: the test raises the one it clicks into.
# C major (Reset, C, "major"): its C on the A string, fret 3, marked dark.
c_major() {
    xdotool windowraise "$main"
    click "$main" harmovel key 25
    click "$main" harmovel key 0
    click "$main" harmovel Crd 0
    sleep 0.3
    colour_is Text1 22 "$dark"
}
wait_for "the marks of C major" c_major

open_shapes() {
    xdotool windowfocus --sync "$main" && xdotool key F8 && sleep 0.3 && shown "Chord Shapes"
}
wait_for "the Chord Shapes window" open_shapes
shapes=$(window_of "Chord Shapes")
import -window root "$shots/1-opened.png"

# A click on the first box, x 3 2 0 1 0: its places take the shape colour.
first_box() {
    xdotool windowraise "$shapes"
    click "$shapes" frmshapes lblbox 0 && sleep 0.3 && colour_is Text1 22 "$shape"
}
wait_for "the first box marked" first_box
colour_is Text1 0 "$shape" || fail "the open high E of the first box is not marked"
import -window root "$shots/2-clicked.png"

# End chooses the last box: pressed until it shows, as the window may take the keyboard a moment
# after it was given it. Its lowest sounding string's place takes the shape colour.
xdotool windowfocus --sync "$shapes" || fail "cannot focus the window"
set -- $("$chord" shapes C major | tail -n 1 | cut -f 1)
string=0
while [ "$1" = x ]; do
    shift
    string=$((string + 1))
done
last_cell=$((6 * $1 + 5 - string))
ended() { xdotool key End && sleep 0.2 && colour_is Text1 "$last_cell" "$shape"; }
wait_for "the last box marked" ended
# Home goes back to the first box; Right then chooses the second, x 3 2 0 1 3, which adds the G
# on the high E string and lets the open one go.
xdotool key Home
wait_for "the first box again" colour_is Text1 0 "$shape"
xdotool key Right
wait_for "the second box marked" colour_is Text1 18 "$shape"
wait_for "the open high E given back" colour_is Text1 0 "$dark"
import -window root "$shots/3-keys.png"

# The wheel turned over the boxes scrolls them: the first box shows another shape a notch down
# and the same one again a notch up.
box_picture() {
    picture=$1
    origin "$shapes" frmshapes
    set -- $("$geometry" frmshapes lblbox 0) || fail "no control lblbox 0"
    import -window root -crop "$3x$4+$((origin_left + $1))+$((origin_top + $2))" +repage "$work/$picture.png"
}
same_box() { compare -metric AE "$work/$1.png" "$work/$2.png" null: 2>/dev/null; }
box_picture before
at "$shapes" frmshapes lblbox 0
xdotool mousemove "$at_x" "$at_y"
scrolled() { xdotool click 5 && sleep 0.2 && box_picture down && ! same_box before down; }
wait_for "the boxes scrolled by the wheel" scrolled
import -window root "$shots/3-wheel.png"
back() { xdotool click 4 && sleep 0.2 && box_picture up && same_box before up; }
wait_for "the boxes scrolled back by the wheel" back

# Another tuning in the main window (Drop D, which clears the calculator): the window finds its
# shapes again and the choice goes; C major entered again has its shapes on the new tuning.
xdotool windowraise "$main"
click "$main" harmovel cbotuning
xdotool key Down Return
wait_for "the shapes found again" colour_is_not Text1 18 "$shape"
wait_for "the marks of C major on Drop D" c_major
import -window root "$shots/4-retuned.png"
wait_for "the first box of Drop D marked" first_box

# Escape closes the window; no place keeps the shape colour.
xdotool windowfocus --sync "$shapes" || fail "cannot focus the window"
xdotool key Escape
wait_for "the window closed" hidden "Chord Shapes"
import -window root "$work/screen.png"
[ "$(convert "$work/screen.png" -fill black +opaque "#$shape" -fill white -opaque "#$shape" \
      -format "%[fx:mean>0?1:0]" info:)" = 0 ] || fail "a place still shows the shape colour"
import -window root "$shots/5-closed.png"

# File > Exit: the program ends by itself with status 0 and no sanitizer report.
eval "$(xdotool getwindowgeometry --shell "$main")"
xdotool mousemove "$((X + 15))" "$((Y + 10))" click 1
wait_for "the File menu" sh -c "xdotool search --onlyvisible --class harmovel 2>/dev/null | wc -l | grep -qv '^1$'"
xdotool key Up Return
for _ in $(seq 1 100); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on File > Exit"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -q "Sanitizer" "$work/out.txt"; then fail "a sanitizer reported"; fi
echo "shapes_window: passed"
