#!/bin/bash
# Demos in a real terminal (a private tmux server): a game recorded there
# replays on the headless host and in the terminal to the same last screen;
# Esc and Ctrl-C end a replay; a game killed by a signal leaves a demo that
# replays up to its end and says so.
#
#   demo_terminal.sh CASE TEXTRALLY TEXTRALLY_SIM
#   CASE: record | stop | kill
set -u

case_name=$1
game=$2
sim=$3

command -v tmux >/dev/null || { echo "tmux not installed"; exit 77; }
export LC_ALL=C.UTF-8 LANG=C.UTF-8

work=$(mktemp -d)
socket="textrally-demo-$$-$case_name"
runs=0
tm() { tmux -u -L "$socket-$runs" "$@"; }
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

# The game with the given options in a fresh 80x25 pane; the exit status goes to $work/status.
start() {
    rm -f "$work/status"
    # Each game in a server of its own: one just killed may still be exiting.
    tm kill-server >/dev/null 2>&1
    runs=$((runs + 1))
    tm -f /dev/null new-session -d -x 80 -y 25 "$game --mute $*; echo \$? > $work/status; sleep 600" \; \
        set -s escape-time 10 || fail "cannot start tmux"
}
wait_for_text() {
    local text=$1 deadline=$((SECONDS + ${2:-20}))
    while ((SECONDS < deadline)); do
        capture
        [[ $screen == *"$text"* ]] && return 0
        sleep 0.05
    done
    fail "the pane never showed \"$text\""
}
# expect_status STATUS [SECONDS]: waits up to SECONDS (60) for the game's end.
expect_status() {
    for _ in $(seq $(( ${2:-60} * 20 ))); do
        [ -s "$work/status" ] && break
        sleep 0.05
    done
    [ -s "$work/status" ] || fail "the game did not end"
    local status
    status=$(cat "$work/status")
    [ "$status" = "$1" ] || fail "exit status $status, expected $1"
}
# The last screen textrally-sim shows for a demo, blanks at the line ends dropped.
sim_last_screen() {
    "$sim" replay "$1" > "$work/sim.out"
    echo $? > "$work/sim.status"
    awk '/^--- last screen/{f=1; next} /^===/{f=0} f' "$work/sim.out" | sed 's/ *$//'
}
pane() { tm capture-pane -p | sed 's/ *$//'; }

case $case_name in
record)
    # A short game: a name, two rallies with the right paddle's keys, Esc, quit.
    start --record "$work/game.demo"
    wait_for_text "Press any key to continue" 15
    tm send-keys x
    wait_for_text "options" 15
    tm send-keys Enter
    wait_for_text "Enter Your Name" 15
    tm send-keys T i m Enter
    wait_for_text "Your opponent is:" 15
    wait_for_text "Press any key to continue" 15
    tm send-keys x
    wait_for_text "▀▀▀▀▀▀▀▀▀▀" 15
    for key in 8 8 2 5 2 8; do
        tm send-keys $key
        sleep 0.3
    done
    wait_for_text "Prepare For Round" 90
    # The second rally: the announcement gone, the field back.
    for _ in $(seq 300); do
        capture
        [[ $screen != *"Prepare For Round"* && $screen == *"▀▀▀▀▀▀▀▀▀▀"* ]] && break
        sleep 0.05
    done
    sleep 1
    tm send-keys 2
    sleep 0.5
    tm send-keys Escape
    wait_for_text "continue" 30
    tm send-keys Enter
    wait_for_text "options" 15
    tm send-keys Down Down Down Down
    sleep 0.5
    tm send-keys Enter
    expect_status 0
    pane > "$work/seen"
    tail -n 1 "$work/game.demo" | grep -q ' end 0$' || fail "the demo does not end with the game's end"
    sim_last_screen "$work/game.demo" > "$work/expected"
    [ "$(cat "$work/sim.status")" = 0 ] || fail "textrally-sim replay: $(tail -n 1 "$work/sim.out")"
    diff "$work/expected" "$work/seen" || fail "the headless replay's last screen differs from the terminal's"

    # The same demo in the terminal, at its recorded pace, to the same end.
    start --replay "$work/game.demo"
    wait_for_text "Tim" 30
    # A replay takes as long as the game it replays, which on a busy machine
    # can be minutes.
    expect_status 0 300
    pane > "$work/replayed"
    diff "$work/expected" "$work/replayed" || fail "the terminal replay's last screen differs"
    echo "demo: $(wc -c < "$work/game.demo") bytes, $(tail -n 1 "$work/sim.out")"
    ;;
stop)
    # A demo made from a key script: the title, "play", a name, the opponent, and a rally left alone.
    printf 'keys Space Enter\ntext Ann\nkeys Enter Space\nat 60000 Esc\n' > "$work/long.keys"
    "$sim" play "$work/long.keys" --record "$work/long.demo" > /dev/null || fail "textrally-sim play --record"
    for how in Escape C-c; do
        start --replay "$work/long.demo"
        wait_for_text "Your opponent is:" 20
        tm send-keys $how
        if [ "$how" = Escape ]; then expect_status 0; else expect_status 130; fi
        wait_for_text "textrally: replay stopped at" 5
    done
    ;;
kill)
    # Killed in the middle: the demo holds the game up to that moment.
    start --record "$work/cut.demo"
    wait_for_text "Press any key to continue" 15
    tm send-keys x
    wait_for_text "options" 15
    tm send-keys Enter
    wait_for_text "Enter Your Name" 15
    tm send-keys K i m Enter
    wait_for_text "Your opponent is:" 15
    sleep 1.5
    # The pane's shell started the game: its only child.
    game_pid=$(pgrep -P "$(tm display -p '#{pane_pid}')" | head -n 1)
    [ -n "$game_pid" ] || fail "no game to kill"
    kill -TERM "$game_pid"
    expect_status 143
    sim_last_screen "$work/cut.demo" > "$work/expected"
    [ "$(cat "$work/sim.status")" = 3 ] || fail "the replay of a demo cut short ended with $(cat "$work/sim.status")"
    grep -q "cut short: replayed up to its end" "$work/sim.out" || fail "the replay does not say it was cut short"
    grep -q "Kim" "$work/sim.out" || grep -q "opponent" "$work/sim.out" || fail "the replay did not get to the name"
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "PASS ($case_name)"
