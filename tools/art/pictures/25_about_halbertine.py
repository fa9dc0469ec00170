"""Picture 25: the biography page of Halbertine (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("halbertine")
