#!/bin/sh
# Renders every picture to a PNG with ansilove, for looking at the art:
#   tools/art/preview.sh [OUTDIR]         from the sources, through picc
#   tools/art/preview.sh --sim [OUTDIR]   what the built game carries (textrally-sim)
# PNGs are 640x400 in the IBM VGA 8x16 font; default OUTDIR is build/default/art-preview.
set -eu
root=$(cd "$(dirname "$0")/../.." && pwd)
build=${BUILD_DIR:-$root/build/default}
from=picc
if [ "${1:-}" = "--sim" ]; then from=sim; shift; fi
out=${1:-$build/art-preview}

if ! command -v ansilove >/dev/null 2>&1; then
  echo "preview.sh: needs ansilove (apt-get install ansilove)" >&2
  exit 1
fi
if [ "$from" = sim ]; then
  cmake --build "$build" --target textrally-sim >/dev/null
else
  cmake --build "$build" --target picc >/dev/null
fi

mkdir -p "$out"
count=0
for pic in "$root"/assets/pictures/[0-4][0-9].pic; do
  [ -e "$pic" ] || continue
  n=$(basename "$pic" .pic)
  if [ "$from" = sim ]; then
    "$build/tools/sim/textrally-sim" picture "$n" --bin "$out/$n.bin"
  else
    "$build/tools/picc/picc" --assets "$root/assets" --bin "$out/$n.bin" "$pic"
  fi
  # -c 80: a BIN has no width of its own; ansilove would assume 160 columns.
  ansilove -q -c 80 -o "$out/$n.png" "$out/$n.bin"
  count=$((count + 1))
done
echo "$count pictures rendered to $out"
