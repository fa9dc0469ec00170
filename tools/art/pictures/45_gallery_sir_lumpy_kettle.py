"""Picture 45: Sir Lumpy Kettle in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("sir-lumpy-kettle")
