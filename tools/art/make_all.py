#!/usr/bin/env python3
"""Regenerates every picture and drawing a script makes.

  tools/art/make_all.py [--assets DIR] [--preview DIR] [SCRIPT...]

Each script in tools/art/pictures/ and tools/art/drawings/ defines Make(),
which writes its files (the first line of each names the script). --assets
writes them under another assets folder (the regeneration test does this);
--preview renders what each script makes to PNGs with ansilove. SCRIPT names
run only those scripts: "37_title", "sir_lumpy_kettle" or a path.

Hand finishes (NN.finish, NAME.finish) are never written here: picc lays them
over what the scripts make."""

import argparse
import glob
import os
import runpy
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(HERE, "lib"))

import canvas  # noqa: E402
import sources  # noqa: E402


def Scripts():
    """Every drawing and picture script, the drawings first: the gallery's
    pictures read the drawings."""
    return sorted(glob.glob(os.path.join(HERE, "drawings", "*.py"))) + \
        sorted(glob.glob(os.path.join(HERE, "pictures", "*.py")))


def Select(names):
    scripts = Scripts()
    if not names:
        return scripts
    chosen = []
    for name in names:
        found = [s for s in scripts if os.path.splitext(os.path.basename(s))[0] == name or
                 os.path.abspath(name) == s]
        if not found:
            sys.exit("make_all.py: no script %s" % name)
        chosen += found
    return chosen


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("--assets", default=sources.ASSETS)
    parser.add_argument("--preview")
    parser.add_argument("scripts", nargs="*")
    args = parser.parse_args()
    sources.ASSETS = os.path.abspath(args.assets)
    sources.PREVIEW = args.preview
    for script in Select(args.scripts):
        sources.SCRIPT = script
        try:
            runpy.run_path(script)["Make"]()
        except canvas.TwoBrightError as e:
            print(e, file=sys.stderr)
            print("make_all.py: %s stopped: cells that need two bright colours" % os.path.basename(script),
                  file=sys.stderr)
            return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
