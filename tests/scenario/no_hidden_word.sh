#!/bin/bash
# The hidden word is held as five separate letters: no built program carries it
# as one text for `strings` to find.
set -u
status=0
for binary in "$@"; do
    [ -s "$binary" ] || { echo "FAIL: no program at $binary"; status=1; continue; }
    if LC_ALL=C grep -aqiF kazoo "$binary"; then
        echo "FAIL: $binary holds the hidden word as a text"
        status=1
    fi
done
[ "$status" = 0 ] && echo PASS
exit $status
