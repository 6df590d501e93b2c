# Steps shared by the real-window tests, sourced once the test has defined fail() and started
# the program as $pid with its output going to $work/out.txt.

# The program is still up and no sanitizer has reported; else the test fails, saying when.
alive() {
    kill -0 "$pid" 2>/dev/null || fail "the program ended $1"
    if grep -q "Sanitizer" "$work/out.txt"; then fail "a sanitizer reported $1"; fi
}

# Waits up to a minute for a command to succeed, the program staying up meanwhile: a slow or
# loaded machine may take that long, and a fast one never waits longer than the state takes.
wait_for() {
    what=$1
    shift
    deadline=$(($(date +%s) + 60))
    while [ "$(date +%s)" -le "$deadline" ]; do
        "$@" && return 0
        alive "while waiting for $what"
        sleep 0.1
    done
    fail "gave up waiting for $what"
}

# Whether a menu of the window $1 is open: the program shows a window just below the window's
# menu bar, where the first menu drops down, and taller than a tooltip.
menu_open() {
    eval "$(xdotool getwindowgeometry --shell "$1")"
    top=$Y left=$X
    for w in $(xdotool search --onlyvisible --class harmovel 2>/dev/null); do
        [ "$w" = "$1" ] && continue
        eval "$(xdotool getwindowgeometry --shell "$w")"
        [ "$X" -ge "$left" ] && [ "$X" -le $((left + 40)) ] && [ "$Y" -gt "$top" ] &&
            [ "$Y" -le $((top + 40)) ] && [ "$HEIGHT" -gt 30 ] && return 0
    done
    return 1
}
