"""What every opponent portrait shares: the name lettering, the free places
of the introduction form, and writing the drawing plus its introduction
picture (the drawing at 0,0 over a blank screen)."""

import cells
import lettering
import sources

NAME_X, NAME_Y = 10, 42  # pixel position of the lettering (drawing column 11, rows 22-24)


def Nameplate(canvas, name, bands, shadow=0, x=NAME_X, y=NAME_Y):
    # Long names move left so the gallery (shift 8 shows drawing columns 9-70) keeps them whole.
    x = min(x, 70 - lettering.SmallWidth(name))
    return lettering.DrawSmall(canvas, x, y, name, bands, shadow)


def Finish(canvas, drawing, number, title, shift, notes=()):
    """Converts, clears the free places and writes assets/drawings/<drawing>.drw
    and assets/pictures/<number>.pic; previews both."""
    for y in (48, 49):  # the bottom row stays black but for the caption
        for x in range(80):
            canvas.px[y][x] = 0
    screen = canvas.ToScreen(drawing)
    # "Your opponent is:" and the continue prompt are written here.
    for c in range(1, 18):
        screen.Put(c, 1, " ", 7, 0)
    for c in range(30, 55):
        screen.Put(c, 25, " ", 7, 0)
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
    gallery = cells.Screen()
    gallery.Overlay(screen, -shift, 0, 1, 62)
    for r in range(1, 26):
        for c in range(63, 81):
            gallery.Put(c, r, " ", 7, 7)
    sources.Preview(gallery, "g%02d-%s" % (number, drawing))
    sources.Report(problems)
    return screen


def CheckGalleryRoom(screen, name, shift):
    if not 6 <= shift <= 12:
        return ["%s: gallery shift %d out of 6-12" % (name, shift)]
    return []
