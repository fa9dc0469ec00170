#!/usr/bin/env python3
"""Starts the hand finish of a picture or drawing: a .finish file beside it
whose every cell keeps what lies below (the keep mark in all three layers).

  tools/art/start_finish.py assets/pictures/37.pic
  tools/art/start_finish.py assets/drawings/wavecut.drw

Then overwrite the cells to finish, in any layer; picc lays the finish over
the picture's layers and overlays (a drawing's finish goes wherever the
drawing is placed), and make_all.py never touches it."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import sources  # noqa: E402


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    source = sys.argv[1]
    target = sources.FinishPath(source)
    if os.path.exists(target):
        sys.exit("start_finish.py: %s exists already" % target)
    screen, _ = sources.ReadSource(source)
    stem = os.path.splitext(os.path.basename(source))[0]
    header = "finish picture " + stem if source.endswith(".pic") else "finish drawing " + stem
    row = "|" + sources.KEEP * screen.width + "|"
    layers = "".join("[%s]\n" % name + "\n".join([row] * screen.height) + "\n" for name in ("glyphs", "fg", "bg"))
    with open(target, "w", encoding="utf-8") as f:
        f.write(sources.HAND + "\n" + header + "\n" + layers)
    print(target)
    return 0


if __name__ == "__main__":
    sys.exit(main())
