#!/usr/bin/env bash
# The Debian package, checked as a user would meet it: unpacked into a scratch
# root, the game and the sim run from there, the manual renders, lintian finds
# no error. As root (CI) it is also installed with apt, run from any folder,
# and removed again, leaving nothing behind.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
version=$(sed -n 's/^project(textrally VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
deb="$root/build/textrally_${version}_amd64.deb"
fail() { echo "package test: $*" >&2; exit 1; }
[ -f "$deb" ] || fail "no package at $deb (run make package)"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch/root"

# Only the game's own files, all under /usr.
dpkg-deb -c "$deb" | awk '{print $6}' | grep -v '^\./usr/' | grep -v '^\./$' && fail "files outside /usr"
for f in usr/games/textrally usr/games/textrally-sim usr/share/man/man6/textrally.6.gz \
         usr/share/man/man6/textrally-sim.6.gz usr/share/doc/textrally/copyright \
         usr/share/doc/textrally/changelog.gz; do
  [ -e "$scratch/root/$f" ] || fail "missing /$f"
done

cd "$scratch"
out=$("$scratch/root/usr/games/textrally" --version) || fail "textrally --version failed"
[ "$out" = "textrally $version" ] || fail "textrally --version said: $out"
out=$("$scratch/root/usr/games/textrally-sim" --version) || fail "textrally-sim --version failed"
[ "$out" = "textrally-sim $version" ] || fail "textrally-sim --version said: $out"
"$scratch/root/usr/games/textrally-sim" picture 37 --bin "$scratch/title.bin" || fail "picture export failed"
size=$(stat -c %s "$scratch/title.bin")
[ "$size" -ge 4000 ] || fail "exported picture has $size bytes"

man -l "$scratch/root/usr/share/man/man6/textrally.6.gz" 2>/dev/null | grep -q "paddle-and-ball" \
  || fail "man page does not render"

# lintian: errors fail, warnings are listed.
lintian --no-tag-display-limit "$deb" > "$scratch/lintian.txt" 2>&1 || true
if grep -q '^E:' "$scratch/lintian.txt"; then
  cat "$scratch/lintian.txt" >&2
  fail "lintian reports errors"
fi
grep '^W:' "$scratch/lintian.txt" || true

if [ "$(id -u)" = 0 ] && command -v apt-get >/dev/null; then
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null 2>&1 || fail "apt-get install failed"
  # /usr/games is on every user's PATH (Debian's /etc/profile), not on root's.
  out=$(cd / && PATH=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games textrally --version) || fail "installed textrally not on PATH"
  [ "$out" = "textrally $version" ] || fail "installed textrally --version said: $out"
  DEBIAN_FRONTEND=noninteractive apt-get remove -y -qq textrally >/dev/null 2>&1 || fail "apt-get remove failed"
  for f in /usr/games/textrally /usr/games/textrally-sim /usr/share/man/man6/textrally.6.gz /usr/share/doc/textrally; do
    [ ! -e "$f" ] || fail "$f left behind after remove"
  done
fi
echo "package test: $deb passes"
