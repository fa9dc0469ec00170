"""The options screen while the death match is on: the options picture with
its cog running hot and a notice beside the speed track that the space bar
holds a surprise in the game."""

import options_screen
import screens
import sources

NOTICE = [(9, "\u25a0 Death Match Mode \u25a0", 12),
          (11, "in a match, try the", 7),
          (12, "space bar for a little", 7),
          (13, "surprise...", 14)]


def Draw():
    c = options_screen.Draw(options_screen.HOT)
    return c


def Screen():
    screen = options_screen.Screen(Draw)
    for row, text, fg in NOTICE:
        screen.Text(51 - len(text) // 2, row, text, fg, 0)
    return screen


def Make():
    screen = Screen()
    screens.Done(options_screen.Check(screen, "36"))
    sources.WritePicture(36, "Options, death match", screen,
                         ["The options screen while the death match is on; the same blanks as picture 33."])
    sources.Preview(screen, "36")
    screens.Role(36, screen, options_screen.Writes())

