"""Picture 47: Amber Tusk in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("amber-tusk")
