"""What the options screen's pictures share: the path to the frame and match
helpers, more letters for the big logo face and a middle-sized face, the
lettering itself, the grey menu panel, writing a picture with its header,
and rendering it with what the game writes over it, for review."""

import os
import subprocess
import sys

_ART = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
for _sub in ("frame", "match"):  # frame first: both folders have a common.py
    _p = os.path.join(_ART, _sub)
    if _p not in sys.path:
        sys.path.append(_p)

import cells  # noqa: E402
import common  # noqa: E402
import letters  # noqa: E402
import menu  # noqa: E402
import pixels  # noqa: E402

ROOT = common.ROOT
PICC = common.PICC
PREVIEW = os.environ.get("ART_PREVIEW", "/tmp/art-options")
LABEL_ROWS = menu.LABEL_ROWS

# Letters the TEXTRALLY face lacks, drawn to the same rules: twelve rows,
# two-pixel strokes, bars on whole cell rows.
MORE_BIG = {
    "B": ["######.", "#######", "##...##", "##...##", "##..##.", "######.",
          "######.", "##..###", "##...##", "##...##", "#######", "######."],
    "C": [".######", "#######", "##.....", "##.....", "##.....", "##.....",
          "##.....", "##.....", "##.....", "##.....", "#######", ".######"],
    "M": ["##....##", "###..###", "########", "##.##.##", "##.##.##", "##....##",
          "##....##", "##....##", "##....##", "##....##", "##....##", "##....##"],
    "S": [".######", "#######", "##.....", "##.....", "######.", ".######",
          ".....##", ".....##", ".....##", ".....##", "#######", "######."],
    "U": ["##...##", "##...##", "##...##", "##...##", "##...##", "##...##",
          "##...##", "##...##", "##...##", "##...##", "#######", ".#####."],
    " ": ["...."] * 12,
}
for _k, _v in MORE_BIG.items():
    letters.BIG.setdefault(_k, _v)

# A middle face eight pixels high (four cell rows), for headings over forms.
MID = {
    "O": [".####.", "######", "##..##", "##..##", "##..##", "##..##", "######", ".####."],
    "P": ["#####.", "######", "##..##", "##..##", "######", "#####.", "##....", "##...."],
    "T": ["######", "######", "..##..", "..##..", "..##..", "..##..", "..##..", "..##.."],
    "I": ["##", "##", "##", "##", "##", "##", "##", "##"],
    "N": ["##...##", "###..##", "####.##", "##.####", "##..###", "##...##", "##...##", "##...##"],
    "S": [".#####", "######", "##....", "#####.", ".#####", "....##", "######", "#####."],
    " ": ["...."] * 8,
}
MID_ROWS = [15, 15, 11, 11, 11, 11, 3, 3]


def Mask(face, text, x, y, gap=2, kern=None):
    """Pixel set of text in a face with its top-left at (x, y); returns (mask, right edge)."""
    kern = kern or {}
    mask, cx = set(), x
    for i, ch in enumerate(text):
        rows = face[ch]
        for ry, line in enumerate(rows):
            for rx, bit in enumerate(line):
                if bit == "#":
                    mask.add((cx + rx, y + ry))
        cx += len(rows[0])
        if i + 1 < len(text):
            cx += kern.get(text[i:i + 2], gap)
    return mask, cx


def Letter(c, face, text, y, x=None, rows=common.LOGO_ROWS, depth=common.LOGO_DEPTH, gap=2, kern=None,
           span=(0, 80), colours=None):
    """Lettering with the logo's extrusion to the lower right, centred in the
    pixel span unless x is given. colours, when given, is one row list per
    letter (each letter its own hue). Returns (x, right edge)."""
    if x is None:
        _, right = Mask(face, text, 0, 0, gap, kern)
        x = span[0] + (span[1] - span[0] - right - len(depth)) // 2
    mask, right = Mask(face, text, x, y, gap, kern)
    # colours as (rows, depth) pairs give each letter its own extrusion too
    perLetter = colours is not None and isinstance(colours[0], tuple)
    owner = {}
    if perLetter:
        cx = x
        for i, ch in enumerate(text):
            w = len(face[ch][0])
            for (px, py) in mask:
                if cx <= px < cx + w:
                    owner[(px, py)] = i
            cx += w + (kern or {}).get(text[i:i + 2], gap)
    for i in range(len(depth) - 1, -1, -1):
        for (px, py) in mask:
            q = (px + i + 1, py + i + 1)
            if q not in mask:
                c.Set(q[0], q[1], colours[owner[(px, py)]][1][i] if perLetter else depth[i])
    if perLetter:
        colours = [rows_ for rows_, _ in colours]
    if colours is None:
        for (px, py) in mask:
            c.Set(px, py, rows[min(len(rows) - 1, py - y)])
    else:
        cx = x
        for i, ch in enumerate(text):
            w = len(face[ch][0])
            band = colours[i % len(colours)]
            for (px, py) in mask:
                if cx <= px < cx + w:
                    c.Set(px, py, band[min(len(band) - 1, py - y)])
            cx += w + (kern or {}).get(text[i:i + 2], gap)
    return x, right


def Panel(screen):
    """The grey right-hand panel of every menu screen."""
    menu.Panel(screen)


def MenuWrites(labels, cursor=1):
    """The labels as the game writes them: column 71, black on grey, the chosen one white."""
    return [(71, row, text, 15 if i + 1 == cursor else 0, 7) for i, (row, text) in enumerate(zip(LABEL_ROWS, labels))]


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
    for row in LABEL_ROWS:
        problems += cells.CheckBlank(screen, name, 71, row, width, 7, "menu label")
    return problems


def Write(number, script, title, notes, screen):
    """Writes assets/pictures/NN.pic, compiles it with picc and renders it to
    PREVIEW/NN.png; returns the picture's path."""
    assert len(title) <= 35, title
    path = os.path.join(ROOT, "assets", "pictures", "%02d.pic" % number)
    cells.WriteSource(path, ["picture %02d" % number, "title " + title], screen,
                      ["generated by tools/art/pictures/%s \u2014 regenerate, do not edit" % script] + list(notes))
    os.makedirs(PREVIEW, exist_ok=True)
    binPath = os.path.join(PREVIEW, "%02d.bin" % number)
    subprocess.run([PICC, "--assets", os.path.join(ROOT, "assets"), "--bin", binPath, path], check=True)
    subprocess.run(["ansilove", "-q", "-c", "80", "-o", os.path.join(PREVIEW, "%02d.png" % number), binPath],
                   check=True)
    return path


def Role(number, screen, writes, tag="role"):
    """The picture with the game's writes over it, as PREVIEW/NN-tag.png.
    writes: (column, row, text, fg, bg); text may hold glyph characters."""
    shown = cells.Screen()
    shown.cells = [list(row) for row in screen.cells]
    for col, row, text, fg, bg in writes:
        for i, ch in enumerate(text):
            # the marker's up arrow is the game's, never the picture's
            shown.cells[row - 1][col + i - 1] = (24 if ch == "\u2191" else cells.BYTE_OF[ch], fg, bg)
    png = os.path.join(PREVIEW, "%02d-%s.png" % (number, tag))
    cells.RenderPng(shown, png)
    return png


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
