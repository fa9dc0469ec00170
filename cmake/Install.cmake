# Install rules: `cmake --install BUILD --prefix PREFIX` (or the Debian package)
# puts the game, its manual pages and its documents under PREFIX and nowhere else.
#
# The binaries go to PREFIX/games, as Debian's policy has it for games (so
# /usr/games in the package, which is on every user's PATH); the sim is the
# game run headless, so it goes beside it.
include(GNUInstallDirs)
set(TEXTRALLY_INSTALL_GAMESDIR games CACHE STRING "Where the binaries are installed, under the prefix")
set(TEXTRALLY_DOCDIR ${CMAKE_INSTALL_DATAROOTDIR}/doc/textrally)

install(TARGETS textrally textrally-sim RUNTIME DESTINATION ${TEXTRALLY_INSTALL_GAMESDIR})

# Manual pages, compressed as Debian wants them (gzip -9n: no name, no time stamp,
# so the package is reproducible).
find_program(GZIP_EXECUTABLE gzip REQUIRED)
set(textrally_manpages textrally.6 textrally-sim.6)
set(textrally_manpages_gz)
foreach(page IN LISTS textrally_manpages)
  set(out ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(
    OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${GZIP_EXECUTABLE} -9nc ${PROJECT_SOURCE_DIR}/docs/man/${page} > ${out}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/man/${page}
    VERBATIM)
  list(APPEND textrally_manpages_gz ${out})
endforeach()

# The package's changelog (a native package: changelog.gz), pointing at CHANGELOG.md.
set(debian_changelog ${CMAKE_BINARY_DIR}/changelog.gz)
add_custom_command(
  OUTPUT ${debian_changelog}
  COMMAND ${CMAKE_COMMAND} -DVERSION=${PROJECT_VERSION} -DOUT=${CMAKE_BINARY_DIR}/changelog
          -P ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake
  COMMAND ${GZIP_EXECUTABLE} -9nf ${CMAKE_BINARY_DIR}/changelog
  DEPENDS ${PROJECT_SOURCE_DIR}/cmake/DebianChangelog.cmake ${PROJECT_SOURCE_DIR}/CHANGELOG.md
  VERBATIM)
add_custom_target(textrally_docs ALL DEPENDS ${textrally_manpages_gz} ${debian_changelog})

install(FILES ${textrally_manpages_gz} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES README.md CHANGELOG.md NOTICE docs/FIDELITY.md DESTINATION ${TEXTRALLY_DOCDIR})
install(FILES docs/copyright DESTINATION ${TEXTRALLY_DOCDIR})
install(FILES ${debian_changelog} DESTINATION ${TEXTRALLY_DOCDIR})
