"""Frame 04 of the secret animation: Bounce, pose "land" (see tools/art/lib/bounce.py)."""

import bounce

def Make():
    bounce.Finish(4, "land")
