// Code page 437, the PC's character set, and its Unicode counterparts.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace art {

// One-to-one map of every byte to a Unicode code point, used by picture source
// files: the control bytes show their graphic symbols, 0x00 is U+2400 and 0xFF
// is U+00A0, so that every one of the 256 bytes survives a round trip.
char32_t Cp437ToUnicode(std::uint8_t byte);

// The inverse of Cp437ToUnicode; nothing for code points outside the table.
// Also accepts a few common alternates (U+25B6/U+25C0 for 0x10/0x11, U+03B2 for
// 0xE1, U+0020 never maps to anything but 0x20).
std::optional<std::uint8_t> UnicodeToCp437(char32_t codePoint);

// The glyph a screen shows for a byte: as Cp437ToUnicode, but 0x00 and 0xFF
// are plain blanks, as the VGA font draws them.
char32_t Cp437DisplayGlyph(std::uint8_t byte);

// UTF-8 encoding of one code point, appended to out. Returns the byte count.
int AppendUtf8(std::string& out, char32_t codePoint);

// Decodes one UTF-8 sequence at text[pos]; advances pos. Returns U+FFFD for a
// malformed sequence (and advances by at least one byte).
char32_t DecodeUtf8(const std::string& text, std::size_t& pos);

}  // namespace art
