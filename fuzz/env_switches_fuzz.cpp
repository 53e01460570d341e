// The environment switches: an environment of NAME=VALUE lines, each line one variable, read by
// the switch reader and the client's switch readers (the numbers, the tutorial's switches, the
// settings' overrides). A number that reads writes back as itself; the overrides give what
// they put in force and are taken back whole before a save.
#include <charconv>
#include <cstdint>
#include <map>
#include <string>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/utf8.hpp"
#include "fuzz/check.hpp"

namespace {

using namespace dunavrel_client;

// The names the client's readers look at, so that a short input reaches them: a line may name
// one by its number ("#3=..."), or spell out any name.
constexpr std::string_view NAMES[] = {
    "KOVARN_SERVER",       "KOVARN_NAME",           "KOVARN_ACCOUNT_TOKEN",
    "DUNAVREL_SERVER",     "DUNAVREL_NAME",         "DUNAVREL_ACCOUNT_TOKEN",
    "KOVARN_TUTORIAL_T",   "KOVARN_TUTORIAL",       "KOVARN_AUTOSHOT",
    "KOVARN_BENCH",        "KOVARN_CAMPAIGN_PILOT", "DUNAVREL_TUTORIAL_T",
    "KOVARN_CAMPAIGN_DIR", "DUNAVREL_CAMPAIGN_DIR", "KOVARN_SETTINGS_RESET",
};

dunavrel_core::env::Environment environment_of(std::string_view text) {
    std::map<std::string, std::string> vars;
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
        const size_t eq = line.find('=');
        if (eq == std::string_view::npos) continue;
        std::string name(line.substr(0, eq));
        if (name.size() >= 2 && name[0] == '#') {
            unsigned index = 0;
            const auto [ptr, ec] =
                std::from_chars(name.data() + 1, name.data() + name.size(), index);
            if (ec == std::errc() && ptr == name.data() + name.size() && index < std::size(NAMES))
                name = std::string(NAMES[index]);
        }
        vars[std::move(name)] = std::string(line.substr(eq + 1));
    }
    return dunavrel_core::env::Environment::from_table(std::move(vars));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string_view text = dunavrel_fuzz::text_of(data, size);
    const dunavrel_core::env::Environment env = environment_of(text);
    for (const std::string_view name : NAMES) {
        const auto value = dunavrel_core::env::read_env_var(env, name);
        if (!value) continue;
        FUZZ_CHECK(dunavrel_core::is_valid_utf8(*value), "a switch's value is UTF-8");
        if (const auto n = common::env::parse_u32(*value))
            FUZZ_CHECK(common::env::parse_u32(std::to_string(*n)) == n, "a u32 reads back");
        if (const auto n = common::env::parse_u64(*value))
            FUZZ_CHECK(common::env::parse_u64(std::to_string(*n)) == n, "a u64 reads back");
        (void)common::env::parse_f32(*value);
    }
    (void)common::env::tutorial_switches(env);
    (void)dunavrel_core::env::campaign_dir_switch(env);

    const settings::Settings stored = settings::default_settings();
    settings::Settings in_force = stored;
    const settings::EnvOverrides overrides = settings::apply_env_overrides(in_force, env);
    if (overrides.server) FUZZ_CHECK(in_force.server_url == overrides.server->value, "the server");
    if (overrides.name) {
        FUZZ_CHECK(in_force.player_name == overrides.name->value, "the name in force");
        FUZZ_CHECK(common::sanitize_player_name(in_force.player_name) == in_force.player_name,
                   "the name is clean");
    }
    if (overrides.token)
        FUZZ_CHECK(settings::is_valid_account_token(*in_force.account_token), "a valid token");
    FUZZ_CHECK(settings::with_stored_values(in_force, overrides) == stored,
               "the saved record holds none of the overrides");
    return 0;
}
