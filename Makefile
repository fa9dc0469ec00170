# Thin wrapper over the CMake presets. `make run` plays, `make test` checks.
.PHONY: all deps build run run-window test test-asan test-tsan test-package bench package pictures clean

PACKAGES := cmake ninja-build g++ pkg-config libgtest-dev libgmock-dev libbenchmark-dev \
            libadplug-dev libsdl2-dev libasound2-dev libvterm-dev tmux ansilove \
            dpkg-dev lintian man-db \
            libpng-dev zlib1g-dev console-data libx11-dev xvfb xdotool xterm imagemagick python3
# The browser build's own: make test does not pull emscripten.
WEB_PACKAGES := emscripten node-acorn chromium python3 xz-utils
WEB_PORT ?= 8000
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

# Installs whatever Debian package of the browser build is missing.
web-deps:
	@$(MAKE) --no-print-directory deps PACKAGES="$(WEB_PACKAGES)"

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

# Every picture to PNG, plus a contact sheet of all fifty: build/pictures/.
pictures: build
	@tools/docs/pictures.sh build/default build/pictures

bench: build
	@for b in build/default/bench/bench_*; do [ -x "$$b" ] && "$$b"; done; true

# The game in a web page: build/web/index.html, textrally.js, textrally.wasm
# (Emscripten; AdPlug's emulators from Debian's source package). Debian's
# emcc needs Debian's acorn, which the newer node does not find by itself.
web: web-deps
	@NODE_PATH=/usr/share/nodejs cmake --preset web >/dev/null
	@NODE_PATH=/usr/share/nodejs cmake --build --preset web
	@ls -l build/web/index.html build/web/textrally.js build/web/textrally.wasm | awk '{print $$5, $$9}'

serve-web: web
	@echo "textrally: http://127.0.0.1:$(WEB_PORT)/ (Ctrl-C stops the server)"
	@python3 -m http.server $(WEB_PORT) --bind 127.0.0.1 --directory build/web

# The page in headless Chromium, its canvas against the native renderer.
test-web: build web
	@node --experimental-websocket --no-warnings tests/host/web/page_test.mjs build/web build/default/tools/sim/textrally-sim

# CPU of the page idle and playing, and the time to draw a fade step.
bench-web: build web
	@node --experimental-websocket --no-warnings bench/web/page_bench.mjs build/web

clean:
	rm -rf build
