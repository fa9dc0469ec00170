"""Frame 02 of the secret animation: Bounce, pose "crouch" (see tools/art/lib/bounce.py)."""

import bounce

def Make():
    bounce.Finish(2, "crouch")
