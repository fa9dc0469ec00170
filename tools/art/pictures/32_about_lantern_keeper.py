"""Picture 32: the biography page of Lantern Keeper (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("lantern-keeper")
