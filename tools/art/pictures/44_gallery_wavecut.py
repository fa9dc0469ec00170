"""Picture 44: Wavecut in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("wavecut")
