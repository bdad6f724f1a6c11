# Thin wrapper over CMake. Every target first installs the Debian packages the
# build and the tests need, so a fresh machine needs nothing else.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
WEB_BUILD_DIR ?= build-web
SANITIZE ?= OFF
BENCH ?= ON
# Whether `make test` also builds Skaldrun.exe and runs the Windows tests under Wine.
WINDOWS ?= ON
# Whether `make test` also builds the web page and the npm package and runs
# their tests under node and in headless Chromium.
WEB ?= ON
JOBS ?= $(shell nproc)

# Build: compiler, CMake, Qt 6 Widgets and its Russian texts, GoogleTest,
# Google Benchmark, toml++ for recipe files, and libFuzzer for clang to fuzz
# their loader.
# Fonts: metric twins of Arial and Times New Roman, which the layout names.
# Tests: an X server with input and clipboard tools and a window manager for
# the end-to-end tests, the accessibility bus and its Python client, the
# desktop file checkers.
# Windows: MinGW-w64, GoogleTest's sources to build with it, NSIS and zip for
# the installer and the portable zip, Wine to run the Windows tests.
# Package: dpkg-shlibdeps and file, which CPack uses for the dependencies;
# pkg-config and man for the checks of the library and the manual page.
# Web: clang and lld for wasm32-wasi with WASI's C and C++ libraries, node
# (with npm, which Debian packages apart from it) for the build and the
# tests, fontTools with brotli to cut the fonts to WOFF2, Chromium for the
# page's tests, and DejaVu as the only faces of the test's bare machine.
PACKAGES := cmake make g++ qt6-base-dev qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-liberation \
	libtomlplusplus-dev libclang-rt-14-dev \
	xvfb xauth xdotool xclip x11-utils openbox dbus at-spi2-core python3-pyatspi \
	desktop-file-utils appstream dpkg-dev file pkgconf man-db \
	binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 googletest nsis zip unzip wine wine64 \
	clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 \
	nodejs $(shell command -v npm >/dev/null || echo npm) python3-fonttools python3-brotli chromium fonts-dejavu-core
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test test-linux test-windows windows windows-package web web-run test-web fuzz bench package clean

deps:
	@missing=$$(for p in $(PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing missing packages:" $$missing; \
	    $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

configure: deps
	cmake -S . -B $(BUILD_DIR) -DSKALDRUN_SANITIZE=$(SANITIZE) -DSKALDRUN_BUILD_BENCH=$(BENCH)

build: configure
	cmake --build $(BUILD_DIR) -j $(JOBS)

run: build
	$(BUILD_DIR)/skaldrun

test: test-linux $(if $(filter ON,$(WINDOWS)),test-windows) $(if $(filter ON,$(WEB)),test-web)

test-linux: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Skaldrun.exe and skaldrun-names.exe, cross-built into build-windows/.
windows: deps
	cmake -S . -B $(WINDOWS_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake \
		-DCMAKE_BUILD_TYPE=Release -DSKALDRUN_BUILD_BENCH=$(BENCH)
	cmake --build $(WINDOWS_BUILD_DIR) -j $(JOBS)

# Skaldrun-1.0-win64.zip and Skaldrun-1.0-win64-setup.exe beside it, the
# same bytes from the same commit.
windows-package: windows
	cmake --build $(WINDOWS_BUILD_DIR) --target windows-package

# The Windows tests, the installer's among them, under Wine in a private X
# server and a fresh prefix.
test-windows: windows-package
	ctest --test-dir $(WINDOWS_BUILD_DIR) --output-on-failure -j $(JOBS)

# The page in build-web/site/, ready to publish as it is, and the engine as
# an npm package, build-web/skaldrun-1.0.0.tgz.
web: deps
	cmake -S . -B $(WEB_BUILD_DIR) -DCMAKE_TOOLCHAIN_FILE=cmake/wasm32-wasi.cmake -DCMAKE_BUILD_TYPE=MinSizeRel
	cmake --build $(WEB_BUILD_DIR) -j $(JOBS)

web-run: web
	node windows/web/serve.mjs $(WEB_BUILD_DIR)/site 8000

# The browser driver for the page's tests, as package-lock.json pins it.
node_modules/.package-lock.json: package.json package-lock.json | deps
	npm ci --no-audit --no-fund

# The npm package under node, the page in headless Chromium, and the
# site's and the package's bytes built twice.
test-web: web node_modules/.package-lock.json
	ctest --test-dir $(WEB_BUILD_DIR) --output-on-failure -j $(JOBS)

# The recipe loader's fuzzer, for FUZZ_SECONDS (0: until stopped), on a
# corpus kept in the build folder from run to run; `make test` runs it for
# half a minute. Findings stay in $(BUILD_DIR)/fuzz-findings.
FUZZ_SECONDS ?= 600
fuzz: build
	tests/fuzz/fuzz.sh $(BUILD_DIR)/tests/fuzz/recipe_fuzz $(BUILD_DIR)/tests/recipe_seeds . $(FUZZ_SECONDS) \
		$(BUILD_DIR)/fuzz-findings $(BUILD_DIR)/fuzz-corpus

bench: build windows web node_modules/.package-lock.json
	$(BUILD_DIR)/bench/generation_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/genclick_bench
	bench/startup.sh $(BUILD_DIR)
	bench/startup-windows.sh $(BUILD_DIR) $(WINDOWS_BUILD_DIR)
	bench/command-line.sh $(BUILD_DIR)
	$(BUILD_DIR)/bench/recipe_load_bench
	node bench/web/PageBench.mjs $(WEB_BUILD_DIR)

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(WINDOWS_BUILD_DIR) $(WEB_BUILD_DIR)
