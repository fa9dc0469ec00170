# Writes a Debian changelog for the package: one entry for this version.
# cmake -DVERSION=1.0.0 -DOUT=changelog.Debian -P DebianChangelog.cmake
file(WRITE ${OUT}
"textrally (${VERSION}) unstable; urgency=low

  * Release ${VERSION}. See /usr/share/doc/textrally/CHANGELOG.md.

 -- textrally developers <textrally@users.noreply.invalid>  Fri, 18 Dec 2026 12:00:00 +0000
")
