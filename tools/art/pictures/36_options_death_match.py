#!/usr/bin/env python3
"""The options screen while the death match is on: the options picture with
its cog running hot and a notice beside the speed track that the space bar
holds a surprise in the game."""

import importlib

import kit
from kit import common

options = importlib.import_module("33_options")

NOTICE = [(9, "\u25a0 Death Match Mode \u25a0", 12),
          (11, "in a match, try the", 7),
          (12, "space bar for a little", 7),
          (13, "surprise...", 14)]


def Draw():
    c = options.Draw(options.HOT)
    return c


def Screen():
    screen = options.Screen(Draw)
    for row, text, fg in NOTICE:
        screen.Text(51 - len(text) // 2, row, text, fg, 0)
    return screen


def Finish():
    screen = Screen()
    kit.Done(options.Check(screen, "36"))
    kit.Write(36, "36_options_death_match.py", "Options, death match",
              ["The options screen while the death match is on; the same blanks as picture 33."], screen)
    print(kit.Role(36, screen, options.Writes()))


if __name__ == "__main__":
    Finish()
