"""Picture 30: the biography page of Amber Tusk (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("amber-tusk")
