#include "host/headless/headless_host.h"

#include <cstdio>

#include "art/cp437.h"

namespace host {

namespace {

// Scan codes of the US keyboard for the printable characters, so scripted keys
// look like real ones.
std::uint8_t ScanCodeOf(std::uint8_t c) {
    static const char* const kRows[] = {"1234567890-=", "qwertyuiop[]", "asdfghjkl;'`", "zxcvbnm,./"};
    static const int kFirstScan[] = {2, 16, 30, 44};
    static const char* const kShifted[] = {"!@#$%^&*()_+", "QWERTYUIOP{}", "ASDFGHJKL:\"~", "ZXCVBNM<>?"};
    for (int r = 0; r < 4; ++r) {
        for (int i = 0; kRows[r][i]; ++i)
            if (kRows[r][i] == c || kShifted[r][i] == c) return static_cast<std::uint8_t>(kFirstScan[r] + i);
    }
    switch (c) {
    case ' ': return 57;
    case 13: return 28;
    case 27: return 1;
    case 8: return 14;
    case 9: return 15;
    case '\\': case '|': return 43;
    default: return 0;
    }
}

}  // namespace

pc::KeyEvent CharKey(std::uint8_t character) { return pc::KeyEvent{character, ScanCodeOf(character)}; }

std::optional<pc::KeyEvent> KeyByName(const std::string& name) {
    struct Named {
        const char* name;
        pc::KeyEvent key;
    };
    static const Named kNames[] = {
        {"Enter", {13, 28}},  {"Esc", {27, 1}},     {"Space", {32, 57}},  {"Backspace", {8, 14}},
        {"Tab", {9, 15}},     {"Up", {0, 72}},      {"Down", {0, 80}},    {"Left", {0, 75}},
        {"Right", {0, 77}},   {"Home", {0, 71}},    {"End", {0, 79}},     {"PgUp", {0, 73}},
        {"PgDn", {0, 81}},    {"Ins", {0, 82}},     {"Del", {0, 83}},     {"F1", {0, 59}},
        {"F2", {0, 60}},      {"F3", {0, 61}},      {"F4", {0, 62}},      {"F5", {0, 63}},
        {"F6", {0, 64}},      {"F7", {0, 65}},      {"F8", {0, 66}},      {"F9", {0, 67}},
        {"F10", {0, 68}},
    };
    for (const auto& n : kNames)
        if (name == n.name) return n.key;
    if (name.size() == 1) return CharKey(static_cast<std::uint8_t>(name[0]));
    return std::nullopt;
}

HeadlessHost::HeadlessHost(pc::Machine& machine) : machine_(machine) { machine_.AttachHost(this); }

void HeadlessHost::Type(pc::KeyEvent key) { script_.push_back(ScriptedKey{key, false, std::nullopt, false}); }

void HeadlessHost::TypeText(const std::string& text) {
    for (const char c : text) Type(CharKey(static_cast<std::uint8_t>(c)));
}

void HeadlessHost::TypeBurst(const std::vector<pc::KeyEvent>& keys) {
    for (std::size_t i = 0; i < keys.size(); ++i)
        script_.push_back(ScriptedKey{keys[i], false, std::nullopt, i + 1 < keys.size()});
}

void HeadlessHost::TypeAt(std::uint64_t atUs, pc::KeyEvent key) {
    script_.push_back(ScriptedKey{key, false, atUs, false});
}

void HeadlessHost::BreakNext() { script_.push_back(ScriptedKey{{}, true, std::nullopt, false}); }

void HeadlessHost::AdvanceUs(std::uint64_t us) {
    const std::uint64_t target = nowUs_ + us;
    DeliverTimedUpTo(target);
    nowUs_ = target;
    machine_.AdvanceTo(pc::Machine::MicrosecondsToPit(nowUs_));
}

void HeadlessHost::DeliverTimedUpTo(std::uint64_t us) {
    while (!script_.empty() && script_.front().atUs && *script_.front().atUs <= us) {
        const ScriptedKey item = script_.front();
        script_.pop_front();
        if (*item.atUs > nowUs_) {
            nowUs_ = *item.atUs;
            machine_.AdvanceTo(pc::Machine::MicrosecondsToPit(nowUs_));
        }
        if (onScriptedKey) onScriptedKey(*this, item);
        if (item.isBreak) machine_.PressBreak();
        else machine_.PushKey(item.key);
    }
}

void HeadlessHost::Feed(bool blocking) {
    if (onInput) onInput(*this);
    if (machine_.KeyQueued() || machine_.BreakPending()) return;
    // Untimed keys are typed just as the game looks for one.
    while (!script_.empty() && !script_.front().atUs) {
        const ScriptedKey item = script_.front();
        script_.pop_front();
        if (onScriptedKey) onScriptedKey(*this, item);
        if (item.isBreak) machine_.PressBreak();
        else machine_.PushKey(item.key);
        if (!item.withNext) break;
    }
    if (blocking && !machine_.KeyQueued() && !machine_.BreakPending() && !script_.empty() && script_.front().atUs) {
        // Nothing to type now: time passes until the next timed key.
        const std::uint64_t at = *script_.front().atUs;
        if (at > nowUs_) AdvanceUs(at - nowUs_);
        else DeliverTimedUpTo(nowUs_);
    }
}

void HeadlessHost::Sleep(std::uint32_t microseconds) {
    // A break cuts a wait short, as on the real terminal.
    if (machine_.BreakPending()) return;
    AdvanceUs(microseconds);
    LogPalette();
    if (onSleep) onSleep(*this, microseconds);
}

void HeadlessHost::WaitForKey() {
    ++keyWaits_;
    LogPalette();
    if (onKeyWait) onKeyWait(*this);
    Feed(true);
    if (!machine_.KeyQueued() && !machine_.BreakPending()) throw ScriptExhausted{};
}

void HeadlessHost::Poll() {
    ++polls_;
    Feed(false);
}

void HeadlessHost::Terminate(int status) { throw ProgramEnded{status}; }

void HeadlessHost::LogPalette() {
    const int level = machine_.Dac().Entry(63).red;
    if (level != lastLevel_) {
        paletteLog_.push_back(PaletteLevelChange{nowUs_, level});
        lastLevel_ = level;
    }
}

std::uint8_t HeadlessHost::CharAt(int column, int row) const {
    return machine_.Cells()[2 * (pc::kColumns * (row - 1) + (column - 1))];
}

std::uint8_t HeadlessHost::AttributeAt(int column, int row) const {
    return machine_.Cells()[2 * (pc::kColumns * (row - 1) + (column - 1)) + 1];
}

std::string HeadlessHost::RowText(int row) const {
    std::string line;
    for (int c = 1; c <= pc::kColumns; ++c) art::AppendUtf8(line, art::Cp437DisplayGlyph(CharAt(c, row)));
    return line;
}

std::string HeadlessHost::ScreenText() const {
    std::string text;
    for (int r = 1; r <= pc::kRows; ++r) {
        text += RowText(r);
        text += '\n';
    }
    return text;
}

std::string HeadlessHost::ScreenAttributes() const {
    std::string text;
    char hex[4];
    for (int r = 1; r <= pc::kRows; ++r) {
        for (int c = 1; c <= pc::kColumns; ++c) {
            std::snprintf(hex, sizeof hex, "%02X", AttributeAt(c, r));
            text += hex;
        }
        text += '\n';
    }
    return text;
}

}  // namespace host
