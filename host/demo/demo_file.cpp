/*
 * Moves demo text between memory and disk with plain system calls. DemoFile passes text straight
 * to write(2) and remembers its first failure; ReadDemoFile loads the whole file before handing it
 * to ParseDemo.
 */
#include "host/demo/demo_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>

namespace demo {

std::unique_ptr<DemoFile> DemoFile::Create(const std::string& path, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = "cannot write the demo " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    return std::unique_ptr<DemoFile>(new DemoFile(fd, path));
}

DemoFile::~DemoFile() { ::close(fd_); }

void DemoFile::Write(std::string_view text) {
    // A write may take just part of the text, so the rest is tried again. Once `error_` is set,
    // later calls write nothing, which keeps lines from following a gap.
    while (!text.empty() && error_.empty()) {
        const ssize_t n = ::write(fd_, text.data(), text.size());
        if (n < 0 && errno == EINTR) continue;
        // A write of 0 bytes sets no errno, so it is reported as a full disk.
        if (n <= 0) {
            // The game goes on; the demo ends at its last whole line.
            error_ = "the demo " + path_ + " could not be written to the end: " + std::strerror(n < 0 ? errno : ENOSPC);
            return;
        }
        text.remove_prefix(static_cast<std::size_t>(n));
    }
}

bool ReadDemoFile(const std::string& path, Demo& demo, std::string& error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = "cannot read the demo " + path + ": " + std::strerror(errno);
        return false;
    }
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // The message is built before the close, which could change errno.
            error = "cannot read the demo " + path + ": " + std::strerror(errno);
            ::close(fd);
            return false;
        }
        if (n == 0) break;
        text.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    // True does not mean an undamaged demo: ParseDemo also succeeds on a truncated one and notes
    // that in `demo.damage`.
    if (!ParseDemo(text, demo, error)) {
        error = path + ": " + error;
        return false;
    }
    return true;
}

}  // namespace demo
