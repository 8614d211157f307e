# The everyday commands. Each installs what it needs (SETUP=no skips that) and builds through a CMake preset.
JOBS ?= $(shell nproc)
SETUP ?= yes
BENCHMARKS ?= .
FUZZ_SECONDS ?= 600
DESIGN ?= $(sort $(wildcard examples/*.json))
SOURCES := $(shell find h platform db shell tests bench fuzz -name '*.h' -o -name '*.cpp')
export JOBS

.PHONY: run test lint format bench fuzz catalogue setup
MAKEFLAGS += --no-print-directory

# The build speaks only when it fails, so that the designs' lines stand alone.
run: setup build/release/build.ninja
	@output=$$(cmake --build build/release -j $(JOBS) --target vantrel_sh 2>&1) || { echo "$$output" >&2; exit 1; }
	@mkdir -p build/results
	@for design in $(DESIGN); do \
	    output=$$(build/release/bin/vantrel_sh scripts/translate.tcl "$$design" \
	        "build/results/$$(basename "$$design" .json).json") || exit $$?; \
	    echo "$$output" | tail -n 1; \
	done

# TESTS=REGEX selects tests by name.
test: setup build/sanitize/build.ninja
	@cmake --build build/sanitize -j $(JOBS)
	@ctest --preset sanitize -j $(JOBS) $(if $(TESTS),-R '$(TESTS)')

# SOURCES=... limits the files.
lint: setup
	@clang-format --dry-run --Werror $(SOURCES)
	@scripts/check_layers.sh
	@cmake --preset lint --log-level=WARNING >/dev/null
	@scripts/lint.sh $(filter %.cpp,$(SOURCES))

format: setup
	@clang-format -i $(SOURCES)

# BENCHMARKS=REGEX selects benchmarks by name.
bench: setup build/release/build.ninja
	@cmake --build build/release -j $(JOBS) --target vantrel_bench
	@for name in $$(build/release/bin/vantrel_bench --benchmark_list_tests --benchmark_filter='$(BENCHMARKS)'); do \
	    output=$$(build/release/bin/vantrel_bench --benchmark_filter="^$$name$$" 2>&1) || { echo "$$output"; exit 1; }; \
	    echo "$$output" | tail -n 1; \
	done

# The page that names the numbers of a result.
catalogue: setup build/release/build.ninja
	@cmake --build build/release -j $(JOBS) --target vantrel_catalogue
	@build/release/bin/vantrel_catalogue docs/catalogue.md

fuzz: setup build/fuzz/build.ninja
	@cmake --build build/fuzz -j $(JOBS) --target vantrel_sh fuzz/all
	@scripts/fuzz.sh $(FUZZ_SECONDS)

setup:
	@[ "$(SETUP)" = no ] || scripts/install_packages.sh

# What configuring has to say beyond its warnings and errors, which go to standard error, is no news.
build/%/build.ninja: | setup
	@cmake --preset $* --log-level=WARNING >/dev/null
