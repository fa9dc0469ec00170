// Build-time tool: compiles the text score into the game's RAD 1.0 module.
//   tune_compiler SCORE [--rad OUT.rad] [--cpp OUT.cpp] [--listing OUT.txt]
// --cpp writes the module as the source of music::EmbeddedTune(); --listing
// writes a tracker-style view of every pattern for reviewing the score.
#include <cstdio>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <sstream>

#include "score.h"

namespace {

// Runs the whole compilation in one pass: main reads the score, parses it, builds the module, then
// writes the requested outputs in command-line order. The module bytes feed both the binary file
// and the generated C++ source, while the listing is drawn from the parsed score, so it shows
// notes and not encoded bytes. Exit status 2 means a wrong command line and 1 a failure to read,
// compile or write.
bool ReadFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    // An empty file still counts as read; the parser then rejects it for its missing order list.
    std::ostringstream buffer;
    buffer << in.rdbuf();
    text = buffer.str();
    return true;
}

bool WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
    return static_cast<bool>(out);
}

std::string CppSource(const std::vector<std::uint8_t>& module, const std::string& scoreName) {
    std::ostringstream out;
    out << "// Generated from " << scoreName << " by tune_compiler; edit the score, not this file.\n"
        << "#include <cstddef>\n#include <cstdint>\n\nnamespace music {\n\nnamespace {\n\n"
        << "const std::uint8_t kTune[" << module.size() << "] = {";
    for (std::size_t i = 0; i < module.size(); ++i) {
        // Width applies to one output only, so it is set anew for each byte; the cast keeps the
        // byte from printing as a character.
        out << (i % 16 == 0 ? "\n   " : "") << " 0x" << std::hex << std::setw(2) << std::setfill('0')
            << static_cast<int>(module[i]) << ",";
    }
    out << std::dec << "\n};\n\n}  // namespace\n\n"
        << "const std::uint8_t* EmbeddedTune() { return kTune; }\n"
        << "std::size_t EmbeddedTuneSize() { return sizeof kTune; }\n\n}  // namespace music\n";
    return out.str();
}

// Undoes the block shift made by the parser: C5 is stored as block 4, note 12, so a C shows its
// block plus one and reads C-5 again.
std::string NoteName(const tune::Cell& cell) {
    static const char* kNames[] = {"C#", "D-", "D#", "E-", "F-", "F#", "G-", "G#", "A-", "A#", "B-", "C-"};
    if (cell.note == 0) return "---";
    if (cell.note == 15) return "^^^";
    const int octave = cell.note == 12 ? cell.block + 1 : cell.block;
    return std::string(kNames[cell.note - 1]) + std::to_string(octave);
}

std::string Listing(const tune::Score& score) {
    std::ostringstream out;
    for (int number = 0; number < static_cast<int>(score.patterns.size()); ++number) {
        const tune::Pattern& pattern = score.patterns[number];
        if (!pattern.present) continue;
        out << "pattern " << number << " " << pattern.label << "\n";
        for (int line = 0; line < tune::kLines; ++line) {
            out << std::setw(2) << std::setfill('0') << line << (line % tune::kLinesPerBar == 0 ? " |" : "  ");
            for (const tune::Cell& cell : pattern.cells[line]) {
                if (!cell.used) {
                    out << " .........";
                    continue;
                }
                out << " " << NoteName(cell) << std::setw(2) << std::setfill('0') << cell.instrument;
                if (cell.effect) {
                    // Hex digit for the effect, decimal for the parameter, as the score writes
                    // them, so C40 reads the same in both.
                    out << std::uppercase << std::hex << cell.effect << std::dec << std::setw(2) << cell.parameter;
                } else {
                    out << "...";
                }
            }
            out << "\n";
        }
        out << "\n";
    }
    return out.str();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: tune_compiler SCORE [--rad OUT] [--cpp OUT] [--listing OUT]\n";
        return 2;
    }
    const std::string scorePath = argv[1];
    std::string text;
    if (!ReadFile(scorePath, text)) {
        std::cerr << scorePath << ": cannot read\n";
        return 1;
    }
    tune::Score score;
    std::string error;
    if (!tune::ParseScore(text, score, error)) {
        std::cerr << scorePath << ":" << error << "\n";
        return 1;
    }
    const std::vector<std::uint8_t> module = tune::BuildModule(score);
    // Pattern offsets are stored in 16 bits, so this check has to come before any output is
    // written.
    if (module.size() > 65535) {
        std::cerr << scorePath << ": the module is larger than 64 KiB\n";
        return 1;
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, which keeps the whole
    // name.
    const std::string scoreName = scorePath.substr(scorePath.find_last_of('/') + 1);
    // Options are taken in pairs and handled one by one, so files written before an unknown option
    // or a failed write stay on disk.
    for (int i = 2; i + 1 < argc; i += 2) {
        const std::string option = argv[i];
        const std::string path = argv[i + 1];
        std::string bytes;
        if (option == "--rad") {
            bytes.assign(module.begin(), module.end());
        } else if (option == "--cpp") {
            bytes = CppSource(module, scoreName);
        } else if (option == "--listing") {
            bytes = Listing(score);
        } else {
            std::cerr << "unknown option " << option << "\n";
            return 2;
        }
        if (!WriteFile(path, bytes)) {
            std::cerr << path << ": cannot write\n";
            return 1;
        }
    }
    return 0;
}
