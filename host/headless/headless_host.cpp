/*
 * Plays the host for a game on a virtual microsecond clock, nowUs_, which moves during a sleep, a
 * wait for a timed key or a direct AdvanceUs. Scripted keys and breaks sit in one queue and are
 * taken from its front, timed ones as the clock reaches them and untimed ones when the game waits
 * or polls. An exhausted script and the end of the program both leave the game as exceptions. The
 * screen readers take text and attributes straight from the machine's cells.
 */
#include "host/headless/headless_host.h"

#include <cstdio>

#include "art/cp437.h"
#include "pc/keys.h"

namespace host {

pc::KeyEvent CharKey(std::uint8_t character) { return pc::KeyEvent{character, pc::ScanCodeOfCharacter(character)}; }

std::optional<pc::KeyEvent> KeyByName(const std::string& name) {
    struct Named {
        const char* name;
        pc::KeyEvent key;
    };
    using namespace pc;
    // No name here has a single character, so a one-character name falls through to CharKey; an
    // empty name or an unlisted one such as "F11" gives nothing.
    static const Named kNames[] = {
        {"Enter", {chr::kEnter, scan::kEnter}}, {"Esc", {chr::kEsc, scan::kEsc}},
        {"Space", {chr::kSpace, scan::kSpace}}, {"Backspace", {chr::kBackspace, scan::kBackspace}},
        {"Tab", {chr::kTab, scan::kTab}},       {"Up", {chr::kNone, scan::kUp}},
        {"Down", {chr::kNone, scan::kDown}},    {"Left", {chr::kNone, scan::kLeft}},
        {"Right", {chr::kNone, scan::kRight}},  {"Home", {chr::kNone, scan::kHome}},
        {"End", {chr::kNone, scan::kEnd}},      {"PgUp", {chr::kNone, scan::kPgUp}},
        {"PgDn", {chr::kNone, scan::kPgDn}},    {"Ins", {chr::kNone, scan::kIns}},
        {"Del", {chr::kNone, scan::kDel}},      {"F1", {chr::kNone, scan::kF1}},
        {"F2", {chr::kNone, scan::kF2}},        {"F3", {chr::kNone, scan::kF3}},
        {"F4", {chr::kNone, scan::kF4}},        {"F5", {chr::kNone, scan::kF5}},
        {"F6", {chr::kNone, scan::kF6}},        {"F7", {chr::kNone, scan::kF7}},
        {"F8", {chr::kNone, scan::kF8}},        {"F9", {chr::kNone, scan::kF9}},
        {"F10", {chr::kNone, scan::kF10}},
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

// The script is not sorted, so a timed key stays behind whatever was added before it; add timed
// keys in time order.
void HeadlessHost::TypeAt(std::uint64_t atUs, pc::KeyEvent key) {
    script_.push_back(ScriptedKey{key, false, atUs, false});
}

void HeadlessHost::BreakNext() { script_.push_back(ScriptedKey{{}, true, std::nullopt, false}); }

void HeadlessHost::AdvanceUs(std::uint64_t us) {
    const std::uint64_t target = nowUs_ + us;
    // From 1000 with us at 500, a key due at 1200 sets the clock to 1200 and is typed there, then
    // the clock goes on to 1500.
    DeliverTimedUpTo(target);
    nowUs_ = target;
    // Converting the total rather than the step keeps rounding from adding up over many short
    // waits.
    machine_.AdvanceTo(pc::Machine::MicrosecondsToPit(nowUs_));
}

void HeadlessHost::DeliverTimedUpTo(std::uint64_t us) {
    while (!script_.empty() && script_.front().atUs && *script_.front().atUs <= us) {
        // Copied because pop_front destroys the entry, and popped before the hook, which gets the
        // host and may add to the script.
        const ScriptedKey item = script_.front();
        script_.pop_front();
        if (*item.atUs > nowUs_) {
            nowUs_ = *item.atUs;
            machine_.AdvanceTo(pc::Machine::MicrosecondsToPit(nowUs_));
        }
        if (onScriptedKey) onScriptedKey(*this, item);
        if (item.isBreak)
            machine_.PressBreak();
        else
            machine_.PushKey(item.key);
    }
}

void HeadlessHost::Feed(bool blocking) {
    if (onInput) onInput(*this);
    // A key or break still unread holds back the untimed ones, so repeated polling does not use up
    // the script.
    if (machine_.KeyQueued() || machine_.BreakPending()) return;
    // Untimed keys are typed just as the game looks for one.
    while (!script_.empty() && !script_.front().atUs) {
        const ScriptedKey item = script_.front();
        script_.pop_front();
        if (onScriptedKey) onScriptedKey(*this, item);
        if (item.isBreak)
            machine_.PressBreak();
        else
            machine_.PushKey(item.key);
        if (!item.withNext) break;
    }
    if (blocking && !machine_.KeyQueued() && !machine_.BreakPending() && !script_.empty() && script_.front().atUs) {
        // Nothing to type now: time passes until the next timed key.
        const std::uint64_t at = *script_.front().atUs;
        // At 2000, a key due at 5000 moves the clock on by 3000; one due at 1500 is typed without
        // moving it.
        if (at > nowUs_)
            AdvanceUs(at - nowUs_);
        else
            DeliverTimedUpTo(nowUs_);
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
    // The script has nothing left to end this wait, so blocking would hang; the exception ends the
    // run instead.
    if (!machine_.KeyQueued() && !machine_.BreakPending()) throw ScriptExhausted{};
}

void HeadlessHost::Poll() {
    ++polls_;
    Feed(false);
}

void HeadlessHost::Terminate(int status) { throw ProgramEnded{status}; }

void HeadlessHost::LogPalette() {
    const int level = machine_.Dac().Entry(63).red;
    // lastLevel_ starts at -1, so the first sample is logged; a change undone between two samples
    // leaves no entry.
    if (level != lastLevel_) {
        paletteLog_.push_back(PaletteLevelChange{nowUs_, level});
        lastLevel_ = level;
    }
}

std::uint8_t HeadlessHost::CharAt(int column, int row) const {
    // A cell is a character byte and then its attribute, so with 80 columns column 3 of row 2
    // starts at 2 * (80 + 2) = 164 and its attribute is at 165.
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
            // Two digits for each cell keep the columns aligned: column c starts at offset 2 * (c
            // - 1) of its line.
            std::snprintf(hex, sizeof hex, "%02X", AttributeAt(c, r));
            text += hex;
        }
        text += '\n';
    }
    return text;
}

}  // namespace host
