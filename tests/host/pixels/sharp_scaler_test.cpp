// The CPU's scaling to the window: whole multiples are plain copies, other
// sizes blend at most one pixel between two dots, and a band of rows comes
// out as the whole image does.
#include "host/pixels/sharp_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using host::pixels::SharpScaler;

std::vector<std::uint32_t> Scaled(const std::vector<std::uint32_t>& source, int sw, int sh, int ow, int oh) {
    SharpScaler scaler;
    scaler.Configure(sw, sh, ow, oh);
    std::vector<std::uint32_t> out(static_cast<std::size_t>(ow) * static_cast<std::size_t>(oh), 0);
    scaler.Scale(source.data(), 0, sh, out.data(), ow);
    return out;
}

TEST(SharpScaler, CopiesDotsAtWholeMultiplesAndBlendsOnePixelBetweenThemElsewhere) {
    // A one-dot white column on black, in every row.
    constexpr int sw = 720, sh = 4;
    std::vector<std::uint32_t> source(sw * sh, 0xFF000000u);
    for (int y = 0; y < sh; ++y) source[static_cast<std::size_t>(y * sw + 100)] = 0xFFFFFFFFu;

    const auto doubled = Scaled(source, sw, sh, 1440, 8);
    for (int x = 0; x < 1440; ++x)
        EXPECT_EQ(doubled[static_cast<std::size_t>(x)], x / 2 == 100 ? 0xFFFFFFFFu : 0xFF000000u);

    // 4:3 of a 720-dot line is 960: the dot covers 4/3 pixels, so two pixels
    // are lit, together as bright as 4/3 of one.
    const auto wider = Scaled(source, sw, sh, 960, 4);
    int lit = 0, sum = 0;
    for (int x = 0; x < 960; ++x) {
        const int level = static_cast<int>(wider[static_cast<std::size_t>(x)] & 0xFF);
        lit += level > 0;
        sum += level;
    }
    EXPECT_LE(lit, 2);
    EXPECT_NEAR(sum, 255 * 4 / 3, 3);
    EXPECT_EQ(wider[0] >> 24, 0xFFu);
}

TEST(SharpScaler, ScalesABandOfRowsExactlyAsTheWholeImage) {
    constexpr int sw = 72, sh = 40, ow = 96, oh = 54;
    std::vector<std::uint32_t> source(sw * sh);
    for (std::size_t i = 0; i < source.size(); ++i)
        source[i] = 0xFF000000u | static_cast<std::uint32_t>(i * 2654435761u >> 8);
    const auto whole = Scaled(source, sw, sh, ow, oh);

    SharpScaler scaler;
    scaler.Configure(sw, sh, ow, oh);
    std::vector<std::uint32_t> band(whole.size(), 0);
    const SharpScaler::RowRange rows = scaler.Scale(source.data(), 16, 32, band.data(), ow);
    EXPECT_EQ(rows.first, scaler.OutputRowsFor(16, 32).first);
    EXPECT_LE(rows.first, 16 * oh / sh);
    EXPECT_GE(rows.end, 32 * oh / sh);
    for (int y = 0; y < oh; ++y)
        for (int x = 0; x < ow; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * ow + x);
            EXPECT_EQ(band[i], y >= rows.first && y < rows.end ? whole[i] : 0u) << x << "," << y;
        }
}

}  // namespace
