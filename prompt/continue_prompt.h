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
PromptFrame DrawnFrame(int frame, int colour1, int colour2, int colour3);

void ContinuePrompt(screen::TextConsole& console, unsigned colour1, unsigned colour2, unsigned colour3,
                    unsigned column, unsigned row);

}  // namespace prompt
