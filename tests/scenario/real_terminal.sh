#!/bin/bash
# The game binary in a real terminal (a private tmux server): what a person
# sees, the exit status, and the terminal's settings before and after.
#
#   real_terminal.sh CASE TEXTRALLY [TEXTRALLY_SIM]
#   CASE: quit | break | flood | small | play | gallery | options_keys | options_normal
#         | signal-NAME (USR1, TERM, HUP...)
set -u

case_name=$1
game=$2
sim=${3:-}

command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
export LC_ALL=C.UTF-8 LANG=C.UTF-8

work=$(mktemp -d)
socket="textrally-test-$$-$case_name"
tm() { tmux -u -L "$socket" "$@"; }
cleanup() {
    tm kill-server >/dev/null 2>&1
    rm -rf "$work"
}
trap cleanup EXIT

screen=""
capture() { screen=$(tm capture-pane -p 2>/dev/null); }

fail() {
    echo "FAIL ($case_name): $*"
    echo "--- pane:"
    tm capture-pane -p 2>/dev/null
    exit 1
}

# Starts the game in a pane of the given size, with the given options. The
# shell around it records the terminal's settings before and after and the
# exit status (tmux's own pane status can lag behind the pane's end when the
# machine is busy), then keeps the pane (and what the game left on it) open.
# The game runs under a shell of its own that execs it, so its process id is
# known.
start() {
    local columns=$1 rows=$2 options=${3:-}
    tm -f /dev/null new-session -d -x "$columns" -y "$rows" \
        "ulimit -c 0; stty -a > $work/stty.before; stty -g > $work/stty-g.before; \
         sh -c 'echo \$\$ > $work/pid; exec \"\$0\" \$@' $game $options; echo \$? > $work/status; \
         stty -a > $work/stty.after; stty -g > $work/stty-g.after; sleep 600" \; \
        set -s escape-time 10 || fail "cannot start tmux"
}

# Waits (up to $2 seconds, 20 by default) until the pane shows the text $1.
wait_for_text() {
    local text=$1 deadline=$((SECONDS + ${2:-20}))
    while ((SECONDS < deadline)); do
        capture
        [[ $screen == *"$text"* ]] && return 0
        sleep 0.05
    done
    fail "the pane never showed \"$text\""
}

wait_for_exit() {
    for _ in $(seq 400); do
        [ -s "$work/status" ] && return 0
        sleep 0.05
    done
    fail "the game did not end"
}

expect_status() {
    wait_for_exit
    local status
    status=$(cat "$work/status")
    [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}

expect_stty_restored() {
    for _ in $(seq 100); do
        [ -s "$work/stty.after" ] && break
        sleep 0.05
    done
    # Everything but the window size (which a resize changes on purpose).
    grep -v 'rows' "$work/stty.before" > "$work/stty.before.settings"
    grep -v 'rows' "$work/stty.after" > "$work/stty.after.settings"
    [ -s "$work/stty.before.settings" ] || fail "no terminal settings recorded"
    cmp -s "$work/stty.before.settings" "$work/stty.after.settings" || {
        diff "$work/stty.before.settings" "$work/stty.after.settings"
        fail "the terminal's settings changed"
    }
}

# The title's prompt, then the main menu.
to_main_menu() {
    wait_for_text "Press any key"
    tm send-keys Space
    wait_for_text "quit"
}

row() { sed -n "${1}p" <<<"$screen"; }
# The ball (the small square) on rows 3-23 of the field: "column row", or nothing.
ball() {
    local r line i
    for ((r = 3; r <= 23; r++)); do
        line=$(row "$r")
        for ((i = 0; i < ${#line}; i++)); do
            [[ ${line:i:1} == "■" ]] && { echo "$((i + 1)) $r"; return; }
        done
    done
}
# The top row of the paddle in column $1 (1-based) on rows 3-23, or 0.
paddle_top() {
    local r line
    for ((r = 3; r <= 23; r++)); do
        line=$(row "$r")
        [[ ${line:$(($1 - 1)):1} == "█" ]] && { echo "$r"; return; }
    done
    echo 0
}

# One key at a time, as a person types: the keyboard buffer holds fifteen.
send_slowly() {
    local key
    for key in "$@"; do
        tm send-keys "$key"
        sleep 0.08
    done
}

# Sends key $2 and waits until the paddle in column $1 moves the way $3 says (up or down).
expect_paddle() {
    local column=$1 key=$2 way=$3 before=0 now
    for _ in $(seq 1 80); do
        capture
        before=$(paddle_top "$column")
        ((before > 0)) && break
        sleep 0.05
    done
    tm send-keys "$key"
    for _ in $(seq 1 80); do
        sleep 0.05
        capture
        now=$(paddle_top "$column")
        if ((now > 0)); then
            [[ $way == up ]] && ((now < before)) && return 0
            [[ $way == down ]] && ((now > before)) && return 0
        fi
    done
    fail "the paddle in column $column did not go $way on \"$key\" (row $before)"
}

# From the options screen, 9999 in the rounds field: the farewell picture's
# prompt, then the program ends on a cleared terminal, cursor home and shown,
# on the normal screen.
farewell() {
    send_slowly Down Down Enter
    sleep 0.3
    send_slowly 9 9 9 9 Enter
    wait_for_text "Press any key to continue"
    send_slowly Space
    expect_status 0
    expect_stty_restored
    capture
    [[ -z $(tr -d ' \n' <<<"$screen") ]] || fail "the screen is not cleared"
    local cursor
    cursor=$(tm display -p '#{cursor_x},#{cursor_y},#{cursor_flag},#{alternate_on}')
    [[ $cursor == "0,0,1,0" ]] || fail "cursor at $cursor (x,y,visible,alternate screen), expected 0,0,1,0"
}

# From the title to the options screen.
to_options() {
    wait_for_text "Press any key to continue"
    send_slowly x
    wait_for_text "opponents"
    send_slowly Down Enter
    wait_for_text "players"
}

case $case_name in
signal-*)
    # A signal whose default action ends the process, sent at the menu: the
    # game ends by that signal, the terminal's settings and display as before.
    signal=${case_name#signal-}
    start 80 25 --mute
    to_main_menu
    kill -s "$signal" "$(cat "$work/pid")" || fail "cannot send SIG$signal"
    expect_status $((128 + $(kill -l "$signal")))
    expect_stty_restored
    cmp -s "$work/stty-g.before" "$work/stty-g.after" || fail "stty -g differs: $(cat "$work/stty-g.after")"
    screen=$(tm display -p '#{alternate_on},#{cursor_flag}')
    [ "$screen" = "0,1" ] || fail "alternate screen, cursor visible: $screen, expected 0,1"
    ;;
quit)
    start 80 25 --mute
    to_main_menu
    tm send-keys Down Down Down Down Enter
    expect_status 0
    expect_stty_restored
    # The closing picture stays, and the shell's prompt would start on row 18, column 1.
    cursor=$(tm display -p '#{cursor_x},#{cursor_y},#{cursor_flag}')
    [ "$cursor" = "0,17,1" ] || fail "cursor at $cursor (x,y,visible), expected 0,17,1"
    if [ -n "$sim" ]; then
        printf 'keys Space Down Down Down Down Enter\n' > "$work/quit.keys"
        "$sim" play "$work/quit.keys" | awk '/^--- last screen/{f=1; next} /^===/{f=0} f' | sed 's/ *$//' > "$work/expected"
        tm capture-pane -p | sed 's/ *$//' > "$work/seen"
        diff "$work/expected" "$work/seen" || fail "the last screen differs from the game's"
    fi
    ;;
break)
    start 80 25 --mute
    wait_for_text "Press any key"
    tm send-keys C-c
    expect_status 255
    expect_stty_restored
    tm capture-pane -p | grep -q '\^C' || fail "no ^C on the last screen"
    ;;
flood)
    start 80 25 --mute
    to_main_menu
    # Random bytes with broken UTF-8 and escape sequences cut short; no
    # Ctrl-C or Ctrl-Z among them (those would end or stop the game).
    for round in $(seq 20); do
        bytes=$(awk -v seed="$round" 'BEGIN {
            srand(seed);
            n = 0;
            while (n < 200) {
                r = rand();
                if (r < 0.1) { s = s " 1b 5b"; n += 2 }          # a CSI cut anywhere
                else if (r < 0.15) { s = s " 1b 4f"; n += 2 }    # an SS3
                else if (r < 0.2) { s = s " 1b 5d 30 3b"; n += 4 }  # an OSC never ended
                else if (r < 0.3) { s = s " c3"; n += 1 }        # a cut UTF-8 lead
                else { b = int(rand() * 256); if (b == 3 || b == 26) b = 65; s = s sprintf(" %02x", b); n += 1 }
            }
            print s }')
        # shellcheck disable=SC2086
        tm send-keys -H $bytes || fail "send-keys failed"
        sleep 0.02
    done
    sleep 1
    if [ ! -s "$work/status" ]; then
        tm send-keys C-c
    fi
    wait_for_exit
    status=$(cat "$work/status")
    [ "$status" = 0 ] || [ "$status" = 255 ] || fail "exit status $status after the flood"
    expect_stty_restored
    ;;
small)
    start 80 24 --mute
    wait_for_text "needs 80×25, this terminal is 80×24"
    tm resize-window -x 80 -y 25
    wait_for_text "Press any key"
    tm capture-pane -p | grep -q "needs 80" && fail "the message stayed after the resize"
    tm send-keys C-c
    expect_status 255
    expect_stty_restored
    ;;
play)
    # Title key, "play", a name, the opponent's prompt, the field with the
    # ball moving frame by frame, the right paddle answering 8 and 2, Esc and
    # quit back to the main menu, then "quit" ends the program with status 0.
    # With the sound on: the game plays on whether or not a device opens.
    start 80 25
    wait_for_text "Press any key to continue" 15
    tm send-keys x
    wait_for_text "options" 15
    tm send-keys Enter          # "play"
    wait_for_text "Enter Your Name" 15
    tm send-keys T i m Enter
    wait_for_text "Your opponent is:" 15
    wait_for_text "Press any key to continue" 15
    tm send-keys x
    wait_for_text "Tim" 15
    wait_for_text "▀▀▀▀▀▀▀▀▀▀" 15                  # the walls: the rally has begun
    capture
    [[ $(row 1) == "Sir Lumpy Kettle"*":0"*"Tim"*":0"* ]] || fail "score line"

    # The ball moves from one capture to the next.
    first=""
    for _ in $(seq 1 40); do
        capture
        first=$(ball)
        [[ -n $first ]] && break
        sleep 0.05
    done
    [[ -n $first ]] || fail "no ball on the field"
    moved=""
    for _ in $(seq 1 40); do
        sleep 0.1
        capture
        now=$(ball)
        [[ -n $now && $now != "$first" ]] && { moved=$now; break; }
    done
    [[ -n $moved ]] || fail "the ball stayed at $first"

    # The right paddle answers player two's keys.
    capture
    top0=$(paddle_top 79)
    tm send-keys 8
    up=""
    for _ in $(seq 1 60); do
        sleep 0.05
        capture
        t=$(paddle_top 79)
        ((t > 0 && t < top0)) && { up=$t; break; }
    done
    [[ -n $up ]] || fail "the right paddle did not go up from row $top0"
    tm send-keys 2
    down=""
    for _ in $(seq 1 60); do
        sleep 0.05
        capture
        t=$(paddle_top 79)
        ((t > up)) && { down=$t; break; }
    done
    [[ -n $down ]] || fail "the right paddle did not come down from row $up"

    # Esc opens the quit dialog; Enter on "quit" goes back to the main menu.
    tm send-keys Escape
    wait_for_text "continue" 15
    [[ $screen == *"quit"*"continue"* ]] || fail "quit dialog"
    tm send-keys Enter
    wait_for_text "options" 15
    [[ $screen != *"Sir Lumpy Kettle"* ]] || fail "still on the field"

    # "quit" from the main menu: the program ends with status 0.
    tm send-keys Down Down Down Down
    sleep 0.5
    tm send-keys Enter
    expect_status 0
    expect_stty_restored
    echo "played: ball $first -> $moved, right paddle $top0 -> $up -> $down"
    ;;
gallery)
    # "opponents", "next" nine times to the tenth opponent (a tenth changes
    # nothing), "info" and its prompt, a key back to the portrait, "back" to
    # the main menu, then "quit" ends the program with status 0.
    start 80 25 --mute
    to_main_menu
    tm send-keys Down Down Enter                # "opponents"
    wait_for_text "previous"
    wait_for_text "opponent  1 of 10"
    for n in 2 3 4 5 6 7 8 9 10; do
        tm send-keys Enter                      # "next"
        wait_for_text "opponent $(printf '%2d' "$n") of 10"
    done
    tm send-keys Enter
    sleep 0.3
    wait_for_text "opponent 10 of 10"
    tm send-keys Down Down Enter                # "info"
    wait_for_text "The Tower of Unwritten Pages"
    wait_for_text "Press any key to continue"
    tm send-keys x
    for _ in $(seq 200); do
        capture
        [[ $screen != *"Press any key"* && $screen == *"opponent 10 of 10"* ]] && break
        sleep 0.05
    done
    [[ $screen != *"Press any key"* && $screen == *"opponent 10 of 10"* ]] || fail "the portrait did not come back"
    tm send-keys Down Enter                     # "back"
    wait_for_text "credits"
    [[ $screen != *"previous"* ]] || fail "not back at the main menu"
    tm send-keys Down Down Enter                # "quit"
    expect_status 0
    expect_stty_restored
    ;;
options_keys)
    # Two players, six new keys bound in the key editor, a match where both
    # paddles answer them, then 9999 ends the program.
    start 80 25 --mute
    to_options
    send_slowly Enter
    wait_for_text "Two Players"
    # The key editor: player 1 w, s, x; player 2 i, k, m.
    send_slowly Up Up Enter
    send_slowly Enter w Down Enter s Down Enter x
    send_slowly Right Enter m Up Enter k Up Enter i
    send_slowly Right Enter
    sleep 0.3
    capture
    [[ $(row 23) == *"w"*"i"* && $(row 24) == *"s"*"k"* && $(row 25) == *"x"*"m"* ]] || fail "the new keys are not shown"
    send_slowly Down Enter
    wait_for_text "opponents"
    send_slowly Up Enter
    wait_for_text "Enter Player ONEs Name"
    send_slowly A n n Enter
    wait_for_text "Enter Player TWOs Name"
    send_slowly B o b Enter
    wait_for_text "▀▀▀▀▀▀▀▀▀▀"
    expect_paddle 2 w up
    expect_paddle 2 x down
    expect_paddle 79 i up
    expect_paddle 79 m down
    send_slowly Escape
    wait_for_text "continue"
    send_slowly Enter
    wait_for_text "opponents"
    send_slowly Down Enter
    wait_for_text "players"
    farewell
    ;;
options_normal)
    # 9999 without the alternate screen.
    start 80 25 "--mute --no-alt-screen"
    to_options
    farewell
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "PASS ($case_name)"
