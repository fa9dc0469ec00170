"""Picture 43: Grimsoul in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("grimsoul")
