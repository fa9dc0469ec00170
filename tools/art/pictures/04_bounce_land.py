#!/usr/bin/env python3
"""Frame 04 of the secret animation: Bounce, pose "land" (see bounce.py)."""

import bounce

if __name__ == "__main__":
    bounce.Finish(4, "land", "04_bounce_land.py")
