// Environment switches: the injectable environment they come from and the one switch reader.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace dunavrel_core::env {

// Where switches come from. Production reads the process environment; tests hand in a table.
class Environment {
  public:
    // The raw bytes of one variable, or none when it is unset.
    using Lookup = std::function<std::optional<std::string>(const std::string& name)>;

    explicit Environment(Lookup lookup) : lookup_(std::move(lookup)) {}

    // The process environment (getenv).
    [[nodiscard]] static Environment process();
    // A fixed table of variables; every other name is unset.
    [[nodiscard]] static Environment from_table(std::map<std::string, std::string> vars);

    [[nodiscard]] std::optional<std::string> raw(const std::string& name) const {
        return lookup_(name);
    }

  private:
    Lookup lookup_;
};

// The switch reader: for a `KOVARN_` name the `DUNAVREL_` name is tried first. A value that is
// not valid UTF-8 counts as unset; an empty value is set. Never trims, never logs.
[[nodiscard]] std::optional<std::string> read_env_var(const Environment& env,
                                                      std::string_view name);
// The same over the process environment.
[[nodiscard]] std::optional<std::string> read_env_var(std::string_view name);

// The name a switch was read under, for messages about its value: the `DUNAVREL_` name when
// `read_env_var` took its value from there, else `name` itself.
[[nodiscard]] std::string env_var_name(const Environment& env, std::string_view name);

// A switch read under its own name only (no `DUNAVREL_` alternative); non-UTF-8 is unset.
[[nodiscard]] std::optional<std::string> read_env_direct(const Environment& env,
                                                         std::string_view name);

// The campaign data folder switch: DUNAVREL_CAMPAIGN_DIR, else KOVARN_CAMPAIGN_DIR; none when
// neither is set to valid UTF-8. Programs read it once at start-up and hand the folder to the
// catalogue (`reload_program_campaign`).
[[nodiscard]] std::optional<std::string> campaign_dir_switch(const Environment& env);

}  // namespace dunavrel_core::env
