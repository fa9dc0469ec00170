/*
 * Checks how text sources become 80 x 25 screens of glyph and colour bytes, and how such screens
 * are exported. Sources go through ParseSource and then CompilePicture, or through
 * CompilePictureFile in one call; the tests look at single cells of the result or at a fragment of
 * the error text. Tests that need files write them below a temporary directory. The export tests
 * start from raw cells and decode the bytes they get.
 */
#include "art/picture_source.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

#include "art/cp437.h"
#include "art/picture_export.h"

namespace {

// Frames each row with bars, in the order glyphs, foreground, background. `width` shapes the
// colour rows alone: glyphRow must already have that many cells, which may be more bytes, as a
// block character takes three in UTF-8.
std::string Layers(int width, int height, const std::string& glyphRow, char fg, char bg) {
    std::string text = "[glyphs]\n";
    for (int r = 0; r < height; ++r) text += "|" + glyphRow + "|\n";
    text += "[fg]\n";
    for (int r = 0; r < height; ++r) text += "|" + std::string(width, fg) + "|\n";
    text += "[bg]\n";
    for (int r = 0; r < height; ++r) text += "|" + std::string(width, bg) + "|\n";
    return text;
}

}  // namespace

TEST(Cp437, EveryByteSurvivesTheRoundTrip) {
    for (int b = 0; b < 256; ++b) {
        std::string utf8;
        art::AppendUtf8(utf8, art::Cp437ToUnicode(static_cast<std::uint8_t>(b)));
        std::size_t pos = 0;
        const auto back = art::UnicodeToCp437(art::DecodeUtf8(utf8, pos));
        ASSERT_TRUE(back) << b;
        EXPECT_EQ(*back, b);
        EXPECT_EQ(pos, utf8.size());
    }
    // The round trip would also pass with two tables that are wrong in the same way, so a few
    // known characters are pinned down.
    EXPECT_EQ(art::Cp437ToUnicode(0xDB), U'\u2588');
    EXPECT_EQ(art::Cp437ToUnicode(0x18), U'\u2191');  // graphics, not controls
    EXPECT_EQ(art::Cp437DisplayGlyph(0x00), U' ');
    EXPECT_EQ(art::Cp437DisplayGlyph(0xFF), U' ');
}

TEST(PictureSource, MalformedSourcesAreRefusedWithTheLine) {
    const std::string row80(80, ' ');
    struct Case {
        const char* what;
        std::string text;
        const char* message;
    };
    // Each message is a fragment the error must contain. In the text from Layers, "[glyphs]" with
    // its line end takes nine bytes and a bar the tenth, so offset 10 is the first cell, and
    // erasing it leaves a row of 79. A framed row is 83 bytes, which puts offset 120 at cell 28 of
    // the second row.
    const Case cases[] = {
        {"no header", Layers(80, 25, row80, '7', '0'), ":1: the first line"},
        {"unknown header", "pitcure 3\n", ":1: the first line"},
        {"number out of range", "picture 50\n", "00-49"},
        {"too few rows", "picture 3\n" + Layers(80, 24, row80, '7', '0'), "80 x 25"},
        {"short row", "picture 3\n" + Layers(80, 25, row80, '7', '0').replace(10, 1, ""), "wide"},
        {"background 8", "picture 3\n" + Layers(80, 25, row80, '7', '8'), "background must be 0-7"},
        {"foreground not hex", "picture 3\n" + Layers(80, 25, row80, 'G', '0'), "hex digit"},
        {"glyph outside cp437", "picture 3\n" + Layers(80, 25, std::string(79, ' ') + "\xE2\x82\xAC", '7', '0'),
         "outside code page 437"},
        {"unframed row", "picture 3\n[glyphs]\n" + std::string(80, '.') + "\n", "unknown line"},
        {"overlay in a drawing", "drawing x\noverlay a.drw at 0,0\n", "only a picture"},
        {"bad clip", "picture 3\noverlay a.drw at 0,0 clip 5-90\n", "clip"},
        {"number with a tail", "picture 3x\n", "00-49"},
        {"title too long", "picture 3\ntitle " + std::string(36, 'x') + "\n", ":2: a title has at most 35"},
        {"layer row before a layer", "picture 3\n|" + row80 + "|\n", ":2: layer row outside"},
        {"ragged drawing", "drawing d\n# two rows, one short\n[glyphs]\n|ab|\n|a|\n", "row 2 is 1 cells wide"},
        {"fg row short in a drawing", "drawing d\n[glyphs]\n|ab|\n[fg]\n|7|\n[bg]\n|00|\n", "[fg] row 1"},
        {"keep mark outside a finish", "picture 3\n" + Layers(80, 25, row80, '7', '0').replace(120, 1, "\u00A6"),
         "only in a hand finish"},
        {"title in a finish", "finish picture 3\ntitle T\n", ":2: a hand finish holds layers only"},
        {"overlay in a finish", "finish picture 3\noverlay a.drw at 0,0\n", ":2: a hand finish holds layers only"},
        {"finish of nothing", "finish 3\n", ":1: the first line"},
    };
    for (const auto& c : cases) {
        std::string error;
        EXPECT_FALSE(art::ParseSource(c.text, "x.pic", error)) << c.what;
        EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
    }
}

TEST(PictureSource, CompilesLayersAndOverlaysWithClip) {
    const auto dir = std::filesystem::temp_directory_path() / "textrally_art_test";
    std::filesystem::create_directories(dir / "drawings");
    std::ofstream(dir / "drawings" / "d.drw") << "drawing d\n" << Layers(4, 2, "\u2588\u2588\u2588\u2588", 'E', '4');
    // The overlay's position counts from 0, the columns checked below from 1: four cells at 77
    // would cover columns 78 to 81. The clip ends at 79, so just 78 and 79 show the drawing.
    const std::string text = "picture 12\ntitle T\noverlay drawings/d.drw at 77,0 clip 1-79\n" +
                             Layers(80, 25, std::string(80, '.'), 'F', '1');
    std::string error;
    const auto source = art::ParseSource(text, "12.pic", error);
    ASSERT_TRUE(source) << error;
    const auto image = art::CompilePicture(*source, dir, "12.pic", error);
    ASSERT_TRUE(image) << error;
    ASSERT_EQ(image->size(), 4006u);
    // Columns and rows count from 1, after six header bytes: (1, 1) is byte 6 and (78, 1) byte
    // 160. The attribute follows the glyph with the background in its high half, so 'E' on '4' is
    // 0x4E.
    const auto cell = [&](int column, int row) {
        const std::size_t i = 6 + 2 * (80 * (row - 1) + column - 1);
        return std::make_pair(int((*image)[i]), int((*image)[i + 1]));
    };
    EXPECT_EQ(cell(1, 1), std::make_pair('.' + 0, 0x1F));
    EXPECT_EQ(cell(78, 1), std::make_pair(0xDB, 0x4E));
    EXPECT_EQ(cell(79, 2), std::make_pair(0xDB, 0x4E));
    EXPECT_EQ(cell(80, 1), std::make_pair('.' + 0, 0x1F)) << "clipped";
    EXPECT_EQ(cell(78, 3), std::make_pair('.' + 0, 0x1F));

    // A missing drawing and a broken one are reported where they are named or wrong.
    std::ofstream(dir / "drawings" / "bad.drw") << "drawing bad\n" << Layers(2, 1, "\u20AC.", '7', '0');
    for (const auto& [drawing, where] :
         {std::pair<std::string, std::string>{"drawings/none.drw", "12.pic:2: cannot read"},
          {"drawings/bad.drw", "bad.drw:3: a glyph outside code page 437"}}) {
        const auto broken = art::ParseSource(
            "picture 12\noverlay " + drawing + " at 0,0\n" + Layers(80, 25, std::string(80, '.'), 'F', '1'), "12.pic",
            error);
        ASSERT_TRUE(broken) << error;
        EXPECT_FALSE(art::CompilePicture(*broken, dir, "12.pic", error));
        EXPECT_NE(error.find(where), std::string::npos) << error;
    }
    std::filesystem::remove_all(dir);
}

// A hand finish lies over what the layers and overlays make: each of its
// layers replaces the one below except where it holds the keep mark.
TEST(PictureSource, HandFinishesLieOverPicturesAndDrawingsAndKeepMarkedLayers) {
    const auto dir = std::filesystem::temp_directory_path() / "textrally_finish_test";
    // A failed ASSERT returns before the removal at the end, so an earlier run may have left files
    // here, finishes among them.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir / "drawings");
    std::filesystem::create_directories(dir / "pictures");
    const std::string keep = "\u00A6";
    std::ofstream(dir / "drawings" / "d.drw") << "drawing d\n" << Layers(3, 1, "abc", '1', '2');
    // The drawing's finish turns its middle cell's glyph into 'X' and keeps its colours.
    std::ofstream(dir / "drawings" / "d.finish")
        << "# drawn by hand\nfinish drawing d\n[glyphs]\n|" << keep << "X" << keep << "|\n[fg]\n|" << keep << keep
        << keep << "|\n[bg]\n|" << keep << keep << keep << "|\n";
    std::ofstream(dir / "pictures" / "12.pic") << "picture 12\noverlay drawings/d.drw at 0,0\n"
                                               << Layers(80, 25, std::string(80, '.'), 'F', '1');
    // The picture's finish: cell 3,1 (the drawing's) only its glyph, cell 1,2 whole, cell 2,2 only its foreground.
    const auto row = [&](const std::string& first) {
        std::string r = first;
        for (int c = 0; c < 80 - 3; ++c) r += keep;
        return "|" + r + "|\n";
    };
    const std::string kept = keep + keep + keep;
    std::string finish = "# drawn by hand\nfinish picture 12\n[glyphs]\n" + row(keep + keep + "Y");
    finish += row("Z" + keep + keep);
    for (int r = 2; r < 25; ++r) finish += row(kept);
    finish += "[fg]\n" + row(kept) + row("EA" + keep);
    for (int r = 2; r < 25; ++r) finish += row(kept);
    finish += "[bg]\n" + row(kept) + row("4" + keep + keep);
    for (int r = 2; r < 25; ++r) finish += row(kept);
    std::ofstream(dir / "pictures" / "12.finish") << finish;

    std::string error;
    // The call and the sources name neither finish: 12.finish and d.finish must be found because
    // they lie beside 12.pic and d.drw under the same stem.
    const auto image = art::CompilePictureFile(dir / "pictures" / "12.pic", dir, error);
    ASSERT_TRUE(image) << error;
    const auto cell = [&](int column, int r) {
        const auto i = static_cast<std::size_t>(6 + 2 * (80 * (r - 1) + column - 1));
        return std::make_pair(int((*image)[i]), int((*image)[i + 1]));
    };
    // The picture's layers come first, then the drawing with its own finish, then the picture's
    // finish. Cell 3,1 goes from '.' to 'c' to 'Y', while its colours stay the drawing's '1' on
    // '2', 0x21.
    EXPECT_EQ(cell(1, 1), std::make_pair('a' + 0, 0x21)) << "kept whole";
    EXPECT_EQ(cell(2, 1), std::make_pair('X' + 0, 0x21)) << "the drawing's finish, wherever it is placed";
    EXPECT_EQ(cell(3, 1), std::make_pair('Y' + 0, 0x21)) << "the picture's finish over the drawing";
    EXPECT_EQ(cell(1, 2), std::make_pair('Z' + 0, 0x4E)) << "replaced whole";
    EXPECT_EQ(cell(2, 2), std::make_pair('.' + 0, 0x1A)) << "only the foreground";
    EXPECT_EQ(cell(3, 2), std::make_pair('.' + 0, 0x1F));

    // A finish that belongs elsewhere, or does not fit its drawing, stops the build.
    struct Broken {
        std::filesystem::path file;
        std::string text;
        const char* message;
    };
    const Broken broken[] = {
        {dir / "pictures" / "12.finish", "finish picture 13\n" + Layers(80, 25, std::string(80, '.'), '7', '0'),
         "12.finish: not the hand finish of picture 12"},
        {dir / "pictures" / "12.finish", "picture 12\n" + Layers(80, 25, std::string(80, '.'), '7', '0'),
         "12.finish:1: a hand finish starts with"},
        {dir / "drawings" / "d.finish", "finish drawing d\n" + Layers(2, 1, "ab", '1', '2'),
         "d.finish: a hand finish is 2 x 1 cells, its drawing 3 x 1"},
    };
    // Each round has one faulty finish in place, so the error can only come from that one. Opening
    // the file empties it first, which is how the 2 x 1 finish replaces the good d.finish.
    for (const auto& b : broken) {
        std::filesystem::remove(dir / "pictures" / "12.finish");
        std::ofstream(b.file) << b.text;
        EXPECT_FALSE(art::CompilePictureFile(dir / "pictures" / "12.pic", dir, error)) << b.message;
        EXPECT_NE(error.find(b.message), std::string::npos) << error;
        std::filesystem::remove(b.file);
    }
    std::filesystem::remove_all(dir);
}

TEST(PictureExport, BinCarriesTheCellsAndASauceRecord) {
    std::uint8_t cells[4000];
    for (int i = 0; i < 4000; i += 2) {
        // The glyphs run through all 256 byte values, 0x1A included, so the end mark can be found
        // by its offset but not by searching.
        cells[i] = static_cast<std::uint8_t>(i / 2 % 256);
        cells[i + 1] = 0x1E;
    }
    art::PictureInfo info;
    info.title = "Title";
    const std::string bin = art::ExportBin(cells, info);
    ASSERT_EQ(bin.size(), 4000u + 1 + 128);
    EXPECT_EQ(std::memcmp(bin.data(), cells, 4000), 0);
    EXPECT_EQ(bin[4000], '\x1A');
    const char* sauce = bin.data() + 4001;
    EXPECT_EQ(std::string(sauce, 7), "SAUCE00");
    EXPECT_EQ(std::string(sauce + 7, 5), "Title");
    // Low byte first. The casts matter where char is signed: 4000 is 0x0FA0, and 0xA0 taken as
    // negative would set all the higher bits of the result.
    const auto u16 = [&](int offset) { return (unsigned char)sauce[offset] | (unsigned char)sauce[offset + 1] << 8; };
    EXPECT_EQ(sauce[94], 5);   // BinaryText
    EXPECT_EQ(sauce[95], 40);  // width / 2
    EXPECT_EQ(u16(96), 80);
    EXPECT_EQ(u16(98), 25);
    EXPECT_EQ(u16(90), 4000);
    EXPECT_EQ(sauce[105], 0x12);  // 8-pixel font, square pixels
    EXPECT_EQ(std::string(sauce + 106, 7), "IBM VGA");
}

TEST(PictureExport, AnsReadsBackToTheSameCells) {
    std::uint8_t cells[4000];
    for (int i = 0; i < 4000; i += 2) {
        const int column = i / 2 % 80, row = i / 160;
        // Every third row, from row 0 on, is blank from column 61, counted from 0. The foreground
        // changes with each cell and falls from 15 back to 0, so the export must also switch
        // brightness off. Backgrounds stay below 8, which keeps the blink bit clear.
        cells[i] = row % 3 == 0 && column > 60 ? ' ' : static_cast<std::uint8_t>(0xB0 + column % 3);
        cells[i + 1] = static_cast<std::uint8_t>((column + row) % 16 | ((row % 8) << 4));
    }
    const std::string ans = art::ExportAns(cells, art::PictureInfo{});
    // A small reader: SGR 0/1/30-37/40-47, CR LF, glyphs; lines wrap at 80.
    std::uint8_t read[4000];
    for (int i = 0; i < 4000; i += 2) {
        read[i] = ' ';
        read[i + 1] = 0x07;
    }
    // SGR counts red as 1 and blue as 4, VGA attributes the other way round; yellow and cyan swap
    // likewise. So 31 gives 4 and 36 gives 3.
    static constexpr int kVga[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    int column = 0, row = 0, fg = 7, bg = 0;
    bool bright = false;
    for (std::size_t p = 0; p < ans.size() && ans[p] != '\x1A'; ++p) {
        const char ch = ans[p];
        if (ch == '\x1b') {
            // `p + 2` skips the escape byte and the bracket. Leaving p on the closing 'm' lets the
            // loop's own step move past it.
            std::size_t q = p + 2;
            std::string params;
            while (ans[q] != 'm') params += ans[q++];
            p = q;
            std::size_t start = 0;
            // With `<=`, an empty parameter list still runs once, and atoi makes it 0, a reset.
            // "0;1;33" sets bright and colour 6, which is stored as 14.
            while (start <= params.size()) {
                const std::size_t end = params.find(';', start);
                const int v = std::atoi(params.substr(start, end - start).c_str());
                if (v == 0) {
                    fg = 7;
                    bg = 0;
                    bright = false;
                } else if (v == 1)
                    bright = true;
                else if (v >= 30 && v <= 37)
                    fg = kVga[v - 30];
                else if (v >= 40 && v <= 47)
                    bg = kVga[v - 40];
                // Without this break, `end + 1` would wrap round to 0 after the last parameter and
                // the list would be read again for ever.
                if (end == std::string::npos) break;
                start = end + 1;
            }
        } else if (ch == '\r') {
            column = 0;
        } else if (ch == '\n') {
            ++row;
        } else {
            ASSERT_GE(static_cast<unsigned char>(ch), 0x20);
            read[2 * (80 * row + column)] = static_cast<std::uint8_t>(ch);
            read[2 * (80 * row + column) + 1] = static_cast<std::uint8_t>((fg | (bright ? 8 : 0)) | bg << 4);
            // A full row wraps by itself, so a line break after its 80th cell would skip a row and
            // shift everything below.
            if (++column == 80) {
                column = 0;
                ++row;
            }
        }
    }
    for (int i = 0; i < 4000; i += 2) {
        ASSERT_EQ(read[i], cells[i]) << "glyph of cell " << i / 2;
        // A blank's attribute isn't compared: a cell that was never written still holds the 0x07
        // set at the start.
        if (cells[i] != ' ') {
            ASSERT_EQ(read[i + 1], cells[i + 1]) << "colour of cell " << i / 2;
        }
    }
    ASSERT_GE(ans.size(), 129u);
    const char* sauce = ans.data() + ans.size() - 128;
    EXPECT_EQ(std::string(sauce, 7), "SAUCE00");
    EXPECT_EQ(sauce[-1], '\x1A');
    EXPECT_EQ(sauce[94], 1);  // Character
    EXPECT_EQ(sauce[95], 1);  // ANSi
    EXPECT_EQ((unsigned char)sauce[96] | (unsigned char)sauce[97] << 8, 80);
    EXPECT_EQ((unsigned char)sauce[98] | (unsigned char)sauce[99] << 8, 25);
    // Row 24 is one of those ending in blanks. The count stays at 24 only if the export also stops
    // before the 80th cell, since the wrap there would raise it to 25.
    EXPECT_EQ(row, 24) << "no line break after the last row";
}

TEST(PictureExport, AnsOfABlankScreenStillReachesRow25) {
    // Viewers size an ANS by the rows it writes to, not by its SAUCE record.
    std::uint8_t cells[4000];
    for (int i = 0; i < 4000; i += 2) {
        cells[i] = ' ';
        cells[i + 1] = 0x07;
    }
    const std::string ans = art::ExportAns(cells, art::PictureInfo{});
    const std::string body = ans.substr(0, ans.find('\x1A'));
    int lineBreaks = 0;
    for (const char ch : body) lineBreaks += ch == '\n';
    EXPECT_EQ(lineBreaks, 24);
    // SGR sequences hold no spaces, so a space after the last break is a written cell; the break
    // alone would just move the cursor.
    const std::size_t lastBreak = body.rfind('\n');
    EXPECT_NE(body.find(' ', lastBreak), std::string::npos) << "a cell written on the last row";
}
