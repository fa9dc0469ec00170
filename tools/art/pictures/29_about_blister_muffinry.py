"""Picture 29: the biography page of Blister Muffinry (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("blister-muffinry")
