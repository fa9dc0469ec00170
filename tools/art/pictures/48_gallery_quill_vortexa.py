"""Picture 48: Quill Vortexa in the opponents gallery (see tools/art/lib/gallery.py)."""

import gallery


def Make():
    gallery.MakePortrait("quill-vortexa")
