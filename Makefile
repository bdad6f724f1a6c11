# Thin wrapper over CMake's presets (CMakePresets.json). Every target first
# installs the Debian packages it needs (the lists below), so a fresh
# machine needs nothing else.
# FLAVOUR=ci- takes the CI presets, which treat every warning as an error.
FLAVOUR ?=
# SANITIZE=ON builds and tests the Linux half under AddressSanitizer and
# UndefinedBehaviorSanitizer, in build-sanitize/.
SANITIZE ?= OFF
# Whether `make test` also builds Skaldrun.exe and runs the Windows tests under Wine.
WINDOWS ?= ON
# Whether `make test` also builds the web page and the npm package and runs
# their tests under node and in headless Chromium.
WEB ?= ON
JOBS ?= $(shell nproc)
# Where make web-run serves the page: PORT from the command line or the
# environment, HOST from the command line alone, since some shells put the
# machine's name into HOST.
PORT ?= 8000
WEB_HOST := $(if $(filter command line,$(origin HOST)),$(HOST),127.0.0.1)

LINUX_PRESET := $(FLAVOUR)linux$(if $(filter ON,$(SANITIZE)),-sanitize)
WINDOWS_PRESET := $(FLAVOUR)windows
WEB_PRESET := $(FLAVOUR)web
# The presets' build folders.
BUILD_DIR := $(if $(filter ON,$(SANITIZE)),build-sanitize,build)
WINDOWS_BUILD_DIR := build-windows
WEB_BUILD_DIR := build-web

# What each target installs from Debian first, so that a fresh machine needs
# nothing else, and a newcomer who only builds or starts the program waits
# for that alone.
# Build and run: the compiler, CMake, Qt 6 Widgets and its Russian texts,
# XCB's headers for the windows' taskbar hints,
# toml++ for recipe files with patch for the loader's fixes to it, Unicode's
# case folding for their captions, the metric twins of Arial and Times New
# Roman, which the layout names; dpkg-buildflags for Debian's hardening
# flags, and Python for the notices of others' code that the build writes.
BUILD_PACKAGES := cmake make g++ dpkg-dev qt6-base-dev qt6-translations-l10n libxcb1-dev libtomlplusplus-dev patch unicode-data \
	fonts-liberation python3
# The Linux tests: GoogleTest, clang with libFuzzer to fuzz the recipe
# loader, clang-format for the layout of the sources; an X server with input
# and clipboard tools and a window manager for the end-to-end tests, the
# accessibility bus and its Python client, Pango's Python binding to measure
# the window manager's titles, the desktop file checkers; file for CPack's
# dependencies, lintian, Debian's own check of the packages, pkg-config, man
# and the locales' sources (for a Russian locale) for the checks of the
# library, the packages and the manual pages, and git for their clones;
# ImageMagick's import, which the screenshots' scripts take pictures with.
TEST_PACKAGES := libgtest-dev clang-14 libclang-rt-14-dev clang-format-14 \
	xvfb xauth xdotool xclip x11-utils openbox dbus at-spi2-core python3-pyatspi gir1.2-pango-1.0 \
	desktop-file-utils appstream file lintian pkgconf man-db locales git imagemagick
BENCH_PACKAGES := libbenchmark-dev
# The Debian packages: file, which CPack's dpkg-shlibdeps needs.
PACKAGE_PACKAGES := file
# Windows: MinGW-w64, NSIS and zip for the installer and the portable zip;
# for the tests, GoogleTest's sources to build with it, Wine to run them in
# a private X server, unzip and 7-Zip to open the zip and the installer.
WINDOWS_PACKAGES := binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 nsis zip
WINDOWS_TEST_PACKAGES := googletest wine wine64 unzip p7zip-full xvfb xauth xdotool x11-utils openbox
# Web: clang and lld for wasm32-wasi with WASI's C and C++ libraries,
# binaryen's wasm-opt for the size of the engine for recipe books, node
# (with npm, which Debian packages apart from it) for the build and the
# tests, fontTools with brotli to cut the fonts to WOFF2; for the tests,
# Chromium, and DejaVu as the only faces of the test's bare machine.
WEB_PACKAGES := clang-14 lld-14 wasi-libc libc++-14-dev-wasm32 libc++abi-14-dev-wasm32 libclang-rt-14-dev-wasm32 binaryen \
	nodejs $(shell command -v npm >/dev/null || echo npm) python3-fonttools python3-brotli
WEB_TEST_PACKAGES := chromium fonts-dejavu-core

# Each target's list, which its prerequisites inherit: `make test` installs
# all that its parts need before the first of them starts.
NEEDED_PACKAGES = $(BUILD_PACKAGES)
TESTS_ON_OFF := OFF
BENCH_ON_OFF := OFF
test test-linux test-sanitize fuzz: NEEDED_PACKAGES += $(TEST_PACKAGES)
test: NEEDED_PACKAGES += $(if $(filter ON,$(WINDOWS)),$(WINDOWS_PACKAGES) $(WINDOWS_TEST_PACKAGES)) \
	$(if $(filter ON,$(WEB)),$(WEB_PACKAGES) $(WEB_TEST_PACKAGES))
windows windows-package: NEEDED_PACKAGES += $(WINDOWS_PACKAGES)
test-windows soak: NEEDED_PACKAGES += $(WINDOWS_PACKAGES) $(WINDOWS_TEST_PACKAGES)
web web-run: NEEDED_PACKAGES += $(WEB_PACKAGES)
test-web: NEEDED_PACKAGES += $(WEB_PACKAGES) $(WEB_TEST_PACKAGES)
bench: NEEDED_PACKAGES += $(BENCH_PACKAGES) $(WINDOWS_PACKAGES) $(WINDOWS_TEST_PACKAGES) $(WEB_PACKAGES) \
	$(WEB_TEST_PACKAGES)
package: NEEDED_PACKAGES += $(PACKAGE_PACKAGES)
# The tests and the benchmarks are built for the targets that run them.
test test-linux test-sanitize test-windows test-web soak fuzz: TESTS_ON_OFF := ON
bench: BENCH_ON_OFF := ON
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test test-linux test-sanitize test-windows soak windows windows-package web web-run test-web fuzz bench package clean

deps:
	@missing=$$(for p in $(NEEDED_PACKAGES); do \
	    dpkg-query -W -f='$${Status}\n' $$p 2>/dev/null | grep -q '^install ok installed$$' || echo $$p; \
	done); \
	if [ -n "$$missing" ]; then \
	    echo "Installing missing packages:" $$missing; \
	    $(SUDO) apt-get update && $(SUDO) env DEBIAN_FRONTEND=noninteractive apt-get install -y $$missing; \
	fi

configure: deps
	cmake --preset $(LINUX_PRESET) -DSKALDRUN_BUILD_TESTS=$(TESTS_ON_OFF) -DSKALDRUN_BUILD_BENCH=$(BENCH_ON_OFF)

build: configure
	cmake --build --preset $(LINUX_PRESET) -j $(JOBS)

run: build
	$(BUILD_DIR)/skaldrun

test: test-linux $(if $(filter ON,$(WINDOWS)),test-windows) $(if $(filter ON,$(WEB)),test-web)

test-linux: build
	ctest --preset $(LINUX_PRESET) -j $(JOBS)

# The Linux tests again, under the sanitizers.
test-sanitize:
	$(MAKE) test-linux SANITIZE=ON

# Skaldrun.exe and skaldrun-names.exe, cross-built into build-windows/.
windows: deps
	cmake --preset $(WINDOWS_PRESET) -DSKALDRUN_BUILD_TESTS=$(TESTS_ON_OFF) -DSKALDRUN_BUILD_BENCH=$(BENCH_ON_OFF)
	cmake --build --preset $(WINDOWS_PRESET) -j $(JOBS)

# Skaldrun-VERSION-win64.zip and Skaldrun-VERSION-win64-setup.exe beside
# it, the same bytes from the same commit.
windows-package: windows
	cmake --build --preset $(WINDOWS_PRESET)-package

# The Windows tests, the installer's among them, under Wine in a private X
# server and a fresh prefix; all but the long soak.
test-windows: windows-package
	ctest --preset $(WINDOWS_PRESET) -j $(JOBS)

# The long soak of the Win32 windows under Wine: thousands of presses and
# dialogs, with the memory and the objects counted.
soak: windows
	ctest --test-dir $(WINDOWS_BUILD_DIR) --output-on-failure -L soak

# The page in build-web/site/, ready to publish as it is, and the engine as
# an npm package, build-web/skaldrun-VERSION.tgz. The page's script is
# bundled with esbuild from node_modules.
web: deps node_modules/.package-lock.json
	cmake --preset $(WEB_PRESET) -DSKALDRUN_BUILD_TESTS=$(TESTS_ON_OFF)
	cmake --build --preset $(WEB_PRESET) -j $(JOBS)

web-run: web
	node windows/web/serve.mjs $(WEB_BUILD_DIR)/site $(PORT) $(WEB_HOST)

# What the site is built with (esbuild) and the page's tests drive the
# browser, bundle and check types with (playwright-core, esbuild, Rollup
# and its resolver, TypeScript), as package-lock.json pins them.
node_modules/.package-lock.json: package.json package-lock.json | deps
	npm ci --no-audit --no-fund

# The npm package under node, the page in headless Chromium, and the
# site's and the package's bytes built twice.
test-web: web node_modules/.package-lock.json
	ctest --preset $(WEB_PRESET) -j $(JOBS)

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
	node bench/web/RaceLookupBench.mjs $(WEB_BUILD_DIR)/package
	node bench/web/WorkshopBench.mjs $(WEB_BUILD_DIR)

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf build build-sanitize $(WINDOWS_BUILD_DIR) $(WEB_BUILD_DIR)
