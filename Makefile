# Convenience targets around CMake. `make run` builds the viewer and opens the
# bundled sample; `make test` builds and runs every test, then runs the unit
# and screen tests again under the address and undefined-behaviour sanitizers.
# `make install PREFIX=...` installs the programs, pages, completions and
# sample; `make package` builds the Debian package.
BUILD ?= build
SANITIZE_BUILD ?= build-sanitize
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
SAMPLE ?= $(BUILD)/samples/call.kov
TEST_OPTIONS = -DKOV_TESTS=ON -DKOV_WERROR=ON
PREFIX ?= /usr/local
DESTDIR ?=

FUZZ_BUILD ?= build-fuzz
FUZZ_SECONDS ?= 60
LONG_FUZZ_SECONDS ?= 1800

.PHONY: all configure build run test test-plain test-sanitize update-golden fuzz fuzz-long clean \
	install package

all: build

configure:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo

build: configure
	cmake --build $(BUILD) -j $(JOBS)

# Only the viewer and the samples, without the tests and their libraries.
# File / Exit ends the viewer with status 0, Ctrl-C with 130.
run: configure
	cmake --build $(BUILD) -j $(JOBS) --target kovpc samples
	$(BUILD)/src/shell/kovpc $(SAMPLE)

test: test-plain test-sanitize

test-plain:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS)
	ctest --test-dir $(BUILD) --output-on-failure -j $(JOBS)

test-sanitize:
	cmake -S . -B $(SANITIZE_BUILD) -DCMAKE_BUILD_TYPE=Debug $(TEST_OPTIONS) -DKOV_SANITIZE=ON -DKOV_BENCHMARKS=OFF
	cmake --build $(SANITIZE_BUILD) -j $(JOBS)
	ctest --test-dir $(SANITIZE_BUILD) --output-on-failure -j $(JOBS) -LE e2e

# Builds only what is installed (not the tests, where they are configured),
# then installs it below DESTDIR/PREFIX.
install: configure
	cmake --build $(BUILD) -j $(JOBS) --target installables
	DESTDIR='$(DESTDIR)' cmake --install $(BUILD) --prefix '$(PREFIX)'

# The Debian package, $(BUILD)/kovpc_VERSION_ARCH.deb (dpkg-dev and file find
# its dependencies).
package: configure
	cmake --build $(BUILD) -j $(JOBS) --target installables
	cd $(BUILD) && cpack -G DEB

# Rewrites the expected texts of the golden corpus from today's kovdump.
# Read `git diff tests/corpus` line by line before committing it.
update-golden:
	cmake -S . -B $(BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo $(TEST_OPTIONS)
	cmake --build $(BUILD) -j $(JOBS) --target update-golden

# The libFuzzer targets (clang), each run for FUZZ_SECONDS; fails on any
# finding. fuzz-long runs them for LONG_FUZZ_SECONDS each.
fuzz:
	cmake -S . -B $(FUZZ_BUILD) -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKOV_FUZZ=ON
	cmake --build $(FUZZ_BUILD) -j $(JOBS) --target load_fuzzer shell_fuzzer describe_fuzzer kovmake
	python3 fuzz/run.py $(FUZZ_BUILD) $(FUZZ_BUILD)/tools/kovmake $(FUZZ_SECONDS)

fuzz-long:
	$(MAKE) fuzz FUZZ_SECONDS=$(LONG_FUZZ_SECONDS)

clean:
	rm -rf $(BUILD) $(SANITIZE_BUILD) $(FUZZ_BUILD)
