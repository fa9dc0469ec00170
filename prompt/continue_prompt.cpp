#include "prompt/continue_prompt.h"

namespace prompt {

namespace {

constexpr char kText[] = "Press any key to continue";
static_assert(sizeof(kText) - 1 == kPromptLength);

void WriteUnlit(screen::TextConsole& console, int column, int row) {
    console.SetForeground(0);
    console.SetBackground(0);
    console.MoveCursor(column, row);
    for (int k = 0; k < kPromptLength; ++k) console.PutChar(static_cast<std::uint8_t>(kText[k]));
}

}  // namespace

PromptFrame DrawnFrame(int frame, screen::Colour colour1, screen::Colour colour2, screen::Colour colour3) {
    // The band's colours from one end to the other; it is symmetric.
    const screen::ColourNumber c1 = colour1.Number(), c2 = colour2.Number(), c3 = colour3.Number();
    const screen::ColourNumber band[9] = {c1, c2, c3, c3, c3, c3, c3, c2, c1};
    // The centre runs right over frames 1-34 and back over 34-68; 69 repeats 68.
    const int shown = frame == 69 ? 68 : frame;
    const int centre = shown <= 34 ? shown - 4 : 64 - shown;
    PromptFrame result{};
    for (int offset = -4; offset <= 4; ++offset) {
        const int cell = centre + offset;  // 1-based
        if (cell >= 1 && cell <= kPromptLength) result.colour[cell - 1] = band[offset + 4];
    }
    return result;
}

void ContinuePrompt(screen::TextConsole& console, screen::Colour colour1, screen::Colour colour2,
                    screen::Colour colour3, int column, int row) {
    const int x = column & 0xFF, y = row & 0xFF;

    console.HideCursor();
    WriteUnlit(console, x, y);

    // Cells 1-25 as the previous frame showed them, so that a frame rewrites
    // only up to its last changed cell.
    PromptFrame previous{};
    int frame = 0;
    std::uint8_t pendingKey = 0;
    do {
        if (++frame == 70) frame = 1;
        const PromptFrame current = DrawnFrame(frame, colour1, colour2, colour3);
        int lastChanged = 0;
        for (int k = 0; k < kPromptLength; ++k)
            if (current.colour[k] != previous.colour[k]) lastChanged = k + 1;
        if (lastChanged > 0) {
            console.MoveCursor(x, y);
            int runColour = -1;
            for (int k = 0; k < lastChanged; ++k) {
                if (current.colour[k] != runColour) {
                    runColour = current.colour[k];
                    console.SetForeground(runColour);
                    console.SetBackground(0);
                }
                console.PutChar(static_cast<std::uint8_t>(kText[k]));
            }
        }
        previous = current;
        console.WaitMs(kFrameMs);
        // One key byte per frame at most: an extended key's 0 keeps the prompt
        // going one frame more, and its scan code ends it.
        if (console.KeyWaiting()) pendingKey = console.GetKey();
    } while (pendingKey == 0);
    // The key's value is not used.

    WriteUnlit(console, x, y);
}

}  // namespace prompt
