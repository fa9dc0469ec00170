"""The frame's scripts use the match artist's cell helpers (tools/art/match/textart.py)
under the name `cells`; importing this module puts that folder on the path."""

import os
import sys

_MATCH = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "match"))
if _MATCH not in sys.path:
    sys.path.append(_MATCH)

from textart import *  # noqa: E402,F401,F403
from textart import ASSETS  # noqa: E402,F401
