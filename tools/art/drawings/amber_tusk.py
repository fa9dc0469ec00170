"""Amber Tusk, the sixth opponent: an amber boar warrior, seen from the front,
with a bristled crest, small fierce eyes under heavy brows, the flat upturned
disc of a boar's snout and great tusks curving up from her lower jaw; a
bearded axe stands at her left shoulder.

Cel art in one light from the upper left, on a dark blue sky framed in black.
The head is drawn pixel by pixel: golden yellow on the planes that face the
light (the dome of the forehead, the near brow ridge, the bridge of the snout,
the near cheek), brown where the skull turns and on the far side, black only
for the cast shadows under the brows, the snout and the jaw, inside the ears,
and the outline."""

import house
import portrait
from canvas import Canvas

SKY = 1
SKY_BOX = (9, 4, 69, 39)  # the sky's frame: drawing columns 10-70, so the gallery's cut at 71 falls on black

# One letter per pixel; '.' leaves what lies beneath.
LEGEND = {"K": 0, "r": 4, "B": 6, "w": 7, "g": 8, "R": 12, "Y": 14, "W": 15}

# The head from pixel (15, 5), a row of sky clear above its ear tips: pointed
# ears with black hollows, the near one rimmed in light; a crest of three
# bristled tufts, the two on the lit dome yellow, the far one brown, each
# outlined in black; the lit dome of the forehead flowing down
# the bridge of the snout to the disc, its edge into the brown far side one
# smooth curve round the skull; under the heavy brows a brown lip, then black
# cast shadows round the small red eyes; the near cheek lit; the disc light red on its
# upturned face and red along its lower rim, with black nostrils and a
# heavier line down its far side; the tusks
# white, light grey down their shadow side; the mouth's shadow cast down and
# to the right by the disc onto the brown chin.
HEAD = (15, 5, [
    ".KK................K.................KK.",
    ".KYKK........K....KYK....K.........KKBK.",
    ".KYYYKK.....KYK..KYYYK..KBK......KKBBBB.",
    ".KYKKYYKK..KYYYKKYYYYYKKBBBK...KKBBKKBB.",
    ".KYKKKYYYKKKYYYYYYYYYYBBBBBBKKKBBBKKKBB.",
    "..KYKKKKBBKYYYYYYYYYYYYBBBBBBKBBKKKKBBB.",
    "..KYBKKKKBKYYYYYYYYYYYYYBBBBBKBKKKKBBBB.",
    "..KYBKKKBKYYYYYYYYYYYYYYYBBBBBKBKKKBBBK.",
    "...KYBKBBBYYYYYYYYYYYYYYYBBBBBBBBKBBBK..",
    "...KYBBBYYYYYYYYYYYYYYYYBBBBBBBBBBBBBK..",
    "....KYYYYYYYYYYYYYYYYYYBBBBBBBBBBBBK....",
    ".....KYYYYYYYYYYYYYYYYBBBBBBBBBBBBK.....",
    "....KYYBBBBBBYYYYYYYYBBBBBBBBBBBBBBK....",
    "...KYYKKKKKKKBBYYYYYYBBBBBBBBKKKKKBBK...",
    "..KYYYYKKKRRKKKBYYYYBBBBBKKKRRKKKBBBBK..",
    "..KYYKYYKKKKKKKKBYYYBBBBKKKKKKKKBBKBBK..",
    ".KYYKWKYYYBBKKKKKYYYBBBKKKKKBBBBBKWKBBK.",
    ".KYKWwKYYYBBBBYYYYYYYBBBBBBBBBBBBKWwKBB.",
    "KYKWWwKYYBBBBKKKKKKKKKKKKKKBBBBBBKWWwKBK",
    "KYKWWwKYBBBBKRRRRRRRRRRRRRRKKBBBBKWWwKBK",
    "KYKWWwKBBBBKRRRRRRRRRRRRRRRRKKBBBKWWwKBK",
    "KYKWWWwKBBBKRRRRRRRRRRRRRRRRKKBBKWWWwKBK",
    "KBBWWWwKBBBKRRRKKRRRRRRKKRRrKKBBKWWWwBBK",
    ".KBBWWWWwKBKrRRKKRRRRRRKKrrrKKKWWWWwBBK.",
    ".KBBBWWWWwKKrrrRRRRRRrrrrrrrKKWWWWwBBBK.",
    "..KBBBwWWWwKKrrrrrrrrrrrrrrKKwWWWwBBBK..",
    "...KBBBBwwwKKKKKKKKKKKKKKKKKKwwwBBBBK...",
    "....KBBBKKKKBBBBBBBBKKKKKKKKKKKKBBBK....",
    ".....KBBBBBBBBBBBBBBBBBKKKKKKKBBBBK.....",
    ".......KBBBBBBBBBBBBBBBBBBBBBBBBK.......",
    ".........KBBBBBBBBBBBBBBBBBBBBK.........",
    "...........KKBBBBBBBBBBBBBBKK...........",
    ".............KKKKKKKKKKKKKK.............",
])


# The shoulders and the collar, from pixel (9, 26), under the head: the near
# shoulder's hump lit along its top, the far one all brown in the shade; both
# run out through the sky's frame at the sides. An iron collar sags under the
# chin, lit white on the near side and darkening to dark grey where it turns
# away; its lowest rows run on below the frame.
BODY = (9, 26, [
    ".......KYYBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBK........",
    ".......KYYBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBK........",
    "......KYYBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBKK......",
    ".....KYYBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBKK....",
    "....KYYBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBKK..",
    "...KYYBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBK.",
    "..KYYBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBBKBBBBBBBBBBBBBBBBBK",
    ".KYYBBBBBKKBBBBBBBBBBBBBBBBBBBBBBBBBBBBBKKwBBBBBBBBBBBBBBBBBB",
    "KYYBBBBBBWWKKKBBBBBBBBBBBBBBBBBBBBBBBKKKwwwBBBBBBBBBBBBBBBBBB",
    "YYBBBBBBBwwWWWKKBBBBBBBBBBBBBBBBBBBKKwwwwwgBBBBBBBBBBBBBBBBBB",
    "YBBBBBBBBwwwwwWWKKKKBBBBBBBBBBBKKKKwwwwwggKBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBKKwwwwwWWWWKKKKKKKKKKKwwwwwwgggKKBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBKKKwwwwwwWWWWwwwwwwwwwwwggKKKBBBBBBBBBBBBBBBBBBBBB",
    "BBBBBBBBBBBBBBKKwwwwwwwwwwwwwwwggggKKBBBBBBBBBBBBBBBBBBBBBBBB",
])


# The axe, from pixel (54, 6): a stout haft with a rounded iron cap, lit on its left, yellow, brown and
# red grain down to the fist, its black outline one with the far jowl's; the
# blade sits on its top, bound on by two iron bands, its upper edge lit white,
# a bright bevel down the cutting edge, and a beard sweeping back under it,
# dark grey on its underside. The blade ends two columns inside the sky.
AXE = (54, 6, [
    ".KKK.......KK.",
    "KwwgK....KKWWK",
    "KYBrK..KKWwwWK",
    "KYBrKKKWWwwwWK",
    "KwwwwwwwwwwwWK",
    "KYBrKwwwwwwwWK",
    "KYBrKwwwwwwwWK",
    "KYBrKwwwwwwwWK",
    "KYBrKwwwwwwwWK",
    "KYBrKwwwwwwwWK",
    "KwwwwwwwwwwwWK",
    "KYBrKKgwwwwwWK",
    "KYBrK.KgwwwwWK",
    "KYBrK..KgwwwWK",
    "KYBrK...KgwwWK",
    "KYBrK....KgWWK",
    "KYBrK.....KWK.",
    "KYBrK......K..",
    "KYBrK.........",
    "KYBrK.........",
    "KYBrK.........",
    "KYBrK.........",
])


# The fist gripping the haft low, over the far shoulder, from pixel (52, 27):
# three fingers curled round the haft, lit along their tops, black creases
# between them, and a grey iron cuff at the wrist sinking into the fur.
FIST = (52, 27, [
    ".KKKKKKK..",
    "KYYYYBBBK.",
    "KBBBBBBBBK",
    "KKKKKKKKBK",
    "KYYYBBBBBK",
    "KBBBBBBBBK",
    "KKKKKKKKBK",
    "KYYYBBBBBK",
    "KBBBBBBBK.",
    ".KwwwwwgK.",
    ".KwwwwwgK.",
])


def Draw():
    c = Canvas(0)
    x0, y0, x1, y1 = SKY_BOX
    c.Rect(x0, y0, x1, y1, SKY)
    house.PixelMap(c, BODY, LEGEND)
    for part in (HEAD, AXE, FIST):
        house.PixelMap(c, part, LEGEND)
    portrait.Nameplate(c, "Amber Tusk", [15, 14, 6], 0)
    return c


def Make():
    portrait.Finish(Draw(), "amber-tusk", 19, "Amber Tusk", 9,
                    ["Sixth of the ten: an amber boar warrior with great tusks and an axe."])
