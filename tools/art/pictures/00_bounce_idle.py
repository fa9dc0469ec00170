"""Frame 00 of the secret animation: Bounce, pose "idle" (see tools/art/lib/bounce.py)."""

import bounce

def Make():
    bounce.Finish(0, "idle")
