# Thin wrapper over CMake. Every target first installs the Debian packages the
# build and the tests need, so a fresh machine needs nothing else.
BUILD_DIR ?= build
SANITIZE ?= OFF
BENCH ?= ON
JOBS ?= $(shell nproc)

# Build: compiler, CMake, Qt 6 Widgets, GoogleTest, Google Benchmark.
# Fonts: metric twins of Arial and Times New Roman, which the layout names.
# Tests: an X server with input and clipboard tools for the end-to-end test,
# MinGW-w64 for the Windows resources and engine, the desktop file checkers.
# Package: dpkg-shlibdeps and file, which CPack uses for the dependencies.
PACKAGES := cmake make g++ qt6-base-dev libgtest-dev libbenchmark-dev fonts-liberation \
	xvfb xauth xdotool xclip binutils-mingw-w64-x86-64 g++-mingw-w64-x86-64 \
	desktop-file-utils appstream dpkg-dev file
SUDO := $(shell [ "$$(id -u)" = 0 ] || echo sudo)

.PHONY: deps configure build run test bench package clean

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
	$(BUILD_DIR)/windows/skaldrun

test: build
	ctest --test-dir $(BUILD_DIR) --output-on-failure -j $(JOBS)

bench: build
	$(BUILD_DIR)/bench/generation_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/genclick_bench
	bench/startup.sh $(BUILD_DIR)

package: build
	cmake --build $(BUILD_DIR) --target package

clean:
	rm -rf $(BUILD_DIR)
