/*
 * Turns a text screen's cells and palette into pixels and writes them as a PNG, as raw bytes or as
 * a square icon. RenderScreen makes the image, Resample fits it to another size, and the save
 * functions or the icon command write it. Each image carries its pixel order along, because
 * SaveRgba arranges the colour bytes by it. A failed write is reported on stderr and returned as
 * false or exit code 1.
 */
#include "tools/sim/image_command.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "host/pixels/text_renderer.h"
#include "screen/screen_catalogue.h"

namespace sim {

namespace {
constexpr int kTitlePicture = 37;
}  // namespace

host::pixels::Image RenderScreen(const pc::CellMemory& cells, const pc::VgaDac& dac, int fontWidth) {
    host::pixels::TextRenderer renderer(fontWidth, host::pixels::PixelOrder::Argb);
    renderer.Render(cells, dac, host::pixels::TextCursor{});
    host::pixels::Image image;
    image.width = renderer.Width();
    image.height = renderer.Height();
    image.pixels = renderer.Pixels();
    image.order = renderer.Order();
    return image;
}

// Averages the source pixels under each output pixel, weighted by the area they share with it.
// From 4 columns to 3, sx is 1.33 and output column 1 spans 1.33 to 2.67, so source columns 1 and
// 2 count 0.67 each. Both sizes must be at least 1 and the source not empty, since the code
// divides by the sizes and by the area covered.
host::pixels::Image Resample(const host::pixels::Image& image, int width, int height) {
    host::pixels::Image out;
    out.width = width;
    out.height = height;
    out.order = image.order;
    out.pixels.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    // Box filter in fixed point: each output pixel covers sx by sy source pixels.
    const double sx = static_cast<double>(image.width) / width, sy = static_cast<double>(image.height) / height;
    for (int y = 0; y < height; ++y) {
        const double y0 = y * sy, y1 = (y + 1) * sy;
        for (int x = 0; x < width; ++x) {
            const double x0 = x * sx, x1 = (x + 1) * sx;
            double sum[4] = {0, 0, 0, 0}, area = 0;
            // The test against image.height matters when rounding puts y1 just past the last row.
            for (int v = static_cast<int>(y0); v < image.height && v < y1; ++v) {
                const double wy = std::min<double>(v + 1, y1) - std::max<double>(v, y0);
                for (int u = static_cast<int>(x0); u < image.width && u < x1; ++u) {
                    const double w = wy * (std::min<double>(u + 1, x1) - std::max<double>(u, x0));
                    const std::uint32_t p =
                        image.pixels[static_cast<std::size_t>(v) * static_cast<std::size_t>(image.width) +
                                     static_cast<std::size_t>(u)];
                    for (int c = 0; c < 4; ++c) sum[c] += w * ((p >> (8 * c)) & 0xFF);
                    area += w;
                }
            }
            std::uint32_t p = 0;
            // The weighted mean is at most 255, so adding 0.5 rounds to nearest without spilling
            // into the next byte.
            for (int c = 0; c < 4; ++c) p |= static_cast<std::uint32_t>(sum[c] / area + 0.5) << (8 * c);
            out.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)] = p;
        }
    }
    return out;
}

// Takes text such as 640x480, with each side from 1 to 8192; width and height change only on
// success.
bool ParseSize(const std::string& text, int& width, int& height) {
    char* end = nullptr;
    const long w = std::strtol(text.c_str(), &end, 10);
    if (end == text.c_str() || *end != 'x') return false;
    const char* second = end + 1;
    const long h = std::strtol(second, &end, 10);
    if (end == second || *end != '\0' || w < 1 || h < 1 || w > 8192 || h > 8192) return false;
    width = static_cast<int>(w);
    height = static_cast<int>(h);
    return true;
}

// A width of 0 or less keeps the image's own size, and height is then ignored.
bool SavePng(const host::pixels::Image& image, const std::string& path, int width, int height) {
    std::string error;
    const host::pixels::Image scaled = width > 0 ? Resample(image, width, height) : image;
    if (!host::pixels::WritePng(path, scaled, false, error)) {
        std::fprintf(stderr, "textrally-sim: %s\n", error.c_str());
        return false;
    }
    return true;
}

bool SaveRgba(const host::pixels::Image& image, const std::string& path) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(image.pixels.size() * 4);
    for (const std::uint32_t p : image.pixels) {
        // Puts red in the lowest byte: Argb 0xFF112233 becomes 0xFF332211 and goes out as 11 22 33
        // FF.
        const std::uint32_t abgr = image.order == host::pixels::PixelOrder::Abgr
                                       ? p
                                       : (p & 0xFF00FF00u) | ((p >> 16) & 0xFFu) | ((p & 0xFFu) << 16);
        for (int c = 0; c < 4; ++c) bytes.push_back(static_cast<std::uint8_t>(abgr >> (8 * c)));
    }
    std::FILE* file = std::fopen(path.c_str(), "wb");
    bool ok = file && std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing writes out what is still buffered, so it can fail even after a full fwrite.
    if (file && std::fclose(file) != 0) ok = false;
    if (!ok) std::fprintf(stderr, "textrally-sim: cannot write %s\n", path.c_str());
    return ok;
}

int RunIconCommand(int argc, char** argv) {
    int size = 256;
    if (argc == 5 && std::strcmp(argv[3], "--size") == 0) size = std::atoi(argv[4]);
    // atoi gives 0 for text that is no number, which the lower limit of 16 turns away.
    if ((argc != 3 && argc != 5) || size < 16 || size > 1024) {
        std::fprintf(stderr, "usage: textrally-sim icon OUT [--size N]\n");
        return 2;
    }
    pc::CellMemory cells{};
    const std::uint8_t* image = screen::ScreenImage(kTitlePicture) + 6;
    std::copy(image, image + pc::kCellBytes, cells.begin());
    const host::pixels::Image screen = RenderScreen(cells, pc::VgaDac{}, 9);
    // The picture at 4:3 across the square, clear above and below.
    const int height = size * 3 / 4;
    const host::pixels::Image picture = Resample(screen, size, height);
    host::pixels::Image icon;
    icon.width = icon.height = size;
    icon.order = picture.order;
    icon.pixels.assign(static_cast<std::size_t>(size) * static_cast<std::size_t>(size), 0);
    const int top = (size - height) / 2;
    // The picture is as wide as the icon, so one copy places all its rows. For size 256 the height
    // is 192 and top is 32, leaving 32 clear rows above and below.
    std::copy(picture.pixels.begin(), picture.pixels.end(),
              icon.pixels.begin() + static_cast<std::ptrdiff_t>(top) * size);
    std::string error;
    if (!host::pixels::WritePng(argv[2], icon, true, error)) {
        std::fprintf(stderr, "textrally-sim: %s\n", error.c_str());
        return 1;
    }
    return 0;
}

}  // namespace sim
