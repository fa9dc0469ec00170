#!/usr/bin/env python3
"""Frame 03 of the secret animation: Bounce, pose "jump" (see bounce.py)."""

import bounce

if __name__ == "__main__":
    bounce.Finish(3, "jump", "03_bounce_jump.py")
