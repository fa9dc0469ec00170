// The built-in tune as the game needs it, the score compiler's refusals, and
// textrally-sim's music command.
#include <adplug/opl.h>
#include <adplug/rad2.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>

#include "music/music_player.h"
#include "score.h"
#include "tools/sim/music_command.h"

namespace {

std::vector<std::uint8_t> Tune() {
    return std::vector<std::uint8_t>(music::EmbeddedTune(), music::EmbeddedTune() + music::EmbeddedTuneSize());
}

// Walks the module from front to back with p, each part starting where the last one ended: the
// fixed header, the description, the instruments, the order list and the table of pattern offsets.
// A wrong length in one part therefore upsets the checks of all that follow.
TEST(BuiltInTune, HasTheShapeTheGameExpects) {
    const std::vector<std::uint8_t> tune = Tune();
    ASSERT_GT(tune.size(), 100u);
    EXPECT_EQ(std::string(tune.begin(), tune.begin() + 16), "RAD by REALiTY!!");
    EXPECT_EQ(tune[16], 0x10);
    // The low bits hold the speed of 7, and the top bit announces the description that the loop
    // below skips.
    EXPECT_EQ(tune[17], 0x87) << "speed 7, 50 Hz, a description";
    // The description starts right after the 18 header bytes and runs to a zero byte.
    std::size_t p = 18;
    while (tune[p] != 0) ++p;
    ++p;
    int instruments = 0;
    // An instrument takes 12 bytes, its number first, and a zero in place of a number ends the
    // list. Since last starts at 0, the first number must be at least 1.
    for (int last = 0; tune[p] != 0; p += 12, ++instruments) {
        EXPECT_GT(tune[p], last) << "instruments in ascending order";
        last = tune[p];
    }
    EXPECT_EQ(instruments, 11);
    ++p;
    // Here p stands on the length byte, and the entries follow it.
    const std::vector<std::uint8_t> orders(tune.begin() + static_cast<long>(p) + 1,
                                           tune.begin() + static_cast<long>(p) + 1 + tune[p]);
    // 0x81 has the top bit set, which makes it a jump, here to entry 1. The loop therefore leaves
    // out the introduction at entry 0.
    EXPECT_EQ(orders, (std::vector<std::uint8_t>{0, 1, 2, 3, 4, 8, 9, 5, 6, 10, 11, 3, 7, 0x81}));
    p += 1 + orders.size();
    int patterns = 0;
    // The table has 32 offsets of two bytes, low byte first, and a zero offset means that the
    // pattern is absent. Twelve offsets in use, each with a number below 12, can only be patterns
    // 0 to 11.
    for (int n = 0; n < 32; ++n) {
        const int offset = tune[p + 2 * n] | (tune[p + 2 * n + 1] << 8);
        if (offset == 0) continue;
        ++patterns;
        EXPECT_LT(n, 12);
    }
    EXPECT_EQ(patterns, 12);
}

// One score that must be refused. The what text names the case in a failure, and message is a
// piece of the error expected, not the whole of it.
struct Refusal {
    const char* what;
    std::string score;
    const char* message;
};

TEST(ScoreCompiler, RefusesWhatOtherPlayersWouldPlayDifferently) {
    // A valid opening shared by most cases, so that the one fault in each is in what is added to
    // it. The case about instrument order brings its own instruments instead.
    const std::string head = "speed 6\ninstrument 1 lead\n  carrier level=0\ninstrument 2 bass\n";
    // Some of the faults in numbers: C4:3 puts the bar line after three lines; C4:60 C4:8 needs 68
    // lines where a pattern has 64; jump 2 leads to entry 2, which is itself a jump; and the
    // lead's C4 puts channel 1 one line ahead of channel 0 before the chord.
    const Refusal refusals[] = {
        {"a bar line off the bar", head + "pattern 0\n  ch0 lead: C4:3 | C4\norder 0\n", "not on a bar"},
        {"instruments out of order", "instrument 2 a\ninstrument 1 b\npattern 0\norder 0\n", "ascending"},
        {"a tone slide with no speed yet", head + "pattern 0\n  ch0 lead: C4 D4/300\norder 0\n", "tone slide"},
        {"a jump at entry 0", head + "pattern 0\norder jump 0 0\n", "start with a jump"},
        {"a jump onto a jump", head + "pattern 0\norder 0 jump 2 jump 1\n", "lead to a pattern"},
        {"a track past line 63", head + "pattern 0\n  ch0 lead: C4:60 C4:8\norder 0\n", "past line 63"},
        {"a chord over channels out of step", head + "pattern 0\n  ch1 lead: C4\n  ch0-1 bass: <C4 E4>\norder 0\n",
         "not in step"},
        {"an unknown phrase", head + "pattern 0\n  ch0 lead: $nothing\norder 0\n", "no phrase"},
        {"a volume above 64", head + "pattern 0\n  ch0 lead: C4/C65\norder 0\n", "volume above 64"},
        {"a pattern that is not written", head + "pattern 0\norder 0 3\n", "not written"},
        {"a note below the chip's range", head + "pattern 0\n  ch0 lead: C0\norder 0\n", "outside"},
    };
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        tune::Score score;
        std::string error;
        EXPECT_FALSE(tune::ParseScore(refusal.score, score, error));
        // Matching the reason as well keeps a case from passing because some other rule refused
        // it.
        EXPECT_NE(error.find(refusal.message), std::string::npos) << error;
    }
}

TEST(ScoreCompiler, PhrasesTranspositionsRepeatsAndChords) {
    // The phrase lasts 1 + 2 = 3 lines, twice makes 6, and the rest of 10 fills the bar of 16, so
    // the closing bar line is accepted. The +2 raises C4 and E4 by two semitones to D4 and F#4.
    const std::string text =
        "instrument 1 a\ninstrument 2 b\n"
        "define up { C4 E4:2 }\n"
        "pattern 0\n  ch0 a: | ($up+2)x2 -:10 |\n  ch1-2 b: <A3 C#4>:16\norder 0\n";
    tune::Score score;
    std::string error;
    ASSERT_TRUE(tune::ParseScore(text, score, error)) << error;
    const auto& cells = score.patterns[0].cells;
    // D4 on lines 0 and 3 (block 4, note 2), F#4 on lines 1 and 4.
    EXPECT_EQ(cells[0][0].note, 2);
    EXPECT_EQ(cells[0][0].block, 4);
    EXPECT_EQ(cells[1][0].note, 6);
    EXPECT_EQ(cells[3][0].note, 2);
    // The second line of a note held for two lines; holding writes nothing into the cell.
    EXPECT_FALSE(cells[2][0].used);
    // A chord spreads over its channels; C-sharp's block is its own octave,
    // while a C belongs to the block below.
    EXPECT_EQ(cells[0][1].note, 9);
    EXPECT_EQ(cells[0][2].note, 1);
    EXPECT_EQ(cells[0][2].block, 4);
    EXPECT_EQ(cells[0][1].instrument, 2);
    const std::vector<std::uint8_t> module = tune::BuildModule(score);
    // The pattern closes with the empty line-63 entry.
    EXPECT_EQ(std::vector<std::uint8_t>(module.end() - 4, module.end()),
              (std::vector<std::uint8_t>{0xBF, 0x88, 0x00, 0x00}));
}

// The AdPlug player needs a chip to be built on, but the test only loads a file, so the writes can
// be dropped.
class SilentOpl : public Copl {
public:
    void write(int, int) override {}
    void init() override {}
};

// A file name of this process's own, so that suites run side by side never share one.
std::string ScratchPath(const std::string& name) {
    return testing::TempDir() + "textrally-" + std::to_string(::getpid()) + "-" + name;
}

// A file that cannot be opened gives an empty vector, which the callers' comparisons of size or
// content then catch.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<std::uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Runs the command in this process as if typed after "textrally-sim music" and returns its exit
// status.
int RunSim(std::vector<std::string> words) {
    words.insert(words.begin(), {"textrally-sim", "music"});
    std::vector<char*> argv;
    argv.reserve(words.size());
    // The pointers lead into the strings of words, so the vector must not change any more from
    // here until the command returns.
    for (std::string& word : words) argv.push_back(word.data());
    return sim::RunMusicCommand(static_cast<int>(argv.size()), argv.data());
}

TEST(MusicCommand, WritesTheModuleForOtherPlayers) {
    const std::string path = ScratchPath("tune.rad");
    ASSERT_EQ(RunSim({"--rad", path}), 0);
    // The file must match the embedded tune byte for byte; a second, independent loader then has
    // to accept it.
    EXPECT_EQ(ReadFile(path), Tune());
    SilentOpl opl;
    Crad2Player other(&opl);
    EXPECT_TRUE(other.load(path)) << "AdPlug opens it";
    std::remove(path.c_str());
}

TEST(MusicCommand, RendersAWavFile) {
    const std::string path = ScratchPath("tune.wav");
    ASSERT_EQ(RunSim({"--wav", path, "--seconds", "3", "--rate", "22050"}), 0);
    const std::vector<std::uint8_t> wav = ReadFile(path);
    std::remove(path.c_str());
    // A header of 44 bytes and 3 x 22050 samples of two bytes for a single channel: 132344 bytes
    // in all.
    ASSERT_EQ(wav.size(), 44u + 3 * 22050 * 2);
    EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
    EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 16), "WAVEfmt ");
    EXPECT_EQ(wav[24] | (wav[25] << 8) | (wav[26] << 16), 22050);
    int peak = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2) {
        // The two bytes join to a value from 0 to 65535, and the cast brings back the sign: 0xFF
        // 0xFF becomes 65535 and then -1.
        peak = std::max(peak, std::abs(static_cast<int>(static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8)))));
    }
    EXPECT_GT(peak, 1000) << "the tune is heard";
    EXPECT_LT(peak, 32767) << "and does not clip";
}

TEST(MusicCommand, RefusesAModuleThePlayerWouldReadPast) {
    const std::string path = ScratchPath("cut.rad");
    const std::string wav = ScratchPath("cut.wav");
    std::vector<std::uint8_t> cut = Tune();
    // One missing byte is enough: the last pattern then ends inside its closing entry.
    cut.resize(cut.size() - 1);
    std::FILE* file = std::fopen(path.c_str(), "wb");
    ASSERT_NE(file, nullptr);
    ASSERT_EQ(std::fwrite(cut.data(), 1, cut.size(), file), cut.size());
    std::fclose(file);
    testing::internal::CaptureStderr();
    // A module that is refused gives status 1, while wrong arguments give 2.
    EXPECT_EQ(RunSim({"--wav", wav, "--seconds", "1", "--module", path}), 1);
    const std::string message = testing::internal::GetCapturedStderr();
    EXPECT_NE(message.find("not a module the player can play"), std::string::npos) << message;
    EXPECT_NE(message.find("at offset"), std::string::npos) << message;
    std::remove(path.c_str());
    std::remove(wav.c_str());
}

// The introduction and one whole loop, on every emulator: loud enough to use
// the mix's headroom, never clipped, centred on zero.
class TuneLevels : public testing::TestWithParam<const char*> {};

TEST_P(TuneLevels, UseTheHeadroomWithoutClipping) {
    const std::string path = ScratchPath(std::string("levels-") + GetParam() + ".wav");
    // The introduction and the 12 patterns of the loop are 13 x 448 ticks, 116.5 seconds at 50 Hz,
    // so 117 seconds cover them all.
    ASSERT_EQ(RunSim({"--wav", path, "--seconds", "117", "--rate", "22050", "--opl", GetParam()}), 0);
    const std::vector<std::uint8_t> wav = ReadFile(path);
    std::remove(path.c_str());
    ASSERT_GT(wav.size(), 44u);
    double sum = 0, squares = 0;
    int peak = 0;
    std::size_t count = 0;
    for (std::size_t i = 44; i + 1 < wav.size(); i += 2, ++count) {
        const int v = static_cast<std::int16_t>(wav[i] | (wav[i + 1] << 8));
        peak = std::max(peak, std::abs(v));
        sum += v;
        squares += static_cast<double>(v) * v;
    }
    const double peakDb = 20 * std::log10(peak / 32768.0);
    // The mean square is a power, so the factor is 10 where the peak, an amplitude, takes 20; both
    // results are in decibels below full scale.
    const double rmsDb = 10 * std::log10(squares / static_cast<double>(count) / (32768.0 * 32768.0));
    const double dc = sum / static_cast<double>(count) / 32768.0;
    EXPECT_LT(peak, 32767) << "no sample clipped";
    // -4 dB is a peak of about 20700 out of 32768. The bounds on the average below, -21 and -15
    // dB, are about 2900 and 5800.
    EXPECT_GT(peakDb, -4.0) << "the headroom is used";
    EXPECT_GT(rmsDb, -21.0);
    EXPECT_LT(rmsDb, -15.0);
    EXPECT_LT(std::abs(dc), 0.002) << "no DC offset";
}

INSTANTIATE_TEST_SUITE_P(EveryEmulator, TuneLevels, testing::Values("dosbox", "nuked", "mame"),
                         [](const testing::TestParamInfo<const char*>& emulator) {
                             // The emulator's name becomes part of the test's name, where
                             // GoogleTest takes only letters, digits and underscores.
                             return std::string(emulator.param);
                         });

// In turn: no arguments at all, a WAV file without a length, a length that is not a number, and an
// unknown emulator.
TEST(MusicCommand, RefusesBadArguments) {
    EXPECT_EQ(RunSim({}), 2);
    EXPECT_EQ(RunSim({"--wav", "x.wav"}), 2);
    EXPECT_EQ(RunSim({"--wav", "x.wav", "--seconds", "zero"}), 2);
    EXPECT_EQ(RunSim({"--wav", "x.wav", "--seconds", "1", "--opl", "opl4"}), 2);
}

}  // namespace
