/*
 * Turns a record or replay option into a recorder or player that works between the host and the
 * game. TakeOption stores the mode and path, Prepare builds the matching object from them, Begin
 * starts whichever exists, and ExitNote reports on it afterwards. Without either option both
 * pointers stay null, so Begin does nothing and ExitNote is empty.
 */
#include "app/demo_session.h"

#include <cstring>

namespace app {

bool DemoSession::TakeOption(int argc, char** argv, int& i, std::string& error) {
    const std::string arg = argv[i];
    Mode mode = Mode::None;
    std::string path;
    for (const auto& [name, m] :
         {std::pair{std::string("--record"), Mode::Record}, std::pair{std::string("--replay"), Mode::Replay}}) {
        if (arg == name) {
            mode = m;
            if (i + 1 >= argc) {
                error = arg + " needs a file name";
                return true;
            }
            path = argv[++i];
        } else if (arg.rfind(name + "=", 0) == 0) {
            mode = m;
            // For "--record=a.demo" the name has 8 characters, so the path starts at index 9;
            // "--record=" leaves it empty and is reported below.
            path = arg.substr(name.size() + 1);
        }
    }
    if (mode == Mode::None) return false;
    if (path.empty())
        error = arg + " needs a file name";
    else if (mode_ != Mode::None)
        error = "--record and --replay go one at a time";
    mode_ = mode;
    path_ = path;
    return true;
}

bool DemoSession::Prepare(pc::Machine& machine, std::string& error) {
    if (mode_ == Mode::Record) {
        file_ = demo::DemoFile::Create(path_, error);
        if (!file_) return false;
        recorder_ = std::make_unique<demo::DemoRecorder>(machine, *file_);
    } else if (mode_ == Mode::Replay) {
        demo::Demo recorded;
        if (!demo::ReadDemoFile(path_, recorded, error)) return false;
        // A different version does not stop the replay; the note is kept until ExitNote knows how
        // it ended.
        if (recorded.header.gameVersion != TEXTRALLY_VERSION)
            versionNote_ = "textrally: the demo was recorded by textrally " + recorded.header.gameVersion +
                           ", this is " + TEXTRALLY_VERSION;
        player_ = std::make_unique<demo::DemoPlayer>(machine, std::move(recorded));
    }
    return true;
}

void DemoSession::Begin(pc::HostInterface& host, bool soundCard) {
    if (recorder_) recorder_->Begin(host, demo::DemoHeader{demo::kFormatVersion, TEXTRALLY_VERSION, soundCard});
    // The demo's card does not matter on replay: with it or without, the game goes the same way.
    if (player_) player_->Begin(host);
}

std::string DemoSession::ExitNote() const {
    if (file_ && !file_->Error().empty()) return "textrally: " + file_->Error();
    if (!player_) return {};
    std::string note;
    if (player_->End() != demo::ReplayEnd::Complete) note = "textrally: " + player_->Summary();
    // The version is worth mentioning when the replay went out of step, as it may explain that.
    if (!versionNote_.empty() && player_->End() == demo::ReplayEnd::OutOfStep) note += "\n" + versionNote_;
    return note;
}

}  // namespace app
