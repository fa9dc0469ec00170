// Exports a screen of cells to the ANSI-art scene's formats, so that artists'
// tools (ansilove, Moebius, PabloDraw, icy_draw) can show and edit it.
#pragma once

#include <cstdint>
#include <string>

namespace art {

struct PictureInfo {
    std::string title;  // code page 437, up to 35 characters
    std::string author = "textrally";
    std::string group = "textrally";
    std::string date = "20261218";  // CCYYMMDD
};

// 80-column BinaryText: the 4000 cell bytes, an end-of-file byte and a SAUCE record.
std::string ExportBin(const std::uint8_t* cells4000, const PictureInfo& info);
// ANSI escape art: CP437 bytes and SGR colours, ended by 0x1A and a SAUCE record.
std::string ExportAns(const std::uint8_t* cells4000, const PictureInfo& info);

}  // namespace art
