// Demo files: a sink that writes every line to the file at once, with one
// write(2) each and no buffer in the process, so whatever ends the program
// (Ctrl-C, a signal, a crash) the file holds the demo up to that moment.
#pragma once

#include <memory>
#include <string>

#include "host/demo/demo_recorder.h"

namespace demo {

class DemoFile : public DemoSink {
public:
    // Creates (or empties) the file; nullptr and a message in `error` on failure.
    static std::unique_ptr<DemoFile> Create(const std::string& path, std::string& error);
    ~DemoFile() override;
    DemoFile(const DemoFile&) = delete;
    DemoFile& operator=(const DemoFile&) = delete;

    void Write(std::string_view text) override;
    // The first write that failed (a full disk, say), for a message at the end; empty if none.
    const std::string& Error() const { return error_; }

private:
    DemoFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
    int fd_;
    std::string path_;
    std::string error_;
};

// Reads and parses a demo file; false with a message in `error` if it cannot be
// read or is no demo of this format.
bool ReadDemoFile(const std::string& path, Demo& demo, std::string& error);

}  // namespace demo
