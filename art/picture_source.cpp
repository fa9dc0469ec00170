/*
 * Turns the text sources of pictures and drawings into the bytes of a text screen. ParseSource
 * reads the lines into a header, overlays and three layers, then checks the layers' sizes and
 * merges them into cells. CompilePicture starts from a picture's cells, copies each overlay
 * drawing onto them, lays the hand finish on top and packs the result. CompilePictureFile does
 * this for a path and finds the finish beside it. Failures travel up as an empty result or false,
 * with the message in `error`.
 */
#include "art/picture_source.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "art/cp437.h"

namespace art {

// Binary mode keeps the bytes as they stand, so a carriage return may remain at a line's end; Trim
// removes it later. An empty file gives an empty text and true, and ParseSource then rejects it.
// If the file cannot be opened, `text` is left alone.
bool ReadTextFile(const std::filesystem::path& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

namespace {

constexpr const char* kFirstLine =
    "the first line must be \"picture NN\", \"drawing NAME\" or \"finish picture NN\" / \"finish drawing NAME\"";

std::string Trim(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

// Takes a code point because the layers are decoded before they are checked. 'b' and 'B' both give
// 11; -1 marks anything that is no hex digit.
int HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    return -1;
}

// One framed layer row, decoded into code points.
bool LayerRow(const std::string& line, std::vector<char32_t>& out) {
    const std::string row = Trim(line);
    // The size test keeps a lone "|" from serving as both ends of the frame. "||" passes as a row
    // of no cells and fails the width check later.
    if (row.size() < 2 || row.front() != '|' || row.back() != '|') return false;
    out.clear();
    const std::string inner = row.substr(1, row.size() - 2);
    // DecodeUtf8 moves pos by at least one byte, so the loop ends even on malformed text. A row's
    // width is thus counted in characters, not bytes, and blanks inside the frame count as cells.
    for (std::size_t pos = 0; pos < inner.size();) out.push_back(DecodeUtf8(inner, pos));
    return true;
}

}  // namespace

// Works in two passes: the lines are first sorted into header, directives and raw layer rows, and
// the cells are built once all three layers are complete. The layers may therefore come in any
// order.
std::optional<SourceFile> ParseSource(const std::string& text, const std::string& origin, std::string& error) {
    SourceFile source;
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool headerSeen = false;
    enum class Layer { None, Glyphs, Foreground, Background } layer = Layer::None;
    // Indexed by the Layer value minus one: 0 glyphs, 1 foreground, 2 background. The keep bits
    // and layerNames below rely on the same order.
    std::vector<std::vector<char32_t>> rows[3];
    std::vector<int> rowLines[3];  // where each layer row stands, for messages
    // Returns the empty result itself, so that a caller can report and leave in one statement. The
    // second pass uses it with a stored line number, since `number` then stands at the end of the
    // text.
    const auto failAt = [&](int lineNumber, const std::string& what) -> std::optional<SourceFile> {
        error = origin + ":" + std::to_string(lineNumber) + ": " + what;
        return std::nullopt;
    };
    const auto fail = [&](const std::string& what) { return failAt(number, what); };
    while (std::getline(lines, line)) {
        ++number;
        const std::string trimmed = Trim(line);
        // A # starts a comment only as the first character of a line; within a framed row it is an
        // ordinary glyph, because such a line starts with |.
        if (trimmed.empty() || trimmed[0] == '#') continue;
        if (!headerSeen && (trimmed[0] == '[' || trimmed[0] == '|')) return fail(kFirstLine);
        if (trimmed == "[glyphs]") {
            layer = Layer::Glyphs;
            continue;
        }
        if (trimmed == "[fg]") {
            layer = Layer::Foreground;
            continue;
        }
        if (trimmed == "[bg]") {
            layer = Layer::Background;
            continue;
        }
        if (trimmed[0] == '|') {
            if (layer == Layer::None) return fail("layer row outside [glyphs], [fg] or [bg]");
            std::vector<char32_t> row;
            if (!LayerRow(trimmed, row)) return fail("a layer row must be framed by |");
            rows[static_cast<int>(layer) - 1].push_back(row);
            rowLines[static_cast<int>(layer) - 1].push_back(number);
            continue;
        }
        std::istringstream words(trimmed);
        std::string keyword;
        words >> keyword;
        if (!headerSeen) {
            // The word after "finish" is read into the same variable, so the picture and drawing
            // branches serve both kinds of source.
            if (keyword == "finish") {
                source.isFinish = true;
                words >> keyword;
            }
            std::string value, extra;
            words >> value;
            // Clearing the value sends a surplus word into the same error as a missing one:
            // "drawing a b" fails like "drawing".
            if (words >> extra) value.clear();  // one word only
            if (keyword == "picture") {
                // The order of the tests protects std::stoi: it sees one or two digits and nothing
                // else, so it can neither throw nor overflow. "7" and "07" both give 7.
                if (value.empty() || value.size() > 2 || value.find_first_not_of("0123456789") != std::string::npos ||
                    std::stoi(value) > 49)
                    return fail("expected: picture NN (00-49)");
                source.number = std::stoi(value);
                source.isPicture = true;
            } else if (keyword == "drawing") {
                if (value.empty()) return fail("expected: drawing NAME");
                source.name = value;
            } else {
                return fail(kFirstLine);
            }
            headerSeen = true;
            continue;
        }
        if (source.isFinish && (keyword == "title" || keyword == "overlay"))
            return fail("a hand finish holds layers only");
        // The rest of the line is used instead of `words`, so that spaces within the title
        // survive; 5 is the length of the keyword.
        if (keyword == "title") {
            // Kept in code page 437: it becomes the 35-character Title of a SAUCE record.
            const std::string title = Trim(trimmed.substr(5));
            // A second title line replaces the first instead of adding to it.
            source.title.clear();
            for (std::size_t pos = 0; pos < title.size();) {
                const auto byte = UnicodeToCp437(DecodeUtf8(title, pos));
                if (!byte || *byte < 0x20 || *byte == 0x7F) return fail("a title character outside code page 437");
                source.title.push_back(static_cast<char>(*byte));
            }
            // Measured after the conversion, when each character is one byte: an accented letter
            // that takes two bytes in UTF-8 counts once.
            if (source.title.size() > 35) return fail("a title has at most 35 characters");
        } else if (keyword == "overlay") {
            if (!source.isPicture) return fail("only a picture can have overlays");
            Overlay overlay;
            overlay.line = number;
            std::string at, position;
            // Offsets may be negative: "3,-2" gives dx 3 and dy -2, which shifts the drawing's
            // first two rows off the top. No blank may stand before the comma, because `position`
            // is a single word.
            if (!(words >> overlay.path >> at >> position) || at != "at" ||
                std::sscanf(position.c_str(), "%d,%d", &overlay.dx, &overlay.dy) != 2)
                return fail("expected: overlay FILE at DX,DY [clip C1-C2]");
            std::string clip, range;
            // Without a clip the overlay keeps its default of columns 1 to 80. The bounds checked
            // here are also what keeps CompilePicture's column index within a row.
            if (words >> clip) {
                if (clip != "clip" || !(words >> range) ||
                    std::sscanf(range.c_str(), "%d-%d", &overlay.clipFirst, &overlay.clipLast) != 2 ||
                    overlay.clipFirst < 1 || overlay.clipLast > 80 || overlay.clipFirst > overlay.clipLast)
                    return fail("expected: clip C1-C2 within 1-80");
            }
            source.overlays.push_back(overlay);
        } else {
            return fail("unknown line \"" + keyword + "\"");
        }
    }
    if (!headerSeen) return fail("empty source");
    const auto& glyphs = rows[0];
    if (glyphs.empty()) return fail("no [glyphs] layer");
    // The glyph layer sets the height for all three layers. A picture's width is fixed at 80,
    // while a drawing takes the width of its first glyph row.
    source.height = static_cast<int>(glyphs.size());
    source.width = source.isPicture ? 80 : static_cast<int>(glyphs[0].size());
    if (source.width == 0) return fail("a drawing needs at least one column");
    if (source.isPicture && source.height != 25)
        return fail("a picture is 80 x 25 cells, its [glyphs] has " + std::to_string(source.height) + " rows");
    const char* layerNames[3] = {"[glyphs]", "[fg]", "[bg]"};
    // After this loop each layer has exactly height rows of width cells, which the unchecked
    // indexing further down depends on.
    for (int l = 0; l < 3; ++l) {
        if (static_cast<int>(rows[l].size()) != source.height)
            return fail(std::string(layerNames[l]) + " has " + std::to_string(rows[l].size()) + " rows, expected " +
                        std::to_string(source.height));
        for (int r = 0; r < source.height; ++r)
            if (static_cast<int>(rows[l][r].size()) != source.width)
                return failAt(rowLines[l][r], std::string(layerNames[l]) + " row " + std::to_string(r + 1) + " is " +
                                                  std::to_string(rows[l][r].size()) + " cells wide, expected " +
                                                  std::to_string(source.width));
    }
    const auto cellCount = static_cast<std::size_t>(source.width) * static_cast<std::size_t>(source.height);
    source.cells.resize(cellCount);
    // Filled for a hand finish alone; for other sources `keep` stays empty and must not be
    // indexed.
    if (source.isFinish) source.keep.resize(cellCount);
    for (int r = 0; r < source.height; ++r)
        for (int c = 0; c < source.width; ++c) {
            const auto index =
                static_cast<std::size_t>(r) * static_cast<std::size_t>(source.width) + static_cast<std::size_t>(c);
            const std::string where = " at column " + std::to_string(c + 1) + ", row " + std::to_string(r + 1);
            std::uint8_t keep = 0;
            // The bit for layer l is 1 << l, which matches kKeepGlyph, kKeepForeground and
            // kKeepBackground. A mark in the glyph and background layers gives 1 | 4 = 5.
            for (int l = 0; l < 3; ++l) {
                if (rows[l][r][c] != kKeepMark) continue;
                if (!source.isFinish)
                    return failAt(rowLines[l][r], "the keep mark \u00A6 stands only in a hand finish" + where);
                keep = static_cast<std::uint8_t>(keep | (1 << l));
            }
            const auto glyph = (keep & kKeepGlyph) ? std::optional<std::uint8_t>(0x20) : UnicodeToCp437(rows[0][r][c]);
            const int fg = (keep & kKeepForeground) ? 7 : HexDigit(rows[1][r][c]);
            const int bg = (keep & kKeepBackground) ? 0 : HexDigit(rows[2][r][c]);
            if (!glyph) return failAt(rowLines[0][r], "a glyph outside code page 437" + where);
            if (fg < 0) return failAt(rowLines[1][r], "foreground must be a hex digit" + where);
            // HexDigit goes up to 15, but the background has three bits in the attribute byte, so
            // 8 to F are refused.
            if (bg < 0 || bg > 7) return failAt(rowLines[2][r], "background must be 0-7" + where);
            source.cells[index] = Cell{*glyph, static_cast<std::uint8_t>(fg), static_cast<std::uint8_t>(bg)};
            if (source.isFinish) source.keep[index] = keep;
        }
    return source;
}

// Works on a copy, as replace_extension changes the path in place: "37.pic" gives "37.finish".
std::filesystem::path FinishPathFor(const std::filesystem::path& source) {
    return std::filesystem::path(source).replace_extension(".finish");
}

// `cells` is separate from `target` because a picture's cells may already carry overlays; target
// supplies the identity and size to check. It must hold as many cells as target, since the loop
// runs over its length and indexes the finish with it.
bool ApplyFinish(const SourceFile& finish, const SourceFile& target, std::vector<Cell>& cells,
                 const std::string& origin, std::string& error) {
    // Testing isFinish here also ensures that `keep` has been filled. Pictures are matched by
    // number, drawings by name.
    const bool fits = finish.isFinish && finish.isPicture == target.isPicture &&
                      (target.isPicture ? finish.number == target.number : finish.name == target.name);
    if (!fits) {
        error = origin + ": not the hand finish of " +
                (target.isPicture ? "picture " + std::to_string(target.number) : "drawing " + target.name);
        return false;
    }
    if (finish.width != target.width || finish.height != target.height) {
        error = origin + ": a hand finish is " + std::to_string(finish.width) + " x " + std::to_string(finish.height) +
                " cells, its drawing " + std::to_string(target.width) + " x " + std::to_string(target.height);
        return false;
    }
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& over = finish.cells[i];
        const std::uint8_t keep = finish.keep[i];
        // The three parts are decided one by one, so a finish can recolour a cell and leave its
        // glyph: keep 1 replaces both colours and nothing else.
        if (!(keep & kKeepGlyph)) cells[i].glyph = over.glyph;
        if (!(keep & kKeepForeground)) cells[i].foreground = over.foreground;
        if (!(keep & kKeepBackground)) cells[i].background = over.background;
    }
    return true;
}

namespace {

// Reads the hand finish beside `source`, if there is one; false on a broken one.
bool ReadFinishFor(const std::filesystem::path& source, std::optional<SourceFile>& finish, std::string& error) {
    const auto path = FinishPathFor(source);
    std::error_code missing;
    // No finish is the normal case and counts as success, with `finish` left empty. The error code
    // overload does not throw when the path cannot be examined; that too is taken as absent.
    if (!std::filesystem::exists(path, missing)) return true;
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot read " + path.string();
        return false;
    }
    finish = ParseSource(text, path.string(), error);
    if (finish && !finish->isFinish) {
        error = path.string() + ":1: a hand finish starts with \"finish picture NN\" or \"finish drawing NAME\"";
        return false;
    }
    // When parsing failed, `finish` is empty and ParseSource has already set the message.
    return finish.has_value();
}

}  // namespace

std::optional<std::vector<std::uint8_t>> CompilePicture(const SourceFile& picture,
                                                        const std::filesystem::path& assetsDir,
                                                        const std::string& origin, std::string& error,
                                                        const SourceFile* finish) {
    // A copy, because the picture is const and is still needed as the finish's target at the end.
    std::vector<Cell> cells = picture.cells;
    // Overlays are applied in the order of their lines, so a later one covers an earlier one where
    // they meet.
    for (const Overlay& overlay : picture.overlays) {
        std::string text;
        const auto path = assetsDir / overlay.path;
        if (!ReadTextFile(path, text)) {
            error = origin + ":" + std::to_string(overlay.line) + ": cannot read " + path.string();
            return std::nullopt;
        }
        auto drawing = ParseSource(text, path.string(), error);
        if (!drawing) return std::nullopt;
        // A drawing cannot hold overlays of its own, as ParseSource refuses them there, so this
        // never nests.
        if (drawing->isPicture || drawing->isFinish) {
            error = origin + ":" + std::to_string(overlay.line) + ": " + overlay.path + " is not a drawing";
            return std::nullopt;
        }
        std::optional<SourceFile> drawingFinish;
        if (!ReadFinishFor(path, drawingFinish, error)) return std::nullopt;
        // The drawing's finish goes on before it is placed, so that offset and clip apply to the
        // finished cells.
        if (drawingFinish &&
            !ApplyFinish(*drawingFinish, *drawing, drawing->cells, FinishPathFor(path).string(), error))
            return std::nullopt;
        for (int r = 0; r < drawing->height; ++r)
            for (int c = 0; c < drawing->width; ++c) {
                // Positions count from 1, like the clip. With dx 3 and dy -2, the drawing's cell
                // at r 2, c 0 lands in row 1, column 4, which is index 3.
                const int column = c + 1 + overlay.dx, row = r + 1 + overlay.dy;
                // Cells off the screen or outside the clip are dropped without an error. The clip
                // counts the picture's columns, not the drawing's. What remains is copied whole,
                // blanks included, so a drawing has no transparent cells.
                if (row < 1 || row > 25 || column < overlay.clipFirst || column > overlay.clipLast) continue;
                cells[static_cast<std::size_t>((row - 1) * 80 + (column - 1))] =
                    drawing->cells[static_cast<std::size_t>(r * drawing->width + c)];
            }
    }
    // Comes after the overlays, so the picture's finish can also change cells that a drawing has
    // covered.
    if (finish && !ApplyFinish(*finish, picture, cells, FinishPathFor(origin).string(), error)) return std::nullopt;
    // The header is three 16-bit numbers, low byte first; 4000 is 0x0FA0 and becomes A0 0F. With
    // 2000 cells of two bytes each the image reaches 4006 bytes.
    std::vector<std::uint8_t> image = {80, 0, 25, 0, 4000 & 0xFF, 4000 >> 8};
    image.reserve(4006);
    for (const Cell& cell : cells) {
        image.push_back(cell.glyph);
        // Foreground in the low four bits, background above: 14 on 1 gives 0x1E. As the background
        // is at most 7, the top bit stays clear.
        image.push_back(static_cast<std::uint8_t>(cell.foreground | (cell.background << 4)));
    }
    return image;
}

std::optional<std::vector<std::uint8_t>> CompilePictureFile(const std::filesystem::path& path,
                                                            const std::filesystem::path& assetsDir, std::string& error,
                                                            std::string* title, int* number) {
    std::string text;
    if (!ReadTextFile(path, text)) {
        error = "cannot read " + path.string();
        return std::nullopt;
    }
    const auto source = ParseSource(text, path.string(), error);
    if (!source) return std::nullopt;
    // A picture's finish has isPicture set as well, so isFinish must be tested on its own.
    if (!source->isPicture || source->isFinish) {
        error = path.string() + (source->isFinish ? ": a hand finish" : ": a drawing") + ", not a picture";
        return std::nullopt;
    }
    std::optional<SourceFile> finish;
    if (!ReadFinishFor(path, finish, error)) return std::nullopt;
    // Both outputs are optional. They are set before compiling, so they hold the picture's values
    // even when an overlay then fails.
    if (title) *title = source->title;
    if (number) *number = source->number;
    return CompilePicture(*source, assetsDir, path.string(), error, finish ? &*finish : nullptr);
}

}  // namespace art
