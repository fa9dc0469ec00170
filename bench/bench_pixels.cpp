// The window's drawing: a whole screen into the framebuffer, one fade step
// (every colour moves, so every cell is drawn again), one frame of the
// title's prompt (one row), and the CPU's scaling of them to a 960x720
// window. Counters: cells drawn and bytes uploaded per frame (the changed
// text rows, 720 x 16 x 4 bytes each).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <bit>

#include "host/pixels/sharp_scaler.h"
#include "host/pixels/text_renderer.h"
#include "screen/screen_catalogue.h"

namespace {

using host::pixels::TextCursor;
using host::pixels::TextRenderer;

constexpr int kTitlePicture = 37;

pc::CellMemory TitleCells() {
    pc::CellMemory cells{};
    const std::uint8_t* image = screen::ScreenImage(kTitlePicture) + 6;
    std::copy(image, image + pc::kCellBytes, cells.begin());
    return cells;
}

// The fader's step: the power-on colours scaled by level / 63.
void SetLevel(pc::VgaDac& dac, const pc::VgaDac& full, int level) {
    for (int i = 0; i < 64; ++i) {
        const pc::Rgb6 c = full.Entry(i);
        const auto scale = [level](std::uint8_t v) { return static_cast<std::uint8_t>(v * level / 63); };
        dac.SetEntry(i, pc::Rgb6{scale(c.red), scale(c.green), scale(c.blue)});
    }
}

std::uint64_t UploadBytes(const TextRenderer& r) {
    return static_cast<std::uint64_t>(std::popcount(r.DirtyRows())) * 16u * static_cast<std::uint64_t>(r.Width()) * 4u;
}

void BM_FullScreen(benchmark::State& state) {
    const pc::CellMemory cells = TitleCells();
    const pc::VgaDac dac;
    TextRenderer renderer(static_cast<int>(state.range(0)));
    int drawn = 0;
    for (auto _ : state) {
        renderer.Invalidate();
        drawn = renderer.Render(cells, dac, TextCursor{});
        benchmark::DoNotOptimize(renderer.Pixels().data());
    }
    state.counters["cells"] = drawn;
    state.counters["upload_bytes"] = static_cast<double>(UploadBytes(renderer));
}
BENCHMARK(BM_FullScreen)->Arg(9)->Arg(8)->Unit(benchmark::kMicrosecond);

void BM_FadeStep(benchmark::State& state) {
    const pc::CellMemory cells = TitleCells();
    const pc::VgaDac full;
    pc::VgaDac dac;
    TextRenderer renderer;
    renderer.Render(cells, dac, TextCursor{});
    int level = 63, drawn = 0;
    for (auto _ : state) {
        level = level == 0 ? 63 : level - 1;
        SetLevel(dac, full, level);
        drawn = renderer.Render(cells, dac, TextCursor{});
        benchmark::DoNotOptimize(renderer.Pixels().data());
    }
    state.counters["cells"] = drawn;
    state.counters["upload_bytes"] = static_cast<double>(UploadBytes(renderer));
}
BENCHMARK(BM_FadeStep)->Unit(benchmark::kMicrosecond);

void BM_PromptFrame(benchmark::State& state) {
    pc::CellMemory cells = TitleCells();
    const pc::VgaDac dac;
    TextRenderer renderer;
    renderer.Render(cells, dac, TextCursor{});
    int frame = 0, drawn = 0;
    for (auto _ : state) {
        // The prompt's band of colours moves one cell along row 25.
        ++frame;
        for (int k = 0; k < 25; ++k)
            cells[static_cast<std::size_t>((24 * 80 + 29 + k) * 2 + 1)] =
                static_cast<std::uint8_t>((k + frame) % 15 + 1);
        drawn = renderer.Render(cells, dac, TextCursor{});
        benchmark::DoNotOptimize(renderer.Pixels().data());
    }
    state.counters["cells"] = drawn;
    state.counters["upload_bytes"] = static_cast<double>(UploadBytes(renderer));
}
BENCHMARK(BM_PromptFrame)->Unit(benchmark::kMicrosecond);

// The CPU's scaling to a 960x720 window: the whole image (a fade step) or one text row.
void BM_ScaleToWindow(benchmark::State& state) {
    TextRenderer renderer;
    renderer.Render(TitleCells(), pc::VgaDac{}, TextCursor{});
    host::pixels::SharpScaler scaler;
    scaler.Configure(renderer.Width(), renderer.Height(), 960, 720);
    std::vector<std::uint32_t> window(960 * 720);
    const int rows = static_cast<int>(state.range(0));
    for (auto _ : state) {
        scaler.Scale(renderer.Pixels().data(), 400 - rows * 16, 400, window.data(), 960);
        benchmark::DoNotOptimize(window.data());
    }
    state.counters["window_bytes"] = static_cast<double>(
        960 * (scaler.OutputRowsFor(400 - rows * 16, 400).end - scaler.OutputRowsFor(400 - rows * 16, 400).first) * 4);
}
BENCHMARK(BM_ScaleToWindow)->Arg(25)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
