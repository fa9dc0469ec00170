# The layering rule, checked on every test run: the game (shell, match, screen,
# prompt, music) and the machine (pc) include no host header and no OS header;
# the machine includes nothing of the game either. Run as
#   cmake -DSOURCE_DIR=<root> -P include_rules.cmake
if(NOT SOURCE_DIR)
  message(FATAL_ERROR "usage: cmake -DSOURCE_DIR=<source root> -P include_rules.cmake")
endif()

# Headers that belong to an operating system, a windowing or sound library, or a browser.
set(os_headers
  "unistd\\.h" "termios\\.h" "poll\\.h" "sys/[^>\"]*" "signal\\.h" "csignal" "fcntl\\.h" "pthread\\.h"
  "pty\\.h" "dlfcn\\.h" "dirent\\.h" "windows\\.h" "SDL[^>\"]*" "emscripten[^>\"]*" "alsa/[^>\"]*"
  "curses\\.h" "ncurses[^>\"]*" "term\\.h" "vterm[^>\"]*")
list(JOIN os_headers "|" os_pattern)
set(host_pattern "host/|tools/|tests/|app/")
set(game_pattern "shell/|match/|screen/|prompt/|music/|assets/|art/")

set(violations "")
foreach(folder shell match screen prompt music pc)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${folder}/*.h" "${SOURCE_DIR}/${folder}/*.cpp")
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      set(why "")
      if(header MATCHES "^(${os_pattern})$")
        set(why "an OS header")
      elseif(header MATCHES "^(${host_pattern})")
        set(why "a host, tool or test header")
      elseif(folder STREQUAL "pc" AND header MATCHES "^(${game_pattern})")
        set(why "a game header in the machine")
      endif()
      if(why)
        file(RELATIVE_PATH shown "${SOURCE_DIR}" "${source}")
        string(APPEND violations "  ${shown}: ${line}  (${why})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(violations)
  message(FATAL_ERROR "The game and the machine speak to the emulated PC only; these includes break that:\n${violations}")
endif()
message(STATUS "include rules kept")
