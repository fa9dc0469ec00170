// A helper for the real-terminal palette test, run in the same xterm as the game:
//   palette_probe query            prints the terminal's 16 palette entries as it
//                                  reports them, and how long it took to answer
//   palette_probe fade FRAME...    checks screenshots (binary PPM) taken during
//                                  fades: each must show only the DAC's colours
//                                  at one fade level, and some a level between
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "host/terminal/key_decoder.h"
#include "host/terminal/terminal_palette.h"
#include "pc/vga_dac.h"

namespace {

int Query() {
    const int fd = ::open("/dev/tty", O_RDWR | O_NOCTTY);
    if (fd < 0) return 2;
    termios saved{};
    ::tcgetattr(fd, &saved);
    termios raw = saved;
    raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
    raw.c_cc[VMIN] = 0;
    raw.c_cc[VTIME] = 0;
    ::tcsetattr(fd, TCSANOW, &raw);
    const std::string query = host::PaletteQuery();
    const auto asked = std::chrono::steady_clock::now();
    if (::write(fd, query.data(), query.size()) != static_cast<ssize_t>(query.size())) return 2;
    host::KeyDecoder decoder;
    host::TerminalPalette palette;
    std::vector<host::KeyDecoder::Event> events;
    bool answered = false;
    long replyUs = -1;
    while (!answered && std::chrono::steady_clock::now() - asked < std::chrono::seconds(3)) {
        pollfd p{fd, POLLIN, 0};
        if (::poll(&p, 1, 100) <= 0) continue;
        char buffer[4096];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) continue;
        decoder.Feed(std::string_view(buffer, static_cast<std::size_t>(n)), 0, events);
        for (const auto& e : events) {
            palette.Take(e);
            if (e.kind == host::KeyDecoder::Event::Kind::DeviceAttributes) answered = true;
        }
        events.clear();
    }
    replyUs = static_cast<long>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - asked).count());
    ::tcsetattr(fd, TCSANOW, &saved);
    for (std::size_t i = 0; i < 16; ++i) {
        const auto& entry = palette.entries[i];
        if (entry) {
            std::printf("%zu %02x/%02x/%02x\n", i, entry->Channel8(0), entry->Channel8(1), entry->Channel8(2));
        } else {
            std::printf("%zu none\n", i);
        }
    }
    std::fprintf(stderr, "answered %s after %ld us\n", answered ? "yes" : "no", replyUs);
    return answered ? 0 : 1;
}

struct Image {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
};

bool ReadPpm(const char* path, Image& image) {
    std::ifstream in(path, std::ios::binary);
    std::string magic;
    int max = 0;
    in >> magic >> image.width >> image.height >> max;
    in.get();
    if (magic != "P6" || max != 255 || image.width <= 0 || image.height <= 0) return false;
    image.rgb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height) * 3);
    in.read(reinterpret_cast<char*>(image.rgb.data()), static_cast<std::streamsize>(image.rgb.size()));
    return static_cast<bool>(in);
}

// The colours the DAC shows for the 16 colour numbers at a fade level (as the
// fader scales them: saved x level / 63), from the palette the PC powers on with.
std::set<unsigned> ColoursAt(int level) {
    const pc::VgaDac dac;
    std::set<unsigned> colours;
    for (int n = 0; n < 16; ++n) {
        const pc::Rgb6& c = dac.TextColour(n);
        auto scaled = [level](std::uint8_t six) {
            return unsigned{pc::VgaDac::To8Bit(static_cast<std::uint8_t>(six * level / 63))};
        };
        colours.insert((scaled(c.red) << 16) | (scaled(c.green) << 8) | scaled(c.blue));
    }
    return colours;
}

// The highest fade level at which every pixel is one of the DAC's colours; -1 if none.
int FadeLevel(const Image& frame) {
    for (int level = 63; level >= 0; --level) {
        const std::set<unsigned> colours = ColoursAt(level);
        bool all = true;
        for (std::size_t i = 0; i < frame.rgb.size() && all; i += 3) {
            const unsigned rgb = (unsigned{frame.rgb[i]} << 16) | (unsigned{frame.rgb[i + 1]} << 8) | frame.rgb[i + 2];
            all = colours.count(rgb) != 0;
        }
        if (all) return level;
    }
    return -1;
}

int Fade(int argc, char** argv) {
    int between = 0, wrong = 0;
    for (int k = 2; k < argc; ++k) {
        Image frame;
        if (!ReadPpm(argv[k], frame)) return 2;
        std::set<unsigned> colours;
        for (std::size_t i = 0; i < frame.rgb.size(); i += 3)
            colours.insert((unsigned{frame.rgb[i]} << 16) | (unsigned{frame.rgb[i + 1]} << 8) | frame.rgb[i + 2]);
        const int level = FadeLevel(frame);
        std::printf("%s: %zu colours, level %d\n", argv[k], colours.size(), level);
        if (level < 0) ++wrong;
        // Several colours at a level between black and full: a fade step caught.
        if (level > 0 && level < 63 && colours.size() >= 3) ++between;
    }
    std::printf("frames: %d, caught mid-fade: %d, not the DAC's colours: %d\n", argc - 2, between, wrong);
    return wrong == 0 && between > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string what = argc > 1 ? argv[1] : "";
    if (what == "query") return Query();
    if (what == "fade" && argc > 2) return Fade(argc, argv);
    std::fprintf(stderr, "usage: palette_probe query | fade FRAME.ppm...\n");
    return 2;
}
