// Which host the game plays in when started: the terminal it was started
// from, or a window on the desktop.
#pragma once

namespace app {

enum class HostKind { Terminal, Window, None };

// `asked`: what --terminal or --window said (None when neither was given).
// Without either, a terminal on stdin and stdout wins; then a display
// (DISPLAY or WAYLAND_DISPLAY); else there is nowhere to play.
inline HostKind ChooseHost(HostKind asked, bool stdioIsTerminal, bool haveDisplay) {
    if (asked != HostKind::None) return asked;
    if (stdioIsTerminal) return HostKind::Terminal;
    if (haveDisplay) return HostKind::Window;
    return HostKind::None;
}

}  // namespace app
