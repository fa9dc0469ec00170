"""Picture 28: the biography page of Sir Lumpy Kettle (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("sir-lumpy-kettle")
