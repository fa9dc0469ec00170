// Replays a demo: it stands between the machine and a host (headless, a
// terminal, a window), puts the recorded keys in the keyboard buffer at the
// recorded wait, read or poll, and answers the game's clock readings with the
// recorded ones, so the game goes the same way screen for screen to the same
// end. Before each input it lets the host's time run up to the input's
// recorded time: at once on virtual time, at the recorded pace on a real host.
//
// The host's own keys do not reach the game: Esc or the break key there stops
// the replay.
#pragma once

#include <functional>
#include <string>

#include "host/demo/demo_format.h"
#include "pc/machine.h"

namespace demo {

enum class ReplayEnd : std::uint8_t {
    Running,
    Complete,   // the game ended as it did when recorded
    CutShort,   // the demo stops before the game's end
    OutOfStep,  // the game did something the demo does not hold
    Stopped,    // Esc or Ctrl-C on the replaying host
};

// Exit statuses of a replay that did not reach the game's own end.
constexpr int kStatusCutShort = 3;
constexpr int kStatusOutOfStep = 4;
constexpr int kStatusStoppedByEsc = 0;
constexpr int kStatusStoppedByBreak = 130;

class DemoPlayer : public pc::HostInterface, public pc::InputTap {
public:
    // Attaches as the machine's input tap (from here on the host's keys are the
    // replay's controls) and keeps a copy of the demo.
    DemoPlayer(pc::Machine& machine, Demo demo);
    ~DemoPlayer() override;
    DemoPlayer(const DemoPlayer&) = delete;
    DemoPlayer& operator=(const DemoPlayer&) = delete;

    // Puts the player between the machine and `host`; the keys recorded before
    // the game's first call go into the keyboard buffer.
    void Begin(pc::HostInterface& host);

    // Called at every wait, key read and poll, before anything else.
    std::function<void()> onCall;

    ReplayEnd End() const { return end_; }
    // The game's exit status (or the replay's own, when it stopped early).
    int Status() const { return status_; }
    std::uint64_t Calls() const { return calls_; }
    // One line for the user on how the replay ended.
    std::string Summary() const;

    // pc::HostInterface
    void Sleep(std::uint32_t microseconds) override;
    void WaitForKey() override;
    void Poll() override;
    void Beep() override { host_->Beep(); }
    [[noreturn]] void Terminate(int status) override;

    // pc::InputTap
    bool HostKey(pc::KeyEvent key) override;
    void HostBreak() override;
    pc::ClockReading ReadClock(pc::ClockReading actual) override;

private:
    const DemoEvent* Next() const { return next_ < demo_.events.size() ? &demo_.events[next_] : nullptr; }
    void Enter();
    void Leave();
    void PaceTo(std::uint64_t timeMs);
    void Deliver(const DemoEvent& event);
    // The replay cannot go on: the program ends here, through the machine's exit handlers.
    [[noreturn]] void Stop(ReplayEnd end, int status, std::string why);
    void AskToStop(int status);

    pc::Machine& machine_;
    Demo demo_;
    pc::HostInterface* host_ = nullptr;
    std::size_t next_ = 0;
    std::uint64_t calls_ = 0;
    ReplayEnd end_ = ReplayEnd::Running;
    int status_ = 0;
    std::string why_;
    bool stopAsked_ = false;
    int stopStatus_ = 0;
};

}  // namespace demo
