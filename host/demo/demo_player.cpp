/*
 * Replays a recorded list of events into a running game, using the game's own count of sleeps, key
 * waits and polls to decide when an event is due. Such a call goes through Enter, which delivers
 * the inputs stamped with that count, then the real host, then Leave, which lets the recorded time
 * pass. Clock readings and the game's exit check the same list at one cursor, next_, so an event
 * that does not fit there shows that game and demo have parted. Begin must run before the game's
 * first call, because host_ is null until then.
 */
#include "host/demo/demo_player.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "pc/keys.h"

namespace demo {

namespace {

std::string Seconds(std::uint64_t ms) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f s", static_cast<double>(ms) / 1000.0);
    return text;
}

bool IsInput(const DemoEvent& e) { return e.kind == EventKind::Key || e.kind == EventKind::Break; }
// Clock and End belong to neither group, so the loops in Enter and Leave halt at them and leave
// them to ReadClock and Terminate.
bool IsTime(const DemoEvent& e) { return e.kind == EventKind::Mark || e.kind == EventKind::Hold; }

}  // namespace

DemoPlayer::DemoPlayer(pc::Machine& machine, Demo demo) : machine_(machine), demo_(std::move(demo)) {
    machine_.AttachInputTap(this);
}

DemoPlayer::~DemoPlayer() {
    machine_.AttachInputTap(nullptr);
    if (host_) machine_.AttachHost(host_);
}

void DemoPlayer::Begin(pc::HostInterface& host) {
    host_ = &host;
    machine_.AttachHost(this);
    // Keys typed while the recording host was still opening.
    while (Next() && Next()->call == 0 && IsInput(*Next())) Deliver(demo_.events[next_++]);
}

void DemoPlayer::Deliver(const DemoEvent& event) {
    if (event.kind == EventKind::Key)
        machine_.Keyboard().Push(event.key);
    else
        machine_.Keyboard().PressBreak();
}

// Time already past is not waited for, so a replay that runs late catches up instead of shifting
// the later events.
void DemoPlayer::PaceTo(std::uint64_t timeMs) {
    const std::uint64_t target = timeMs * pc::kPitHz / 1000;
    const std::uint64_t now = machine_.NowPit();
    if (now >= target || stopAsked_) return;
    const std::uint64_t us = pc::Machine::PitToMicroseconds(target - now);
    if (us > 0) host_->Sleep(static_cast<std::uint32_t>(std::min<std::uint64_t>(us, 0xFFFFFFFFu)));
}

void DemoPlayer::Enter() {
    ++calls_;
    if (onCall) onCall();
    if (stopAsked_) Stop(ReplayEnd::Stopped, stopStatus_, "stopped");
    const DemoEvent* e = Next();
    if (!e) Stop(ReplayEnd::CutShort, kStatusCutShort, "");
    // An event with a smaller number was due in an earlier call and is still unused: at call 8, an
    // event stamped 7 ends the replay.
    if (e->call < calls_) {
        Stop(ReplayEnd::OutOfStep, kStatusOutOfStep,
             e->kind == EventKind::End     ? "the game goes on where it ended when recorded"
             : e->kind == EventKind::Clock ? "the game did not read the clock where it did when recorded"
                                           : "an input of the demo was not taken");
    }
    // Inputs go in before the host is called, so that a key recorded during this wait is already
    // queued when WaitForKey checks for it.
    while ((e = Next()) && e->call == calls_ && IsInput(*e)) {
        PaceTo(e->timeMs);
        Deliver(*e);
        ++next_;
    }
}

void DemoPlayer::Leave() {
    if (stopAsked_) Stop(ReplayEnd::Stopped, stopStatus_, "stopped");
    for (const DemoEvent* e; (e = Next()) && e->call == calls_ && IsTime(*e); ++next_) PaceTo(e->timeMs);
    if (stopAsked_) Stop(ReplayEnd::Stopped, stopStatus_, "stopped");
}

void DemoPlayer::Sleep(std::uint32_t microseconds) {
    Enter();
    host_->Sleep(microseconds);
    Leave();
}

void DemoPlayer::WaitForKey() {
    Enter();
    // When recorded, this wait ended with a key or the break key.
    if (!machine_.KeyQueued() && !machine_.BreakPending())
        Stop(ReplayEnd::OutOfStep, kStatusOutOfStep, "the game waits for a key where none came when recorded");
    host_->WaitForKey();
    Leave();
}

void DemoPlayer::Poll() {
    Enter();
    host_->Poll();
    Leave();
}

void DemoPlayer::Terminate(int status) {
    // Stop sets end_ before it ends the program, so a verdict reached there is kept here; Running
    // means that the game ended by itself.
    if (end_ == ReplayEnd::Running) {
        const DemoEvent* e = Next();
        status_ = status;
        if (e && e->kind == EventKind::End && e->call == calls_ && e->status == status) {
            end_ = ReplayEnd::Complete;
        } else if (!e) {
            end_ = ReplayEnd::CutShort;
            why_ = "the game ended where the demo stops, but the demo does not record its end";
        } else {
            end_ = ReplayEnd::OutOfStep;
            why_ = "the game ended (exit status " + std::to_string(status) + ") where it did not when recorded";
            // Both copies change, so that Status() and the status given to the host agree.
            status_ = status = kStatusOutOfStep;
        }
    }
    host_->Terminate(status);
    std::abort();  // a host's Terminate never returns
}

void DemoPlayer::Stop(ReplayEnd end, int status, std::string why) {
    end_ = end;
    status_ = status;
    why_ = std::move(why);
    machine_.EndProgram(status);
}

void DemoPlayer::AskToStop(int status) {
    // The first request wins, and one made before Begin is ignored. Only a flag is set here; Enter
    // and Leave turn it into a Stop.
    if (stopAsked_ || !host_) return;
    stopAsked_ = true;
    stopStatus_ = status;
    // The host's wait under way ends at once; the game never sees this break.
    machine_.Keyboard().PressBreak();
}

bool DemoPlayer::HostKey(pc::KeyEvent key) {
    if (key.charCode == pc::chr::kEsc) AskToStop(kStatusStoppedByEsc);
    return false;  // the host's keys are not the game's during a replay
}

void DemoPlayer::HostBreak() { AskToStop(kStatusStoppedByBreak); }

pc::ClockReading DemoPlayer::ReadClock(pc::ClockReading) {
    const DemoEvent* e = Next();
    // Only the very next event counts, and it must carry the current call number; several readings
    // within one call are answered in recorded order.
    if (e && e->kind == EventKind::Clock && e->call == calls_) {
        ++next_;
        return e->clock;
    }
    if (!e) Stop(ReplayEnd::CutShort, kStatusCutShort, "");
    Stop(ReplayEnd::OutOfStep, kStatusOutOfStep, "the game reads the clock where it did not when recorded");
}

std::string DemoPlayer::Summary() const {
    const std::string played = Seconds(machine_.NowPit() * 1000 / pc::kPitHz);
    switch (end_) {
    case ReplayEnd::Running:
        return "the replay is under way";
    case ReplayEnd::Complete:
        return "replayed to the end as recorded, " + played + " of play";
    case ReplayEnd::CutShort:
        // why_ is empty when Enter or ReadClock ran out of events, and set when the game itself
        // ended there.
        return "the demo was cut short" + (demo_.damage.empty() ? std::string() : " (" + demo_.damage + ")") +
               ": replayed up to its end, " + played + " of play" + (why_.empty() ? std::string() : "; " + why_);
    case ReplayEnd::OutOfStep:
        return "the replay went out of step at call " + std::to_string(calls_) + " (" + played + "): " + why_;
    case ReplayEnd::Stopped:
        return "replay stopped at " + played + " of " + Seconds(DemoLengthMs(demo_));
    }
    return {};
}

}  // namespace demo
