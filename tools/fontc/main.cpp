// fontc: turns a Linux console font (PSF 1 or 2, gzipped or not) into the C++
// source of the game's 8x16 text-mode font, in code page 437 order.
//
//   fontc FONT.psf[.gz] OUT.cpp
//
// Each of the 256 codes takes the glyph the font's Unicode table gives for the
// code's character (art/cp437.h), so a font in another order is sorted into
// place; 0x00 and 0xFF are blank, as on the VGA. A font with no Unicode table
// is taken to be in code page 437 order already. A code the font has no glyph
// for stops the build with its name.
#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "art/cp437.h"

namespace {

constexpr int kHeight = 16;

struct Font {
    std::vector<std::array<std::uint8_t, kHeight>> glyphs;
    std::map<char32_t, std::size_t> glyphOf;  // from the Unicode table; empty if none
};

bool ReadGzip(const char* path, std::vector<std::uint8_t>& bytes) {
    gzFile file = gzopen(path, "rb");
    if (!file) return false;
    std::uint8_t buffer[8192];
    int n = 0;
    while ((n = gzread(file, buffer, sizeof buffer)) > 0) bytes.insert(bytes.end(), buffer, buffer + n);
    const bool ok = n == 0;
    gzclose(file);
    return ok;
}

std::uint32_t Le32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) | std::uint32_t(b[at + 1]) << 8 | std::uint32_t(b[at + 2]) << 16 |
           std::uint32_t(b[at + 3]) << 24;
}

bool ParsePsf(const std::vector<std::uint8_t>& b, Font& font, std::string& error) {
    std::size_t count = 0, height = 0, bytesPerGlyph = 0, offset = 0;
    bool hasTable = false, psf2 = false;
    if (b.size() >= 4 && b[0] == 0x36 && b[1] == 0x04) {
        count = (b[2] & 0x01) ? 512 : 256;
        hasTable = (b[2] & 0x06) != 0;
        height = bytesPerGlyph = b[3];
        offset = 4;
    } else if (b.size() >= 32 && Le32(b, 0) == 0x864AB572u) {
        psf2 = true;
        offset = Le32(b, 8);
        hasTable = (Le32(b, 12) & 1) != 0;
        count = Le32(b, 16);
        bytesPerGlyph = Le32(b, 20);
        height = Le32(b, 24);
        if (Le32(b, 28) != 8) {
            error = "the font is not 8 dots wide";
            return false;
        }
    } else {
        error = "not a PSF console font";
        return false;
    }
    if (height != kHeight || bytesPerGlyph != kHeight) {
        error = "the font is not 16 lines high";
        return false;
    }
    if (count < 256 || b.size() < offset + count * bytesPerGlyph) {
        error = "the font has fewer than 256 glyphs";
        return false;
    }
    for (std::size_t g = 0; g < count; ++g) {
        std::array<std::uint8_t, kHeight> glyph{};
        for (int row = 0; row < kHeight; ++row) glyph[row] = b[offset + g * bytesPerGlyph + std::size_t(row)];
        font.glyphs.push_back(glyph);
    }
    if (!hasTable) return true;

    // The Unicode table: per glyph a list of characters (PSF 1: 16-bit words,
    // PSF 2: UTF-8), then sequences, then a terminator. Only single
    // characters matter here.
    std::size_t at = offset + count * bytesPerGlyph;
    for (std::size_t g = 0; g < count && at < b.size(); ++g) {
        bool inSequence = false;
        for (;;) {
            if (psf2) {
                if (at >= b.size()) break;
                const std::uint8_t lead = b[at];
                if (lead == 0xFF) {
                    ++at;
                    break;
                }
                if (lead == 0xFE) {
                    inSequence = true;
                    ++at;
                    continue;
                }
                const std::string rest(b.begin() + static_cast<long>(at), b.end());
                std::size_t pos = 0;
                const char32_t cp = art::DecodeUtf8(rest, pos);
                at += pos;
                if (!inSequence && !font.glyphOf.count(cp)) font.glyphOf[cp] = g;
            } else {
                if (at + 1 >= b.size()) break;
                const std::uint16_t word = static_cast<std::uint16_t>(b[at] | b[at + 1] << 8);
                at += 2;
                if (word == 0xFFFF) break;
                if (word == 0xFFFE) {
                    inSequence = true;
                    continue;
                }
                if (!inSequence && !font.glyphOf.count(word)) font.glyphOf[word] = g;
            }
        }
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: fontc FONT.psf[.gz] OUT.cpp\n");
        return 2;
    }
    std::vector<std::uint8_t> bytes;
    if (!ReadGzip(argv[1], bytes)) {
        std::fprintf(stderr, "fontc: cannot read %s\n", argv[1]);
        return 1;
    }
    Font font;
    std::string error;
    if (!ParsePsf(bytes, font, error)) {
        std::fprintf(stderr, "fontc: %s: %s\n", argv[1], error.c_str());
        return 1;
    }

    std::array<std::array<std::uint8_t, kHeight>, 256> table{};
    int moved = 0;
    std::string missing;
    for (int code = 0; code < 256; ++code) {
        if (code == 0x00 || code == 0xFF) continue;  // blank on the VGA whatever the font draws there
        std::size_t glyph = static_cast<std::size_t>(code);
        if (!font.glyphOf.empty()) {
            const auto found = font.glyphOf.find(art::Cp437ToUnicode(static_cast<std::uint8_t>(code)));
            if (found == font.glyphOf.end()) {
                char name[16];
                std::snprintf(name, sizeof name, " 0x%02X", code);
                missing += name;
                continue;
            }
            glyph = found->second;
        }
        if (glyph != static_cast<std::size_t>(code)) ++moved;
        table[static_cast<std::size_t>(code)] = font.glyphs[glyph];
    }
    if (!missing.empty()) {
        std::fprintf(stderr, "fontc: %s has no glyph for code page 437's%s\n", argv[1], missing.c_str());
        return 1;
    }

    std::string out;
    out += "// Generated by fontc from " + std::string(argv[1]) + "; do not edit.\n";
    out += "// " + std::to_string(moved) + " of the font's glyphs were moved into code page 437 order.\n";
    out += "#include \"host/pixels/vga_font.h\"\n\nnamespace host::pixels {\n\n";
    out += "const FontGlyphs& VgaFont() {\n    static constexpr FontGlyphs kFont = {{\n";
    for (int code = 0; code < 256; ++code) {
        char line[160];
        int n = std::snprintf(line, sizeof line, "        {{");
        for (int row = 0; row < kHeight; ++row)
            n += std::snprintf(line + n, sizeof line - std::size_t(n), "0x%02X%s",
                               table[std::size_t(code)][std::size_t(row)], row + 1 < kHeight ? ", " : "");
        std::snprintf(line + n, sizeof line - std::size_t(n), "}},  // 0x%02X\n", code);
        out += line;
    }
    out += "    }};\n    return kFont;\n}\n\n}  // namespace host::pixels\n";

    std::ofstream file(argv[2], std::ios::binary);
    file << out;
    if (!file) {
        std::fprintf(stderr, "fontc: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
