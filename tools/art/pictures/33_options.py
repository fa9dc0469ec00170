"""The options screen with the chrome cog (see tools/art/lib/options_screen.py)."""

import options_screen
import screens
import sources

def Make():
    screen = options_screen.Screen()
    screens.Done(options_screen.Check(screen, "33"))
    sources.WritePicture(33, "Options", screen,
                         ["The options screen; the game writes its settings into the form's blanks."])
    sources.Preview(screen, "33")
    screens.Role(33, screen, options_screen.Writes())
    screens.Role(33, screen, options_screen.Writes(False, 1, -5, "speed"), "speed")
    screens.Role(33, screen, options_screen.Writes(True, 25, 12, "keys"), "keys")

