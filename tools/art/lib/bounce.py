"""Bounce, the ball who stars in the secret animation: a big yellow ball
with a face, floating white gloves and red sneakers, standing on the court
under the night sky, talking from a speech box. One pose per picture:
00 and 01 loop (he waves and blinks), 02-04 are a jump (crouch, up in the
air, landing with a flourish) that ends where 00 begins; the scripts
tools/art/pictures/00_bounce_idle.py to 04_bounce_land.py make one each."""

import math

import cells
import house
import screens
import sources
from canvas import Canvas

# Yellow lit from the upper left, brown on the shadow side and one clean
# terminator of half blocks between them: one hue family, never red.
TERMINATOR = 0.29  # the lighting below which the body is in shade
FLOOR = 44  # the court's wall, top pixel; he stands on it
STARS = [(3, 1, "."), (14, 2, "+"), (29, 1, "."), (44, 3, "."), (47, 9, "+"), (5, 14, "."), (66, 14, "+"),
         (77, 17, "."), (55, 19, "."), (2, 19, "+"), (72, 2, ".")]

GLOVE_OPEN = ["#.#.#..", "#.#.#.#", "######.", "######.", "WWWWW..", ".WWW..."]  # palm out, fingers up
GLOVE_TILT = ["..#.#.#", ".#.#.#.", "######.", "######.", "WWWWW..", "WWWW..."]  # the same hand tipped over
# a fist: the curled fingers as white bands with grey creases between them
GLOVE_FIST = [".#####.", "#######", "#######", "WWWWWWW", "#######", ".WWWWW."]
GLOVE_COLOURS = {"#": 15, "W": 7}
SHOE = [".####..", "#######", "RRRRRRR"]
SHOE_COLOURS = {"#": 12, "R": 4}

# Pose: ball centre and radii, eyes, mouth, gloves, feet, shadow, speech.
POSES = {
    "idle": dict(cy=27.0, rx=13.0, ry=13.0, eyes="open", mouth="smile",
                 gloves=[(7, 28, GLOVE_FIST), (40, 11, GLOVE_OPEN)], feet=True, shadow=15,
                 speech=["Psst! You found my", "secret number.", "", "Any key takes you back."]),
    "wave": dict(cy=27.0, rx=13.0, ry=13.0, eyes="shut", mouth="smile",
                 gloves=[(7, 28, GLOVE_FIST), (41, 11, GLOVE_TILT)], feet=True, shadow=15,
                 speech=["Psst! You found my", "secret number.", "", "Any key takes you back."]),
    "crouch": dict(cy=30.0, rx=15.0, ry=10.0, eyes="squeeze", mouth="flat",
                   gloves=[(4, 32, GLOVE_FIST), (46, 32, GLOVE_FIST)], feet=True, shadow=17,
                   speech=["Watch this..."]),
    "jump": dict(cy=17.0, rx=12.0, ry=14.0, eyes="open", mouth="oh",
                 gloves=[(7, 4, GLOVE_OPEN), (40, 4, GLOVE_OPEN)], feet=True, shadow=9,
                 speech=["BOING!"]),
    "land": dict(cy=27.0, rx=13.0, ry=13.0, eyes="open", mouth="grin",
                 gloves=[(4, 20, GLOVE_OPEN), (45, 20, GLOVE_OPEN)], feet=True, shadow=15,
                 speech=["Ta-da!"]),
}
CX = 28.0


def Ball(c, cx, cy, rx, ry):
    """The body in two tones, cel fashion: yellow where the light falls,
    brown past the terminator, judged pixel by pixel so the terminator is a
    curve of half blocks; a glint on the upper left."""
    light = (-0.55, -0.65, 0.52)
    n = math.sqrt(sum(v * v for v in light))
    for y in range(int(cy - ry) - 1, int(cy + ry) + 2):
        for x in range(int(cx - rx) - 1, int(cx + rx) + 2):
            dx, dy = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
            if dx * dx + dy * dy > 1.0:
                continue
            nz = math.sqrt(max(0.0, 1.0 - min(1.0, dx * dx + dy * dy)))
            lam = max(0.0, (dx * light[0] + dy * light[1] + nz * light[2]) / n)
            c.Set(x, y, 14 if lam >= TERMINATOR else 6)
    gx, gy = int(cx - rx * 0.45), int((cy - ry * 0.55) // 2 * 2)
    gy = min(gy, int((cy - ry * 0.25) // 2 * 2) - 4)  # a row clear of the eyes
    c.Rect(gx, gy, gx + 2, gy + 1, 15)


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
    house.Sky(c, (19, 1, 1, 0, 0))
    house.Stars(c, STARS)
    house.Wall(c, 0, 79, FLOOR)
    house.Fill(c, 24, 25, 0)
    # his shadow on the court, smaller the higher he is
    w = p["shadow"]
    c.Rect(int(CX) - w, FLOOR - 1, int(CX) + w - 1, FLOOR - 1, 1)
    c.Rect(int(CX) - w + 3, FLOOR - 2, int(CX) + w - 4, FLOOR - 2, 1)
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
