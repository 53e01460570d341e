# Dunavrel: `make run` builds and starts the game, `make test` builds and runs every test,
# `make fuzz` builds the fuzz targets with clang and runs each for FUZZ_SECONDS.
BUILD ?= build
JOBS ?= $(shell nproc)
WERROR ?= OFF
SANITIZE ?= OFF
BUILD_TYPE ?= Release
FUZZ_SECONDS ?= 30

.PHONY: all deps configure build test run bench fuzz clean

all: build

deps:
	@scripts/install-deps
	@scripts/fetch-fonts

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DDUNAVREL_WERROR=$(WERROR) -DDUNAVREL_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

test: build
	@scripts/run-tests $(BUILD) $(JOBS)

run: build
	@if [ -x $(BUILD)/client/dunavrel ]; then $(BUILD)/client/dunavrel; \
	else echo "dunavrel: the game program is not built yet"; fi

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x $$b ] && $$b; done

fuzz:
	@scripts/install-deps --fuzz
	@scripts/run-fuzz build-fuzz $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD)
