#include "art/picture_export.h"

#include <string_view>

namespace art {

namespace {

void PutField(std::string& out, std::string_view text, std::size_t width, char pad) {
    std::string field(text.substr(0, width));
    field.resize(width, pad);
    out += field;
}

void PutU16(std::string& out, unsigned value) {
    out.push_back(static_cast<char>(value & 0xFF));
    out.push_back(static_cast<char>((value >> 8) & 0xFF));
}

void PutU32(std::string& out, unsigned long value) {
    PutU16(out, static_cast<unsigned>(value & 0xFFFF));
    PutU16(out, static_cast<unsigned>(value >> 16));
}

// The 128-byte SAUCE record (revision 00).
std::string Sauce(const PictureInfo& info, std::size_t fileSize, int dataType, int fileType, int flags) {
    std::string record = "SAUCE00";
    PutField(record, info.title, 35, ' ');
    PutField(record, info.author, 20, ' ');
    PutField(record, info.group, 20, ' ');
    PutField(record, info.date, 8, ' ');
    PutU32(record, fileSize);
    record.push_back(static_cast<char>(dataType));
    record.push_back(static_cast<char>(fileType));
    PutU16(record, 80);  // width in characters
    PutU16(record, 25);  // lines
    PutU16(record, 0);
    PutU16(record, 0);
    record.push_back(0);  // no comment lines
    record.push_back(static_cast<char>(flags));
    PutField(record, "IBM VGA", 22, '\0');
    return record;
}

// 8-pixel font, square pixels: the 640x400 look of an 8x16 font, which is
// what a terminal with cells twice as tall as wide shows the game as.
constexpr int kAnsiFlags = 0x02 | 0x10;

// Bytes that ANSI viewers treat as controls are shown as blanks.
char SafeGlyph(std::uint8_t glyph) {
    if (glyph < 0x20 || glyph == 0x7F) return ' ';
    return static_cast<char>(glyph);
}

}  // namespace

std::string ExportBin(const std::uint8_t* cells, const PictureInfo& info) {
    std::string out(reinterpret_cast<const char*>(cells), 4000);
    const std::size_t size = out.size();
    out.push_back(0x1A);
    out += Sauce(info, size, 5, 80 / 2, kAnsiFlags);
    return out;
}

std::string ExportAns(const std::uint8_t* cells, const PictureInfo& info) {
    // The text screen's colour numbers in ANSI order: bits 0 and 2 swapped.
    static constexpr int kAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    std::string out = "\x1b[0m";
    int current = -1;
    for (int row = 0; row < 25; ++row) {
        const std::uint8_t* line = cells + row * 160;
        // Trailing blanks on black are left to the line end.
        int length = 80;
        while (length > 0 && (line[2 * (length - 1)] == ' ' || line[2 * (length - 1)] == 0xFF) &&
               ((line[2 * (length - 1) + 1] >> 4) & 7) == 0)
            --length;
        // A viewer shows as many rows as the file reaches: the last row
        // writes at least one cell so that a blank one still counts.
        if (row == 24 && length == 0) length = 1;
        for (int column = 0; column < length; ++column) {
            const std::uint8_t glyph = line[2 * column];
            const int attribute = line[2 * column + 1] & 0x7F;
            if (attribute != current) {
                const int fg = attribute & 15, bg = (attribute >> 4) & 7;
                out += "\x1b[0;";
                if (fg >= 8) out += "1;";
                out += std::to_string(30 + kAnsi[fg & 7]) + ";" + std::to_string(40 + kAnsi[bg]) + "m";
                current = attribute;
            }
            out.push_back(SafeGlyph(glyph));
        }
        // A full row wraps by itself; a shorter one ends with a line break.
        if (length < 80 && row < 24) {
            out += "\x1b[0m\r\n";
            current = -1;
        }
    }
    out += "\x1b[0m";
    const std::size_t size = out.size();
    out.push_back(0x1A);
    out += Sauce(info, size, 1, 1, kAnsiFlags);
    return out;
}

}  // namespace art
