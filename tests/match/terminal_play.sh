#!/bin/bash
# Plays the real program in a real terminal (a private tmux server, 80x25):
# title key, "play", a name, the opponent's prompt, the field with the ball
# moving frame by frame, the right paddle answering 8 and 2, Esc and quit back
# to the main menu, then "quit" ends the program with status 0.
set -u
BIN=$1
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
export LC_ALL=C.UTF-8 LANG=C.UTF-8
SERVER=textrally-match-$$
T=(tmux -u -L "$SERVER" -f /dev/null)
trap '"${T[@]}" kill-server >/dev/null 2>&1' EXIT

SCREEN=""
Capture() { SCREEN=$("${T[@]}" capture-pane -p -t play 2>/dev/null); }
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
Row() { sed -n "${1}p" <<<"$SCREEN"; }
# The ball (the small square) on rows 3-23 of the field: "column row", or nothing.
Ball() {
    local r line i
    for ((r = 3; r <= 23; r++)); do
        line=$(Row "$r")
        for ((i = 0; i < ${#line}; i++)); do
            [[ ${line:i:1} == "■" ]] && { echo "$((i + 1)) $r"; return; }
        done
    done
}
# The top row of the right paddle (column 79).
RightTop() {
    local r line
    for ((r = 3; r <= 23; r++)); do
        line=$(Row "$r")
        [[ ${line:78:1} == "█" ]] && { echo "$r"; return; }
    done
    echo 0
}

WORK=$(mktemp -d)
trap '"${T[@]}" kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT
# A shell around the game records its exit status in a file: tmux's own pane
# status can lag behind the pane's end when the machine is busy.
"${T[@]}" new-session -d -s play -x 80 -y 25 "$BIN; echo \$? > $WORK/status; sleep 600" || Fail "tmux did not start"
"${T[@]}" set -s escape-time 10

WaitFor "Press any key to continue"
"${T[@]}" send-keys -t play x
WaitFor "options"
"${T[@]}" send-keys -t play Enter          # "play"
WaitFor "Enter Your Name"
"${T[@]}" send-keys -t play T i m Enter
WaitFor "Your opponent is:"
WaitFor "Press any key to continue"
"${T[@]}" send-keys -t play x
WaitFor "Tim"
WaitFor "▀▀▀▀▀▀▀▀▀▀"                         # the walls: the rally has begun
Capture
[[ $(Row 1) == "Sir Lumpy Kettle"*":0"*"Tim"*":0"* ]] || Fail "score line"

# The ball moves from one capture to the next.
first=""
for _ in $(seq 1 40); do
    Capture
    first=$(Ball)
    [[ -n $first ]] && break
    sleep 0.05
done
[[ -n $first ]] || Fail "no ball on the field"
moved=""
for _ in $(seq 1 40); do
    sleep 0.1
    Capture
    now=$(Ball)
    [[ -n $now && $now != "$first" ]] && { moved=$now; break; }
done
[[ -n $moved ]] || Fail "the ball stayed at $first"

# The right paddle answers player two's keys.
Capture
top0=$(RightTop)
"${T[@]}" send-keys -t play 8
up=""
for _ in $(seq 1 60); do
    sleep 0.05
    Capture
    t=$(RightTop)
    ((t > 0 && t < top0)) && { up=$t; break; }
done
[[ -n $up ]] || Fail "the right paddle did not go up from row $top0"
"${T[@]}" send-keys -t play 2
down=""
for _ in $(seq 1 60); do
    sleep 0.05
    Capture
    t=$(RightTop)
    ((t > up)) && { down=$t; break; }
done
[[ -n $down ]] || Fail "the right paddle did not come down from row $up"

# Esc opens the quit dialog; Enter on "quit" goes back to the main menu.
"${T[@]}" send-keys -t play Escape
WaitFor "continue"
[[ $SCREEN == *"quit"*"continue"* ]] || Fail "quit dialog"
"${T[@]}" send-keys -t play Enter
WaitFor "options"
[[ $SCREEN != *"Sir Lumpy Kettle"* ]] || Fail "still on the field"

# "quit" from the main menu: the program ends with status 0.
"${T[@]}" send-keys -t play Down Down Down Down
sleep 0.5
"${T[@]}" send-keys -t play Enter
deadline=$((SECONDS + 15))
while ((SECONDS < deadline)) && [[ ! -s $WORK/status ]]; do sleep 0.1; done
status=$(cat "$WORK/status" 2>/dev/null)
[[ $status == 0 ]] || Fail "the program did not end with status 0 (${status:-still running})"
echo "PASS: played in a real terminal: ball $first -> $moved, right paddle $top0 -> $up -> $down"
