// Environment switches of the client: the resource that holds the environment the core's switch
// reader reads, and the tutorial switches.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "core/src/state/env.hpp"

namespace dunavrel_client::common::env {

// A resource: the environment every module reads its switches and data folders from. `run`
// inserts the process environment; tests and automated runs insert a table.
struct SharedEnv {
    dunavrel_core::env::Environment env = dunavrel_core::env::Environment::process();
};

// A decimal unsigned 32-bit number as switches take it: one or more digits with an optional
// single leading "+"; a lone sign, any other character or a value above 4294967295 gives none.
[[nodiscard]] std::optional<std::uint32_t> parse_u32(std::string_view text);
// The same for 64 bits: a value above 18446744073709551615 gives none.
[[nodiscard]] std::optional<std::uint64_t> parse_u64(std::string_view text);

// A decimal f32 as the tutorial clock switch takes it: optional sign, digits with an optional
// point and exponent, or inf / infinity / nan in any case; nothing else, no spaces.
[[nodiscard]] std::optional<float> parse_f32(std::string_view text);

// A resource, read once from the environment when the app is built and fixed for the run.
struct TutorialSwitches {
    std::optional<float> time_override;  // seconds since the page opened, instead of the clock
    bool enabled = true;
    bool forced = false;  // topics are offered even when already seen
    friend bool operator==(const TutorialSwitches&, const TutorialSwitches&) = default;
};

[[nodiscard]] TutorialSwitches tutorial_switches(const dunavrel_core::env::Environment& env);

}  // namespace dunavrel_client::common::env
