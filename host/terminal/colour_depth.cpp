/*
 * Chooses between 24-bit and 256-colour output from the environment and, where built in, terminfo.
 * DetectColourDepth obeys TEXTRALLY_COLOUR first; otherwise it gathers the traits and lets
 * ChooseColourDepth judge them. The traits hold views of the environment's own strings, so the
 * environment must not change while they are in use.
 */
#include "host/terminal/colour_depth.h"

#include <cstdlib>
#include <string>

#ifdef TEXTRALLY_HAVE_TERMINFO
#include <curses.h>
#include <term.h>
#endif

namespace host {

namespace {

bool Contains(std::string_view text, std::string_view part) { return text.find(part) != std::string_view::npos; }

// An unset variable and an empty one look the same to callers.
std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    return value ? std::string_view(value) : std::string_view();
}

}  // namespace

ColourDepth ChooseColourDepth(const TerminalTraits& t) {
    if (t.colorTerm == "truecolor" || t.colorTerm == "24bit") return ColourDepth::TrueColour;
    if (t.terminfoRgb) return ColourDepth::TrueColour;
    for (const std::string_view name : {"direct", "kitty", "alacritty", "foot"})
        if (Contains(t.term, name)) return ColourDepth::TrueColour;
    return ColourDepth::Cube256;
}

ColourRequest ParseColourRequest(std::string_view name) {
    if (name == "palette") return ColourRequest::Palette;
    if (name == "24bit" || name == "truecolor" || name == "truecolour") return ColourRequest::TrueColour;
    if (name == "256") return ColourRequest::Cube256;
    return ColourRequest::None;
}

bool IsLinuxConsole(std::string_view term) { return term.substr(0, 5) == "linux"; }

TerminalTraits ReadTerminalTraits() {
    TerminalTraits traits;
    traits.colorTerm = Env("COLORTERM");
    traits.term = Env("TERM");
#ifdef TEXTRALLY_HAVE_TERMINFO
    // Looked up once at start; nothing is written to the terminal.
    if (!traits.term.empty()) {
        const std::string term(traits.term);
        int status = 0;
        // With a status pointer given, setupterm returns an error for an unknown terminal instead
        // of ending the program.
        if (setupterm(term.c_str(), 1, &status) == OK) {
            // tigetflag gives 0 for an absent flag and -1 for a name that is no flag, hence the
            // test for above zero.
            traits.terminfoRgb = tigetflag(const_cast<char*>("RGB")) > 0 || tigetflag(const_cast<char*>("Tc")) > 0;
            traits.terminfoColours = tigetnum(const_cast<char*>("colors"));
            traits.backgroundErase = tigetflag(const_cast<char*>("bce")) > 0;
            del_curterm(cur_term);
            cur_term = nullptr;
        }
    }
#endif
    return traits;
}

ColourDepth DetectColourDepth() {
    switch (ParseColourRequest(Env("TEXTRALLY_COLOUR"))) {
    case ColourRequest::TrueColour:
        return ColourDepth::TrueColour;
    case ColourRequest::Cube256:
        return ColourDepth::Cube256;
    // A request for palette also lands here and is answered by detection.
    default:
        break;
    }
    return ChooseColourDepth(ReadTerminalTraits());
}

}  // namespace host
