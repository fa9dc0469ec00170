/*
 * Resamples in two passes driven by tables: Configure works out, for each output column and row, a
 * first source pixel and the weight of its neighbour, and Scale blends rows first, then columns.
 * Configure must run before Scale and again whenever either size changes. Scale keeps its blended
 * row in the shared `line_`, so calls on one object must not overlap.
 */
#include "host/pixels/sharp_scaler.h"

#include <algorithm>

namespace host::pixels {

namespace {

// Weights sum to 256, so the shift by 8 divides them out. Red and blue share one multiplication
// because each has eight free bits above it: 255 and 0 at weight 128 give 127 without spilling
// over.
std::uint32_t Blend(std::uint32_t a, std::uint32_t b, std::uint32_t weightB) {
    if (weightB == 0) return a;
    const std::uint32_t weightA = 256 - weightB;
    const std::uint32_t rb = (((a & 0xFF00FFu) * weightA + (b & 0xFF00FFu) * weightB) >> 8) & 0xFF00FFu;
    const std::uint32_t g = (((a & 0x00FF00u) * weightA + (b & 0x00FF00u) * weightB) >> 8) & 0x00FF00u;
    return 0xFF000000u | rb | g;
}

}  // namespace

// For 2 source pixels on 3 outputs: output 0 is all source 0, output 1 has `past` 4 - 3 = 1 of
// width 2 and so weight 128, and output 2 is all source 1.
std::vector<SharpScaler::Tap> SharpScaler::Taps(int source, int output) {
    // Output pixel x covers source [x * source / output, (x + 1) * source / output).
    // Enlarged, that holds at most one dot boundary, b: the part after it is
    // the next dot's weight.
    std::vector<Tap> taps(static_cast<std::size_t>(std::max(0, output)));
    for (int x = 0; x < output; ++x) {
        Tap& t = taps[static_cast<std::size_t>(x)];
        t.index = static_cast<int>(static_cast<long long>(x) * source / output);
        const long long boundary = t.index + 1;
        // The last source pixel has no next one; its weight stays 0, so Scale doesn't read past
        // the end.
        if (boundary >= source) continue;
        const long long past = static_cast<long long>(x + 1) * source - boundary * output;  // in 1/output source units
        if (past <= 0) continue;
        const long long width = source;  // an output pixel is source/output wide: `source` in those units
        t.weight = static_cast<std::uint32_t>(std::min<long long>(256, past * 256 / width));
    }
    return taps;
}

void SharpScaler::Configure(int sourceW, int sourceH, int outputW, int outputH) {
    sourceW_ = sourceW;
    sourceH_ = sourceH;
    columns_ = Taps(sourceW, outputW);
    rows_ = Taps(sourceH, outputH);
    line_.assign(static_cast<std::size_t>(std::max(0, sourceW)), 0);
}

SharpScaler::RowRange SharpScaler::OutputRowsFor(int firstSourceRow, int endSourceRow) const {
    // Starts inverted so that min and the last match build the range; if nothing matches, it ends
    // as 0 to 0.
    RowRange range{OutputHeight(), 0};
    for (int y = 0; y < OutputHeight(); ++y) {
        const Tap& t = rows_[static_cast<std::size_t>(y)];
        const bool touches = (t.index >= firstSourceRow && t.index < endSourceRow) ||
                             (t.weight > 0 && t.index + 1 >= firstSourceRow && t.index + 1 < endSourceRow);
        if (!touches) continue;
        range.first = std::min(range.first, y);
        range.end = y + 1;
    }
    if (range.end == 0) range.first = 0;
    return range;
}

SharpScaler::RowRange SharpScaler::Scale(const std::uint32_t* source, int firstSourceRow, int endSourceRow,
                                         std::uint32_t* out, int outPitch) const {
    const RowRange range = OutputRowsFor(firstSourceRow, endSourceRow);
    const std::size_t width = static_cast<std::size_t>(sourceW_);
    for (int y = range.first; y < range.end; ++y) {
        const Tap& r = rows_[static_cast<std::size_t>(y)];
        // `source` is the start of the whole image, not of the first changed row.
        const std::uint32_t* upper = source + static_cast<std::size_t>(r.index) * width;
        const std::uint32_t* line = upper;
        if (r.weight > 0) {
            const std::uint32_t* lower = upper + width;
            for (std::size_t x = 0; x < width; ++x) line_[x] = Blend(upper[x], lower[x], r.weight);
            line = line_.data();
        }
        std::uint32_t* o = out + static_cast<std::size_t>(y) * static_cast<std::size_t>(outPitch);
        for (std::size_t x = 0; x < columns_.size(); ++x) {
            const Tap& c = columns_[x];
            const std::size_t i = static_cast<std::size_t>(c.index);
            o[x] = c.weight > 0 ? Blend(line[i], line[i + 1], c.weight) : (0xFF000000u | line[i]);
        }
    }
    return range;
}

}  // namespace host::pixels
