"""Picture 23: the biography page of Basalt Fern (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("basalt-fern")
