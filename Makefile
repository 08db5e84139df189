# The two everyday commands: `make run` starts the calculator window,
# `make test` runs every test. Both install missing packages and build first.
# PRESET picks the CMake preset: dev (default) or ci (warnings as errors).
PRESET ?= dev
BUILD_DIR := build/$(PRESET)
FUZZ_SECONDS ?= 60

.PHONY: run test build deps bench bench-cli test-asan fuzz tidy format format-check package \
	package-test windows-check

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

windows-check: deps
	scripts/check-windows-build.sh
