"""What the menu screens' pictures share: the places the game writes into
(the panel's labels, free places, colour bars), the continue prompt caught
mid-sweep, and previews with the game's writes over the picture."""

import sys

import cells
import house
import sources


def MenuWrites(labels, cursor=1):
    """The labels as the game writes them: column 71, black on grey, the chosen one white."""
    return [(71, row, text, 15 if i + 1 == cursor else 0, 7) for i, (row, text) in enumerate(zip(house.LABEL_ROWS, labels))]


def Blank(screen, col0, col1, row, bg=0):
    for col in range(col0, col1 + 1):
        screen.Put(col, row, " ", 7, bg)


def CheckFree(screen, name, places):
    """places: (column, row, count, bg) that must be blank on that background."""
    problems = []
    for col, row, count, bg in places:
        problems += cells.CheckBlank(screen, name, col, row, count, bg, "free place")
    return problems


def CheckPanel(screen, name, width):
    problems = []
    for row in house.LABEL_ROWS:
        problems += cells.CheckBlank(screen, name, 71, row, width, 7, "menu label")
    return problems


def Role(number, screen, writes, tag="role"):
    """Previews the picture with the game's writes over it, as NN-tag.png.
    writes: (column, row, text, fg, bg); text may hold glyph characters."""
    shown = cells.Screen()
    shown.cells = [list(row) for row in screen.cells]
    for col, row, text, fg, bg in writes:
        for i, ch in enumerate(text):
            # the marker's up arrow is the game's, never the picture's
            shown.cells[row - 1][col + i - 1] = (24 if ch == "\u2191" else cells.BYTE_OF[ch], fg, bg)
    sources.Preview(shown, "%02d-%s" % (number, tag))


def Prompt(col=30, row=25, lit=(10, 20)):
    """The continue prompt caught mid-sweep: a band of light over the unlit text."""
    text = "Press any key to continue"
    ramp = {0: 2, 1: 3, 2: 14, 3: 14, 4: 14, 5: 14, 6: 14, 7: 3, 8: 2}  # the default prompt colours
    out = []
    for k, ch in enumerate(text):
        i = k - lit[0]
        fg = ramp.get(i, 0) if 0 <= i <= 8 else 0
        out.append((col + k, row, ch, fg, 0))
    return out


def Done(problems):
    for p in problems:
        print(p)
    if problems:
        sys.exit(1)


def ColourBar(screen, col, row):
    """The sixteen colours as the pickers expect them: "<", colour 0 as a
    blank cell, full blocks of colours 1-15, ">"."""
    screen.Put(col, row, "<", 7, 0)
    screen.Put(col + 1, row, " ", 7, 0)
    for k in range(1, 16):
        screen.Put(col + 1 + k, row, "\u2588", k, 0)
    screen.Put(col + 17, row, ">", 7, 0)


def CheckBar(screen, name, col, row):
    problems = []
    want = [("<", None)] + [(" ", None)] + [("\u2588", k) for k in range(1, 16)] + [(">", None)]
    for i, (glyph, fg) in enumerate(want):
        g, f, b = screen.Get(col + i, row)
        if cells.GlyphChar(g) != glyph or (fg is not None and f != fg) or b != 0:
            problems.append("%s: colour bar cell %d,%d" % (name, col + i, row))
    return problems
