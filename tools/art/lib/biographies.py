"""The biography pages, pictures 23-32: what the gallery's "info" shows for
each opponent. A page is the opponent's name in the lettering of their
portrait, an epithet, a framed card of text (where they come from, how they
play, the flaw that sets their place on the ladder, a habit) and a line they
are known for; beside it a small crest in the portrait's colours and a card
with their rung and how often they misplay; on the right the gallery's grey
panel. Row 25 stays black for the continue prompt (column 20, 25 cells). One script
per page, tools/art/pictures/23_about_basalt_fern.py and so on, makes each."""

import textwrap

import cells
import gallery
import lettering
import sources
from canvas import Canvas

# Geometry (columns and rows counted from 1).
TEXT_FRAME = (2, 6, 47, 24)   # the card: left column, top row, right column, bottom row
TEXT_COLUMN, LABEL_WIDTH, TEXT_WIDTH = 4, 7, 42
CREST = (49, 6, 61, 16)       # the crest's cells
STATS_FRAME = (49, 17, 61, 24)
PROMPT = (20, 25)

# How often each rung misplays the approach after a return: (threshold + 1) in 100.
MISSES = ["2 in 3", "3 in 5", "1 in 2", "9 in 20", "1 in 3", "1 in 4", "1 in 5", "1 in 6", "1 in 9", "3 in 100"]


class Page:
    def __init__(self, epithet, bands, shadow, frame, field, crest, palette, sections, quote):
        self.epithet = epithet
        self.bands, self.shadow = bands, shadow  # the portrait's name lettering
        self.frame = frame                       # (lit, shaded) colours of the card's edges
        self.field = field                       # the crest's ground
        self.crest, self.palette = crest, palette
        self.sections, self.quote = sections, quote


PAGES = {
    "sir-lumpy-kettle": Page(
        "the Dented Knight of the Scullery", [15, 11, 11], 3, (11, 3), 1,
        ["...WGG...",
         "..WGGGG..",
         "..GKKKG..",
         "..GGGGG..",
         ".RRRRRRR.R",
         "RRRRRRRRRR",
         "RRRRRRRRr.",
         "RRRRRRRr..",
         ".rrrrrr...",
         "..r..r...."],
        {"W": 15, "G": 7, "K": 0, "R": 12, "r": 4},
        [("From", "The third shelf of the castle scullery, behind the good pans."),
         ("Plays", "Swings at everything with his ladle-mace, whistling steam to cheer himself on."),
         ("Flaw", "Misses two returns in three: his visor was fitted upside down."),
         ("Habit", "Boils over whenever he wins a point, so the court stays mostly dry.")],
        "Have at thee! Also, is anyone making tea?"),
    "blister-muffinry": Page(
        "the Baker Who Rose Too Far", [15, 14, 14], 6, (14, 6), 3,
        ["..WWWWW..",
         ".WWWWWWW.",
         "..WWWWW..",
         "..66666..",
         ".YY666666",
         "666666666",
         ".M5M5M5M.",
         ".M5M5M5M.",
         "..M5M5M..",
         "..M5M5M.."],
        {"W": 15, "Y": 14, "6": 6, "M": 13, "5": 5},
        [("From", "The foot of Crumb Lane, in a bakery whose oven is never off."),
         ("Plays", "Soft, floury lobs, with a wooden spoon waved for courage."),
         ("Flaw", "Misses three returns in five: keeps stopping to sniff for burning."),
         ("Habit", "Counts the score in dozens. Every number is a baker's dozen if you squint.")],
        "I'm not blistered. I'm golden-brown with character."),
    "halbertine": Page(
        "Warden of the North Gate", [15, 12, 12], 4, (12, 4), 4,
        ["...G.......",
         "...Y..GW...",
         "...Y.GGWW..",
         "...YGGGGW..",
         "...Y.GGWW..",
         "...Y..GW...",
         "...6.......",
         "...Y.......",
         "...6.......",
         "...Y.......",
         "..777......"],
        {"W": 15, "G": 7, "Y": 14, "6": 6, "7": 7},
        [("From", "The North Gate, guarded for eleven years against nothing in particular."),
         ("Plays", "Stands her ground and blocks, and blocks, and then blocks some more."),
         ("Flaw", "Misses every other return. A halberd is a fine weapon and a poor bat."),
         ("Habit", "Asks the ball for its papers before she lets it through.")],
        "Halt! State your business. Oh, a ball. Carry on."),
    "grimsoul": Page(
        "the Quiet One of Fogmoor Churchyard", [15, 10, 10], 2, (10, 2), 2,
        ["...888...",
         "..87778..",
         ".8777778.",
         ".87KKK78.",
         ".7KBKBK7.",
         ".7KKKKK7.",
         ".77KKK77.",
         ".7777777.",
         "777777777",
         "777777777"],
        {"8": 8, "7": 7, "K": 0, "B": 11},
        [("From", "A foggy churchyard on the hill, where he keeps the hedges very tidy."),
         ("Plays", "Drifts to the ball without a sound and sends it back in one cold sweep."),
         ("Flaw", "Misses nearly one return in two: the hood is big, the eyes are small."),
         ("Habit", "Silent for a whole match, then laughs at a joke from last Tuesday.")],
        "I am not grim. I am merely punctual."),
    "wavecut": Page(
        "the Surf Blade of the Western Reef", [15, 11, 11], 3, (11, 3), 1,
        ["...BBBB..",
         ".BB3333B.",
         "B3.....BW",
         "B3......3",
         "B3...W...",
         "B3...3...",
         "BB3..3B..",
         "BBB33BBBW",
         "BBBBBBBBB",
         "333333333"],
        {"W": 15, "B": 11, "3": 3},
        [("From", "The Western Reef, where the waves stand taller than the lighthouses."),
         ("Plays", "Rides a rally like a wave: fast, loud, and leaning much too far."),
         ("Flaw", "Misses one return in three, mostly while waiting for a bigger ball."),
         ("Habit", "Shouts \"Tide's in!\" at every serve, tide or no tide.")],
        "Every ball's a wave, friend. Some are just rounder."),
    "amber-tusk": Page(
        "Chieftain of the Honey Hills", [15, 14, 14], 6, (14, 6), 1,
        ["6.......6",
         "66.....66",
         "6Y6666666",
         ".Y666666.",
         ".YK666K6.",
         "..Y6666..",
         "W.PPPPP.W",
         "W.PKPKP.W",
         ".W6PPP6W.",
         "..W666W..",
         "...666..."],
        {"Y": 14, "6": 6, "P": 12, "K": 0, "W": 15},
        [("From", "The Honey Hills, where the boars wear armour and the bees collect the taxes."),
         ("Plays", "Charges. Straight at the ball, every time, with the whole of her weight behind it."),
         ("Flaw", "Misses one return in four. A charge is a hard thing to steer."),
         ("Habit", "Sharpens her tusks on the net post between rounds.")],
        "Retreat is a word for hedgehogs."),
    "nitrile": Page(
        "the Half-Steel Chemist", [15, 11, 11], 3, (11, 3), 3,
        ["...777...",
         "...7.7...",
         "...7.7...",
         "..7...7..",
         ".7AAAAA7.",
         "7AAAAAAA7",
         "7AAAAAA27",
         "7A2AA2227",
         ".72W2227.",
         "..77777.."],
        {"7": 7, "A": 10, "W": 15, "2": 2},
        [("From", "Laboratory Seven, a cellar with fine shelving and no windows."),
         ("Plays", "Measures every angle twice and returns the ball to two decimal places."),
         ("Flaw", "Misses one return in five, when his steel half and his soft half disagree."),
         ("Habit", "Snaps on a fresh pair of blue gloves before each round.")],
        "Hypothesis: you lose. Let us run the experiment."),
    "basalt-fern": Page(
        "the Mountain That Walked", [15, 10, 10], 2, (10, 2), 4,
        ["....A....",
         "...A.A...",
         "..AA.AA..",
         "...A.A...",
         "..AA.AA..",
         "...AAA...",
         "....2....",
         ".7777778.",
         "777777888",
         "777778888"],
        {"A": 10, "2": 2, "7": 7, "8": 8},
        [("From", "Ember Ridge, where it slept for ten thousand years and grew a garden meanwhile."),
         ("Plays", "Slow, heavy and unmoved. The ball comes back as if it hit a cliff, because it did."),
         ("Flaw", "Misses one return in six. You may wait a century for it."),
         ("Habit", "Waters its ferns at every change of ends.")],
        "Hurry is for rivers."),
    "lantern-keeper": Page(
        "Warden of the Long Night", [15, 14, 14], 6, (14, 6), 1,
        ["...666...",
         "..6...6..",
         "..66666..",
         ".6YYYYY6.",
         ".6YWWWY6.",
         ".6YWWWY6.",
         ".6YYYYY6.",
         "..66666..",
         "...666..."],
        {"6": 6, "Y": 14, "W": 15},
        [("From", "The last lighthouse at the edge of the map, where the road simply stops."),
         ("Plays", "Sees the ball before you hit it, and is already waiting where it will land."),
         ("Flaw", "Misses one return in nine, when a moth flies into the lantern."),
         ("Habit", "Trims the wick before every serve and hums to it.")],
        "The night is long, traveller. The rally is longer."),
    "quill-vortexa": Page(
        "the Ink Sorceress", [15, 13, 13], 5, (13, 5), 1,
        ["......WW.",
         ".....WWW5",
         "...WWWWS5",
         "....WWS55",
         ".WWWWS555",
         "..WWS55.5",
         ".WWS555..",
         "..S55....",
         "..S......",
         ".S.......",
         ".N......."],
        {"W": 15, "5": 5, "S": 7, "N": 8},
        [("From", "The Tower of Unwritten Pages, in the eye of her own storm."),
         ("Plays", "Writes the ball's path before it is played, and will not let it stray from the page."),
         ("Flaw", "Misses three returns in a hundred. Nobody has found out which three."),
         ("Habit", "Signs her name in the air after every point she wins, which is most of them.")],
        "You are a footnote, champion. I am the whole book."),
}


def Frame(c, box, lit, shaded, ground=0):
    """A bevelled card in half-block pixels: the top and left edges lit, the
    bottom and right ones in shade, the inside on the ground colour."""
    col0, row0, col1, row1 = box
    x0, x1 = col0 - 1, col1 - 1
    y0, y1 = 2 * row0 - 1, 2 * row1 - 2  # lower half of the top row, upper half of the bottom one
    c.Rect(x0, y0, x1, y1, ground)
    c.Rect(x0, y0, x1, y0, lit)
    c.Rect(x0, y0, x0, y1, lit)
    c.Rect(x1, y0 + 1, x1, y1, shaded)
    c.Rect(x0 + 1, y1, x1, y1, shaded)


def Crest(c, page):
    """A shield in the card's colours with the opponent's token on it."""
    col0, row0, col1, row1 = CREST
    x0, x1, y0, y1 = col0 - 1, col1 - 1, 2 * row0 - 1, 2 * row1 - 1
    lit, shaded = page.frame
    mid = (x0 + x1) / 2.0
    shoulder = y0 + 12
    for y in range(y0, y1 + 1):
        half = (x1 - x0) / 2.0 if y <= shoulder else (x1 - x0) / 2.0 * (1 - (y - shoulder) / float(y1 - shoulder + 1))
        for x in range(x0, x1 + 1):
            d = x - mid
            if abs(d) > half + 0.01:
                continue
            edge = abs(d) > half - 1 or y == y0 or (y > shoulder and abs(d) > half - 1.5)
            if edge:
                c.Set(x, y, lit if d <= 0 and y < y1 - 1 else shaded)
            else:
                c.Set(x, y, page.field)
    c.Rect(x0, y0, x1, y0, lit)
    w, h = max(len(r) for r in page.crest), len(page.crest)
    gx = int(round(mid - w / 2.0 + 0.5))
    gy = (y0 + 3 + (12 - h) // 2) // 2 * 2  # even: sprite rows pair up as cells
    for ry, line in enumerate(page.crest):
        for rx, ch in enumerate(line):
            if ch != ".":
                c.Set(gx + rx, gy + ry, page.palette[ch])


def Lines(sections):
    """The card's text as (label, line) pairs, the body wrapped beside its label."""
    out = []
    for i, (label, body) in enumerate(sections):
        if i:
            out.append(("", ""))
        for k, line in enumerate(textwrap.wrap(body, TEXT_WIDTH - LABEL_WIDTH)):
            out.append((label if k == 0 else "", line))
    return out


def Name(c, name, bands, shadow):
    """The name in the small face from column 3 (column 2 for the longest),
    never past column 61, so it keeps a margin from the edge and the panel.
    The shadow is a darker lip of the letter's own hue under each letter's
    foot only: the one-pixel gaps and the counters stay black, so the letters
    never run together."""
    width = lettering.SmallWidth(name)
    x = min(2, (62 - width) // 2)
    y = 2
    mask = set()
    lettering.DrawSmall(_MaskCanvas(mask), x, y, name, [1])
    for (px, py) in mask:
        if py == y + 4 and shadow is not None:
            c.Set(px, py + 1, shadow)
    for (px, py) in mask:
        c.Set(px, py, bands[min(len(bands) - 1, (py - y) // 2)])


class _MaskCanvas:
    """Collects the pixels the lettering sets."""
    def __init__(self, mask):
        self.mask = mask

    def Set(self, x, y, colour):
        self.mask.add((x, y))


def Draw(rung, drawing, name, page):
    c = Canvas(0)
    Name(c, name, page.bands, page.shadow)
    lit, shaded = page.frame
    Frame(c, TEXT_FRAME, lit, shaded)
    Frame(c, STATS_FRAME, lit, shaded)
    Crest(c, page)
    # The epithet under the name, a rule running on to the crest.
    c.Text(3, 5, page.epithet, lit, 0)
    for col in range(4 + len(page.epithet), 62):
        c.Cell(col, 5, "\u2500", shaded if shaded != 0 else 8, 0)
    # The card's text.
    lines = Lines(page.sections)
    quote = textwrap.wrap('"%s"' % page.quote, TEXT_WIDTH - 4)
    first = TEXT_FRAME[1] + 2  # a clear row under the card's top edge on every page
    last = TEXT_FRAME[3] - 1
    assert first + len(lines) + 1 + len(quote) - 1 <= last, (name, len(lines), len(quote))
    for i, (label, line) in enumerate(lines):
        row = first + i
        if label:
            c.Text(TEXT_COLUMN, row, label, lit, 0)
        c.Text(TEXT_COLUMN + LABEL_WIDTH, row, line, 7, 0)
    qrow = last - len(quote) + 1
    for i, line in enumerate(quote):
        left = TEXT_COLUMN + (TEXT_WIDTH - len(line)) // 2
        c.Text(left, qrow + i, line, 15, 0)
    # The stats card: rung and misplays.
    inner = STATS_FRAME[2] - STATS_FRAME[0] - 1
    for row, text, fg in ((19, "opponent", lit), (20, "%d of 10" % rung, 15),
                          (22, "misses", lit), (23, MISSES[rung - 1], 15)):
        c.Text(STATS_FRAME[0] + 1 + (inner - len(text) + 1) // 2, row, text, fg, 0)
    return c


def MakePage(drawing):
    """Writes the biography page of the opponent whose drawing is named."""
    rung, name, _, number = gallery.Rung(drawing)
    page = PAGES[drawing]
    screen = Draw(rung, drawing, name, page).ToScreen("%02d" % number)
    for col in range(1, 63):
        screen.Put(col, 25, " ", 7, 0)
    gallery.Panel(screen, rung)
    screen.Canonical()
    problems = gallery.Check(screen, "%02d" % number)
    problems += cells.CheckBlank(screen, "%02d" % number, PROMPT[0], PROMPT[1], 25, 0, "continue prompt")
    sources.Report(problems)
    sources.WritePicture(number, "About " + name, screen,
                         ["Biography of %s, opponent %d of 10, shown by the gallery's \"info\"." % (name, rung)])
    gallery.Preview(number, cursor=3, prompt=PROMPT)
