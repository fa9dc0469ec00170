#include "host/demo/demo_recorder.h"

#include <cstdlib>

namespace demo {

namespace {

// A mark after this much play without an event, so that a demo cut short
// replays to within a second of where it stopped.
constexpr std::uint64_t kMarkEveryMs = 1000;
// A wait or poll that took this much longer than the game asked for was held by
// the host (a terminal too small, a stop), not merely late.
constexpr std::uint64_t kHoldMs = 100;

}  // namespace

DemoRecorder::DemoRecorder(pc::Machine& machine, DemoSink& sink) : machine_(machine), sink_(sink) {
    machine_.AttachInputTap(this);
}

DemoRecorder::~DemoRecorder() {
    machine_.AttachInputTap(nullptr);
    if (host_) machine_.AttachHost(host_);
}

void DemoRecorder::Begin(pc::HostInterface& host, const DemoHeader& header) {
    sink_.Write(HeaderText(header) + early_);
    early_.clear();
    host_ = &host;
    machine_.AttachHost(this);
}

std::uint64_t DemoRecorder::NowMs() const { return machine_.NowPit() * 1000 / pc::kPitHz; }

void DemoRecorder::Record(DemoEvent event) {
    event.call = calls_;
    event.timeMs = NowMs();
    lastLineMs_ = event.timeMs;
    if (host_)
        sink_.Write(writer_.Line(event));
    else
        early_ += writer_.Line(event);
}

void DemoRecorder::Enter() {
    ++calls_;
    if (onCall) onCall();
}

void DemoRecorder::After(std::uint64_t startPit, std::uint64_t expectedPit) {
    const std::uint64_t tookPit = machine_.NowPit() - startPit;
    const std::uint64_t overPit = tookPit > expectedPit ? tookPit - expectedPit : 0;
    if (overPit * 1000 / pc::kPitHz >= kHoldMs) {
        DemoEvent hold;
        hold.kind = EventKind::Hold;
        hold.heldMs = tookPit * 1000 / pc::kPitHz;
        Record(hold);
    } else if (NowMs() - lastLineMs_ >= kMarkEveryMs) {
        Record(DemoEvent{});
    }
}

void DemoRecorder::Sleep(std::uint32_t microseconds) {
    Enter();
    const std::uint64_t start = machine_.NowPit();
    host_->Sleep(microseconds);
    After(start, pc::Machine::MicrosecondsToPit(microseconds));
}

void DemoRecorder::WaitForKey() {
    Enter();
    host_->WaitForKey();
    // Waiting for a key takes as long as it takes: never a hold.
    After(machine_.NowPit(), 0);
}

void DemoRecorder::Poll() {
    Enter();
    const std::uint64_t start = machine_.NowPit();
    host_->Poll();
    After(start, 0);
}

void DemoRecorder::Terminate(int status) {
    DemoEvent end;
    end.kind = EventKind::End;
    end.status = status;
    Record(end);
    host_->Terminate(status);
    std::abort();  // a host's Terminate never returns
}

bool DemoRecorder::HostKey(pc::KeyEvent key) {
    // A key lost to a full buffer changes nothing: the replay's buffer is
    // just as full at that moment and loses it too.
    if (!machine_.Keyboard().Push(key)) return false;
    DemoEvent event;
    event.kind = EventKind::Key;
    event.key = key;
    Record(event);
    return true;
}

void DemoRecorder::HostBreak() {
    machine_.Keyboard().PressBreak();
    DemoEvent event;
    event.kind = EventKind::Break;
    Record(event);
}

pc::ClockReading DemoRecorder::ReadClock(pc::ClockReading actual) {
    DemoEvent event;
    event.kind = EventKind::Clock;
    event.clock = actual;
    Record(event);
    return actual;
}

}  // namespace demo
