"""Bounce, the ball who stars in the secret animation: a big yellow ball
with a face, floating white gloves and red sneakers, standing on the court
under the night sky, talking from a speech box. One pose per picture:
00 and 01 loop (he waves and blinks), 02-04 are a jump (crouch, up in the
air, landing with a flourish) that ends where 00 begins; the scripts
tools/art/pictures/00_bounce_idle.py to 04_bounce_land.py make one each."""


import cells
import house
import screens
import sources
from canvas import Canvas, Mix

# Yellow lit from the upper left, brown on the shadow side and one clean
# terminator of half blocks between them: one hue family, never red.
CRESCENT = (0.3, 1.05)  # the lit circle's shift to the upper left and its radius, in ball radii
BRIDGE = Mix(14, 6, 2)
GLINT = [(1, 3, 0), (0, 0, 2)]  # whole cells (a white and a yellow pixel cannot share one): a curved streak
HORIZON = 36  # the back wall's lit edge, one pixel
GROUND = 41  # the floor line his soles stand on
STARS = [(3, 1, "."), (14, 2, "+"), (29, 1, "."), (44, 3, "."), (47, 9, "+"), (5, 14, "."), (66, 14, "+"),
         (77, 17, "."), (55, 16, "."), (2, 17, "+"), (72, 2, ".")]

# White mittens with a light grey shadow edge on the lower right, one
# finger line and a cuff at the wrist.
GLOVE_OPEN = ["..WW.WW..",  # palm out, fingers up, the thumb toward the body
              ".WWWgWWW.",
              ".WWWgWWWg",
              ".WWWWWWWg",
              "W.WWWWWWg",
              "WWWWWWWWg",
              "WWWWWWWWg",
              ".WWWWWWg.",
              "..gggggg.",
              ".CCCCCCC.",
              ".ggggggg."]
GLOVE_OPEN_LEFT = ["..WW.WW...",  # the other hand, thumb again toward the body, lit the same way
                   ".WWWgWWW..",
                   ".WWWgWWWg.",
                   ".WWWWWWWg.",
                   ".WWWWWWg.W",
                   ".WWWWWWWWg",
                   ".WWWWWWWgg",
                   "..WWWWWWg.",
                   "..gggggg..",
                   ".CCCCCCCg.",
                   ".gggggggg."]
GLOVE_TILT = ["...WW.WW.",  # the same hand tipped over, mid-wave
              "..WWWgWWW",
              ".WWWWgWWg",
              ".WWWWWWWg",
              "W.WWWWWWg",
              "WWWWWWWWg",
              "WWWWWWWWg",
              ".WWWWWWg.",
              "..gggggg.",
              ".CCCCCCC.",
              ".ggggggg."]
GLOVE_COLOURS = {"W": 15, "C": 15, "g": 7}


def Mirror(rows):
    return [r[::-1] for r in rows]


def Flat(rows):
    """The open glove laid flat, fingers out to the left, thumb on top."""
    return ["".join(r[i] for r in rows) for i in range(len(rows[0]))]


GLOVE_FIST = Flat(GLOVE_OPEN)  # the resting hand, held out level


SHOE = [".####..", "#######", "RRRRRRR"]
SHOE_COLOURS = {"#": 12, "R": 4}

# Pose: ball centre and radii, eyes, mouth, gloves, feet, shadow, speech.
POSES = {
    "idle": dict(cy=27.0, rx=13.0, ry=13.0, eyes="open", mouth="smile",
                 gloves=[(2, 26, GLOVE_FIST), (38, 8, GLOVE_OPEN)], feet=True, shadow=15,
                 speech=["Psst! You found my", "secret number.", "", "Any key takes you back."]),
    "wave": dict(cy=27.0, rx=13.0, ry=13.0, eyes="shut", mouth="smile",
                 gloves=[(2, 26, GLOVE_FIST), (38, 8, GLOVE_TILT)], feet=True, shadow=15,
                 speech=["Psst! You found my", "secret number.", "", "Any key takes you back."]),
    "crouch": dict(cy=30.0, rx=15.0, ry=10.0, eyes="squeeze", mouth="flat",
                   gloves=[(1, 31, GLOVE_FIST), (44, 31, Mirror(GLOVE_FIST))], feet=True, shadow=17,
                   speech=["Watch this..."]),
    "jump": dict(cy=17.0, rx=12.0, ry=14.0, eyes="open", mouth="oh",
                 gloves=[(6, 2, GLOVE_OPEN_LEFT), (39, 2, GLOVE_OPEN)], feet=True, shadow=9,
                 speech=["BOING!"]),
    "land": dict(cy=27.0, rx=13.0, ry=13.0, eyes="open", mouth="grin",
                 gloves=[(3, 21, GLOVE_OPEN_LEFT), (44, 21, GLOVE_OPEN)], feet=True, shadow=15,
                 speech=["Ta-da!"]),
}
CX = 28.0


def Lit(u, v):
    """True where the light reaches, in the ball's own unit coordinates: the
    shadow is the crescent left outside a circle shifted to the upper left,
    so it hugs the lower right and never reaches the face."""
    return (u + CRESCENT[0]) ** 2 + (v + CRESCENT[0]) ** 2 <= CRESCENT[1] ** 2


def Ball(c, cx, cy, rx, ry):
    """The body in two tones, cel fashion: yellow where the light falls, a
    brown crescent on the lower right, judged pixel by pixel so the
    terminator is a curve of half blocks; where the curve steps sideways
    inside one cell, that cell alone is a \u2592 bridge. A glint on the upper left."""
    inside = lambda x, y: ((x - cx) / rx) ** 2 + ((y - cy) / ry) ** 2 <= 1.0
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            if inside(x + 0.5, y + 0.5):
                c.Set(x, y, 14 if Lit((x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry) else 6)
    # no lone pixel of either tone where the two circles meet at a slant
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx), int(cx + rx) + 1):
            here, left, right = c.Get(x, y), c.Get(x - 1, y), c.Get(x + 1, y)
            if here in (6, 14) and left == right and left in (6, 14) and left != here:
                c.Set(x, y, left)
            elif here == 14 and c.Get(x, y + 1) not in (6, 14) and 6 in (left, right):
                c.Set(x, y, 6)  # the rim at the bottom stays in shade
    # bridges: cells whose two pixels agree although the terminator splits them left from right
    n = 6
    for row in range(int(cy - ry) // 2, int(cy + ry) // 2 + 1):
        for x in range(int(cx - rx), int(cx + rx) + 1):
            y = 2 * row
            if c.Get(x, y) != c.Get(x, y + 1) or c.Get(x, y) not in (6, 14):
                continue
            lit = [Lit((x + (i + 0.5) / n - cx) / rx, (y + (j + 0.5) * 2 / n - cy) / ry)
                   for i in range(n) for j in range(n) if inside(x + (i + 0.5) / n, y + (j + 0.5) * 2 / n)]
            rim = not (inside(x - 0.5, y + 1) and c.Get(x + 2, y) == 6 and c.Get(x + 2, y + 1) == 6)
            if len(lit) == n * n and not rim and 0.3 <= sum(lit) / len(lit) <= 0.7 and c.Get(x, y - 1) != BRIDGE:
                c.Set(x, y, BRIDGE)
                c.Set(x, y + 1, BRIDGE)
    gx, gy = int(cx - rx * 0.5), int((cy - ry * 0.62) // 2 * 2)
    for x0, x1, yy in GLINT:
        c.Rect(gx + x0, gy + yy, gx + x1, gy + yy + 1, 15)


def Face(c, cx, cy, rx, ry, eyes, mouth):
    ey = int((cy - ry * 0.25) // 2 * 2)  # the eyes' top pixel, on a cell's top half
    apart = int(rx * 0.3)  # a wider body (the crouch) sets the eyes further apart
    for ex in (int(cx) - 2 - apart, int(cx) - 1 + apart):
        if eyes == "open":
            c.Rect(ex, ey, ex + 2, ey + 3, 0)
            c.Set(ex, ey, 15)
        elif eyes == "shut":  # a lid's line, the lashes down
            c.Rect(ex, ey + 2, ex + 2, ey + 2, 0)
        else:  # squeezed shut: > <
            left = ex < cx
            for i, dx in enumerate((0, 1, 2, 1, 0)):
                c.Set(ex + (dx if left else 2 - dx), ey - 1 + i, 0)
    my = ey + 6
    x0 = int(cx) - 5
    if mouth == "smile":
        c.Set(x0, my, 0)
        c.Rect(x0 + 1, my + 1, x0 + 7, my + 1, 0)
        c.Set(x0 + 8, my, 0)
    elif mouth == "grin":
        c.Rect(x0, my, x0 + 8, my, 0)
        c.Rect(x0 + 1, my + 1, x0 + 7, my + 1, 4)
        c.Rect(x0 + 2, my + 2, x0 + 6, my + 2, 0)
    elif mouth == "oh":
        c.Rect(x0 + 3, my, x0 + 5, my + 3, 0)
        c.Rect(x0 + 4, my + 1, x0 + 4, my + 2, 4)
    else:
        c.Rect(x0 + 2, my + 1, x0 + 6, my + 1, 0)


def Draw(pose):
    p = POSES[pose]
    c = Canvas(0)
    # a plain night sky over the court: the back wall's lit edge, then the floor in flat blue
    c.Rect(0, HORIZON, 79, HORIZON, 9)
    c.Rect(0, HORIZON + 1, 79, 49, 1)
    house.Stars(c, STARS)
    # his shadow on the floor, smaller the higher he is
    w = p["shadow"]
    for dy, inset in ((-1, 3), (0, 0), (1, 1), (2, 5)):
        c.Rect(int(CX) - w + inset, GROUND + dy, int(CX) + w - 1 - inset, GROUND + dy, 0)
    cx, cy, rx, ry = CX, p["cy"], p["rx"], p["ry"]
    bottom = int(cy + ry)
    if p["feet"]:
        for fx in (int(cx) - 10, int(cx) + 3):
            house.Sprite(c, fx, bottom - 1, SHOE, SHOE_COLOURS)
    Ball(c, cx, cy, rx, ry)
    if pose == "jump":  # in the air the feet tuck up against the body
        for fx in (int(cx) - 10, int(cx) + 3):
            c.Rect(fx, bottom - 1, fx + 6, bottom + 2, 0)
            house.Sprite(c, fx, bottom - 3, SHOE, SHOE_COLOURS)
    Face(c, cx, cy, rx, ry, p["eyes"], p["mouth"])
    for gx, gy, sprite in p["gloves"]:
        house.Sprite(c, gx, gy, sprite, GLOVE_COLOURS)
    return c


def Speech(screen, lines):
    """A speech box on light grey with black text, its tail down to the left."""
    # one size in every frame, so the box holds still while he moves; short
    # speech sits in its middle
    top, left, width, height = 3, 50, 28, 6
    for row in range(top, top + height):
        screens.Blank(screen, left, left + width - 1, row, 7)
    first = top + (height - len(lines)) // 2
    for i, text in enumerate(lines):
        screen.Text(left + 2, first + i, text, 0, 7)
    tail = top + height
    screen.Put(left + 1, tail, "\u2588", 7, 0)
    screen.Put(left, tail, "\u2584", 7, 0)
    screen.Put(left - 1, tail + 1, "\u2580", 7, 0)


def Finish(number, pose):
    screen = Draw(pose).ToScreen("bounce %s" % pose)
    Speech(screen, POSES[pose]["speech"])
    screen.Canonical()
    screens.Done(cells.Check(screen, "%02d" % number))
    sources.WritePicture(number, "Bounce: %s" % pose, screen,
                         ["Frame of the secret animation: 00 and 01 alternate, then 02, 03, 04 and back to 00."])
    sources.Preview(screen, "%02d" % number)
    screens.Role(number, screen, [])
