# Thin wrapper over CMake. Every target first installs the Debian packages the
# build and the tests need, so a fresh machine needs nothing else.
BUILD_DIR ?= build
WINDOWS_BUILD_DIR ?= build-windows
SANITIZE ?= OFF
BENCH ?= ON
# Whether `make test` also builds Skaldrun.exe and runs the Windows tests under Wine.
WINDOWS ?= ON
JOBS ?= $(shell nproc)

# Build: compiler, CMake, Qt 6 Widgets and its Russian texts, GoogleTest,
# Google Benchmark.
# Fonts: metric twins of Arial and Times New Roman, which the layout names.
# Tests: an X server with input and clipboard tools and a window manager for
# the end-to-end tests, the accessibility bus and its Python client, the
# desktop file checkers.
# Windows: MinGW-w64, GoogleTest's sources to build with it, NSIS and zip for
# the installer and the portable zip, Wine to run the Windows tests.
# Package: dpkg-shlibdeps and file, which CPack uses for the dependencies.
PACKAGES := cmake make g++ qt6-base-dev qt6-translations-l10n libgtest-dev libbenchmark-dev fonts-liberation \
	xvfb xauth xdotool xclip x11-utils openbox dbus at-spi2-core python3-pyatspi \
	desktop-file-utils appstream dpkg-dev file \
	binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 googletest nsis zip unzip wine wine64
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test test-linux test-windows windows windows-package bench package clean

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

test: test-linux $(if $(filter ON,$(WINDOWS)),test-windows)

test-linux: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

# Skaldrun.exe, cross-built: build-windows/Skaldrun.exe.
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

bench: build windows
	$(BUILD_DIR)/bench/generation_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/genclick_bench
	bench/startup.sh $(BUILD_DIR)
	bench/startup-windows.sh $(BUILD_DIR) $(WINDOWS_BUILD_DIR)

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR) $(WINDOWS_BUILD_DIR)
