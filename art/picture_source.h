// The pictures' source files: three aligned text layers (glyphs, foreground,
// background) of one screen or of a reusable drawing, plus overlays that place
// a drawing on a picture.
//
//   picture 37                 or   drawing NAME
//   title Title screen              (optional)
//   overlay drawings/x.drw at DX,DY [clip C1-C2]   (pictures only; any number)
//   [glyphs]  |80 glyphs|  x 25 rows   (CP437 as Unicode, see cp437.h)
//   [fg]      |80 hex digits|
//   [bg]      |80 digits 0-7|
//
// A hand finish (NN.finish beside NN.pic, NAME.finish beside NAME.drw) has the
// same layers under "finish picture NN" or "finish drawing NAME"; a cell that
// holds the keep mark (U+00A6, broken bar) in a layer keeps that layer of what
// lies below, so a script can block a picture in and a hand can finish it.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace art {

struct Cell {
    std::uint8_t glyph = 0x20;
    std::uint8_t foreground = 7;
    std::uint8_t background = 0;
};

struct Overlay {
    std::string path;  // relative to the assets folder
    int dx = 0, dy = 0;
    int clipFirst = 1, clipLast = 80;
    int line = 0;
};

// The mark that lets the layer below show through a hand finish.
constexpr char32_t kKeepMark = U'\u00A6';

// Which layers of a finish cell keep what lies below.
constexpr std::uint8_t kKeepGlyph = 1, kKeepForeground = 2, kKeepBackground = 4;

struct SourceFile {
    bool isPicture = false;  // a picture, or the hand finish of one
    bool isFinish = false;
    int number = -1;    // pictures
    std::string name;   // drawings
    std::string title;  // code page 437 bytes, at most 35
    int width = 0, height = 0;
    std::vector<Cell> cells;         // row by row
    std::vector<std::uint8_t> keep;  // hand finishes: kKeep* bits per cell
    std::vector<Overlay> overlays;
};

// Reads a whole file; false when it cannot be read.
bool ReadTextFile(const std::filesystem::path& path, std::string& text);

// Parses one source text; `origin` names it in messages ("file:line: ...").
std::optional<SourceFile> ParseSource(const std::string& text, const std::string& origin, std::string& error);

// The hand finish that lies over a source file, whether it exists or not.
std::filesystem::path FinishPathFor(const std::filesystem::path& source);

// Lays a hand finish over the cells of `target` (a picture or a drawing of the
// finish's size); false with a message when it belongs to another source.
bool ApplyFinish(const SourceFile& finish, const SourceFile& target, std::vector<Cell>& cells,
                 const std::string& origin, std::string& error);

// The 4006-byte ScreenImage of a picture: 80, 25, 4000 (16-bit little-endian),
// then (character, attribute) pairs. Overlays are read from `assetsDir`, each
// drawing with its hand finish; `finish`, when given, lies over it all.
std::optional<std::vector<std::uint8_t>> CompilePicture(const SourceFile& picture,
                                                        const std::filesystem::path& assetsDir,
                                                        const std::string& origin, std::string& error,
                                                        const SourceFile* finish = nullptr);

// Reads and compiles one picture file with the hand finish beside it.
std::optional<std::vector<std::uint8_t>> CompilePictureFile(const std::filesystem::path& path,
                                                            const std::filesystem::path& assetsDir, std::string& error,
                                                            std::string* title = nullptr, int* number = nullptr);

}  // namespace art
