"""Picture 49: Lantern Keeper in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("lantern-keeper")
