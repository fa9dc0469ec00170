#!/bin/sh
# Every picture of the game as the built game carries it (scripts and hand
# finishes compiled in), drawn by the window's VGA renderer, plus one contact
# sheet of all fifty with their numbers, for reviewing the art at a glance.
#   tools/docs/pictures.sh [BUILD_DIR] [OUT_DIR]   writes OUT_DIR/NN.png and OUT_DIR/contact.png
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${1:-$root/build/default}
out=${2:-$(dirname "$build")/pictures}
sim=$build/tools/sim/textrally-sim
[ -x "$sim" ] || { echo "pictures.sh: build textrally-sim first (make build)" >&2; exit 1; }
command -v montage >/dev/null || { echo "pictures.sh: the contact sheet needs ImageMagick's montage" >&2; exit 1; }
mkdir -p "$out"
n=0
while [ $n -lt 50 ]; do
    nn=$(printf '%02d' $n)
    "$sim" picture "$nn" --png "$out/$nn.png"
    n=$((n + 1))
done
# Half size keeps the sheet about 1800 pixels wide; the number stands under each picture.
montage -label '%t' -font DejaVu-Sans -pointsize 14 -fill '#dddddd' -background '#202020' \
    -geometry 360x200+6+6 -tile 5x "$out"/[0-4][0-9].png "$out/contact.png"
echo "$n pictures and contact.png written to $out"
