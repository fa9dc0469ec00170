"""Frame 01 of the secret animation: Bounce, pose "wave" (see tools/art/lib/bounce.py)."""

import bounce

def Make():
    bounce.Finish(1, "wave")
