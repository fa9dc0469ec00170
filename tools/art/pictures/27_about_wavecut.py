"""Picture 27: the biography page of Wavecut (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("wavecut")
