"""What every opponent portrait shares: the name lettering on its black band,
the skin ramp and the light, the free places of the introduction form, the
rung in the bottom-right corner, and writing the drawing plus its
introduction picture (the drawing at 0,0 over a blank screen).

The layout of an introduction, as the player sees it:
- row 1, columns 1-17: the game writes "Your opponent is:"; column 18 of row 1
  and columns 1-18 of row 2 stay black, so the caption has air round it;
- rows 21-24: a black band from edge to edge with the name in block letters
  (rows 22-24); a figure that reaches further down stops at row 20;
- row 25: the continue prompt from column 30; columns 28-56 stay black and
  blank, so nothing reads on into it;
- the rung ("opponent" over "N of 10") stands right-aligned in the bottom-right
  corner, rows 24-25 from column 72 on: in the gallery that corner lies under
  the grey panel for every shift up to 9, so the gallery shows no part of it."""

import cells
import lettering
import shading
import sources
from canvas import Ramp

NAME_X, NAME_Y = 10, 42  # pixel position of the lettering (drawing column 11, rows 22-24)
BAND_ROWS = (21, 24)     # the black band behind the name
RUNG_FG = 8

# One light for all ten, from the upper left and in front (the frame screens' light).
LIGHT = shading.LIGHT

# One skin for all ten. The palette has no skin tone: brown is the skin, light
# red only its lit planes (forehead, cheekbone, nose ridge on the light side),
# bridged to brown by shades of light red over brown; the shadow side goes
# brown, then shades of brown over black, then black. Never red as shadow.
SKIN = Ramp(0, "6/0:1", "6/0:2", "6/0:3", 6, 6, 6, "12/6:1", "12/6:2", 12)
# In cells, darkest first: what a hand finish paints, (glyph, fg, bg).
SKIN_CELLS = [(" ", 7, 0), ("\u2591", 6, 0), ("\u2592", 6, 0), ("\u2593", 6, 0), (" ", 7, 6),
              ("\u2591", 12, 6), ("\u2592", 12, 6), ("\u2588", 12, 0)]


def Nameplate(canvas, name, bands, shadow=0, x=NAME_X, y=NAME_Y):
    """Blacks the band of rows 21-24 edge to edge, then letters the name on it.
    Long names move left so the gallery (shift 8 shows drawing columns 9-70)
    keeps them whole."""
    top, bottom = BAND_ROWS
    for py in range(2 * top - 2, 2 * bottom):
        for px in range(canvas.W):
            canvas.px[py][px] = 0
    for key in [k for k in canvas.cells if top <= k[1] <= bottom]:
        del canvas.cells[key]
    x = min(x, 70 - lettering.SmallWidth(name))
    return lettering.DrawSmall(canvas, x, y, name, bands, shadow)


def Rung(screen, rung):
    """"opponent" over "N of 10", right-aligned to column 80 on rows 24-25."""
    for row, text in ((24, "opponent"), (25, "%d of 10" % rung)):
        screen.Text(81 - len(text), row, text, RUNG_FG, 0)


def ClearPlaces(screen):
    """The caption's place and margin, and row 25 (the prompt's row) black."""
    for c in range(1, 19):
        screen.Put(c, 1, " ", 7, 0)
        screen.Put(c, 2, " ", 7, 0)
    for c in range(1, 81):
        screen.Put(c, 25, " ", 7, 0)


def Finish(canvas, drawing, number, title, shift, notes=()):
    """Converts, clears the free places, writes the rung and writes
    assets/drawings/<drawing>.drw and assets/pictures/<number>.pic; previews both."""
    import gallery  # the ladder order lives there
    for y in (48, 49):  # the bottom row stays black but for the prompt and the rung
        for x in range(80):
            canvas.px[y][x] = 0
    screen = canvas.ToScreen(drawing)
    ClearPlaces(screen)
    Rung(screen, gallery.Rung(drawing)[0])
    problems = cells.Check(screen, drawing)
    problems += CheckGalleryRoom(screen, drawing, shift)
    sources.WriteDrawing(drawing, screen,
                         ["%s: the opponent portrait, 80x25." % title,
                          "Shown at 0,0 as the introduction and shifted left for the gallery.",
                          "gallery shift %d" % shift] + list(notes))
    sources.WritePicture(number, title, None,
                         ["Introduction of %s: the portrait drawing over a blank screen." % title],
                         ["overlay drawings/%s.drw at 0,0" % drawing])
    sources.Preview(screen, "%02d-%s" % (number, drawing))
    placed = cells.Screen()
    placed.Overlay(screen, -shift, 0, 1, 62)
    for r in range(1, 26):
        for c in range(63, 81):
            placed.Put(c, r, " ", 7, 7)
    sources.Preview(placed, "g%02d-%s" % (number, drawing))
    sources.Report(problems)
    return screen


def CheckGalleryRoom(screen, name, shift):
    if not 6 <= shift <= 9:
        # Beyond 9 the gallery would show the rung's first letters beside its panel.
        return ["%s: gallery shift %d out of 6-9" % (name, shift)]
    return []
