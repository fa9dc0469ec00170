#!/bin/bash
# The game without a terminal it can draw on: one line that names the program
# once and says what is needed, exit status 1, nothing else on the output.
set -u
game=$1
status=0

expect() {
    local what=$1 needle=$2
    shift 2
    local out rc
    out=$("$@" </dev/null 2>&1 >/dev/null)
    rc=$?
    if [ "$rc" != 1 ]; then echo "FAIL ($what): exit status $rc"; status=1; fi
    if [ "$(printf '%s\n' "$out" | wc -l)" != 1 ]; then echo "FAIL ($what): not one line: $out"; status=1; fi
    case $out in
    "textrally: "*"$needle"*) ;;
    *) echo "FAIL ($what): $out"; status=1 ;;
    esac
    case ${out#textrally: } in
    *textrally:*|textrally\ *) echo "FAIL ($what): names the program twice: $out"; status=1 ;;
    esac
}

# setsid: no controlling terminal, so /dev/tty cannot be opened either;
# --terminal: the terminal, not a window, even without one on stdin.
expect "TERM=dumb" 'says it is "dumb"' env TERM=dumb LANG=C.UTF-8 setsid -w "$game" --terminal --mute
expect "no terminal" "needs a terminal to play in" env TERM=xterm LANG=C.UTF-8 LC_ALL= setsid -w "$game" --terminal --mute
expect "the C locale" "LANG=C.UTF-8" env -u LC_ALL -u LC_CTYPE TERM=xterm LANG=C setsid -w "$game" --terminal --mute
expect "C locale, overridden" "needs a terminal to play in" \
    env -u LC_ALL -u LC_CTYPE TERM=xterm LANG=C TEXTRALLY_UTF8=1 setsid -w "$game" --terminal --mute
expect "no terminal, no display" "no terminal and no display" \
    env -u DISPLAY -u WAYLAND_DISPLAY LANG=C.UTF-8 setsid -w "$game" --mute
[ "$status" = 0 ] && echo PASS
exit $status
