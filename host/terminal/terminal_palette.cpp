/*
 * Builds the escape sequences that ask a terminal for its 16 colours and later give them back, and
 * gathers the replies in between. Take files decoded reports by index, and the slots still empty
 * at restore time decide which entries are reset instead of set by value.
 */
#include "host/terminal/terminal_palette.h"

namespace host {

namespace {

// Starts at the top digit, so leading zeros stay: 10 in two digits gives "0a".
void AppendHexDigits(std::string& out, unsigned value, int digits) {
    for (int shift = 4 * (digits - 1); shift >= 0; shift -= 4) out += "0123456789abcdef"[(value >> shift) & 15];
}

}  // namespace

void TerminalPalette::Take(const KeyDecoder::Event& report) {
    if (report.kind != KeyDecoder::Event::Kind::PaletteReport || report.mode < 0 || report.mode >= 16) return;
    entries[static_cast<std::size_t>(report.mode)] = report.colour;
}

bool TerminalPalette::Complete() const {
    for (const auto& entry : entries)
        if (!entry) return false;
    return true;
}

std::string PaletteQuery() {
    std::string out;
    for (unsigned i = 0; i < 16; ++i) {
        out += "\x1b]4;";
        AppendNumber(out, i);
        out += ";?\a";
    }
    out += "\x1b[c";
    return out;
}

std::string PaletteRestore(const TerminalPalette& palette, PaletteForm form) {
    if (form == PaletteForm::LinuxConsole) return "\x1b]R";
    std::string known, unknown;
    for (unsigned i = 0; i < 16; ++i) {
        const auto& entry = palette.entries[i];
        std::string& out = entry ? known : unknown;
        out += ';';
        AppendNumber(out, i);
        if (!entry) continue;
        out += ";rgb:";
        for (std::size_t c = 0; c < 3; ++c) {
            if (c > 0) out += '/';
            // The reported width is kept because rgb: scales by it: "f" is full intensity, "0f" is
            // not.
            AppendHexDigits(out, entry->value[c], entry->digits[c]);
        }
    }
    std::string out;
    // The reported values, not a reset: a scheme the user set with OSC 4
    // (as theme scripts do) comes back too.
    if (!known.empty()) out += "\x1b]4" + known + "\a";
    // Skipped when empty, since OSC 104 without indexes would reset the whole palette.
    if (!unknown.empty()) out += "\x1b]104" + unknown + "\a";
    return out;
}

}  // namespace host
