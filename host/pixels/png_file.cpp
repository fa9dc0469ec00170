/*
 * Converts between packed 32-bit pixels and the R, G, B, A byte order of a PNG. Writing goes
 * through libpng's row interface, whose errors jump back into WritePng, while reading uses its
 * simplified interface, which returns failure as a value. Both report failure as false with a
 * message in `error`.
 */
#include "host/pixels/png_file.h"

#include <png.h>

#include <cstdio>
#include <cstring>
#include <memory>

namespace host::pixels {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// The red and blue bytes trade places between the two orders; green and alpha stay put. 0xFF112233
// gives 11 22 33 FF as Argb and 33 22 11 FF as Abgr.
void ToRgba(std::uint32_t pixel, PixelOrder order, std::uint8_t* out) {
    const std::uint8_t a = static_cast<std::uint8_t>(pixel >> 24);
    const std::uint8_t x = static_cast<std::uint8_t>(pixel >> 16);
    const std::uint8_t g = static_cast<std::uint8_t>(pixel >> 8);
    const std::uint8_t y = static_cast<std::uint8_t>(pixel);
    out[0] = order == PixelOrder::Argb ? x : y;
    out[1] = g;
    out[2] = order == PixelOrder::Argb ? y : x;
    out[3] = a;
}

std::uint32_t FromRgba(const std::uint8_t* in, PixelOrder order) {
    const std::uint32_t r = in[0], g = in[1], b = in[2], a = in[3];
    if (order == PixelOrder::Argb) return a << 24 | r << 16 | g << 8 | b;
    return a << 24 | b << 16 | g << 8 | r;
}

}  // namespace

bool WritePng(const std::string& path, const Image& image, bool withAlpha, std::string& error) {
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    const int channels = withAlpha ? 4 : 3;
    // Sized for four bytes a pixel, enough for RGB too, and built before setjmp so that an error
    // jump doesn't skip its destructor.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(image.width) * 4);
    // setjmp returns 0 when first called; an error in a later libpng call comes back here with a
    // nonzero value, so the structs are freed here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = "cannot write " + path;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(image.width), static_cast<png_uint_32>(image.height), 8,
                 withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    for (int y = 0; y < image.height; ++y) {
        const std::uint32_t* in =
            image.pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width);
        for (int x = 0; x < image.width; ++x) {
            std::uint8_t rgba[4];
            ToRgba(in[x], image.order, rgba);
            std::memcpy(row.data() + static_cast<std::size_t>(x * channels), rgba, static_cast<std::size_t>(channels));
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Output may still sit in the stdio buffer, and FileCloser drops fclose's result, so a failed
    // last write is caught here.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write " + path + ": " + std::strerror(errno);
        return false;
    }
    return true;
}

bool ReadPng(const std::string& path, Image& image, PixelOrder order, std::string& error) {
    png_image reader{};
    reader.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&reader, path.c_str())) {
        error = path + ": " + reader.message;
        return false;
    }
    // PNG_IMAGE_SIZE works from the format, so this comes before the buffer is sized.
    reader.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(reader));
    if (!png_image_finish_read(&reader, nullptr, bytes.data(), 0, nullptr)) {
        error = path + ": " + reader.message;
        png_image_free(&reader);
        return false;
    }
    // `image` is changed only from here on, so a file that fails to decode leaves the caller's
    // picture as it was.
    image.width = static_cast<int>(reader.width);
    image.height = static_cast<int>(reader.height);
    image.order = order;
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (std::size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = FromRgba(bytes.data() + i * 4, order);
    return true;
}

}  // namespace host::pixels
