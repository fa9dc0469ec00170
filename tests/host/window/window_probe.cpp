// Helpers for the real window tests.
//
//   window_probe close NAME
//       asks the window titled NAME to close, as a window manager's close button does
//   window_probe startup SHOT.png...
//       each screenshot must be one of the frames the game shows from its start
//       to the title's prompt (the headless host's cells and DAC at each wait,
//       drawn by the renderer); prints the fade level of each, and fails unless
//       one of them is a step between black and full
//   window_probe title SHOT.png
//       succeeds if the screenshot is the title, faded in, with its prompt
#include <X11/Xatom.h>
#include <X11/Xlib.h>
// X.h names a stacking order Below, a name the random generator uses too.
#undef Below

#include <cstdio>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "host/headless/headless_host.h"
#include "host/pixels/png_file.h"
#include "shell/shell.h"

namespace {

struct StopGame {};

Window FindByName(Display* display, Window window, const char* name) {
    char* title = nullptr;
    if (XFetchName(display, window, &title) && title) {
        const bool match = std::strcmp(title, name) == 0;
        XFree(title);
        if (match) return window;
    }
    Window root = 0, parent = 0, *children = nullptr;
    unsigned count = 0;
    Window found = 0;
    if (XQueryTree(display, window, &root, &parent, &children, &count)) {
        for (unsigned i = 0; i < count && !found; ++i) found = FindByName(display, children[i], name);
        if (children) XFree(children);
    }
    return found;
}

int Close(const char* name) {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "window_probe: no display\n");
        return 1;
    }
    const Window window = FindByName(display, DefaultRootWindow(display), name);
    if (!window) {
        std::fprintf(stderr, "window_probe: no window \"%s\"\n", name);
        return 1;
    }
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
    XCloseDisplay(display);
    return 0;
}

using Frames = std::map<std::vector<std::uint32_t>, int>;

// The game on virtual time up to the title's prompt: every distinct frame,
// with the fade level it was shown at.
Frames StartupFrames() {
    pc::Machine machine;
    host::HeadlessHost headless(machine);
    Frames frames;
    host::pixels::TextRenderer renderer;
    headless.onSleep = [&](host::HeadlessHost& h, std::uint32_t) {
        renderer.Render(machine.Cells(), machine.Dac(), host::pixels::TextCursor{});
        // White's red component is the fade level; a frame seen at two
        // levels (a black screen) tells none.
        const int level = machine.Dac().Entry(63).red;
        const auto [at, added] = frames.emplace(renderer.Pixels(), level);
        if (!added && at->second != level) at->second = -1;
        // Several turns of the prompt's sweep: a busy machine may take its
        // screenshots late into the prompt.
        if (h.NowUs() > 30000000) throw StopGame{};
    };
    try {
        shell::Shell(machine).RunProgram();
    } catch (const StopGame&) {
    }
    return frames;
}

// The fade level a screenshot was taken at; -1 if it is no start-up frame.
int LevelOf(const Frames& frames, const char* path) {
    host::pixels::Image shot;
    std::string error;
    if (!host::pixels::ReadPng(path, shot, host::pixels::PixelOrder::Argb, error)) {
        std::fprintf(stderr, "window_probe: %s\n", error.c_str());
        return -1;
    }
    const auto found = frames.find(shot.pixels);
    if (shot.width != 720 || shot.height != 400 || found == frames.end()) {
        std::fprintf(stderr, "window_probe: %s is none of the game's %zu start-up frames\n", path, frames.size());
        return -1;
    }
    return found->second;
}

int Title(const char* shot) {
    const Frames frames = StartupFrames();
    return LevelOf(frames, shot) == 63 ? 0 : 1;
}

int Startup(int count, char** shots) {
    const Frames frames = StartupFrames();
    int between = 0;
    for (int i = 0; i < count; ++i) {
        // -1 is also a black screen, seen at many levels; anything not seen at all fails.
        const int level = LevelOf(frames, shots[i]);
        if (level == -1) {
            host::pixels::Image shot;
            std::string error;
            if (!host::pixels::ReadPng(shots[i], shot, host::pixels::PixelOrder::Argb, error)) return 1;
            for (const std::uint32_t p : shot.pixels)
                if (p != 0xFF000000u) return 1;
        }
        std::printf("%s: level %d\n", shots[i], level);
        between += level > 0 && level < 63;
    }
    if (between == 0) {
        std::fprintf(stderr, "window_probe: no screenshot caught a fade step\n");
        return 1;
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::strcmp(argv[1], "close") == 0) return Close(argv[2]);
    if (argc >= 3 && std::strcmp(argv[1], "startup") == 0) return Startup(argc - 2, argv + 2);
    if (argc == 3 && std::strcmp(argv[1], "title") == 0) return Title(argv[2]);
    std::fprintf(stderr, "usage: window_probe close NAME | startup SHOT.png... | title SHOT.png\n");
    return 2;
}
