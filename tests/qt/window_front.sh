#!/bin/sh
# A window shown again comes to the front: the print dialog, opened and closed once from the main
# window, then opened from the composer that was made after it, must lie above the composer, so
# that a click on its Cancel button reaches it and not the page behind.
# Usage: window_front.sh PATH-TO-HARMOVEL
test_name=window_front
. "$(dirname "$0")/real_window.sh"

window() {
    xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1
}
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }

# Without a window manager the test gives a window the keyboard.
keys_to() {
    wait_for "a window named like \"$1\" to show" shown "$1"
    target=$(window "$1")
    shift
    xdotool windowfocus --sync "$target" key "$@" || fail "xdotool could not press $*"
}

dialog="print dialog box"
composer="Printing Composer"

# Ctrl+P in the main window opens the print dialog; Escape leaves it.
keys_to "keyboard and strings" ctrl+p
keys_to "$dialog" Escape
wait_for "the print dialog to close" gone "$dialog"

# F3 shows the composer, made now, above the dialog's hidden window; a click on its "Print Data"
# button, 760 x 418 pixels from the window's corner, opens the dialog again.
keys_to "keyboard and strings" F3
wait_for "the composer to show" shown "$composer"
eval "$(xdotool getwindowgeometry --shell "$(window "$composer")")"
xdotool mousemove "$((X + 760))" "$((Y + 418))" click 1 || fail "no click on Print Data"
wait_for "the print dialog to show again" shown "$dialog"

# Its CANCEL button lies 272 x 204 pixels from the dialog's corner.
eval "$(xdotool getwindowgeometry --shell "$(window "$dialog")")"
xdotool mousemove "$((X + 272))" "$((Y + 204))" click 1 || fail "no click on Cancel"
wait_for "a click on Cancel to close the print dialog, which lay behind the composer" gone "$dialog"

keys_to "$composer" Escape
wait_for "the composer to close" gone "$composer"
exit_program
echo "window_front: passed"
exit 0
