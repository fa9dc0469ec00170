#!/bin/bash
# The opponents gallery in a real terminal (a private tmux server, 80x25):
# title key, "opponents", "next" nine times to the tenth opponent, "info" and
# its prompt, a key back to the portrait, "back" to the main menu, then "quit"
# ends the program with status 0.
set -u
BIN=$1
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
export LC_ALL=C.UTF-8 LANG=C.UTF-8
SERVER=textrally-gallery-$$
T=(tmux -u -L "$SERVER" -f /dev/null)
WORK=$(mktemp -d)
trap '"${T[@]}" kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT

SCREEN=""
Capture() { SCREEN=$("${T[@]}" capture-pane -p -t gallery 2>/dev/null); }
Fail() {
    echo "FAIL: $*"
    Capture
    echo "$SCREEN"
    exit 1
}
# Waits (up to $2 seconds) until the screen shows the text $1.
WaitFor() {
    local deadline=$((SECONDS + ${2:-15}))
    while ((SECONDS < deadline)); do
        Capture
        [[ $SCREEN == *"$1"* ]] && return 0
        sleep 0.05
    done
    Fail "no \"$1\" on the screen"
}
WaitWithout() {
    local deadline=$((SECONDS + ${2:-15}))
    while ((SECONDS < deadline)); do
        Capture
        [[ $SCREEN != *"$1"* ]] && return 0
        sleep 0.05
    done
    Fail "\"$1\" stays on the screen"
}
Send() {
    "${T[@]}" send-keys -t gallery "$@"
    sleep 0.2
}

# A shell around the game records its exit status in a file: tmux's own pane
# status can lag behind the pane's end when the machine is busy.
"${T[@]}" new-session -d -s gallery -x 80 -y 25 "$BIN; echo \$? > $WORK/status; sleep 600" || Fail "tmux did not start"
"${T[@]}" set -s escape-time 10

WaitFor "Press any key to continue"
Send x
WaitFor "opponents"
Send Down
Send Down
Send Enter                                   # "opponents"
WaitFor "previous"
WaitFor "opponent  1 of 10"
for n in 2 3 4 5 6 7 8 9 10; do
    Send Enter                               # "next"
    WaitFor "opponent $(printf '%2d' "$n") of 10"
done
Send Enter                                   # "next" on the tenth changes nothing
sleep 0.3
WaitFor "opponent 10 of 10"
Send Down
Send Down
Send Enter                                   # "info"
WaitFor "The Tower of Unwritten Pages"
WaitFor "Press any key to continue"
Send x
WaitWithout "Press any key to continue"
WaitFor "opponent 10 of 10"
Send Down
Send Enter                                   # "back"
WaitFor "credits"
[[ $SCREEN == *"opponents"* && $SCREEN != *"previous"* ]] || Fail "not back at the main menu"
Send Down
Send Down
Send Enter                                   # "quit"
deadline=$((SECONDS + 15))
while ((SECONDS < deadline)) && [[ ! -s $WORK/status ]]; do sleep 0.1; done
status=$(cat "$WORK/status" 2>/dev/null)
[[ $status == 0 ]] || Fail "the program did not end with status 0 (${status:-still running})"
echo "PASS: the gallery in a real terminal: ten portraits, a biography, back and quit"
