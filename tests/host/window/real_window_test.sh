#!/bin/bash
# The game binary in a window on a virtual X server (Xvfb): keys typed with
# xdotool, what the window shows taken with the game's F12 screenshots and
# from the X server, and the exit status.
#
#   real_window_test.sh CASE TEXTRALLY TEXTRALLY_SIM WINDOW_PROBE
#   CASE: quit | fade | break | close
set -u

case_name=$1
game=$2
sim=$3
probe=$4

work=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
    [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
    wait 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*"
    [ -s "$work/game.err" ] && { echo "--- the game's stderr:"; cat "$work/game.err"; }
    exit 1
}

# A virtual X server on a free display number.
exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
xvfb_pid=$!
exec 3>&-
for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(head -n1 "$work/display")"
export TEXTRALLY_SCREENSHOT_DIR="$work/shots"
export SDL_AUDIODRIVER=dummy
mkdir -p "$work/shots"

start() {
    "$game" --window --mute "$@" >"$work/game.out" 2>"$work/game.err" </dev/null &
    game_pid=$!
    for _ in $(seq 200); do
        xdotool search --name '^textrally$' >/dev/null 2>&1 && return 0
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window opened"
        sleep 0.05
    done
    fail "no window titled textrally"
}

key() { xdotool search --name '^textrally$' windowfocus --sync key --delay 30 "$@" >/dev/null 2>&1; }

expect_status() {
    for _ in $(seq 200); do
        kill -0 "$game_pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$game_pid" 2>/dev/null && fail "the game did not end"
    wait "$game_pid"
    local status=$?
    game_pid=""
    [ "$status" = "$1" ] || fail "exit status $status, expected $1"
    [ -s "$work/game.out" ] && fail "the game wrote to stdout: $(head -c 200 "$work/game.out")"
    [ -s "$work/game.err" ] && fail "the game wrote to stderr"
    return 0
}

# Takes F12 screenshots until one equals EXPECTED.png (up to 20 s).
wait_for_screen() {
    local expected=$1
    for i in $(seq 80); do
        rm -f "$work"/shots/*.png
        key F12
        sleep 0.2
        local shot
        shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n1)
        [ -n "$shot" ] && cmp -s <(convert "$shot" rgb:-) <(convert "$expected" rgb:-) && return 0
        sleep 0.05
    done
    fail "the window never showed $(basename "$expected")"
}

# F12 screenshots until one is the title, faded in, at its prompt (up to 20 s).
wait_for_title() {
    for i in $(seq 80); do
        rm -f "$work"/shots/*.png
        key F12
        sleep 0.2
        local shot
        shot=$(ls "$work"/shots/*.png 2>/dev/null | head -n1)
        [ -n "$shot" ] && "$probe" title "$shot" 2>/dev/null && return 0
        sleep 0.05
    done
    fail "the window never showed the title"
}

# What the game shows after a key script, as the window must show it.
expected_screen() {
    local name=$1
    shift
    printf 'keys %s\n' "$*" >"$work/$name.keys"
    "$sim" play "$work/$name.keys" --png "$work/$name.png" >/dev/null || fail "textrally-sim cannot draw $name"
}

case $case_name in
quit)
    expected_screen menu Space
    expected_screen closing Space Down Down Down Down Enter
    start
    wait_for_title
    key space
    wait_for_screen "$work/menu.png"
    # The X server's own picture of the window: the menu's colours, scaled.
    import -window root "$work/root.png" || fail "no screenshot from the X server"
    top=$(convert "$work/root.png" -crop 960x720+160+152 +repage -format %c histogram:info:- | sort -rn | head -n 3 |
          sed 's/.*#\([0-9A-F]\{6\}\).*/\1/')
    menu_colours=$(convert "$work/menu.png" -format %c histogram:info:- | sed 's/.*#\([0-9A-F]\{6\}\).*/\1/')
    for c in $top; do
        grep -qx "$c" <<<"$menu_colours" || fail "the window shows #$c, which the menu has not"
    done
    key Down Down Down Down Return
    wait_for_screen "$work/closing.png"
    kill -0 "$game_pid" 2>/dev/null || fail "the window closed before showing the last screen"
    key space
    expect_status 0
    ;;
fade)
    start
    # F12 through the title's fade-in: every shot is a frame the game shows,
    # in exactly the DAC's colours.
    for _ in $(seq 40); do
        key F12
        sleep 0.07
    done
    shopt -s nullglob
    shots=("$work"/shots/*.png)
    [ ${#shots[@]} -ge 10 ] || fail "only ${#shots[@]} screenshots"
    "$probe" startup "${shots[@]}" >"$work/levels" || { cat "$work/levels"; fail "a screenshot is not what the game showed"; }
    key ctrl+c
    expect_status 255
    ;;
break)
    start
    wait_for_title
    key ctrl+c
    expect_status 255
    ;;
close)
    expected_screen menu Space
    start
    key space
    wait_for_screen "$work/menu.png"
    "$probe" close textrally || fail "cannot ask the window to close"
    expect_status 0
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac
echo "PASS ($case_name)"
