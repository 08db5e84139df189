# The two everyday commands: `make run` starts the calculator window,
# `make test` runs every test. Both install missing packages and build first.
BUILD_DIR := build/dev

.PHONY: run test build deps bench test-asan fuzz tidy package format

run: build
	$(BUILD_DIR)/ipsubnet

test: build
	ctest --preset dev

bench: build
	$(BUILD_DIR)/bench/subnet_list_bench

build: deps
	@test -f $(BUILD_DIR)/build.ninja || cmake --preset dev
	cmake --build --preset dev

deps:
	@scripts/install-deps.sh

# Further checks that CI runs after the tests.
test-asan: deps
	cmake --preset asan
	cmake --build --preset asan
	ctest --preset asan

FUZZ_SECONDS ?= 60
fuzz: deps
	scripts/run-fuzzers.sh $(FUZZ_SECONDS)

tidy: build
	scripts/run-clang-tidy.sh

package: build
	cd $(BUILD_DIR) && cpack -G DEB

format:
	git ls-files '*.cpp' '*.h' | xargs clang-format -i
