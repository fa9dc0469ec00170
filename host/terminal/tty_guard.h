// Puts the terminal into the game's raw mode and gives it back exactly as it
// was found on every way out: a normal end, Ctrl-C, every signal whose default
// action ends the process (SIGTERM, SIGHUP, SIGUSR1, SIGALRM, SIGXCPU, a crash,
// ...), std::terminate, exit(). The restore bytes are prepared in advance so
// that a signal handler only needs poll(), write() and tcsetattr(). The
// display is left alone only when the terminal has really gone away.
//
// One guard is active at a time (the process has one terminal).
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

namespace host::tty {

// The termios of the game: no line editing, no echo, no signal keys, no flow
// control, CR not turned into LF, reads that never wait. Output processing
// stays on.
termios RawMode(const termios& saved);

// The bytes that undo what `enter` did to the display (colours, autowrap,
// cursor, synchronized output, the alternate screen), and `palette`: the
// bytes that give the terminal its own palette back, when the game set it.
// Whatever else the host comes to change in the terminal adds its undo here;
// up to 4 KiB are kept.
std::string RestoreSequence(bool alternateScreen, std::string_view palette = {});
std::string EnterSequence(bool alternateScreen);

// Arms the guard: `saved` is what tcsetattr(ttyFd) restores, `restore` what is
// written to outFd first. Installs the signal handlers, std::terminate and
// atexit hooks. False (and a message) if a guard is already armed or the wake
// pipe cannot be made.
bool Arm(int ttyFd, int outFd, const termios& saved, std::string_view restore, std::string& error);
// Replaces the restore bytes of the armed guard (once the terminal has told
// what its palette was). False if they are too long.
bool SetRestore(std::string_view restore);
// Puts the previous signal handlers back. Does not touch the terminal.
void Disarm();
bool Armed();

// Writes the restore bytes (unless the terminal hung up: noted by the host,
// or its other end closed) and restores the termios. Async-signal-safe; does its work once until Reentered().
void RestoreTerminal();
// The terminal is in the game's mode again (after a suspend).
void Reentered();

// Ctrl-Z: gives the terminal back and stops the process until it is continued.
void Suspend();

// Set by the handlers, taken by the host's loop.
bool TakeResized();
bool TakeResumed();
bool HungUp();
void NoteHangUp();
// Readable end of the pipe the handlers write to, so that a wait wakes at once.
int WakeFd();
void DrainWake();

}  // namespace host::tty
