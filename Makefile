# Dunavrel: `make run` builds and starts the game, `make test` builds and runs every test,
# `make fuzz` builds the fuzz targets with clang and runs each for FUZZ_SECONDS.
BUILD ?= build
JOBS ?= $(shell nproc)
WERROR ?= OFF
SANITIZE ?= OFF
BUILD_TYPE ?= Release
FUZZ_SECONDS ?= 30
# The continuous-integration run (.ci/run sets CI=true) builds to check (cmake/build_speed.cmake).
CI_BUILD ?= $(if $(filter true,$(CI)),ON,OFF)

.PHONY: all deps configure build game test run stand-in bench screenshots check-screenshots fuzz clean

all: build

deps:
	@scripts/install-deps
	@scripts/fetch-fonts

configure: deps
	@cmake -S . -B $(BUILD) -G Ninja -DCMAKE_BUILD_TYPE=$(BUILD_TYPE) \
		-DDUNAVREL_WERROR=$(WERROR) -DDUNAVREL_SANITIZE=$(SANITIZE) -DDUNAVREL_CI=$(CI_BUILD) >/dev/null

# Everything: the game, its tools, the tests and the benchmarks; the continuous-integration build
# (CI=true) leaves the benchmarks out.
build: configure
	@cmake --build $(BUILD) -j $(JOBS)

# The game and the tools that make its data, without the tests and benchmarks.
game: configure
	@cmake --build $(BUILD) -j $(JOBS) --target dunavrel

# The layering and format checks first: they take a moment and name the include that breaks a
# layer or the changed file that is not formatted.
test: build
	@scripts/check-layering
	@scripts/check-format --all
	@scripts/run-tests $(BUILD) $(JOBS)

run: game
	@$(BUILD)/client/dunavrel

# The online stand-in as a game server and API on this machine for two game windows (README,
# "Playing online on one machine"); TLS=1 serves them over TLS, HOST=address listens there.
TLS ?=
HOST ?=
stand-in: configure
	@cmake --build $(BUILD) -j $(JOBS) --target online_stand_in
	@$(BUILD)/tools/online_stand_in/online_stand_in --server --api --seconds 3600 \
		$(if $(filter 1,$(TLS)),--tls) $(if $(HOST),--host $(HOST))

# Every benchmark, the window ones under a virtual display when there is none; fails when one
# cannot run or reports an error.
bench: build
	@scripts/run-benches $(BUILD)

# Retakes the pictures of docs/screenshots from what the program and its tests draw.
screenshots: build
	@scripts/take-screenshots $(BUILD)

# Retakes every picture into the build folder and names each committed one that differs from its
# retake beyond the tolerance: as long as `make screenshots` (about 22 minutes) and half a minute
# of comparing the 237 pictures, so it is not part of CI.
check-screenshots: build
	@scripts/check-screenshots $(BUILD)

fuzz:
	@scripts/install-deps --fuzz
	@scripts/run-fuzz build-fuzz $(FUZZ_SECONDS) $(JOBS)

clean:
	rm -rf $(BUILD)
