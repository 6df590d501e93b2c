#!/bin/sh
# The road of one typical use, in a real window under a virtual X server, on the installed
# program, with real mouse clicks and keys: Reset, Auto, C, E and G; F5 to hear them; "chord cam"
# and its question; "Done!  Lets View"; "Save Chord Text File" through the save dialog; File >
# Exit. A second start reads the data file back and leaves it as it is. The saved page and the
# data file are compared byte for byte with the golden files; a screenshot is saved at every step.
# Nothing waits a fixed time: each step waits, within a deadline, for the window, menu, file or
# screen it needs.
# Usage: typical_use.sh BUILD-DIR GEOMETRY-TOOL SHOTS-DIR   (exit 77: skipped, tools missing)
set -u

build=${1:?usage: typical_use.sh BUILD-DIR GEOMETRY-TOOL SHOTS-DIR}
geometry=${2:?}
shots=${3:?}
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool xauth import; do
    command -v "$tool" >/dev/null 2>&1 || { echo "typical_use: $tool is missing"; exit 77; }
done
if [ -z "${HARMOVEL_E2E_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env HARMOVEL_E2E_DISPLAY=1 sh "$0" "$@"
fi

# Only a leak in the system's D-Bus library is forgiven; any other sanitizer report fails.
export LSAN_OPTIONS="suppressions=$here/../qt/lsan.supp:print_suppressions=0"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "typical_use: $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -f "$work/out.txt" ] && cat "$work/out.txt"
    exit 1
}

# The installed program, as a user has it.
DESTDIR="$work/stage" cmake --install "$build" --prefix /usr >/dev/null || fail "install failed"
program="$work/stage/usr/bin/harmovel"
mkdir -p "$work/home" "$shots"
cd "$work/home" || exit 1
printf 'Harmovel:       GUITAR;00 72 4 801 3 6000 0;\r\n' >harmovel.txt
. "$here/../qt/window_steps.sh"

# The program's message box, titled with its name as a tooltip is, but taller: its id.
message_box() {
    for w in $(xdotool search --onlyvisible --name '^harmovel$' 2>/dev/null); do
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$HEIGHT" -gt 50 ] && { echo "$w"; return 0; }
    done
    return 1
}
no_message_box() {
    ! message_box >/dev/null
}

# The screen once two captures in a row agree: the program has drawn what it was asked to.
capture() {
    import -window root "$1" || fail "no screenshot"
}
screen_settled() {
    capture "$work/next.png"
    cmp -s "$work/next.png" "$work/last.png" && return 0
    mv "$work/next.png" "$work/last.png"
    return 1
}

step=0
shot() {
    step=$((step + 1))
    capture "$work/last.png"
    wait_for "the screen to settle before the screenshot $1" screen_settled
    cp "$work/last.png" "$shots/$(printf '%02d' "$step")-$1.png"
}

# The window whose name contains $1, once it is shown.
find_window() {
    for _ in $(seq 1 200); do
        w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        [ -n "$w" ] && { echo "$w"; return 0; }
        kill -0 "$pid" 2>/dev/null || return 1
        sleep 0.2
    done
    return 1
}

# The left and top of a form's client area on the screen: there is no window manager, so the
# window's geometry is the window itself, its menu bar above the client area.
client_origin() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    set -- $("$geometry" "$2")
    echo "$X $((Y + HEIGHT - $2))"
}

# A click in the middle of a control of a form, as its design places it.
click() {
    form=$1 window=$2 control=$3 index=${4:-}
    set -- $(client_origin "$window" "$form")
    left=$1 top=$2
    set -- $("$geometry" "$form" "$control" $index) || fail "no control $control"
    xdotool mousemove "$((left + $1 + $3 / 2))" "$((top + $2 + $4 / 2))" click 1 ||
        fail "xdotool could not click"
    kill -0 "$pid" 2>/dev/null || fail "the program ended after a click on $control"
}

# Opens the first menu of a window's menu bar, once it is shown.
open_menu() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove "$((X + 18))" "$((Y + 10))" click 1
    wait_for "the menu to open" menu_open "$1"
}

# Opens the first menu of a window's menu bar and chooses its item number $2 (from 1) by keys.
menu_item() {
    open_menu "$1"
    i=0
    while [ "$i" -lt "$2" ]; do xdotool key Down; i=$((i + 1)); done
    xdotool key Return
}

start_program() {
    "$program" >"$work/out.txt" 2>&1 &
    pid=$!
    main=$(find_window "keyboard and strings") || fail "the main window did not appear"
}

# File > "Exit (Quit Program)", the last item: Up from the top wraps to it. The program must end
# by itself within the deadline.
exit_program() {
    xdotool windowfocus "$main" 2>/dev/null
    open_menu "$main"
    [ -n "${1:-}" ] && shot "$1"
    xdotool key Up Return
    for _ in $(seq 1 300); do kill -0 "$pid" 2>/dev/null || break; sleep 0.2; done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end at File > Exit"
    wait "$pid"
    status=$?
    pid=
    [ "$status" = 0 ] || fail "the program ended with status $status"
}

start_program
shot started
click harmovel "$main" key 25
click harmovel "$main" cmdauto
for key in 0 4 7; do click harmovel "$main" key "$key"; done
shot c-major

# F5 plays the chord: the devices module opens now. Without audio output or a SoundFont the
# program says so in a box of its own, closed with Return. Nothing shows that a chord sounds, so
# "chord cam" is clicked behind the key: either its question comes (the key was handled), or
# the box came first and took the click, and "chord cam" is clicked again once it is closed.
xdotool key F5
click harmovel "$main" cordcam
question_or_box() {
    [ -n "$(xdotool search --onlyvisible --name "Keyboard or Stringed Instrument" 2>/dev/null)" ] ||
        message_box >/dev/null
}
wait_for "the chord played" question_or_box
shot played
if box=$(message_box); then
    xdotool windowfocus "$box" key Return
    wait_for "the sound box to close" no_message_box
    click harmovel "$main" cordcam
fi
grep -q 'no sound and no MIDI input' "$work/out.txt" && fail "the devices module did not open"

question=$(find_window "Keyboard or Stringed Instrument") || fail "no question window"
shot question
click camquestion "$question" cmdguitar
camera=$(find_window "Chord Camera") || fail "no camera window"
shot camera
click ccamera "$camera" cmdview
composer=$(find_window "Chord Printing Composer") || fail "no composer"
shot composer

# File > "Save Chord Text File", the second item; the name typed into the save dialog.
menu_item "$composer" 2
dialog=$(find_window "Save") || fail "no save dialog"
shot save-dialog
xdotool type --delay 20 "$work/home/page.txt"
xdotool key Return
dialog_closed() { [ -z "$(xdotool search --onlyvisible --name "Save" 2>/dev/null)" ]; }
wait_for "the save dialog to close" dialog_closed
# The page is written through a temporary file and a rename: once it is there, it is whole.
saved() { [ -f page.txt ]; }
wait_for "the page to be saved" saved
shot saved

exit_program file-menu

cmp page.txt "$here/golden/page.txt" || fail "the saved page differs from the golden one"
cmp harmovel.txt "$here/golden/harmovel.txt" || fail "the data file differs from the golden one"

# A second start reads the data file back: nothing changed, so the exit leaves it untouched.
touch -d '2000-01-01' harmovel.txt
start_program
shot second-start
exit_program
[ "$(stat -c %Y harmovel.txt)" = "$(date -d '2000-01-01' +%s)" ] ||
    fail "the second run rewrote a data file it should have read back unchanged"
cmp harmovel.txt "$here/golden/harmovel.txt" || fail "the data file changed on the second run"
echo "typical_use: passed ($step screenshots in $shots)"
