#!/usr/bin/env python3
"""The pixel-to-cell converter never loses a colour unseen: a cell whose two
pixels are both bright stops the generation, naming the drawing and the cell,
unless a cell drawn over it or a hand finish accounts for it."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(ROOT, "tools", "art", "lib"))

import canvas  # noqa: E402
import sources  # noqa: E402

KEEP = sources.KEEP


def Finish(name, cells):
    """A drawing's hand finish giving the cells {(col, row): (glyph, fg, bg)}."""
    layers = []
    for layer in range(3):
        layers.append("\n".join("|" + "".join(cells.get((c, r), (KEEP,) * 3)[layer] for c in range(1, 81)) + "|"
                                for r in range(1, 26)))
    return "# drawn by hand\nfinish drawing %s\n[glyphs]\n%s\n[fg]\n%s\n[bg]\n%s\n" % (name, *layers)


class TwoBright(unittest.TestCase):
    NAME = "two-bright-fixture"

    def setUp(self):
        self.work = tempfile.TemporaryDirectory(prefix="textrally-two-bright-")
        self.saved = sources.ASSETS
        sources.ASSETS = self.work.name
        os.makedirs(os.path.join(self.work.name, "drawings"))

    def tearDown(self):
        sources.ASSETS = self.saved
        self.work.cleanup()

    def Canvas(self):
        """Yellow over light red at column 5, row 3 and at column 70, row 20;
        yellow over blue (one bright colour, fine) at column 6, row 3."""
        c = canvas.Canvas()
        for col, row, bottom in ((5, 3, 12), (70, 20, 12), (6, 3, 1)):
            c.Set(col - 1, 2 * row - 2, 14)
            c.Set(col - 1, 2 * row - 1, bottom)
        return c

    def Convert(self, c):
        with contextlib.redirect_stdout(io.StringIO()) as out:
            screen = c.ToScreen(self.NAME)
        return screen, out.getvalue()

    def Unresolved(self, c):
        with self.assertRaises(canvas.TwoBrightError) as caught:
            self.Convert(c)
        return str(caught.exception)

    def testEveryCellIsNamedWithItsPosition(self):
        report = self.Unresolved(self.Canvas())
        self.assertIn("two-bright-fixture: column 5, row 3 needs two bright colours (top 14, bottom 12)", report)
        self.assertIn("column 70, row 20", report)
        self.assertNotIn("column 6,", report)

    def testWaysOfResolvingACell(self):
        # (how, cells it resolves); the other cell must still be reported.
        cases = [
            ("a cell drawn over it", lambda c: c.Cell(5, 3, "\u2580", 14, 4)),
            ("a finish's glyph", lambda c: self.WriteFinish({(5, 3): ("\u2588", KEEP, KEEP)})),
            ("a finish's foreground", lambda c: self.WriteFinish({(5, 3): (KEEP, "E", KEEP)})),
        ]
        for how, resolve in cases:
            with self.subTest(how):
                c = self.Canvas()
                resolve(c)
                report = self.Unresolved(c)
                self.assertNotIn("column 5, row 3", report)
                self.assertIn("column 70, row 20", report)
                c.Cell(70, 20, "\u2584", 12, 6)
                screen, _ = self.Convert(c)
                self.assertEqual(screen.Get(70, 20), (0xDC, 12, 6))
                self.Reset()

    def testAFinishThatKeepsGlyphAndForegroundResolvesNothing(self):
        self.WriteFinish({(5, 3): (KEEP, KEEP, "4")})
        self.assertIn("column 5, row 3", self.Unresolved(self.Canvas()))

    def Reset(self):
        self.tearDown()
        self.setUp()

    def WriteFinish(self, cells):
        with open(os.path.join(self.work.name, "drawings", self.NAME + ".finish"), "w", encoding="utf-8") as f:
            f.write(Finish(self.NAME, cells))


if __name__ == "__main__":
    unittest.main()
