#!/bin/sh
# The retune window closed by a click with a key press right behind it, ten times over, in a real
# window under the sanitizers: the key must reach no window whose model is gone. The program
# stays up throughout and ends cleanly.
# Usage: retune_close.sh PATH-TO-HARMOVEL
test_name=retune_close
. "$(dirname "$0")/real_window.sh"

retune_closed() {
    [ -z "$(xdotool search --name "Custom String Retune" 2>/dev/null)" ]
}

# The next round's click, and at the end the exit, come after the key in the program's queue: a
# key that reached a window whose model is gone shows there as a sanitizer report or a crash.
for round in 1 2 3 4 5 6 7 8 9 10; do
    # The nut cell of the bottom string, Text1(5), at design (1190, 6840) 325 x 285 twips.
    click 90 465
    retune=$(find_window "Custom String Retune")
    [ -n "$retune" ] || fail "round $round: the retune window did not open"
    eval "$(xdotool getwindowgeometry --shell "$retune")"
    # There is no window manager to give the new window the keyboard: the test does. Then Tab
    # moves the focus onto one of its buttons, and a click on "no retune", at design
    # (1680, 2880) 2655 x 495, has a key press right behind it.
    xdotool windowfocus --sync "$retune" key Tab Tab || fail "xdotool could not press Tab"
    xdotool mousemove "$((X + 200))" "$((Y + HEIGHT - 301 + 208))" mousedown 1 ||
        fail "xdotool could not press the mouse button"
    # Held while the button is released and the key pressed, the program finds them waiting
    # (with the press, when it had not yet taken that), as when a user is quicker than it: the
    # key was sent to the window the click then closes. X hands the events over in order.
    kill -STOP "$pid"
    xdotool mouseup 1 key a
    kill -CONT "$pid"
    wait_for "the retune window to close in round $round" retune_closed
    alive "in round $round"
done

exit_program
echo "retune_close: passed (10 rounds)"
exit 0
