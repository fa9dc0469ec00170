// Pictures of the screen as PNG files, drawn through the window's text-mode
// renderer, for screenshots in the docs and for the desktop icon.
#pragma once

#include <string>

#include "host/pixels/png_file.h"
#include "pc/machine.h"

namespace sim {

// The screen as a VGA draws it (720x400, or 640x400 with 8-dot characters).
host::pixels::Image RenderScreen(const pc::CellMemory& cells, const pc::VgaDac& dac, int fontWidth);
// The image resampled to width x height, each new pixel the average of the
// area it covers (to show the 720x400 image at 4:3, say).
host::pixels::Image Resample(const host::pixels::Image& image, int width, int height);
// "WxH" -> width and height; false if it is not that.
bool ParseSize(const std::string& text, int& width, int& height);
// Writes the image, resampled first when width > 0. Prints a message on failure.
bool SavePng(const host::pixels::Image& image, const std::string& path, int width, int height);

// Writes the pixels as raw R, G, B, A bytes, row after row. Prints a message on failure.
bool SaveRgba(const host::pixels::Image& image, const std::string& path);

// textrally-sim icon OUT [--size N]: the title picture at 4:3 in the middle of
// a transparent N x N square (256 by default).
int RunIconCommand(int argc, char** argv);

}  // namespace sim
