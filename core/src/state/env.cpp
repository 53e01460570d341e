// The switch reader over an injectable environment.
#include "core/src/state/env.hpp"

#include <cstdlib>

#include "core/src/state/utf8.hpp"

namespace dunavrel_core::env {

namespace {

// A switch name goes through alternative_name, which swaps the first prefix for the second, and
// then to read_utf8, which asks the Environment and drops bytes that are not valid UTF-8.
// read_env_var and env_var_name take the same steps in the same order, so the name given in a
// message matches the value used.
constexpr std::string_view OLD_PREFIX = "KOVARN_";
constexpr std::string_view NEW_PREFIX = "DUNAVREL_";

std::optional<std::string> read_utf8(const Environment& env, const std::string& name) {
    auto value = env.raw(name);
    if (value && !is_valid_utf8(*value)) return std::nullopt;
    return value;
}

// The `DUNAVREL_` name tried before a `KOVARN_` one; none for other names.
std::optional<std::string> alternative_name(std::string_view name) {
    if (!name.starts_with(OLD_PREFIX)) return std::nullopt;
    std::string alternative(NEW_PREFIX);
    // KOVARN_CAMPAIGN_DIR loses its first seven characters here and becomes DUNAVREL_CAMPAIGN_DIR.
    alternative.append(name.substr(OLD_PREFIX.size()));
    return alternative;
}

}  // namespace

Environment Environment::process() {
    return Environment([](const std::string& name) -> std::optional<std::string> {
        const char* value = std::getenv(name.c_str());
        if (value == nullptr) return std::nullopt;
        // Copied out, because a later change to the environment may overwrite the storage getenv
        // points to.
        return std::string(value);
    });
}

Environment Environment::from_table(std::map<std::string, std::string> vars) {
    // The lookup owns the moved map, so it does not depend on the caller's table.
    return Environment([vars = std::move(vars)](const std::string& name) {
        const auto it = vars.find(name);
        return it == vars.end() ? std::nullopt : std::optional<std::string>(it->second);
    });
}

std::optional<std::string> read_env_var(const Environment& env, std::string_view name) {
    // An alternative that is unset or not valid UTF-8 falls through to the name as given; an empty
    // one wins.
    if (const auto alternative = alternative_name(name))
        if (auto value = read_utf8(env, *alternative)) return value;
    return read_utf8(env, std::string(name));
}

std::string env_var_name(const Environment& env, std::string_view name) {
    if (const auto alternative = alternative_name(name))
        if (read_utf8(env, *alternative)) return *alternative;
    // Also the answer when neither name is set.
    return std::string(name);
}

std::optional<std::string> read_env_var(std::string_view name) {
    return read_env_var(Environment::process(), name);
}

std::optional<std::string> read_env_direct(const Environment& env, std::string_view name) {
    return read_utf8(env, std::string(name));
}

std::optional<std::string> campaign_dir_switch(const Environment& env) {
    return read_env_var(env, "KOVARN_CAMPAIGN_DIR");
}

}  // namespace dunavrel_core::env
