"""The gallery portraits, pictures 40-49: each opponent's introduction drawing
placed again, moved left by the shift its header names ("# gallery shift N")
and cut at column 62, beside the grey panel of the main menu, where the game
writes "next", "previous", "info" and "back". The panel's fifth place stays
empty; under it the rung in words and ten pips show the opponent's place on
the ladder.

The pictures hold only the panel and the overlay line: the portrait is the
one drawing the introduction shows, so an edit to it shows in both. One
script per picture, tools/art/pictures/40_gallery_basalt_fern.py and so on,
makes each."""

import os
import re

import cells
import house
import sources

# Ladder order: (drawing, name, gallery portrait, biography page).
OPPONENTS = [
    ("sir-lumpy-kettle", "Sir Lumpy Kettle", 45, 28),
    ("blister-muffinry", "Blister Muffinry", 46, 29),
    ("halbertine", "Halbertine", 42, 25),
    ("grimsoul", "Grimsoul", 43, 26),
    ("wavecut", "Wavecut", 44, 27),
    ("amber-tusk", "Amber Tusk", 47, 30),
    ("nitrile", "Nitrile", 41, 24),
    ("basalt-fern", "Basalt Fern", 40, 23),
    ("lantern-keeper", "Lantern Keeper", 49, 32),
    ("quill-vortexa", "Quill Vortexa", 48, 31),
]
LABEL_COLUMN, LABEL_WIDTH = 71, 8  # "previous"
PIP_ROW, PIP_COLUMN = 24, 67
RUNG_ROW, RUNG_COLUMN = 22, 64
CLIP = (1, 62)


def Shift(drawing):
    """The gallery shift the drawing's header names, 6 to 12 columns."""
    with open(sources.Find(os.path.join("drawings", drawing + ".drw")), encoding="utf-8") as f:
        for line in f:
            m = re.match(r"# gallery shift (\d+)$", line.strip())
            if m:
                shift = int(m.group(1))
                assert 6 <= shift <= 12, (drawing, shift)
                return shift
    raise ValueError(drawing + ": no gallery shift")


def Panel(screen, rung):
    """The main menu's panel without its fifth socket (the gallery has four
    items), and the rung pips: the opponent's own in white, the rest dark."""
    house.Panel(screen)
    screen.Put(68, 23, " ", 7, 7)
    for k in range(10):
        screen.Put(PIP_COLUMN + k, PIP_ROW, "\u25a0", 15 if k + 1 == rung else 8, 7)


def Check(screen, name):
    problems = cells.Check(screen, name)
    for row in house.LABEL_ROWS:
        problems += cells.CheckBlank(screen, name, LABEL_COLUMN, row, LABEL_WIDTH, 7, "menu label")
    return problems


def Preview(number, labels=("next", "previous", "info", "back"), cursor=1, prompt=None):
    """Previews the picture as the game shows it (overlays and finish applied)
    with its writes over it: the labels (the cursor's one white) and, for a
    page, the prompt."""
    if not sources.PREVIEW:
        return
    shown, _ = sources.ReadSource(os.path.join(sources.ASSETS, "pictures", "%02d.pic" % number))
    for i, label in enumerate(labels):
        shown.Text(LABEL_COLUMN, house.LABEL_ROWS[i], label, 15 if i + 1 == cursor else 0, 7)
    if prompt:
        col, row = prompt
        for k, ch in enumerate("Press any key to continue"):
            shown.Put(col + k, row, ch, 14 if 8 <= k <= 12 else (3 if 6 <= k <= 14 else 7), 0)
    sources.Preview(shown, "%02d-shown" % number)


def Rung(drawing):
    """(rung, name, gallery picture, biography page) of an opponent's drawing."""
    for rung, (d, name, portrait, page) in enumerate(OPPONENTS, 1):
        if d == drawing:
            return rung, name, portrait, page
    raise KeyError(drawing)


def MakePortrait(drawing):
    """Writes the gallery portrait of the opponent whose drawing is named."""
    rung, name, portrait, _ = Rung(drawing)
    shift = Shift(drawing)
    screen = cells.Screen()
    Panel(screen, rung)
    # The rung in words over the pips: the portrait's own, in its bottom-right
    # corner, lies under the panel here.
    screen.Text(RUNG_COLUMN, RUNG_ROW, "opponent %2d of 10" % rung, 8, 7)
    screen.Canonical()
    placed = cells.Screen()
    placed.Overlay(screen, 0, 0)
    art, _ = sources.ReadSource(sources.Find(os.path.join("drawings", drawing + ".drw")))
    placed.Overlay(art, -shift, 0, *CLIP)
    sources.Report(Check(placed, "%02d" % portrait))
    sources.WritePicture(portrait, "Gallery: " + name, screen,
                         ["Gallery portrait of %s, opponent %d of 10: the introduction's drawing moved %d columns"
                          % (name, rung, shift), "left beside the panel; its own cells are only the panel."],
                         ["overlay drawings/%s.drw at -%d,0 clip %d-%d" % (drawing, shift, CLIP[0], CLIP[1])])
    Preview(portrait)
