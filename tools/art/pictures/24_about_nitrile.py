"""Picture 24: the biography page of Nitrile (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("nitrile")
