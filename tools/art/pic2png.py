#!/usr/bin/env python3
"""Renders .pic/.drw sources to PNG for review, hand finishes applied:
pic2png.py OUTDIR FILE...

Each source becomes OUTDIR/<name>.png (an 80-column drawing is shown as a
screen on its own) and the glyph/attribute rules are checked."""

import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))

import cells  # noqa: E402
import sources  # noqa: E402


def main():
    outDir, files = sys.argv[1], sys.argv[2:]
    os.makedirs(outDir, exist_ok=True)
    problems = []
    for path in files:
        screen, _ = sources.ReadSource(path)
        name = os.path.splitext(os.path.basename(path))[0]
        problems += cells.Check(screen, name)
        if screen.width == 80:
            sources.RenderPng(screen, os.path.join(outDir, name + ".png"))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
