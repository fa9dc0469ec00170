#!/bin/bash
# The game in a real xterm (under Xvfb), where it draws through the
# terminal's own palette: the colours a screenshot shows during the fades are
# the DAC's at one fade step, and after the game the palette reads back as it
# was before it (a custom entry included).
#
#   xterm_palette_test.sh CASE TEXTRALLY PALETTE_PROBE
#   CASE: quit | break
# Exit status 77: no X server could be started here (the test is skipped).
set -u

case_name=$1
game=$2
probe=$3

work=$(mktemp -d)
display=":$((200 + $$ % 500))"
pids=()
cleanup() {
    # The xterm before its X server.
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null; done
    wait 2>/dev/null
    [ -n "${KEEP_WORK:-}" ] || rm -rf "$work"
}
trap cleanup EXIT

fail() {
    echo "FAIL ($case_name): $*"
    for f in before after before.err after.err status frames.txt; do
        [ -f "$work/$f" ] && { echo "--- $f"; cat "$work/$f"; }
    done
    exit 1
}

Xvfb "$display" -screen 0 640x480x24 -nolisten tcp >"$work/xvfb.log" 2>&1 &
pids+=($!)
for _ in $(seq 100); do
    DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 && break
    sleep 0.05
done
DISPLAY=$display xdotool getdisplaygeometry >/dev/null 2>&1 || { echo "SKIP: Xvfb cannot start"; cat "$work/xvfb.log"; exit 77; }
export DISPLAY=$display

# The shell in the xterm: a theme entry of its own, the palette read before and
# after the game, and the game's exit status.
cat > "$work/inner.sh" <<INNER
printf '\033]4;3;rgb:12/34/56\033\\\\'
"$probe" query > "$work/before" 2> "$work/before.err"
"$game" --mute
echo \$? > "$work/status"
"$probe" query > "$work/after" 2> "$work/after.err"
sleep 600
INNER
xterm -geometry 80x25+0+0 -b 0 -bw 0 -bg black -fg gray -l -lf "$work/log" -e bash "$work/inner.sh" &
pids+=($!)

# The game has started once the xterm log shows the alternate screen.
for _ in $(seq 400); do
    grep -q $'\e\[?1049h' "$work/log" 2>/dev/null && break
    sleep 0.05
done
grep -q $'\e\[?1049h' "$work/log" 2>/dev/null || fail "the game did not start"
window=$(xdotool search --class xterm | head -1)
[ -n "$window" ] || fail "no xterm window"
xdotool mousemove 40 40

shots=0
shoot() {  # screenshots for about $1 seconds
    local until=$(( $(date +%s%N) + $1 * 1000000000 ))
    while [ "$(date +%s%N)" -lt "$until" ]; do
        import -window "$window" -depth 8 "ppm:$work/shot$shots.ppm" 2>/dev/null && shots=$((shots + 1))
    done
}

wait_for_exit() {
    for _ in $(seq 400); do
        [ -s "$work/status" ] && [ -s "$work/after" ] && return 0
        sleep 0.05
    done
    fail "the game did not end"
}

case $case_name in
quit)
    shoot 3                  # the title fading in
    xdotool key space
    shoot 3                  # the title fading out, the menu in
    xdotool key Down Down Down Down Return
    wait_for_exit
    [ "$(cat "$work/status")" = 0 ] || fail "exit status $(cat "$work/status"), expected 0"
    ;;
break)
    sleep 1
    xdotool key ctrl+c
    wait_for_exit
    [ "$(cat "$work/status")" = 255 ] || fail "exit status $(cat "$work/status"), expected 255"
    ;;
*)
    echo "unknown case $case_name"
    exit 2
    ;;
esac

# Drawn through the palette: OSC 4 sets, and no 24-bit or 256-colour cell.
grep -qa $'\e\]4;[0-9]*;rgb:' "$work/log" || fail "the game never set the palette"
# (The closing picture, printed after the game leaves the alternate screen, has colours of its own.)
end=$(grep -abo $'\e\[?1049l' "$work/log" | head -1 | cut -d: -f1)
[ -n "$end" ] || fail "the game never left the alternate screen"
head -c "$end" "$work/log" | grep -qa $'\e\[38;[25];' && fail "cells in 24-bit or 256 colours during the game"

# The palette as it was, the theme's entry 3 included.
grep -q '^3 12/34/56$' "$work/before" || fail "the theme entry was not set before the game"
cmp -s "$work/before" "$work/after" || { diff "$work/before" "$work/after"; fail "the palette differs after the game"; }
echo "palette answered: $(cat "$work/before.err")"

# Every screenshot shows the DAC's colours at one fade step; some between black and full.
[ "$case_name" = quit ] || { echo "PASS ($case_name)"; exit 0; }
frames=()
for ((i = 0; i < shots; i++)); do frames+=("$work/shot$i.ppm"); done
[ "$shots" -gt 0 ] || fail "no screenshots"
"$probe" fade "${frames[@]}" > "$work/frames.txt" || fail "the colours on screen are not the DAC's"
tail -1 "$work/frames.txt"
echo "PASS ($case_name)"
