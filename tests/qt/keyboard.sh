#!/bin/sh
# The keyboard in real windows: F10 and the menus' letters open the menus and their items, Escape
# leaves the custom editor and the composer, Tab in the composer's page moves on while Ctrl+Tab
# types a tab, a page saved from the keyboard goes under a name with accents in a folder with
# one, Enter in the print dialog prints, and File > Exit through its letters ends the program.
# Every step waits for the state it needs, up to a minute. HARMOVEL_SHOTS=DIR keeps screens.
# Usage: keyboard.sh PATH-TO-HARMOVEL
test_name=keyboard
# No printer: Enter on Print brings the program's own notice, whatever printers the machine has.
export CUPS_SERVER=/nonexistent/cups.sock
. "$(dirname "$0")/real_window.sh"

# The first visible window of the program whose name matches the pattern.
window() {
    xdotool search --all --onlyvisible --pid "$pid" --name "$1" 2>/dev/null | head -n 1
}
shown() { [ -n "$(window "$1")" ]; }
gone() { [ -z "$(window "$1")" ]; }
ids() { xdotool search --onlyvisible --pid "$pid" 2>/dev/null | sort; }
new_window() { ids | comm -13 "$work/before.txt" - | head -n 1; }
opened() { [ -n "$(new_window)" ]; }
closed() { ! ids | grep -qx "$1"; }
white_at() { case "$(pixel "$1" "$2")" in *255,255,255* | "gray(255)" | white) ;; *) false ;; esac; }
has_keyboard() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }
saved() { [ -f "$1" ] && [ "$(od -An -c "$1" | tr -s ' ')" = "$(printf "$2" | od -An -c | tr -s ' ')" ]; }

# Without a window manager the test gives a window the keyboard.
focus() {
    wait_for "a window named like \"$1\" is shown" shown "$1"
    target=$(window "$1")
    xdotool windowfocus --sync "$target" || fail "cannot give \"$1\" the keyboard"
    wait_for "\"$1\" has the keyboard" has_keyboard "$target"
}

keys() {
    xdotool key "$@" || fail "xdotool could not press $*"
}

shot() {
    [ -n "${HARMOVEL_SHOTS:-}" ] && import -window root "$HARMOVEL_SHOTS/$1.png"
    return 0
}

# A menu opened from the keyboard: its popup is a window more. Closed, by the item chosen or by
# Escape, it is gone before the next key, which would otherwise race its return of the keyboard.
open_menu() {
    ids >"$work/before.txt"
    keys "$@"
    wait_for "the menu opens after $*" opened
    menu=$(new_window)
}
close_menu() {
    keys "$@"
    wait_for "the menu is closed after $*" closed "$menu"
}

main="keyboard and strings"
composer="Printing Composer"
editor="Custom Instrument and Tuning Settings"
mkdir "$work/Música"

# F10 opens the first menu; Escape closes it again.
focus "$main"
open_menu F10
shot f10-file-menu
close_menu Escape

# Edit and Custom > Edit Custom Settings through their letters; Escape leaves the editor.
open_menu alt+e
close_menu e
focus "$editor"
shot custom-editor
keys Escape
wait_for "Escape closed the custom editor" gone "$editor"

# Print Chords > View Print Text, then a page typed with a Tab that moves on and a Ctrl+Tab that
# types a tab, a click putting the caret back at the end of the page.
focus "$main"
open_menu alt+p
shot print-chords-menu
close_menu v
focus "$composer"
eval "$(xdotool getwindowgeometry --shell "$(window "$composer")")"
# The page is drawn, white, before the test clicks into it.
wait_for "the composer's page is drawn" white_at "$((X + 300))" "$((Y + 200))"
xdotool mousemove "$((X + 300))" "$((Y + 200))" click 1 type C || fail "cannot type into the page"
keys Tab
# Elsewhere in the page, or the two clicks would make a double click that selects the word.
xdotool mousemove "$((X + 400))" "$((Y + 300))" click 1 || fail "cannot click into the page"
keys ctrl+Tab
xdotool type E || fail "cannot type into the page"

# file > Save Chord Text File, typed into the real dialog: the page lies under exactly that name.
open_menu alt+f
close_menu s
focus "^Save As$"
xdotool type --delay 20 "Música/canción2.txt" || fail "cannot type the file name"
shot save-dialog
keys Return
wait_for "the page is saved as Música/canción2.txt, holding C, a tab and E" \
    saved "$work/Música/canción2.txt" 'C\tE\r\n'
[ -z "$(find "$work" -name 'canci*' ! -name 'canción2.txt')" ] ||
    fail "the page went under another name: $(find "$work" -name 'canci*')"

# Escape leaves the composer through its own close handling.
focus "$composer"
keys Escape
wait_for "Escape closed the composer" gone "$composer"

# Print the chords: the dialog opens with the focus on Print, so Enter prints, which here brings
# the notice that there is no printer; Enter on it opens the PDF dialog, which Escape cancels.
focus "$main"
keys ctrl+p
focus "print dialog box"
shot print-dialog
keys Return
wait_for "Enter in the print dialog printed" shown "^harmovel$"
shot no-printer-notice
focus "^harmovel$"
keys Return
focus "Save the page as PDF"
keys Escape
wait_for "the PDF dialog is closed" gone "Save the page as PDF"
wait_for "the print dialog is closed" gone "print dialog box"

# File > Exit (Quit Program) through the letters ends the program cleanly.
focus "$main"
open_menu alt+f
keys e
for _ in $(seq 1 400); do
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$pid" 2>/dev/null && fail "the program did not end on File > Exit from the keyboard"
wait "$pid"
status=$?
pid=
[ "$status" -eq 0 ] || fail "the program ended with status $status"
if grep -q "Sanitizer" "$work/out.txt"; then fail "a sanitizer reported"; fi
echo "keyboard: passed"
exit 0
