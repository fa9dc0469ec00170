"""Halbertine, the third opponent: a red-haired castle guard in a plumed morion
and breastplate, her halberd upright in her gauntlet, the battlements of her
wall black against a calm blue dusk. One light, from the upper left."""

import house
import portrait
from canvas import Canvas, Ramp

# Her skin, lit plane to shadow: light red over brown, brown, brown over black.
SKIN_LIT = Ramp("12/6:1")[0]
SKIN_DARK = Ramp("6/0:2")[0]

# Hand-placed pixels: one letter a pixel, '.' leaves what lies beneath.
INK = {
    "k": 0, "B": 1,
    "H": 12, "h": 4,                        # hair: lit strands, red shadow
    "L": 12, "S": 6, "d": SKIN_DARK,
    "W": 15, "b": 9, "n": 1,                # eye white, iris, its dark
    "R": 4, "P": 12,                        # lips
    "w": 15, "g": 7, "G": 8,                # steel: lit, mid, shadow
    "Y": 14, "y": 6,                        # the halberd's ash shaft
}

# Head and hair from the hat brim to the shoulders: pixel x 22-54, y 14-39.
# Face centre x 38. Her hair falls in two long locks, the lit one on our left.
HEAD = [
    # 0123456789012345678901234567890123
    "...kHHHhdddddddddddddddddhhhk....",   # y14 under the brim, in its shadow
    "..kHHHHhdddddddddddddddddhhhhk...",   # 15
    "..kHHHHhSSLLSSSSSSSSSSSddhhhhk...",   # 16 forehead
    "..kHHHHhSSSSSSSSSSSSSSSddhhhhk...",   # 17
    "..kHHHhSSRRRRSSSSRRRRSSddhHhhk...",   # 18 brows
    "..kHHHhSkSSSSSSSSSSSSkSddhHhhk...",   # 19
    "..kHHHhSSkkkkkSSSkkkkkSddhHhhk...",   # 20 lashes
    "..kHHhhSSWbnWSSSSWbnWSdddhHhhhk..",   # 21 eyes
    "..kHHhhSSSSSSLSSSSSSSSdddhhHhhk..",   # 22
    "..kHHhhSSSSSSLSSSSSSSSdddhhHhhk..",   # 23
    "..kHhHhSLLSSSLSSSSSSSddddhhHhhk..",   # 24 cheekbone, nose
    "..kHhHhSLLSSSSddSSSSSddddhhhHhk..",   # 25
    "..kHhHhhSSSSSSSSSSSSdddddhhhHhk..",   # 26
    "..kHhHhhSSSSSSSSSSSSddddhhhhHhk..",   # 27
    "..kHhHHhhSSSSRRRRRSddddhhhhhHhk..",   # 28 mouth
    "..kHHhHhhhSSSSPPPddddhhhhhhHhhk..",   # 29
    "..kHHhHhhhhSSSSSSddddhhhhhHhhk...",   # 30
    "..kHHHhHhhhhSSSSdddhhhhhhHhhk....",   # 31
    "...kHHhHHhhhhSSdddhhhhhhHhhk.....",   # 32 chin
    "...kHHHhHhhhhkddddkhhhhHhhk......",   # 33 under the chin
    "....kHHhHHhhhkSSddkhhhHhhk.......",   # 34 neck
    "....kHHHhHhhhkSSddkhhHhhk........",   # 35
    ".....kHHhHHhk.......khHhk........",   # 36 locks over the plate
    ".....kHHHhHk........khHhk........",   # 37
    "......kHHhHk.........khk.........",   # 38
    "......kkHHk...........k..........",   # 39
]

# The morion: a steel dome with a comb, a brim curving up at both ends, and a
# white plume sweeping back from its crown. x 16-58, y 0-14.
HAT = [
    # 0         1         2         3         4
    # 0123456789012345678901234567890123456789012
    "......................kkkk...................",   # y0
    "...........kkkkk.....kwwgGk..................",   # 1  plume, comb
    ".........kkwwwwwkk..kwwwgGk..................",   # 2
    "........kwwwwwwgggkkwwwggGk..................",   # 3
    ".......kwwwwggggggkwwwwggGGk.................",   # 4
    ".......kwwgggkkkkkwwwwwgggGGkk...............",   # 5
    "........kkkk...kwwwwwwwggggGGGGk.............",   # 6
    "..............kwwwwwwgggggGGGGk..............",   # 7
    "..kk.........kwwwwwwgggggGGGGGGk.........kk..",   # 8
    "..kwwk.......kwwwwwgggggGGGGGGGk.......kggk..",   # 9
    "...kwwwkk...kwwwwwgggggGGGGGGGGGk...kkgGGk...",   # 10
    "....kwwwwwkkkkkkkkkkkkkkkkkkkkkkkkkkgggGk....",   # 11
    ".....kkwwwwwwwwwggggggggggggggGGGGGGGGkk.....",   # 12
    ".......kkkwwwwwggggggggggggggggGGGGGkk.......",   # 13
    "..........kkkkkkkkkkkkkkkkkkkkkkkkkk.........",   # 14
]

# The bust: gorget, breastplate with its middle ridge, the two pauldrons and
# her right arm (our right) bent up to the shaft. x 16-62, y 33-39.
BUST = [
    # 0         1         2         3         4
    # 01234567890123456789012345678901234567890123456
    "......kkkkkk.....kwwgggGGk......kkkkkk..........",   # y33 gorget
    "....kkwwwwggkk..kwwwggggGGk...kkggggGGkk.....kkk",   # 34 pauldrons
    "...kwwwwwgggggk.kkkkkkkkkkk..kgggggGGGGGk..kggGk",   # 35
    "..kwwwwwggggggGkwwwwggkgggGGkggggGGGGGGGGkkgGGk.",   # 36 breastplate
    ".kwwwwwgggggGGGkwwwwggkggGGGkgggGGGGGGGGGkgGGk..",   # 37
    ".kkkkkkkkkkkkkkkwwwwggkggGGGkkkkkkkkkkkkkkGGk...",   # 38 plate edges
    "kwwwwggggggGGGGkwwwggkgggGGGkgggGGGGGGGGGGGk....",   # 39
]


def Sky(c):
    """Black night above, one flat blue of dusk below it, the wall black."""
    for y in range(50):
        for x in range(80):
            c.px[y][x] = 0 if y < 13 else 1
    for x in range(80):  # the battlements: merlons and crenels, one height each
        top = 27 if (x // 7) % 2 == 0 else 31
        for y in range(top, 50):
            c.px[y][x] = 0
    house.Dots(c, [(24, 9), (6, 10), (73, 11), (76, 3), (20, 5)], 9)


def Halberd(c):
    """Shaft at x 60-61 from the spike to the bottom; the axe blade to the
    right, its curved edge catching the light; the back hook to the left."""
    for y in range(4, 40):
        c.Set(59, y, 0)
        c.Set(60, y, 14)
        c.Set(61, y, 6)
        c.Set(62, y, 0)
    blade = [
        # x 54-70: the shaft runs in x 60-61, the blade's edge ends at 70
        ".....kwk.........",   # y0 spike
        ".....kwgk........",   # 1
        ".....kwgk........",   # 2
        "kk...kwgk..kk....",   # 3 back hook, the blade's upper horn
        "kgk..kwgk.kwk....",   # 4
        ".kgkkkwgkkwwgk...",   # 5 blade
        "..kgggwgkwwggk...",   # 6
        "...kkkwgkwwgggk..",   # 7
        ".....kwgkwwggggk.",   # 8
        ".....kggkwwgggGk.",   # 9
        ".....kggkwwggggGk",   # 10
        ".....kYykwwggggGk",   # 11
        ".....kYykwwgggGGk",   # 12
        ".....kYykwwgggGGk",   # 13
        ".....kYykwwggGGk.",   # 14
        ".....kYykwgggGGk.",   # 15
        ".....kYykwggGGk..",   # 16
        ".....kYykgGGkk...",   # 17
        ".....kggkkkk.....",   # 18 the socket band
        ".....kgGk........",   # 19
    ]
    house.Sprite(c, 54, 0, blade, INK)


def Gauntlet(c):
    """Her gauntlet closed round the shaft at chest height."""
    hand = [
        # x 56-63
        "..kkkkk.",   # y29
        ".kwwwggk",   # 30
        "kwgkggGk",   # 31
        "kwwwggGk",   # 32
        "kgkggkGk",   # 33
        "kggggGGk",   # 34
        ".kkGGGk.",   # 35
    ]
    house.Sprite(c, 56, 29, hand, INK)


def Draw():
    c = Canvas(0)
    Sky(c)
    Halberd(c)
    house.Sprite(c, 16, 33, BUST, INK)
    Gauntlet(c)
    house.Sprite(c, 22, 14, HEAD, INK)
    house.Sprite(c, 14, 0, HAT, INK)
    portrait.Nameplate(c, "Halbertine", [15, 12, 4], 0)
    return c


def Make():
    portrait.Finish(Draw(), "halbertine", 14, "Halbertine", 9,
                    ["Third of the ten: a red-haired guard with a halberd."])
