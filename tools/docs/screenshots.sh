#!/bin/sh
# Renders the README's screenshots from the game itself: textrally-sim plays a
# key script on the headless machine and draws the screen through the window's
# pixel renderer (VGA text mode, 9x16 cells), so nothing is drawn by hand.
#   tools/docs/screenshots.sh [BUILD_DIR]      writes docs/shot-*.png
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
sim=$build/tools/sim/textrally-sim
[ -x "$sim" ] || { echo "screenshots.sh: build textrally-sim first (make build)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The title, as it fades in.
"$sim" picture 37 --png "$root/docs/shot-title.png"

# The main menu, after the title's prompt.
printf 'keys Space\n' > "$work/menu.txt"
"$sim" play "$work/menu.txt" --png "$root/docs/shot-menu.png" >/dev/null

# A rally against the first opponent, a few seconds in.
printf 'keys Space Enter\ntext ACE\nkeys Enter Space\nat 14500 x\nat 16000 Esc\n' > "$work/match.txt"
"$sim" play "$work/match.txt" --png-before-key 8 "$work/match.png" >/dev/null
mv "$work/match.png" "$root/docs/shot-match.png"

# The opponents gallery, on its fourth opponent.
printf 'keys Space Down Down Enter Enter Enter Enter\n' > "$work/gallery.txt"
"$sim" play "$work/gallery.txt" --png "$root/docs/shot-gallery.png" >/dev/null

echo "screenshots written to $root/docs"
