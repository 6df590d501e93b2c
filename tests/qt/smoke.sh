#!/bin/sh
# One real window under a virtual X server: the program starts, shows its main window, a click on
# piano key C marks the key, a click on "Reset" clears it, and File > Exit ends it cleanly.
# Usage: smoke.sh PATH-TO-HARMOVEL
test_name=smoke
. "$(dirname "$0")/real_window.sh"

caption='   kestrin     harmovel   3.0     keyboard and strings  chord calculator'

# Key C at design (1200, 0) 615 x 1695 twips: its lower left, clear of the black key.
key_x=$((client_left + 86))
key_y=$((client_top + 105))
before=$(pixel "$key_x" "$key_y")
click 86 105
wait_for "key C to change colour on a click ($before)" pixel_is_not "$key_x" "$key_y" "$before"
marked=$(pixel "$key_x" "$key_y")

# "Reset" (key 25) at design (1920, 1800) 1995 x 495 twips: px (128, 120) 133 x 33.
click 194 136
wait_for "Reset to restore key C ($before)" pixel_is "$key_x" "$key_y" "$before"
reset=$(pixel "$key_x" "$key_y")

name=$(xdotool getwindowname "$main_window")
[ "$name" = "$caption" ] || fail "the window shows \"$name\""

exit_program
echo "smoke: passed (key C $before -> $marked -> $reset)"
exit 0
