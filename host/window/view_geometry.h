// Where the 720x400 (or 640x400) text-mode image goes in a window: shown at
// 4:3, as a VGA monitor shows it, centred with black bars, and scaled sharply:
// first blown up by whole numbers with nearest-neighbour, then smoothed down
// to the exact size, so dots stay square-edged without uneven widths.
#pragma once

#include <algorithm>

namespace host::window {

struct ViewRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const ViewRect&) const = default;
};

// The largest 4:3 rectangle centred in an output of outputW x outputH pixels.
inline ViewRect LetterboxRect(int outputW, int outputH) {
    if (outputW <= 0 || outputH <= 0) return {};
    ViewRect r;
    if (outputW * 3 >= outputH * 4) {
        r.h = outputH;
        r.w = outputH * 4 / 3;
    } else {
        r.w = outputW;
        r.h = outputW * 3 / 4;
    }
    r.x = (outputW - r.w) / 2;
    r.y = (outputH - r.h) / 2;
    return r;
}

struct Prescale {
    int x = 1;
    int y = 1;
    bool operator==(const Prescale&) const = default;
};

// The whole-number factors that first reach the view's size in each
// direction (at most maxFactor): the nearest-neighbour stage of the scaling.
inline Prescale PrescaleFor(const ViewRect& view, int imageW, int imageH, int maxFactor) {
    const auto factor = [maxFactor](int want, int have) {
        if (have <= 0) return 1;
        return std::clamp((want + have - 1) / have, 1, std::max(1, maxFactor));
    };
    return Prescale{factor(view.w, imageW), factor(view.h, imageH)};
}

}  // namespace host::window
