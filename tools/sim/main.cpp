// textrally-sim: runs the game on the headless host.
//
//   textrally-sim play SCRIPT [--attributes] [--palette] [--png OUT [--size WxH]] [--rgba OUT] [--settle MS]
//                         [--record DEMO]
//       plays the key script and prints the screen each scripted key is typed on, and the last one
//       (--png: the last screen also as the window shows it; --png-before-key N: the screen
//       the Nth scripted key is typed on, as the window shows it; --rgba: the last screen's 720x400
//       pixels as raw R, G, B, A bytes, which the browser test compares its canvas with; --settle MS:
//       the game stops MS of virtual time after the last scripted key even where it animates, as at a
//       prompt)
//   textrally-sim picture NN --bin OUT | --ans OUT | --png OUT [--size WxH] [--font-width=8]
//       exports a built-in picture for the art tools, or as the window shows it
//   textrally-sim icon OUT [--size N]
//       the desktop icon, drawn from the title picture
//   textrally-sim music --wav OUT --seconds N | --rad OUT
//       renders or writes the built-in tune
//   textrally-sim soak [--seed N] [--events N]
//       the whole game under a seeded random mix of keys (the test suite's soak)
//   textrally-sim replay DEMO [--every-screen] [--attributes]
//       replays a recorded game at full speed and prints its last screen (or every screen)
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <memory>
#include <string>

#include "art/picture_source.h"
#include "host/headless/headless_host.h"
#include "shell/shell.h"
#include "tools/sim/image_command.h"
#include "tools/sim/key_script.h"
#include "tools/sim/sim_commands.h"
#include "tools/sim/soak.h"

namespace {

int Usage() {
    std::fprintf(stderr,
                 "usage: textrally-sim play SCRIPT [--attributes] [--palette] [--png OUT] [--png-before-key N OUT] "
                 "[--size WxH]\n"
                 "                         [--rgba OUT] [--settle MS] [--record DEMO]\n"
                 "       textrally-sim picture NN --bin OUT | --ans OUT | --png OUT [--size WxH] [--font-width=8]\n"
                 "       textrally-sim icon OUT [--size N]\n"
                 "       textrally-sim music --wav OUT --seconds N | --rad OUT\n"
                 "       textrally-sim soak [--seed N] [--events N]\n"
                 "       textrally-sim replay DEMO [--every-screen] [--attributes]\n"
                 "       textrally-sim --version\n");
    return 2;
}

int Play(int argc, char** argv) {
    if (argc < 3) return Usage();
    bool attributes = false, palette = false;
    std::string pngPath, snapPath, rgbaPath;
    long settleMs = -1;
    int pngWidth = 0, pngHeight = 0;
    long snapKey = 0;  // --png-before-key N OUT: the screen just before the Nth scripted key
    const char* demoPath = nullptr;
    for (int i = 3; i < argc; ++i) {
        if (std::strcmp(argv[i], "--attributes") == 0)
            attributes = true;
        else if (std::strcmp(argv[i], "--palette") == 0)
            palette = true;
        else if (std::strcmp(argv[i], "--png") == 0 && i + 1 < argc)
            pngPath = argv[++i];
        else if (std::strcmp(argv[i], "--record") == 0 && i + 1 < argc)
            demoPath = argv[++i];
        else if (std::strcmp(argv[i], "--png-before-key") == 0 && i + 2 < argc && std::atol(argv[i + 1]) > 0) {
            snapKey = std::atol(argv[++i]);
            snapPath = argv[++i];
        } else if (std::strcmp(argv[i], "--rgba") == 0 && i + 1 < argc)
            rgbaPath = argv[++i];
        else if (std::strcmp(argv[i], "--settle") == 0 && i + 1 < argc)
            settleMs = std::strtol(argv[++i], nullptr, 10);
        else if (std::strcmp(argv[i], "--size") == 0 && i + 1 < argc &&
                 sim::ParseSize(argv[i + 1], pngWidth, pngHeight))
            ++i;
        else
            return Usage();
    }
    std::string script;
    if (!art::ReadTextFile(argv[2], script)) {
        std::fprintf(stderr, "textrally-sim: cannot read %s\n", argv[2]);
        return 1;
    }
    pc::Machine machine;
    host::HeadlessHost host(machine);
    std::string error;
    if (!sim::LoadKeyScript(script, host, error)) {
        std::fprintf(stderr, "textrally-sim: %s: %s\n", argv[2], error.c_str());
        return 1;
    }
    const std::unique_ptr<sim::ScriptRecording> recording =
        demoPath ? sim::RecordScript(demoPath, machine, host, error) : nullptr;
    if (demoPath && !recording) {
        std::fprintf(stderr, "textrally-sim: %s\n", error.c_str());
        return 1;
    }
    std::string lastShown;
    const auto show = [&](const char* why) {
        const std::string screen = host.ScreenText();
        if (screen == lastShown) return;
        lastShown = screen;
        std::printf("--- %s at %.3f s, cursor (%d, %d)%s\n", why, static_cast<double>(host.NowUs()) / 1e6,
                    machine.CursorColumn() + 1, machine.CursorRow() + 1, machine.CursorVisible() ? "" : " hidden");
        std::fputs(screen.c_str(), stdout);
        if (attributes) std::fputs(host.ScreenAttributes().c_str(), stdout);
    };
    long scriptedKeys = 0;
    bool snapFailed = false;
    host.onScriptedKey = [&](host::HeadlessHost&, const host::ScriptedKey& key) {
        if (++scriptedKeys == snapKey &&
            !sim::SavePng(sim::RenderScreen(machine.Cells(), machine.Dac(), 9), snapPath, pngWidth, pngHeight)) {
            snapFailed = true;
        }
        char why[64];
        if (key.isBreak)
            std::snprintf(why, sizeof why, "before the break key");
        else
            std::snprintf(why, sizeof why, "before key %u/%u", key.key.charCode, key.key.scanCode);
        show(why);
    };
    if (settleMs >= 0) {
        std::uint64_t lastKeyUs = 0;
        const auto chained = host.onScriptedKey;
        host.onScriptedKey = [&, chained](host::HeadlessHost& h, const host::ScriptedKey& key) {
            chained(h, key);
            lastKeyUs = h.NowUs();
        };
        host.onSleep = [&](host::HeadlessHost& h, std::uint32_t) {
            if (h.ScriptLeft() == 0 && h.NowUs() >= lastKeyUs + static_cast<std::uint64_t>(settleMs) * 1000)
                throw host::ScriptExhausted{};
        };
    }
    int status = 0;
    const char* ending = "";
    try {
        shell::Shell shell(machine);
        shell.RunProgram();
    } catch (const host::ProgramEnded& end) {
        status = end.status;
        ending = "program ended";
    } catch (const host::ScriptExhausted&) {
        ending = "script ended while the game waits for a key";
    }
    lastShown.clear();
    show("last screen");
    if (palette) {
        // One line per fade: consecutive steps in one direction.
        const auto& log = host.PaletteLog();
        for (std::size_t i = 0; i < log.size();) {
            std::size_t j = i;
            const int direction = j + 1 < log.size() ? (log[j + 1].level > log[j].level ? 1 : -1) : 0;
            while (j + 1 < log.size() && (log[j + 1].level - log[j].level) * direction > 0) ++j;
            std::printf("palette %.3f s .. %.3f s: level %d -> %d\n", static_cast<double>(log[i].atUs) / 1e6,
                        static_cast<double>(log[j].atUs) / 1e6, log[i].level, log[j].level);
            i = j + 1;
        }
    }
    std::printf("=== %s, exit status %d, virtual time %.3f s\n", ending, status,
                static_cast<double>(host.NowUs()) / 1e6);
    if (!pngPath.empty() &&
        !sim::SavePng(sim::RenderScreen(machine.Cells(), machine.Dac(), 9), pngPath, pngWidth, pngHeight))
        return 1;
    if (!rgbaPath.empty() && !sim::SaveRgba(sim::RenderScreen(machine.Cells(), machine.Dac(), 9), rgbaPath)) return 1;
    return snapFailed ? 1 : 0;
}

int Soak(int argc, char** argv) {
    sim::SoakOptions options;
    for (int i = 2; i + 1 < argc; i += 2) {
        char* end = nullptr;
        const unsigned long long value = std::strtoull(argv[i + 1], &end, 10);
        if (end == argv[i + 1] || *end != '\0') return Usage();
        if (std::strcmp(argv[i], "--seed") == 0)
            options.seed = value;
        else if (std::strcmp(argv[i], "--events") == 0)
            options.events = value;
        else
            return Usage();
    }
    if (argc % 2 != 0) return Usage();
    const sim::SoakReport report = sim::RunSoak(options);
    if (report.failed) std::printf("--- the screen when it went wrong\n%s", report.lastScreen.c_str());
    std::printf(
        "=== %s: %llu events, %llu runs (%llu quit, %llu broken off), %.1f s of virtual time, "
        "longest without a key read %.3f s\n",
        report.failed ? report.failure.c_str() : "no fault", static_cast<unsigned long long>(report.events),
        static_cast<unsigned long long>(report.runs), static_cast<unsigned long long>(report.endedByQuit),
        static_cast<unsigned long long>(report.endedByBreak), static_cast<double>(report.virtualUs) / 1e6,
        static_cast<double>(report.longestGapUs) / 1e6);
    return report.failed ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) return Usage();
    const std::string command = argv[1];
    if (command == "--version") {
        std::printf("textrally-sim %s\n", TEXTRALLY_VERSION);
        return 0;
    }
    if (command == "play") return Play(argc, argv);
    if (command == "picture") return sim::RunPictureCommand(argc, argv);
    if (command == "music") return sim::RunMusicCommand(argc, argv);
    if (command == "soak") return Soak(argc, argv);
    if (command == "icon") return sim::RunIconCommand(argc, argv);
    if (command == "replay") return sim::RunReplayCommand(argc, argv);
    return Usage();
}
