#!/bin/sh
# Fetches AdPlug's source (Debian's source package) and unpacks it into DEST,
# for the browser build's OPL emulators. Nothing is installed and the
# machine's package lists are left alone: the source entry lives in a scratch
# folder for the one download.
#   fetch_adplug.sh DEST      (DEST/src/woodyopl.cpp exists afterwards)
set -eu
dest=$1
[ -f "$dest/src/woodyopl.cpp" ] && exit 0
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/lists/partial" "$work/download"
# The machine's own Debian entry (deb822 or one-line form), turned into a source entry.
if [ -f /etc/apt/sources.list.d/debian.sources ]; then
  sed -n '1,/^$/p' /etc/apt/sources.list.d/debian.sources | sed 's/^Types: deb$/Types: deb-src/' > "$work/src.sources"
else
  grep -m1 '^deb ' /etc/apt/sources.list | sed 's/^deb /deb-src /' > "$work/src.list"
fi
apt_opts="-o APT::Sandbox::User=$(id -un) -o Dir::Etc::sourcelist=/dev/null -o Dir::Etc::sourceparts=$work -o Dir::State::Lists=$work/lists -o Debug::NoLocking=1"
if [ -f "$work/src.list" ]; then apt_opts="-o APT::Sandbox::User=$(id -un) -o Dir::Etc::sourcelist=$work/src.list -o Dir::Etc::sourceparts=/dev/null -o Dir::State::Lists=$work/lists -o Debug::NoLocking=1"; fi
# shellcheck disable=SC2086
apt-get $apt_opts -qq update
# shellcheck disable=SC2086
(cd "$work/download" && apt-get $apt_opts -qq source --download-only adplug)
orig=$(ls "$work"/download/adplug_*.orig.tar.* | head -n1)
mkdir -p "$dest"
tar -xf "$orig" -C "$dest" --strip-components=1
[ -f "$dest/src/woodyopl.cpp" ] || { echo "fetch_adplug: no src/woodyopl.cpp in $orig" >&2; exit 1; }
