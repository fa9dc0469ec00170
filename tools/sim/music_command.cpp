/*
 * Produces the music as a file, either by copying the embedded module's bytes or by playing a
 * module on a simulated machine and keeping the sound. For a WAV, RunMusicCommand checks the
 * options and the module, wires machine, renderer, card and player together, and then asks
 * RenderHost for the wanted number of frames. RenderHost pulls blocks from the renderer and hands
 * them to WavWriter, which must be finished at the end for its header to be right.
 */
#include "tools/sim/music_command.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "host/audio/audio_renderer.h"
#include "host/audio/opl_emulator.h"
#include "music/module_check.h"
#include "music/music_player.h"
#include "pc/adlib.h"
#include "pc/machine.h"

namespace sim {

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: textrally-sim music --wav OUT --seconds N [--opl nuked|dosbox|mame] [--rate HZ]\n"
                 "                                 [--module FILE.rad]\n"
                 "       textrally-sim music --rad OUT\n"
                 "--module renders another RAD 1.0 module instead of the built-in tune.\n");
    return 2;
}

// A mono 16-bit WAV file written as the samples come, so that an hour of
// sound costs no more memory than a second. The sizes in the header are
// written last.
class WavWriter {
public:
    // If the file did not open, ok_ is false and Put skips the write, so building the header here
    // needs no separate check. The caller asks Opened afterwards.
    WavWriter(const std::string& path, int rateHz) : file_(std::fopen(path.c_str(), "wb")) {
        ok_ = file_ != nullptr;
        std::vector<std::uint8_t> header;
        header.insert(header.end(), {'R', 'I', 'F', 'F'});
        // 36 is the 44-byte header less its first 8 bytes, the RIFF tag and this size field, which
        // the format does not count.
        PutLittleEndian(header, 36, 4);  // without the data: mended by Finish
        header.insert(header.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
        PutLittleEndian(header, 16, 4);
        PutLittleEndian(header, 1, 2);  // PCM
        PutLittleEndian(header, 1, 2);  // mono
        PutLittleEndian(header, static_cast<std::uint32_t>(rateHz), 4);
        // Bytes per second, at two bytes a sample: 48000 Hz gives 96000. The next two fields are
        // the bytes per frame and the bits per sample.
        PutLittleEndian(header, static_cast<std::uint32_t>(rateHz) * 2, 4);
        PutLittleEndian(header, 2, 2);
        PutLittleEndian(header, 16, 2);
        header.insert(header.end(), {'d', 'a', 't', 'a'});
        PutLittleEndian(header, 0, 4);
        Put(header.data(), header.size());
    }
    // Closes the file on the paths that leave without Finish, which clears file_ so that it is not
    // closed twice.
    ~WavWriter() {
        if (file_) std::fclose(file_);
    }
    bool Opened() const { return file_ != nullptr; }
    // A copy would share the FILE pointer and close it a second time.
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    // Splits each sample low byte first, whatever the byte order of the computer, and writes at
    // most 1024 samples at once: 3000 go out as 1024, 1024 and 952. A failed write is remembered
    // in ok_ and reported by Finish.
    void Write(const std::int16_t* samples, std::size_t count) {
        std::uint8_t bytes[2 * 1024];
        while (count > 0) {
            const std::size_t n = std::min<std::size_t>(count, 1024);
            for (std::size_t i = 0; i < n; ++i) {
                const auto sample = static_cast<std::uint16_t>(samples[i]);
                bytes[2 * i] = static_cast<std::uint8_t>(sample & 0xFF);
                bytes[2 * i + 1] = static_cast<std::uint8_t>(sample >> 8);
            }
            Put(bytes, 2 * n);
            dataBytes_ += 2 * n;
            samples += n;
            count -= n;
        }
    }

    // Mends the header's sizes and closes the file; false if anything failed.
    bool Finish() {
        if (!file_) return false;
        std::vector<std::uint8_t> size;
        // One second at 48000 Hz is 96000 data bytes, so 96036 goes here and 96000 into the data
        // field. The longest request, 3600 s at 192000 Hz, comes to 1382400000 bytes, which fits
        // the 32-bit fields.
        PutLittleEndian(size, static_cast<std::uint32_t>(36 + dataBytes_), 4);
        ok_ = ok_ && std::fseek(file_, 4, SEEK_SET) == 0;
        Put(size.data(), 4);
        size.clear();
        PutLittleEndian(size, static_cast<std::uint32_t>(dataBytes_), 4);
        // Offset 40 is the data chunk's size, the last four bytes of the header. Both offsets
        // depend on the constructor's layout.
        ok_ = ok_ && std::fseek(file_, 40, SEEK_SET) == 0;
        Put(size.data(), 4);
        // Closed even after an earlier failure. The result counts because buffered bytes may be
        // written only now, when a full disk can still show.
        const bool closed = std::fclose(file_) == 0;
        file_ = nullptr;
        return ok_ && closed;
    }

private:
    static void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
    // Once ok_ is false nothing more is written, so callers can chain calls and look at the result
    // once.
    void Put(const std::uint8_t* data, std::size_t size) { ok_ = ok_ && std::fwrite(data, 1, size, file_) == size; }

    std::FILE* file_;
    bool ok_ = false;
    std::uint64_t dataBytes_ = 0;
};

// The machine's host while rendering: its waits are rendered sound, so time
// passes exactly as the samples do, as it does with a real device.
class RenderHost : public pc::HostInterface {
public:
    explicit RenderHost(host::AudioRenderer& renderer) : renderer_(renderer) {}

    void Sleep(std::uint32_t microseconds) override {
        // Multiplied in 64 bits: 100000 us at 48000 Hz is 4800000000 before the division, which
        // leaves 4800 frames.
        const std::uint64_t frames = static_cast<std::uint64_t>(microseconds) * renderer_.SampleRateHz() / 1000000;
        Render(frames);
    }
    // Returns at once, since a rendering has no keyboard to wait for.
    void WaitForKey() override {}
    void Poll() override {}
    [[noreturn]] void Terminate(int status) override { std::exit(status); }

    // The renderer is run even when output is null, because rendering is what moves time on.
    void Render(std::uint64_t frames) {
        std::int16_t block[1024];
        while (frames > 0) {
            const int n = static_cast<int>(std::min<std::uint64_t>(frames, 1024));
            renderer_.Render(block, n);
            if (output) output->Write(block, static_cast<std::size_t>(n));
            frames -= static_cast<std::uint64_t>(n);
        }
    }

    WavWriter* output = nullptr;  // none: the sound is not kept

private:
    // Not owned; the renderer must outlive this host.
    host::AudioRenderer& renderer_;
};

int WriteRad(const std::string& path) {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    const std::size_t size = music::EmbeddedTuneSize();
    // The tests run in this order: nothing is written to a file that did not open, and closing
    // comes last so that a failed flush is reported too.
    if (!file || std::fwrite(music::EmbeddedTune(), 1, size, file) != size || std::fclose(file) != 0) {
        std::fprintf(stderr, "textrally-sim: cannot write %s\n", path.c_str());
        return 1;
    }
    std::printf("wrote %s: the built-in tune, %zu bytes, RAD 1.0\n", path.c_str(), size);
    return 0;
}

// The whole text must be a number within low and high, both included: "48000x" and "" are refused.
// A number too big for long comes back as the largest long, which is above the limits used here.
// The value is overwritten even when the result is false.
bool ParseCount(const char* text, long low, long high, long& value) {
    char* end = nullptr;
    value = std::strtol(text, &end, 10);
    return end != text && *end == '\0' && value >= low && value <= high;
}

}  // namespace

int RunMusicCommand(int argc, char** argv) {
    std::string wavPath;
    std::string radPath;
    std::string modulePath;
    // Stays -1 unless --seconds is given, which a WAV needs.
    long seconds = -1;
    long rateHz = 48000;
    host::OplCore core = host::kDefaultOplCore;
    for (int i = 2; i < argc; ++i) {
        const std::string option = argv[i];
        // Each option takes a value, so a word left alone at the end is an error.
        if (i + 1 >= argc) return Usage();
        const char* value = argv[++i];
        if (option == "--wav") {
            wavPath = value;
        } else if (option == "--rad") {
            radPath = value;
        } else if (option == "--module") {
            modulePath = value;
        } else if (option == "--seconds") {
            if (!ParseCount(value, 1, 3600, seconds)) return Usage();
        } else if (option == "--rate") {
            if (!ParseCount(value, 8000, 192000, rateHz)) return Usage();
        } else if (option == "--opl") {
            if (!host::ParseOplCore(value, core)) return Usage();
        } else {
            return Usage();
        }
    }
    if (!radPath.empty()) return wavPath.empty() ? WriteRad(radPath) : Usage();
    if (wavPath.empty() || seconds < 0) return Usage();
    // Declared before the player, which is given a pointer into these bytes, so they outlast it.
    std::vector<std::uint8_t> module(music::EmbeddedTune(), music::EmbeddedTune() + music::EmbeddedTuneSize());
    std::string tuneName = "the built-in tune";
    if (!modulePath.empty()) {
        std::ifstream in(modulePath, std::ios::binary);
        // Reading through these iterators leaves the stream's state alone, so the test below
        // catches a file that did not open. An empty file passes it and reaches CheckModule with
        // size 0.
        if (in) module.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        if (!in) {
            std::fprintf(stderr, "textrally-sim: cannot read the module %s\n", modulePath.c_str());
            return 1;
        }
        // The player trusts the module's offsets: one that would lead it
        // outside the file is refused here, with the place of the fault.
        const music::ModuleFault fault = music::CheckModule(module.data(), module.size());
        if (fault.found) {
            std::fprintf(stderr, "textrally-sim: %s is not a module the player can play: %s (at offset %zu, 0x%zX)\n",
                         modulePath.c_str(), fault.what.c_str(), fault.offset, fault.offset);
            return 1;
        }
        tuneName = modulePath;
    }

    // The game's own path: machine, card, tick driver, with the renderer as
    // the clock and the card's writes going to the chosen emulator.
    pc::Machine machine;
    host::AudioRenderer renderer(machine, host::MakeOplEmulator(core, static_cast<int>(rateHz)),
                                 static_cast<int>(rateHz));
    pc::AdlibCard card(machine, &renderer);
    card.Attach();
    RenderHost renderHost(renderer);
    machine.AttachHost(&renderHost);
    music::MusicPlayer player(machine);
    player.InstallMusicTimer();
    // Opening empties an existing file, so it waits until the options and the module have been
    // accepted.
    WavWriter wav(wavPath, static_cast<int>(rateHz));
    if (!wav.Opened()) {
        std::fprintf(stderr, "textrally-sim: cannot write %s\n", wavPath.c_str());
        return 1;
    }
    // Connected before the tune starts, so that sound rendered by a wait during the start is kept
    // as well.
    renderHost.output = &wav;
    const music::MusicStartStatus status = player.StartMusic(module.data());
    if (status != music::MusicStartStatus::Playing) {
        std::fprintf(stderr, "textrally-sim: the tune did not start (status %d)\n", static_cast<int>(status));
        return 1;
    }
    // Ten seconds at 48000 Hz are 480000 frames.
    renderHost.Render(static_cast<std::uint64_t>(seconds) * static_cast<std::uint64_t>(rateHz));
    if (!wav.Finish()) {
        std::fprintf(stderr, "textrally-sim: cannot write %s\n", wavPath.c_str());
        return 1;
    }
    std::printf("wrote %s: %ld s of %s, %ld Hz mono, %s emulator\n", wavPath.c_str(), seconds, tuneName.c_str(), rateHz,
                host::OplCoreName(core));
    return 0;
}

}  // namespace sim
