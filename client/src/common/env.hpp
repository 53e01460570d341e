// Environment switches: the shared switch reader, the injectable environment it reads and the
// resource that holds it, and the tutorial switches.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace dunavrel_client::common::env {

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

// A resource: the environment every module reads its switches and data folders from. `run`
// inserts the process environment; tests and automated runs insert a table.
struct SharedEnv {
    Environment env = Environment::process();
};

// The shared switch reader: for a `KOVARN_` name the `DUNAVREL_` name is tried first. A value
// that is not valid UTF-8 counts as unset; an empty value is set. Never trims, never logs.
[[nodiscard]] std::optional<std::string> read_env_var(const Environment& env,
                                                      std::string_view name);

// A switch read under its own name only (no `DUNAVREL_` alternative); non-UTF-8 is unset.
[[nodiscard]] std::optional<std::string> read_env_direct(const Environment& env,
                                                         std::string_view name);

// A decimal unsigned 32-bit number as switches take it: one or more digits with an optional
// single leading "+"; a lone sign, any other character or a value above 4294967295 gives none.
[[nodiscard]] std::optional<std::uint32_t> parse_u32(std::string_view text);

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

[[nodiscard]] TutorialSwitches tutorial_switches(const Environment& env);

}  // namespace dunavrel_client::common::env
