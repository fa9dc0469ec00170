// The press-any-key wait: "Press any key to continue" written black on black,
// with a band of light nine cells wide sweeping to and fro over it.
#pragma once

#include <cstdint>

#include "screen/text_console.h"

namespace prompt {

constexpr int kPromptLength = 25;
constexpr int kFramesPerCycle = 69;
constexpr std::uint16_t kFrameMs = 120;

// Foreground colour of each of the 25 cells in frame f (1-69); 0 = unlit.
struct PromptFrame {
    std::uint8_t colour[kPromptLength];
};
PromptFrame DrawnFrame(int frame, screen::Colour colour1, screen::Colour colour2, screen::Colour colour3);

// The column and the row are 1-based; like the colours they keep their low
// eight bits.
void ContinuePrompt(screen::TextConsole& console, screen::Colour colour1, screen::Colour colour2,
                    screen::Colour colour3, int column, int row);

}  // namespace prompt
