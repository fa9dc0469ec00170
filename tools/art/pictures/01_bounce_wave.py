#!/usr/bin/env python3
"""Frame 01 of the secret animation: Bounce, pose "wave" (see bounce.py)."""

import bounce

if __name__ == "__main__":
    bounce.Finish(1, "wave", "01_bounce_wave.py")
