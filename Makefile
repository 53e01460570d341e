# Dunavrel: `make run` builds and starts the game, `make test` builds and runs every test.
BUILD ?= build
JOBS ?= $(shell nproc)
WERROR ?= OFF
SANITIZE ?= OFF
BUILD_TYPE ?= Release

.PHONY: all deps configure build test run bench clean

all: build

deps:
	@scripts/install-deps
	@scripts/fetch-fonts

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DDUNAVREL_WERROR=$(WERROR) -DDUNAVREL_SANITIZE=$(SANITIZE) >/dev/null

build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The layering check first: it takes a moment and names the include that breaks a layer.
test: build
	@scripts/check-layering
	@scripts/run-tests $(BUILD) $(JOBS)

run: build
	@if [ -x $(BUILD)/client/dunavrel ]; then $(BUILD)/client/dunavrel; \
	else echo "dunavrel: the game program is not built yet"; fi

bench: build
	@for b in $(BUILD)/bench/*_bench; do [ -x $$b ] && $$b; done

clean:
	rm -rf $(BUILD)
