# Thin wrapper over the CMake presets. `make run` plays, `make test` checks.
.PHONY: all deps build run run-window test test-asan test-tsan test-package bench package clean

PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            libadplug-dev libsdl2-dev libasound2-dev libvterm-dev tmux ansilove \
            dpkg-dev lintian man-db \
            libpng-dev zlib1g-dev console-data libx11-dev xvfb xdotool imagemagick
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)
# WERROR=ON turns every warning into an error (CI builds that way).
WERROR ?= OFF
CONFIGURE_FLAGS := -DTEXTRALLY_WERROR=$(WERROR)

all: build

# Installs whatever Debian package is missing (once; later runs only check).
deps:
	@missing=""; for p in $(PACKAGES); do \
	  dpkg-query -W -f='$${Status}' $$p 2>/dev/null | grep -q "ok installed" || missing="$$missing $$p"; \
	done; \
	if [ -n "$$missing" ]; then \
	  echo "installing:$$missing"; \
	  $(SUDO) apt-get update -qq && DEBIAN_FRONTEND=noninteractive $(SUDO) apt-get install -y -qq $$missing; \
	fi

build: deps
	@cmake --preset default $(CONFIGURE_FLAGS) >/dev/null
	@cmake --build --preset default

run: build
	@./build/default/app/textrally

run-window: build
	@./build/default/app/textrally --window

test: build
	@ctest --preset default

test-asan: deps
	@cmake --preset asan $(CONFIGURE_FLAGS) >/dev/null
	@cmake --build --preset asan
	@ctest --preset asan

test-tsan: deps
	@cmake --preset tsan $(CONFIGURE_FLAGS) >/dev/null
	@cmake --build --preset tsan
	@ctest --preset tsan

# The Debian package: build/textrally_<version>_amd64.deb.
package: deps
	@cmake --preset package >/dev/null
	@cmake --build --preset package
	@cpack --preset package

# Builds the package, unpacks it into a scratch root and runs it from there.
test-package: package
	@tests/package/package_test.sh

bench: build
	@for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

clean:
	rm -rf build
