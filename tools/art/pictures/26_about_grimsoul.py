"""Picture 26: the biography page of Grimsoul (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("grimsoul")
