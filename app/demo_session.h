// --record FILE and --replay FILE: a game written down as a demo while it is
// played, or a demo played back in the terminal at its recorded pace.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/demo/demo_file.h"
#include "host/demo/demo_player.h"
#include "host/demo/demo_recorder.h"
#include "pc/machine.h"

namespace app {

class DemoSession {
public:
    // Takes --record FILE, --record=FILE, --replay FILE or --replay=FILE at
    // argv[i] (moving i past its file). False if argv[i] is none of them; an
    // error (a missing file name, both at once) is left in `error`.
    bool TakeOption(int argc, char** argv, int& i, std::string& error);
    bool Replaying() const { return mode_ == Mode::Replay; }

    // Before the host opens, so that the keys typed meanwhile are the demo's:
    // creates the demo file or reads the demo.
    bool Prepare(pc::Machine& machine, std::string& error);
    // Once the host and the sound are up: the game now talks to the demo.
    void Begin(pc::HostInterface& host, bool soundCard);
    // A line for the user when the game is over (empty when all went as it should).
    std::string ExitNote() const;

private:
    enum class Mode { None, Record, Replay };
    Mode mode_ = Mode::None;
    std::string path_;
    std::unique_ptr<demo::DemoFile> file_;
    std::unique_ptr<demo::DemoRecorder> recorder_;
    std::unique_ptr<demo::DemoPlayer> player_;
    std::string versionNote_;
};

}  // namespace app
