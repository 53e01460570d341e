// The switches the tests build the game's whole app with: a first match of a mode opens its help
// pages, so a test app keeps them shut unless it names the switch itself, and its matches show
// the arena from their first step.
#pragma once

#include <map>
#include <string>
#include <utility>

#include "core/src/state/env.hpp"

namespace dunavrel_client::testing {

// The switches with the help pages kept shut unless `vars` sets `KOVARN_TUTORIAL`.
inline std::map<std::string, std::string> with_help_pages_shut(
    std::map<std::string, std::string> vars) {
    vars.try_emplace("KOVARN_TUTORIAL", "0");
    return vars;
}

// The environment of those switches, the help pages kept shut.
inline dunavrel_core::env::Environment app_env(std::map<std::string, std::string> vars) {
    return dunavrel_core::env::Environment::from_table(with_help_pages_shut(std::move(vars)));
}

}  // namespace dunavrel_client::testing
