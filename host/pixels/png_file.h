// PNG files of a framebuffer (libpng): screenshots, the icon, and tests that
// look at what a window showed. Kept apart from the renderer so that the
// renderer needs no library at all.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "host/pixels/text_renderer.h"

namespace host::pixels {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // row after row, in `order`
    PixelOrder order = PixelOrder::Argb;
};

// Writes an RGB (or, with alpha, RGBA) PNG. False and a message on failure.
bool WritePng(const std::string& path, const Image& image, bool withAlpha, std::string& error);
// Reads any PNG as 8-bit RGBA into `image` in the given pixel order.
bool ReadPng(const std::string& path, Image& image, PixelOrder order, std::string& error);

}  // namespace host::pixels
