#!/usr/bin/env python3
"""Frame 00 of the secret animation: Bounce, pose "idle" (see bounce.py)."""

import bounce

if __name__ == "__main__":
    bounce.Finish(0, "idle", "00_bounce_idle.py")
