"""Picture 40: Basalt Fern in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("basalt-fern")
