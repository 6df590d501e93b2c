#!/bin/sh
# One real window under a virtual X server: the program starts, shows its main window, a click on
# piano key C marks the key, a click on "Reset" clears it, and the program stays up throughout.
# Usage: smoke.sh PATH-TO-HARMOVEL
set -u

program=${1:?usage: smoke.sh PATH-TO-HARMOVEL}
caption='   kestrin     harmovel   3.0     keyboard and strings  chord calculator'

for tool in xvfb-run xdotool xauth import convert; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "smoke: $tool is not installed (packages: xvfb xauth xdotool imagemagick)"
        exit 77
    fi
done

# Re-run inside a fresh X server on a free display, with its own authority file.
if [ -z "${HARMOVEL_SMOKE_DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1280x1024x24" \
        env HARMOVEL_SMOKE_DISPLAY=1 sh "$0" "$@"
fi

fail() {
    echo "smoke: $*"
    [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null
    exit 1
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# A data file, so that no message about a missing one waits at start-up.
printf 'Harmovel:       GUITAR;00 72 4 801 3 6000 0;\r\n' >harmovel.txt

env -u QT_QPA_PLATFORM "$program" >"$work/out.txt" 2>&1 &
pid=$!

window=
for _ in $(seq 1 50); do
    window=$(xdotool search --name "keyboard and strings" 2>/dev/null | head -n 1)
    [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || fail "the program ended at start-up: $(cat "$work/out.txt")"
    sleep 0.2
done
[ -n "$window" ] || fail "no window named like the main window appeared"
sleep 0.5

# The window holds the menu bar above the 689 x 553 client area; there is no window manager, so
# the window's geometry is that of the window itself.
eval "$(xdotool getwindowgeometry --shell "$window")"
client_top=$((Y + HEIGHT - 553))
client_left=$X

# The colour of one pixel of the screen, as ImageMagick names it.
pixel() {
    import -window root "$work/screen.png" || fail "cannot capture the screen"
    convert "$work/screen.png" -format "%[pixel:p{$1,$2}]" info:
}

# Clicks at a point of the client area (no --sync: the pointer may already be there).
click() {
    xdotool mousemove "$((client_left + $1))" "$((client_top + $2))" click 1 ||
        fail "xdotool could not click"
    sleep 0.5
    kill -0 "$pid" 2>/dev/null || fail "the program ended after a click: $(cat "$work/out.txt")"
}

# Key C at design (1200, 0) 615 x 1695 twips: its lower left, clear of the black key.
key_x=$((client_left + 86))
key_y=$((client_top + 105))
before=$(pixel "$key_x" "$key_y")
click 86 105
marked=$(pixel "$key_x" "$key_y")
[ "$marked" != "$before" ] || fail "key C did not change colour on a click ($before)"

# "Reset" (key 25) at design (1920, 1800) 1995 x 495 twips: px (128, 120) 133 x 33.
click 194 136
reset=$(pixel "$key_x" "$key_y")
[ "$reset" = "$before" ] || fail "Reset did not restore key C ($reset, expected $before)"

name=$(xdotool getwindowname "$window")
[ "$name" = "$caption" ] || fail "the window shows \"$name\""

kill "$pid"
wait "$pid" 2>/dev/null
echo "smoke: passed (key C $before -> $marked -> $reset)"
exit 0
