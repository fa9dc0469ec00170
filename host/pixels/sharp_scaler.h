// Scales the text-mode image to a window's size for hosts that draw with the
// CPU: each output pixel is the average of the source area it covers, so dots
// keep square edges (at most one blended pixel between two dots) and equal
// widths at any size. Rows can be scaled on their own, so a frame that
// changed one text row costs one row's worth of work.
#pragma once

#include <cstdint>
#include <vector>

namespace host::pixels {

class SharpScaler {
public:
    struct RowRange {
        int first = 0;
        int end = 0;  // one past the last
    };

    void Configure(int sourceW, int sourceH, int outputW, int outputH);
    int OutputWidth() const { return static_cast<int>(columns_.size()); }
    int OutputHeight() const { return static_cast<int>(rows_.size()); }

    // The output rows that source rows [first, end) show in.
    RowRange OutputRowsFor(int firstSourceRow, int endSourceRow) const;
    // Writes the output rows of source rows [first, end) into `out` (the whole
    // output, `outPitch` pixels a row); returns which rows it wrote. Pixels
    // are 0x..RRGGBB or 0x..BBGGRR alike; alpha comes out opaque.
    RowRange Scale(const std::uint32_t* source, int firstSourceRow, int endSourceRow, std::uint32_t* out,
                   int outPitch) const;

private:
    struct Tap {
        int index = 0;             // the first source pixel
        std::uint32_t weight = 0;  // of the next one, 0-256
    };
    static std::vector<Tap> Taps(int source, int output);

    int sourceW_ = 0;
    int sourceH_ = 0;
    std::vector<Tap> columns_;
    std::vector<Tap> rows_;
    mutable std::vector<std::uint32_t> line_;
};

}  // namespace host::pixels
