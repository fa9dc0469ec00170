// textrally-sim picture NN --bin OUT | --ans OUT | --png OUT [--size WxH] [--font-width=8]:
// a built-in picture in the art scene's formats, or as the VGA shows it.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "art/picture_export.h"
#include "screen/screen_catalogue.h"
#include "tools/sim/image_command.h"
#include "tools/sim/sim_commands.h"

namespace sim {

int RunPictureCommand(int argc, char** argv) {
    const bool png = argc >= 5 && std::strcmp(argv[3], "--png") == 0;
    // A width of 0 means no resampling: the picture is saved at the size it is drawn.
    int width = 0, height = 0, fontWidth = 9;
    if (png) {
        for (int i = 5; i < argc; ++i) {
            if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc && ParseSize(argv[i + 1], width, height))
                ++i;
            else if (std::strcmp(argv[i], "--font-width=8") == 0)
                fontWidth = 8;
            else
                argc = 0;  // not understood: the usage below
        }
    }
    // Options that were not understood have set argc to 0, which ends up here. The count is tested
    // before argv[3] is read, as it may not exist.
    if ((!png && argc != 5) || argc < 5 ||
        (std::strcmp(argv[3], "--bin") != 0 && std::strcmp(argv[3], "--ans") != 0 && !png)) {
        std::fprintf(
            stderr,
            "usage: textrally-sim picture NN --bin OUT | --ans OUT | --png OUT [--size WxH] [--font-width=8]\n");
        return 2;
    }
    char* end = nullptr;
    const long number = std::strtol(argv[2], &end, 10);
    // Empty text needs its own test, because strtol then stops at the terminator just as it does
    // after a whole number. Base 10 makes "8" and "08" the same picture.
    if (*argv[2] == '\0' || *end != '\0' || number < 0 || number >= screen::kPictureCount) {
        std::fprintf(stderr, "textrally-sim: no picture %s (00 to 49)\n", argv[2]);
        return 1;
    }
    if (!screen::PicturePresent(static_cast<int>(number))) {
        std::fprintf(stderr, "textrally-sim: picture %02ld is not in this build\n", number);
        return 1;
    }
    if (png) {
        pc::CellMemory cells{};
        // The cells begin 6 bytes into the screen image, for the PNG here and for the other
        // formats below.
        const std::uint8_t* image = screen::ScreenImage(static_cast<int>(number)) + 6;
        std::copy(image, image + pc::kCellBytes, cells.begin());
        // Drawn with a newly made VgaDac, as no machine is running. SavePng prints its own message
        // on failure.
        return SavePng(RenderScreen(cells, pc::VgaDac{}, fontWidth), argv[4], width, height) ? 0 : 1;
    }
    art::PictureInfo info;
    char title[40];
    std::snprintf(title, sizeof title, "textrally picture %02ld", number);
    info.title = title;
    const std::uint8_t* cells = screen::ScreenImage(static_cast<int>(number)) + 6;
    const std::string data =
        std::strcmp(argv[3], "--bin") == 0 ? art::ExportBin(cells, info) : art::ExportAns(cells, info);
    // Binary mode keeps line-end bytes as they are.
    std::ofstream out(argv[4], std::ios::binary);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
    // Writing to a stream that did not open fails too, so this one test covers both cases.
    if (!out) {
        std::fprintf(stderr, "textrally-sim: cannot write %s\n", argv[4]);
        return 1;
    }
    return 0;
}

}  // namespace sim
