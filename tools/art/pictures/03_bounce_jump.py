"""Frame 03 of the secret animation: Bounce, pose "jump" (see tools/art/lib/bounce.py)."""

import bounce

def Make():
    bounce.Finish(3, "jump")
