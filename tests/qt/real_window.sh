# Shared by the real-window tests, sourced with the program's path as $1: runs the test inside a
# fresh virtual X server, starts the program in an empty directory under the sanitizers' leak
# suppressions, and offers clicks, keys, pixels and the exit through the File menu. Nothing waits
# a fixed time: each step waits for the state it needs, within a deadline.
set -u

program=${1:?usage: TEST.sh PATH-TO-HARMOVEL}
here=$(cd "$(dirname "$0")" && pwd)

for tool in xvfb-run xdotool xauth import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$test_name: $tool is not installed (packages: xvfb xauth xdotool imagemagick)"
        exit 77
    fi
done

# Re-run inside a fresh X server on a free display, with its own authority file.
if [ -z "${HARMOVEL_XVFB:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" env HARMOVEL_XVFB=1 sh "$0" "$@"
fi

# Only a leak in the system's D-Bus library is forgiven; any other sanitizer report fails.
export LSAN_OPTIONS="suppressions=$here/lsan.supp:print_suppressions=0"

fail() {
    echo "$test_name: $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    [ -f "${work:-}/out.txt" ] && cat "$work/out.txt"
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# A data file, so that no message about a missing one waits at start-up.
printf 'Harmovel:       GUITAR;00 72 4 801 3 6000 0;\r\n' >harmovel.txt

env -u QT_QPA_PLATFORM "$program" >"$work/out.txt" 2>&1 &
pid=$!
. "$here/window_steps.sh"

# The id of the first window whose name contains the text, waiting up to forty seconds.
find_window() {
    found=
    for _ in $(seq 1 200); do
        found=$(xdotool search --name "$1" 2>/dev/null | head -n 1)
        [ -n "$found" ] && break
        alive "while waiting for a window named like \"$1\""
        sleep 0.2
    done
    echo "$found"
}

main_window=$(find_window "keyboard and strings")
[ -n "$main_window" ] || fail "no window named like the main window appeared"

# The window holds the menu bar above the 689 x 553 client area; there is no window manager, so
# the window's geometry is that of the window itself.
eval "$(xdotool getwindowgeometry --shell "$main_window")"
client_top=$((Y + HEIGHT - 553))
client_left=$X
menu_top=$Y

# The colour of one pixel of the screen, as ImageMagick names it.
pixel() {
    import -window root "$work/screen.png" || fail "cannot capture the screen"
    convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info:
}
pixel_is() {
    [ "$(pixel "$1" "$2")" = "$3" ]
}
pixel_is_not() {
    [ "$(pixel "$1" "$2")" != "$3" ]
}

# The screen's bare background, in its corner, until the main window is drawn over it.
bare=$(pixel 1279 1023)
wait_for "the main window to be drawn" pixel_is_not "$((client_left + 86))" "$((client_top + 105))" "$bare"

# Clicks at a point of the main window's client area (no --sync: the pointer may be there). The
# caller waits for what the click brings about.
click() {
    xdotool mousemove "$((client_left + $1))" "$((client_top + $2))" click 1 ||
        fail "xdotool could not click"
    alive "after a click"
}

# File > "Exit (Quit Program)", the last item of the first menu; the program must end by itself
# with status 0 and without a sanitizer report.
exit_program() {
    xdotool mousemove "$((client_left + 15))" "$((menu_top + 10))" click 1 || fail "no File menu"
    wait_for "the File menu to open" menu_open "$main_window"
    xdotool key Up Return || fail "xdotool could not choose Exit"
    for _ in $(seq 1 200); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.2
    done
    kill -0 "$pid" 2>/dev/null && fail "the program did not end on File > Exit"
    wait "$pid"
    status=$?
    pid=
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
    if grep -q "Sanitizer" "$work/out.txt"; then fail "a sanitizer reported"; fi
}
