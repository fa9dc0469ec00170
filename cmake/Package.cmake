# The Debian package: `make package` builds build/textrally_<version>_amd64.deb.
# Its dependencies come from the binaries (dpkg-shlibdeps), so apt resolves
# SDL2, AdPlug and the rest from the archive.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME textrally)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "textrally developers")
set(CPACK_PACKAGE_CONTACT "textrally developers <textrally@users.noreply.invalid>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "text-mode paddle-and-ball game for one or two players")
set(CPACK_PACKAGE_DESCRIPTION
"textrally is a full-screen paddle-and-ball game drawn in 80x25 cells of
code-page-437 block art in 16 colours, with palette fades between screens,
a sweep-lit press-any-key prompt, a ladder of ten computer opponents,
a hidden death-match mode, and music from a built-in tracker module played
on an emulated OPL2 FM chip. It plays in a terminal or in a window.")
set(CPACK_PACKAGE_FILE_NAME "textrally_${PROJECT_VERSION}_amd64")
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_SOURCE_DIR}/build)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_DEBIAN_COMPRESSION_TYPE xz)
# Only the game's own files: the tests and benchmarks install nothing.
set(CPACK_COMPONENTS_ALL Unspecified)
include(CPack)
