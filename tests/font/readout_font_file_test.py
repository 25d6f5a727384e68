"""Checks the committed readout font file against what the program relies on.

    /usr/bin/python3 readout_font_file_test.py <DIGIRU.TTF> <make_readout_font.py>
"""

import filecmp
import os
import subprocess
import sys
import tempfile
import unittest

from fontTools.ttLib import TTFont

FONT_PATH, GENERATOR = sys.argv[1], sys.argv[2]
PRINTABLE_ASCII = [chr(c) for c in range(0x20, 0x7F)]


class CommittedFontTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.font = TTFont(FONT_PATH)
        cls.cmap = cls.font.getBestCmap()

    def test_names_and_format(self):
        names = self.font["name"]
        self.assertEqual(names.getDebugName(1), "Digital Readout Upright")
        self.assertEqual(names.getDebugName(2), "Regular")
        self.assertEqual(self.font.sfntVersion, "\x00\x01\x00\x00")  # TrueType outlines
        self.assertIn("glyf", self.font)

    def test_every_printable_character_has_a_glyph(self):
        glyf = self.font["glyf"]
        missing = [c for c in PRINTABLE_ASCII if ord(c) not in self.cmap]
        self.assertEqual(missing, [])
        blank = [c for c in PRINTABLE_ASCII[1:] if glyf[self.cmap[ord(c)]].numberOfContours == 0]
        self.assertEqual(blank, [])

    def test_digits_are_monospaced(self):
        hmtx = self.font["hmtx"]
        widths = {hmtx[self.cmap[ord(d)]][0] for d in "0123456789"}
        self.assertEqual(len(widths), 1)

    def test_size_is_sane(self):
        # A segment font of about a hundred glyphs; far outside this range means a broken build.
        self.assertGreater(os.path.getsize(FONT_PATH), 4 * 1024)
        self.assertLess(os.path.getsize(FONT_PATH), 128 * 1024)

    def test_generator_reproduces_the_committed_bytes(self):
        with tempfile.TemporaryDirectory() as tmp:
            output = os.path.join(tmp, "DIGIRU.TTF")
            subprocess.run([sys.executable, GENERATOR, output], check=True)
            self.assertTrue(filecmp.cmp(output, FONT_PATH, shallow=False),
                            "rerun tools/make_readout_font.py and commit resources/DIGIRU.TTF")


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
