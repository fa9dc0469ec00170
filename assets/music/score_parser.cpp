// Reading the text score: instruments, phrases, patterns of tracks, the order list.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <sstream>

#include "score.h"

namespace tune {

namespace {

// Reads a text score line by line into a Score and stops at the first broken rule by throwing a
// Failure, which ParseScore turns into a message. SplitLine cuts a line into tokens and
// Parser::Statement acts on the first word. Track lines go through Expand, which unrolls phrases
// and repeats into a flat list of Atoms, and Place, which writes them into the current pattern.
// Phrases and instruments must come before the tracks that use them, while the order list may
// precede the patterns it names, since Check looks at it only after the last line.
struct Failure {
    int line;
    std::string what;
};

// Being noreturn lets a function such as InstrumentNumber end on a Fail without a return value.
[[noreturn]] void Fail(int line, const std::string& what) { throw Failure{line, what}; }

struct Token {
    std::string text;
    int line = 0;
};

// Splits one line into words; "quoted text" and <chord notes> stay whole.
std::vector<Token> SplitLine(const std::string& raw, int lineNumber) {
    // The comment is cut off before quotes are looked at, so a semicolon cannot appear inside
    // quoted text.
    std::string text = raw.substr(0, raw.find(';'));
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < text.size()) {
        // A carriage return left by a CRLF file counts as space here and vanishes.
        if (std::isspace(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        std::size_t end = i;
        if (text[i] == '"') {
            end = text.find('"', i + 1);
            if (end == std::string::npos) Fail(lineNumber, "unterminated text");
            ++end;
        } else if (text[i] == '<') {
            // Searching for the closing bracket lets a chord hold spaces; a suffix written against
            // it, such as :4, stays in the same word.
            end = text.find('>', i);
            if (end == std::string::npos) Fail(lineNumber, "unterminated chord");
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        } else {
            while (end < text.size() && !std::isspace(static_cast<unsigned char>(text[end]))) ++end;
        }
        std::string word = text.substr(i, end - i);
        i = end;
        // Repeats may hug their steps: "(C6:2)x8" is "(", "C6:2", ")x8".
        while (word.size() > 1 && word[0] == '(') {
            tokens.push_back(Token{"(", lineNumber});
            word.erase(0, 1);
        }
        const std::size_t close = word.find(')');
        // Only the text before the first ) is split off, and words that start with a quote or an
        // angle bracket are left whole, so after a chord the ) needs a space before it.
        if (close != std::string::npos && close > 0 && word[0] != '"' && word[0] != '<') {
            tokens.push_back(Token{word.substr(0, close), lineNumber});
            word.erase(0, close);
        }
        tokens.push_back(Token{word, lineNumber});
    }
    return tokens;
}

// Digits only: a sign, a space or an empty string is refused before conversion, which is why
// Expand strips the sign of a transposition first. Both limits are allowed values.
int ParseNumber(const std::string& text, int line, int low, int high, const char* what) {
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)); }))
        Fail(line, std::string("expected a number for ") + what + ", got '" + text + "'");
    const int value = std::stoi(text);
    if (value < low || value > high)
        Fail(line, std::string(what) + " " + text + " is outside " + std::to_string(low) + ".." + std::to_string(high));
    return value;
}

std::string Unquote(const Token& token) {
    if (token.text.size() < 2 || token.text.front() != '"' || token.text.back() != '"')
        Fail(token.line, "expected \"text\"");
    return token.text.substr(1, token.text.size() - 2);
}

// One step of a track after phrases and repeats are expanded.
struct Atom {
    // Hold only moves time on and Bar only checks the position; the other kinds write a cell.
    enum class Kind { Note, Chord, Hold, KeyOff, Effect, Bar } kind = Kind::Hold;
    std::vector<int> semitones;  // absolute: octave * 12 + pitch class (C = 0)
    std::string instrument;      // "" = the track's own
    int effect = 0;
    int parameter = 0;
    int duration = 1;
    int line = 0;
};

// Works out octave * 12 + pitch class, so a sharp can cross into the next octave by itself: B#4 is
// 48 + 12 = 60, the same as C5. After the letter at most one of #, b or - is taken, and the rest
// must be the octave.
int ParsePitch(const std::string& text, int line) {
    static const int kPitchClass[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (text.size() < 2 || text[0] < 'A' || text[0] > 'G') Fail(line, "not a note: '" + text + "'");
    int pitch = kPitchClass[text[0] - 'A'];
    std::size_t i = 1;
    if (text[i] == '#') {
        ++pitch;
        ++i;
    } else if (text[i] == 'b') {
        --pitch;
        ++i;
    } else if (text[i] == '-') {
        ++i;  // tracker style, "A-4"
    }
    const int octave = ParseNumber(text.substr(i), line, 0, 8, "octave");
    return octave * 12 + pitch;
}

// Holds what must survive from one line to the next: the phrase being defined, the current pattern
// and how far each channel has been written. It keeps a reference to the caller's Score, which
// must outlive it.
class Parser {
public:
    explicit Parser(Score& score) : score_(score) {}

    void Run(const std::string& text) {
        std::istringstream in(text);
        std::string raw;
        int lineNumber = 0;
        while (std::getline(in, raw)) {
            ++lineNumber;
            std::vector<Token> tokens = SplitLine(raw, lineNumber);
            if (tokens.empty()) continue;
            // While a phrase is open, even a word such as pattern is taken as a step; a wrong one
            // shows up only when the phrase is used.
            if (defining_) {
                ContinueDefine(tokens);
            } else {
                Statement(tokens);
            }
        }
        if (defining_) Fail(lineNumber, "phrase '" + defineName_ + "' is not closed with }");
        Check();
    }

private:
    void Statement(const std::vector<Token>& t) {
        const std::string& word = t[0].text;
        const int line = t[0].line;
        if (word == "description") {
            if (t.size() != 2) Fail(line, "description \"text\"");
            if (!score_.description.empty()) score_.description += '\n';
            score_.description += Unquote(t[1]);
        } else if (word == "speed") {
            if (t.size() != 2) Fail(line, "speed N");
            score_.speed = ParseNumber(t[1].text, line, 1, 31, "speed");
        } else if (word == "timing") {
            if (t.size() != 2 || (t[1].text != "50hz" && t[1].text != "slow")) Fail(line, "timing 50hz | slow");
            score_.slowTiming = t[1].text == "slow";
        } else if (word == "instrument") {
            if (t.size() != 3) Fail(line, "instrument N name");
            Instrument instrument;
            instrument.number = ParseNumber(t[1].text, line, 1, 31, "instrument number");
            instrument.name = t[2].text;
            if (!score_.instruments.empty() && score_.instruments.back().number >= instrument.number)
                Fail(line, "instruments must come in ascending order");
            score_.instruments.push_back(instrument);
            // With no current pattern, operator lines are accepted again and tracks are refused
            // until the next pattern.
            pattern_ = nullptr;
        } else if (word == "connection" || word == "feedback" || word == "modulator" || word == "carrier") {
            InstrumentLine(t);
        } else if (word == "define") {
            if (t.size() < 3 || t[2].text != "{") Fail(line, "define name { steps }");
            defineName_ = t[1].text;
            if (phrases_.count(defineName_)) Fail(line, "phrase '" + defineName_ + "' defined twice");
            defining_ = true;
            phrases_[defineName_].clear();
            ContinueDefine(std::vector<Token>(t.begin() + 3, t.end()));
        } else if (word == "pattern") {
            if (t.size() < 2 || t.size() > 3) Fail(line, "pattern N [\"label\"]");
            const int number = ParseNumber(t[1].text, line, 0, 31, "pattern number");
            pattern_ = &score_.patterns[number];
            if (pattern_->present) Fail(line, "pattern " + t[1].text + " written twice");
            pattern_->present = true;
            if (t.size() == 3) pattern_->label = Unquote(t[2]);
            cursor_.fill(0);
        } else if (word.rfind("ch", 0) == 0) {
            Track(t);
        } else if (word == "order") {
            Orders(t);
        } else {
            Fail(line, "unknown word '" + word + "'");
        }
    }

    // Stores the steps unparsed: pitches depend on the transposition of each use, so ParseAtom
    // runs only during Expand, and a bad step is then reported at the phrase's own line.
    void ContinueDefine(const std::vector<Token>& t) {
        std::vector<Token>& body = phrases_[defineName_];
        for (const Token& token : t) {
            if (token.text == "}") {
                defining_ = false;
                continue;
            }
            if (!defining_) Fail(token.line, "steps after the closing }");
            body.push_back(token);
        }
    }

    void InstrumentLine(const std::vector<Token>& t) {
        const int line = t[0].line;
        // Settings apply to the last instrument read, and a current pattern means that instrument
        // is finished.
        if (score_.instruments.empty() || pattern_ != nullptr) Fail(line, "'" + t[0].text + "' outside an instrument");
        Instrument& instrument = score_.instruments.back();
        const std::string& word = t[0].text;
        if (word == "connection") {
            if (t.size() != 2 || (t[1].text != "fm" && t[1].text != "additive")) Fail(line, "connection fm | additive");
            instrument.additive = t[1].text == "additive";
            return;
        }
        if (word == "feedback") {
            if (t.size() != 2) Fail(line, "feedback N");
            instrument.feedback = ParseNumber(t[1].text, line, 0, 7, "feedback");
            return;
        }
        Operator& op = word == "carrier" ? instrument.carrier : instrument.modulator;
        for (std::size_t i = 1; i < t.size(); ++i) {
            const std::string& item = t[i].text;
            const std::size_t eq = item.find('=');
            if (eq == std::string::npos) {
                if (item == "tremolo")
                    op.tremolo = true;
                else if (item == "vibrato")
                    op.vibrato = true;
                else if (item == "hold")
                    op.hold = true;
                else if (item == "ksr")
                    op.ksr = true;
                else
                    Fail(line, "unknown operator flag '" + item + "'");
                continue;
            }
            const std::string key = item.substr(0, eq);
            const std::string value = item.substr(eq + 1);
            if (key == "mult")
                op.mult = ParseNumber(value, line, 0, 15, "mult");
            else if (key == "level")
                op.level = ParseNumber(value, line, 0, 63, "level");
            else if (key == "ksl")
                op.ksl = ParseNumber(value, line, 0, 3, "ksl");
            else if (key == "attack")
                op.attack = ParseNumber(value, line, 0, 15, "attack");
            else if (key == "decay")
                op.decay = ParseNumber(value, line, 0, 15, "decay");
            else if (key == "sustain")
                op.sustain = ParseNumber(value, line, 0, 15, "sustain");
            else if (key == "release")
                op.release = ParseNumber(value, line, 0, 15, "release");
            else if (key == "wave")
                op.wave = ParseNumber(value, line, 0, 3, "wave");
            else
                Fail(line, "unknown operator setting '" + key + "'");
        }
    }

    void Orders(const std::vector<Token>& t) {
        for (std::size_t i = 1; i < t.size(); ++i) {
            if (t[i].text == "jump") {
                if (i + 1 >= t.size()) Fail(t[i].line, "jump needs an entry number");
                ++i;
                // The top bit marks a jump and the low seven hold the entry: jump 2 is stored as
                // 0x82. Check verifies the target later, when the list is complete.
                score_.orders.push_back(0x80 | ParseNumber(t[i].text, t[i].line, 0, 127, "jump entry"));
            } else {
                score_.orders.push_back(ParseNumber(t[i].text, t[i].line, 0, 31, "pattern number"));
            }
        }
    }

    int InstrumentNumber(const std::string& name, int line) const {
        // Matches the name or the plain decimal number, so 3 finds instrument 3 but 03 does not,
        // unless it is a name.
        for (const Instrument& instrument : score_.instruments) {
            if (instrument.name == name || std::to_string(instrument.number) == name) return instrument.number;
        }
        Fail(line, "no instrument '" + name + "'");
    }

    // "ch0 lead:" or "ch2-3 pad:", then the steps.
    void Track(const std::vector<Token>& t) {
        const int line = t[0].line;
        if (pattern_ == nullptr) Fail(line, "a track outside a pattern");
        const std::string channels = t[0].text.substr(2);
        const std::size_t dash = channels.find('-');
        const int first = ParseNumber(channels.substr(0, dash), line, 0, 8, "channel");
        // Passing first as the lower limit refuses a range that runs backwards, such as ch3-2, so
        // the width below is at least 1.
        const int last =
            dash == std::string::npos ? first : ParseNumber(channels.substr(dash + 1), line, first, 8, "channel");
        if (t.size() < 2 || t[1].text.back() != ':') Fail(line, "a track starts with 'chN name:'");
        const int instrument = InstrumentNumber(t[1].text.substr(0, t[1].text.size() - 1), line);
        std::vector<Atom> atoms;
        Expand(std::vector<Token>(t.begin() + 2, t.end()), 0, 0, atoms);
        // A chord must land on the same line in all its channels, and only the cursor of the first
        // channel is moved below.
        for (int c = first + 1; c <= last; ++c) {
            if (cursor_[c] != cursor_[first]) Fail(line, "channels of a chord track are not in step");
        }
        const int width = last - first + 1;
        for (const Atom& atom : atoms) {
            // A reference, so the cursor moves with each atom and a later track line for this
            // channel goes on where this one ended.
            int& position = cursor_[first];
            if (atom.kind == Atom::Kind::Bar) {
                if (position % kLinesPerBar != 0)
                    Fail(atom.line, "bar line at pattern line " + std::to_string(position) + ", not on a bar");
                continue;
            }
            if (position + atom.duration > kLines) Fail(atom.line, "the track runs past line 63");
            // Key offs and bare effects carry no pitches, so they pass here and are copied to each
            // channel of the track.
            if (width > 1 && (atom.kind == Atom::Kind::Note ||
                              (atom.kind == Atom::Kind::Chord && static_cast<int>(atom.semitones.size()) != width)))
                Fail(atom.line, "a track over " + std::to_string(width) + " channels needs chords of " +
                                    std::to_string(width) + " notes");
            if (width == 1 && atom.kind == Atom::Kind::Chord) Fail(atom.line, "a chord on a one-channel track");
            // A hold leaves its cell unused, so BuildModule has nothing to write for it.
            if (atom.kind != Atom::Kind::Hold) {
                for (int k = 0; k < width; ++k) Place(atom, k, first + k, position, instrument);
            }
            position += atom.duration;
        }
        // Brings the other channels level with the first, or the next chord track over them would
        // fail the step check.
        for (int c = first + 1; c <= last; ++c) cursor_[c] = cursor_[first];
    }

    void Place(const Atom& atom, int voice, int channel, int position, int trackInstrument) {
        Cell& cell = pattern_->cells[position][channel];
        if (cell.used)
            Fail(atom.line,
                 "channel " + std::to_string(channel) + " line " + std::to_string(position) + " is written twice");
        cell.used = true;
        cell.sourceLine = atom.line;
        cell.effect = atom.effect;
        cell.parameter = atom.parameter;
        if (atom.kind == Atom::Kind::KeyOff) {
            cell.note = 15;
        } else if (atom.kind == Atom::Kind::Note || atom.kind == Atom::Kind::Chord) {
            const int semitone = atom.semitones[atom.kind == Atom::Kind::Chord ? voice : 0];
            const int octave = semitone / 12;
            const int pitch = semitone % 12;
            // The chip's blocks run C# to C: a C belongs to the block below.
            cell.block = pitch == 0 ? octave - 1 : octave;
            // C5 is semitone 60: octave 5, pitch 0, so block 4 and note 12. C#5 is 61 and stays in
            // block 5 as note 1. C0 would need block -1 and is refused below.
            cell.note = pitch == 0 ? 12 : pitch;
            if (cell.block < 0 || cell.block > 7) Fail(atom.line, "note outside C#0..C8");
            // The step's own instrument wins over the one named at the start of the track.
            cell.instrument = atom.instrument.empty() ? trackInstrument : InstrumentNumber(atom.instrument, atom.line);
        }
    }

    // Expands phrases ($name, $name+N, $name-N) and repeats ( ... )xN.
    void Expand(const std::vector<Token>& tokens, int transpose, int depth, std::vector<Atom>& out) const {
        // A phrase can name itself, directly or through another, and this limit is what ends that
        // recursion. Repeats count towards the depth as well.
        if (depth > 16) Fail(tokens.empty() ? 0 : tokens[0].line, "phrases nest too deep");
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            const Token& token = tokens[i];
            if (token.text == "(") {
                // Counts nested parentheses so that the outer ( meets its own ), which may carry a
                // count such as )x8.
                int level = 1;
                std::size_t j = i + 1;
                for (; j < tokens.size(); ++j) {
                    if (tokens[j].text == "(") ++level;
                    if (tokens[j].text.rfind(')', 0) == 0 && --level == 0) break;
                }
                if (j == tokens.size()) Fail(token.line, "( without )");
                const std::string& close = tokens[j].text;
                int times = 1;
                if (close != ")") {
                    if (close.size() < 3 || close[1] != 'x') Fail(tokens[j].line, "expected )xN");
                    times = ParseNumber(close.substr(2), tokens[j].line, 1, 64, "repeat count");
                }
                const std::vector<Token> body(tokens.begin() + static_cast<std::ptrdiff_t>(i + 1),
                                              tokens.begin() + static_cast<std::ptrdiff_t>(j));
                for (int k = 0; k < times; ++k) Expand(body, transpose, depth + 1, out);
                i = j;
            } else if (token.text[0] == '$') {
                std::string name = token.text.substr(1);
                int shift = 0;
                const std::size_t sign = name.find_first_of("+-");
                if (sign != std::string::npos) {
                    shift = ParseNumber(name.substr(sign + 1), token.line, 0, 48, "transposition");
                    if (name[sign] == '-') shift = -shift;
                    name = name.substr(0, sign);
                }
                const auto phrase = phrases_.find(name);
                if (phrase == phrases_.end()) Fail(token.line, "no phrase '" + name + "'");
                // Shifts add up through nested phrases: $riff+12 around a body with $tail-5 moves
                // the notes of tail by 7.
                Expand(phrase->second, transpose + shift, depth + 1, out);
            } else {
                out.push_back(ParseAtom(token, transpose));
            }
        }
    }

    // Peels a step from its right end: duration, then effect, then instrument, and what is left is
    // the note. C5@lead/C40:4 gives duration 4, effect 0xC with parameter 40, instrument lead and
    // semitone 60 plus the transposition. The suffixes must stand in this order, or one is taken
    // as part of another.
    Atom ParseAtom(const Token& token, int transpose) const {
        Atom atom;
        atom.line = token.line;
        std::string text = token.text;
        if (text == "|") {
            atom.kind = Atom::Kind::Bar;
            atom.duration = 0;
            return atom;
        }
        const std::size_t colon = text.rfind(':');
        if (colon != std::string::npos) {
            atom.duration = ParseNumber(text.substr(colon + 1), token.line, 1, 64, "duration");
            text = text.substr(0, colon);
        }
        const std::size_t slash = text.find('/');
        if (slash != std::string::npos) {
            const std::string effect = text.substr(slash + 1);
            if (effect.size() != 3 || !std::isxdigit(static_cast<unsigned char>(effect[0])))
                Fail(token.line, "an effect is /Xdd: hex effect, two decimal digits");
            atom.effect = std::stoi(effect.substr(0, 1), nullptr, 16);
            atom.parameter = ParseNumber(effect.substr(1), token.line, 0, 99, "effect parameter");
            if (atom.effect == 0xC && atom.parameter > 64) Fail(token.line, "volume above 64");
            if (atom.effect == 0xD && atom.parameter > 63) Fail(token.line, "break to a line above 63");
            // Zero stands for no effect in a Cell, and BuildModule leaves out the parameter byte
            // for it.
            if (atom.effect == 0) Fail(token.line, "effect 0 is no effect");
            text = text.substr(0, slash);
        }
        const std::size_t at = text.find('@');
        if (at != std::string::npos) {
            atom.instrument = text.substr(at + 1);
            text = text.substr(0, at);
        }
        if (text.empty()) {
            if (atom.effect == 0) Fail(token.line, "an empty step");
            atom.kind = Atom::Kind::Effect;
        } else if (text == "-") {
            // A hold with an effect has to write a cell, so it becomes an Effect; a plain hold
            // does not.
            atom.kind = atom.effect ? Atom::Kind::Effect : Atom::Kind::Hold;
        } else if (text == "^") {
            atom.kind = Atom::Kind::KeyOff;
        } else if (text.front() == '<') {
            if (text.back() != '>') Fail(token.line, "a chord is <note note ...>");
            atom.kind = Atom::Kind::Chord;
            std::istringstream notes(text.substr(1, text.size() - 2));
            std::string note;
            while (notes >> note) atom.semitones.push_back(ParsePitch(note, token.line) + transpose);
            if (atom.semitones.empty()) Fail(token.line, "an empty chord");
        } else {
            atom.kind = Atom::Kind::Note;
            atom.semitones.push_back(ParsePitch(text, token.line) + transpose);
        }
        // Place reads the instrument only for notes and chords, so on another step it would be
        // lost without a word.
        if (!atom.instrument.empty() && atom.kind != Atom::Kind::Note && atom.kind != Atom::Kind::Chord)
            Fail(token.line, "an instrument needs a note");
        return atom;
    }

    // Rules that keep every RAD player in step with ours.
    void Check() const {
        const auto& orders = score_.orders;
        if (orders.empty() || orders.size() > 128) Fail(0, "the order list needs 1 to 128 entries");
        if (orders[0] & 0x80) Fail(0, "the order list cannot start with a jump");
        // Remembered for each channel across pattern borders, as the order list is walked from top
        // to bottom.
        std::array<bool, kChannels> toneSpeedSet{};
        for (int entry : orders) {
            if (entry & 0x80) {
                const std::size_t target = entry & 0x7F;
                // A jump to another jump is refused, so following one jump leads to a pattern at
                // once.
                if (target >= orders.size() || (orders[target] & 0x80)) Fail(0, "a jump must lead to a pattern entry");
                continue;
            }
            const Pattern& pattern = score_.patterns[entry];
            if (!pattern.present)
                Fail(0, "the order list names pattern " + std::to_string(entry) + ", which is not written");
            for (const auto& row : pattern.cells) {
                for (int c = 0; c < kChannels; ++c) {
                    const Cell& cell = row[c];
                    if (!cell.used) continue;
                    // Recorded before the tests below, so a 3xx with its own speed passes them at
                    // once. A 5xx parameter never sets the speed, so 5xx needs an earlier 3xx on
                    // its channel.
                    if (cell.effect == 0x3 && cell.parameter != 0) toneSpeedSet[c] = true;
                    if ((cell.effect == 0x3 || cell.effect == 0x5) && cell.parameter == 0 && !toneSpeedSet[c])
                        Fail(cell.sourceLine, "a tone slide without a speed set before it");
                    if (cell.effect == 0x5 && !toneSpeedSet[c])
                        Fail(cell.sourceLine, "5xx before any tone slide speed");
                }
            }
        }
    }

    Score& score_;
    // Points into score_.patterns; null before the first pattern and after each instrument
    // statement.
    Pattern* pattern_ = nullptr;
    // Next free line of each channel in the current pattern, 0 to 64.
    std::array<int, kChannels> cursor_{};
    std::map<std::string, std::vector<Token>> phrases_;
    bool defining_ = false;
    std::string defineName_;
};

}  // namespace

bool ParseScore(const std::string& text, Score& score, std::string& error) {
    // Old contents are dropped first; after a failure the score holds whatever was read up to
    // then, so callers must go by the return value.
    score = Score{};
    try {
        Parser(score).Run(text);
    } catch (const Failure& failure) {
        error = failure.line > 0 ? "line " + std::to_string(failure.line) + ": " + failure.what : failure.what;
        return false;
    }
    return true;
}

}  // namespace tune
