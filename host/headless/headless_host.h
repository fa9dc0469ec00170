// Runs the game on virtual time with a scripted keyboard, for tests and for
// textrally-sim: a wait advances the clock at once and fires the interrupts due
// inside it, so whole games run in milliseconds and always alike.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "pc/machine.h"

namespace host {

// Thrown out of the game when it ends (EndProgram) or when it waits for a key
// that the script no longer has.
struct ProgramEnded {
    int status;
};
struct ScriptExhausted {};

struct ScriptedKey {
    pc::KeyEvent key;
    bool isBreak = false;               // Ctrl-Break instead of a key
    std::optional<std::uint64_t> atUs;  // typed at this virtual time; else when the game next reads or polls
    bool withNext = false;              // typed together with the next key (a quick burst)
};

struct PaletteLevelChange {
    std::uint64_t atUs;
    int level;  // white's red component: 63 lit, 0 black
};

class HeadlessHost : public pc::HostInterface {
public:
    explicit HeadlessHost(pc::Machine& machine);

    // --- the key script ---
    void Type(pc::KeyEvent key);
    void TypeText(const std::string& text);                 // ordinary keys, one per read
    void TypeBurst(const std::vector<pc::KeyEvent>& keys);  // all at the next read
    void TypeAt(std::uint64_t atUs, pc::KeyEvent key);
    void BreakNext();  // Ctrl-Break at the next read or poll
    std::size_t ScriptLeft() const { return script_.size(); }
    // Called at every key read and poll, before the script: may push keys.
    std::function<void(HeadlessHost&)> onInput;
    // Called whenever the game blocks for a key, before the script feeds one.
    std::function<void(HeadlessHost&)> onKeyWait;
    // Called just before a scripted key (or break) reaches the keyboard buffer.
    std::function<void(HeadlessHost&, const ScriptedKey&)> onScriptedKey;
    // Called after every wait.
    std::function<void(HeadlessHost&, std::uint32_t waitedUs)> onSleep;

    // --- time and observations ---
    std::uint64_t NowUs() const { return nowUs_; }
    void AdvanceUs(std::uint64_t us);
    const std::vector<PaletteLevelChange>& PaletteLog() const { return paletteLog_; }
    std::uint64_t KeyWaits() const { return keyWaits_; }
    std::uint64_t Polls() const { return polls_; }
    pc::Machine& Machine() { return machine_; }

    // The screen as UTF-8 text, 25 lines of 80 glyphs.
    std::string ScreenText() const;
    // One row's text (1-based), trailing blanks kept.
    std::string RowText(int row) const;
    // The attribute of the cell at (column, row), 1-based.
    std::uint8_t AttributeAt(int column, int row) const;
    std::uint8_t CharAt(int column, int row) const;
    // 25 lines of 80 two-digit hex attributes.
    std::string ScreenAttributes() const;

    // pc::HostInterface
    void Sleep(std::uint32_t microseconds) override;
    void WaitForKey() override;
    void Poll() override;
    void Beep() override { ++beeps_; }
    [[noreturn]] void Terminate(int status) override;
    std::uint64_t Beeps() const { return beeps_; }

private:
    void Feed(bool blocking);
    void DeliverTimedUpTo(std::uint64_t us);
    void LogPalette();

    pc::Machine& machine_;
    std::deque<ScriptedKey> script_;
    std::uint64_t nowUs_ = 0;
    std::vector<PaletteLevelChange> paletteLog_;
    int lastLevel_ = -1;
    std::uint64_t keyWaits_ = 0;
    std::uint64_t polls_ = 0;
    std::uint64_t beeps_ = 0;
};

// Named keys for scripts: "Enter", "Esc", "Up", "F1", "Space", a single
// character... Nothing for an unknown name.
std::optional<pc::KeyEvent> KeyByName(const std::string& name);
pc::KeyEvent CharKey(std::uint8_t character);

}  // namespace host
