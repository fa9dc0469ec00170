#!/usr/bin/env python3
"""Regenerates every match picture and drawing and renders the previews
(ART_PREVIEW, default /tmp/art-match): python3 tools/art/match/make_all.py"""

import importlib

SCRIPTS = ["sir_lumpy_kettle", "blister_muffinry", "halbertine", "grimsoul", "wavecut",
           "amber_tusk", "nitrile", "basalt_fern", "lantern_keeper", "quill_vortexa",
           "board", "names", "champion"]

if __name__ == "__main__":
    for name in SCRIPTS:
        importlib.import_module(name).Finish()
