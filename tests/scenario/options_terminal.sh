#!/bin/bash
# The options screen in a real terminal (a private tmux server, 80x25).
#
#   options_terminal.sh CASE TEXTRALLY
#   keys:   two players, six new keys bound in the key editor, a match where
#           both paddles answer them, then 9999 in the rounds field ends the
#           program on a cleared terminal
#   normal: 9999 with --no-alt-screen
set -u
case_name=$1
game=$2
command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
export LC_ALL=C.UTF-8 LANG=C.UTF-8

work=$(mktemp -d)
socket="textrally-options-$$-$case_name"
tm() { tmux -u -L "$socket" -f /dev/null "$@"; }
trap 'tm kill-server >/dev/null 2>&1; rm -rf "$work"' EXIT

SCREEN=""
Capture() { SCREEN=$(tm capture-pane -p -t play 2>/dev/null); }
Fail() {
    echo "FAIL ($case_name): $*"
    Capture
    echo "$SCREEN"
    exit 1
}
# Waits (up to 20 s) until the screen shows the text.
WaitFor() {
    local deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)); do
        Capture
        [[ $SCREEN == *"$1"* ]] && return 0
        sleep 0.05
    done
    Fail "no \"$1\" on the screen"
}
# One key at a time, as a person types: the keyboard buffer holds fifteen.
Send() {
    local key
    for key in "$@"; do
        tm send-keys -t play "$key"
        sleep 0.08
    done
}
Row() { sed -n "${1}p" <<<"$SCREEN"; }
# The top row of the paddle in column $1 (1-based) on rows 3-23, or 0.
PaddleTop() {
    local r line
    for ((r = 3; r <= 23; r++)); do
        line=$(Row "$r")
        [[ ${line:$(($1 - 1)):1} == "█" ]] && { echo "$r"; return; }
    done
    echo 0
}
# Sends key $2 and waits until the paddle in column $1 moves the way $3 says (up or down).
ExpectPaddle() {
    local column=$1 key=$2 way=$3 before=0 now
    for _ in $(seq 1 80); do
        Capture
        before=$(PaddleTop "$column")
        ((before > 0)) && break
        sleep 0.05
    done
    tm send-keys -t play "$key"
    for _ in $(seq 1 80); do
        sleep 0.05
        Capture
        now=$(PaddleTop "$column")
        if ((now > 0)); then
            [[ $way == up ]] && ((now < before)) && return 0
            [[ $way == down ]] && ((now > before)) && return 0
        fi
    done
    Fail "the paddle in column $column did not go $way on \"$key\" (row $before)"
}

start() {
    tm new-session -d -s play -x 80 -y 25 \
        "stty -g > $work/stty.before; $game --mute $1; echo \$? > $work/status; stty -g > $work/stty.after; sleep 600" \
        || Fail "tmux did not start"
    tm set -s escape-time 10
}

# 9999 in the rounds field: the farewell picture's prompt, then the end.
farewell() {
    Send Down Down Enter
    sleep 0.3
    Send 9 9 9 9 Enter
    WaitFor "Press any key to continue"
    Send Space
    local deadline=$((SECONDS + 20))
    while ((SECONDS < deadline)) && [[ ! -s $work/stty.after ]]; do sleep 0.05; done
    [[ $(cat "$work/status" 2>/dev/null) == 0 ]] || Fail "exit status $(cat "$work/status" 2>/dev/null), expected 0"
    cmp -s "$work/stty.before" "$work/stty.after" || Fail "the terminal's settings changed"
    Capture
    [[ -z $(tr -d ' \n' <<<"$SCREEN") ]] || Fail "the screen is not cleared"
    local cursor
    cursor=$(tm display -p -t play '#{cursor_x},#{cursor_y},#{cursor_flag},#{alternate_on}')
    [[ $cursor == "0,0,1,0" ]] || Fail "cursor at $cursor (x,y,visible,alternate screen), expected 0,0,1,0"
}

case $case_name in
keys)
    start ""
    WaitFor "Press any key to continue"
    Send x
    WaitFor "opponents"
    Send Down Enter
    WaitFor "players"
    Send Enter
    WaitFor "Two Players"
    # The key editor: player 1 w, s, x; player 2 i, k, m.
    Send Up Up Enter
    Send Enter w Down Enter s Down Enter x
    Send Right Enter m Up Enter k Up Enter i
    Send Right Enter
    sleep 0.3
    Capture
    [[ $(Row 23) == *"w"*"i"* && $(Row 24) == *"s"*"k"* && $(Row 25) == *"x"*"m"* ]] || Fail "the new keys are not shown"
    Send Down Enter
    WaitFor "opponents"
    Send Up Enter
    WaitFor "Enter Player ONEs Name"
    Send A n n Enter
    WaitFor "Enter Player TWOs Name"
    Send B o b Enter
    WaitFor "▀▀▀▀▀▀▀▀▀▀"
    ExpectPaddle 2 w up
    ExpectPaddle 2 x down
    ExpectPaddle 79 i up
    ExpectPaddle 79 m down
    Send Escape
    WaitFor "continue"
    Send Enter
    WaitFor "opponents"
    Send Down Enter
    WaitFor "players"
    farewell
    ;;
normal)
    start --no-alt-screen
    WaitFor "Press any key to continue"
    Send x
    WaitFor "opponents"
    Send Down Enter
    WaitFor "players"
    farewell
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "PASS ($case_name)"
