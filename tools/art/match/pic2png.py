#!/usr/bin/env python3
"""Renders .pic/.drw sources to PNG for review: pic2png.py OUTDIR FILE...

Each source becomes OUTDIR/<name>.png (an 80-column drawing is shown as a
screen on its own) and the glyph/attribute rules are checked."""

import os
import sys

import textart


def main():
    outDir, files = sys.argv[1], sys.argv[2:]
    os.makedirs(outDir, exist_ok=True)
    problems = []
    for path in files:
        screen, _ = textart.ReadSource(path)
        name = os.path.splitext(os.path.basename(path))[0]
        problems += textart.Check(screen, name)
        if screen.width == 80:
            textart.RenderPng(screen, os.path.join(outDir, name + ".png"))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
