"""Picture 46: Blister Muffinry in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("blister-muffinry")
