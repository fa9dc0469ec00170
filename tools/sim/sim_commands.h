// The subcommands of textrally-sim besides "play".
#pragma once

#include <memory>
#include <string>

#include "host/demo/demo_file.h"
#include "host/headless/headless_host.h"

namespace sim {

// textrally-sim picture NN --bin OUT | --ans OUT
int RunPictureCommand(int argc, char** argv);
// textrally-sim music --wav OUT --seconds N | --rad OUT
int RunMusicCommand(int argc, char** argv);
// textrally-sim replay DEMO [--every-screen] [--attributes]
int RunReplayCommand(int argc, char** argv);

// play --record DEMO: the scripted game written down as a demo.
struct ScriptRecording {
    std::unique_ptr<demo::DemoFile> file;
    std::unique_ptr<demo::DemoRecorder> recorder;
};
std::unique_ptr<ScriptRecording> RecordScript(const std::string& path, pc::Machine& machine, host::HeadlessHost& host,
                                              std::string& error);

}  // namespace sim
