"""Picture 31: the biography page of Quill Vortexa (see tools/art/lib/biographies.py)."""

import biographies


def Make():
    biographies.MakePage("quill-vortexa")
