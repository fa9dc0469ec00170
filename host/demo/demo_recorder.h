// Records a demo while the game runs: it stands between the machine and its
// host, counts the game's waits, key reads and polls, and writes down every
// input that crosses the machine's boundary, stamped with that count and the
// machine's time. Every line goes to the sink as soon as it is known, so a game
// that ends by a signal or a crash leaves its demo up to that moment.
//
//   demo::DemoRecorder recorder(machine, sink);  // before the host opens: its first keys count
//   ... open the host and the sound ...
//   recorder.Begin(host, header);                // the game now talks to the recorder
#pragma once

#include <functional>
#include <string_view>

#include "host/demo/demo_format.h"
#include "pc/machine.h"

namespace demo {

// Where a recorder's lines go. Each call is one whole line (or the header).
class DemoSink {
public:
    virtual ~DemoSink() = default;
    virtual void Write(std::string_view text) = 0;
};

// A sink that keeps the demo in memory, for tests and benchmarks.
class StringSink : public DemoSink {
public:
    void Write(std::string_view text) override { text_ += text; }
    const std::string& Text() const { return text_; }

private:
    std::string text_;
};

class DemoRecorder : public pc::HostInterface, public pc::InputTap {
public:
    // Attaches as the machine's input tap; what comes before Begin is kept
    // until the header is written.
    DemoRecorder(pc::Machine& machine, DemoSink& sink);
    ~DemoRecorder() override;
    DemoRecorder(const DemoRecorder&) = delete;
    DemoRecorder& operator=(const DemoRecorder&) = delete;

    // Writes the header and puts the recorder between the machine and `host`.
    void Begin(pc::HostInterface& host, const DemoHeader& header);

    // Called at every wait, key read and poll, before the host's.
    std::function<void()> onCall;
    std::uint64_t Calls() const { return calls_; }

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
    std::uint64_t NowMs() const;
    void Enter();
    // After a call that was to take `expectedPit`: a hold if the host kept the
    // game much longer, else a mark once a second.
    void After(std::uint64_t startPit, std::uint64_t expectedPit);
    void Record(DemoEvent event);

    pc::Machine& machine_;
    DemoSink& sink_;
    pc::HostInterface* host_ = nullptr;
    EventWriter writer_;
    std::uint64_t calls_ = 0;
    std::uint64_t lastLineMs_ = 0;
    std::string early_;  // lines from before the header
};

}  // namespace demo
