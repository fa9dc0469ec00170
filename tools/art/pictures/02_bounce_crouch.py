#!/usr/bin/env python3
"""Frame 02 of the secret animation: Bounce, pose "crouch" (see bounce.py)."""

import bounce

if __name__ == "__main__":
    bounce.Finish(2, "crouch", "02_bounce_crouch.py")
