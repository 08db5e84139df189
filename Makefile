# The two everyday commands: `make run` starts the calculator window,
# `make test` runs every test. Both install missing packages and build first.
# PRESET picks the CMake preset: dev (default) or ci (warnings as errors).
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
FUZZ_SECONDS ?= 60

.PHONY: run test build deps bench bench-cli test-asan fuzz tidy format format-check package \
	package-test windows windows-test

run: build
	$(BUILD_DIR)/ipsubnet

test: build
	ctest --preset $(PRESET)

build: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset $(PRESET)
	cmake --build --preset $(PRESET)

deps:
	@scripts/install-deps.sh

# Benchmarks: the subnet list (Google Benchmark) and the window's list at
# its largest; then, in bench-cli, the command line against its peers and
# the disk.
bench: build
	$(BUILD_DIR)/bench/subnet_list_bench
	QT_QPA_PLATFORM=offscreen $(BUILD_DIR)/bench/window_list_bench

bench-cli: build
	bench/cli_vs_peers.sh $(BUILD_DIR)

# Further checks that CI runs after the tests.
test-asan: deps
	@test -f build/asan/build.ninja || cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

fuzz: deps
	scripts/run-fuzzers.sh $(FUZZ_SECONDS)

tidy: build
	scripts/run-clang-tidy.sh $(BUILD_DIR)

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i

format-check:
	@scripts/install-deps.sh clang-format >/dev/null
	git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run -Werror
	@echo "clang-format: every file is formatted"

# The Debian package, from the release build.
package: deps
	@test -f build/release/build.ninja || cmake --preset release
	cmake --build --preset release
	cd build/release && cpack -G DEB

package-test: package
	tests/packaging/deb_package_test.sh build/release

# The Windows programs (Win32 window, console command line), cross-built with
# mingw-w64, and the zip a Windows user downloads.
VERSION := $(shell grep -m1 -o 'ipsubnet VERSION [0-9.]*' CMakeLists.txt | cut -d' ' -f3)
WINDOWS_ZIP := build/windows/ipsubnet-$(VERSION)-win64.zip

windows: deps
	@scripts/install-deps.sh g++-mingw-w64-x86-64-posix librsvg2-bin icoutils zip >/dev/null
	@test -f build/windows/build.ninja || cmake --preset windows
	cmake --build --preset windows
	rm -rf build/windows/zip && mkdir -p build/windows/zip
	cp build/windows/ipsubnet.exe build/windows/ipsubnet-window.exe packaging/windows/README.txt \
	  build/windows/zip/
	sed 's/$$/\r/' LICENSE >build/windows/zip/LICENSE.txt
	rm -f $(WINDOWS_ZIP) && cd build/windows/zip && zip -q -X ../$(notdir $(WINDOWS_ZIP)) *
	@echo "windows: $(WINDOWS_ZIP)"

# The Windows programs under Wine: the view's tests, the command line against
# the expected files, and the window end to end (needs the Linux build's
# screen grabber).
windows-test: windows build
	@scripts/install-deps.sh wine wine64 fonts-wine x11-utils >/dev/null
	tests/win32/run_under_wine.sh build/windows $(BUILD_DIR)/tests/smoke/grab_screen
