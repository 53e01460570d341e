// The life of the settings record apart from the framework: loading settings.json (with the
// legacy folders, the reset switch and the upgrades of older files), the environment
// overrides that are never saved, and saving.
#pragma once

#include <expected>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/record.hpp"

namespace dunavrel_client::settings {

inline constexpr std::string_view SETTINGS_FILE = "settings.json";
// A file that does not read, whole or in part, is kept beside itself under this suffix before
// the next save replaces it; the copies before it are kept as ".bad.1" (the newest) to ".bad.3".
inline constexpr std::string_view BAD_COPY_SUFFIX = common::files::BAD_COPY_SUFFIX;
inline constexpr std::size_t OLDER_BAD_COPIES = 3;
inline constexpr std::string_view RESET_SWITCH = "KOVARN_SETTINGS_RESET";
// The old local development address; a file holding it is moved to the default server.
inline constexpr std::string_view OLD_LOCAL_SERVER_URL = "ws://localhost:7878/ws";

// What the environment overrides replaced, so that the overrides are never saved.
struct EnvOverrides {
    struct Text {
        std::string value;   // in force for this run
        std::string stored;  // from the file or the defaults
        friend bool operator==(const Text&, const Text&) = default;
    };
    struct Token {
        std::string value;
        std::optional<std::string> stored;
        friend bool operator==(const Token&, const Token&) = default;
    };
    std::optional<Text> server;
    std::optional<Text> name;
    std::optional<Token> token;
    friend bool operator==(const EnvOverrides&, const EnvOverrides&) = default;
};

// 1 to 128 bytes, each an ASCII letter or digit, "-", "." or "_".
[[nodiscard]] bool is_valid_account_token(std::string_view token);

// Brings a record read from an older or hand-edited file up to date: display defaults,
// taunt bindings, a clean player name, a usable server address, a valid token.
void upgrade_settings(Settings& settings);

// At start: removes the temporary files of the client folder's savers that processes no longer
// running left behind (a crash mid-write), and logs how many.
void remove_stale_temporaries(const dunavrel_core::env::Environment& env);

// The record for this run before the overrides: the defaults under the reset switch, else the
// first readable candidate file (client folder, then the legacy folders), upgraded. A field
// that does not read takes its default and is logged by name; a file that is no JSON object
// gives the defaults.
[[nodiscard]] Settings load_settings(const dunavrel_core::env::Environment& env);

// Applies `KOVARN_SERVER`, `KOVARN_NAME` and `KOVARN_ACCOUNT_TOKEN`; rejected values are
// ignored silently.
EnvOverrides apply_env_overrides(Settings& settings, const dunavrel_core::env::Environment& env);

// A copy of the record with the stored values back in place of overrides still in force.
[[nodiscard]] Settings with_stored_values(const Settings& settings, const EnvOverrides& overrides);

// Writes the record unchanged as settings.json in the client folder (0600, through a
// temporary file). Without a base folder nothing is written and nothing is reported.
[[nodiscard]] std::expected<void, common::files::FileError> write_settings_file(
    const Settings& settings, const dunavrel_core::env::Environment& env);

// Saves the record with the stored values in place of the overrides; does nothing while the
// reset switch is set. A failure is logged and the record in memory stays.
void save_settings(const Settings& settings, const EnvOverrides& overrides,
                   const dunavrel_core::env::Environment& env);

// The saver's once-a-frame decision: never in its first frame, only after a change, never
// while saving is off (the reset switch is checked by `save_settings` itself).
class SaverState {
  public:
    [[nodiscard]] bool should_save(bool changed, bool no_save) {
        if (!ran_before_) {
            ran_before_ = true;
            return false;
        }
        return changed && !no_save;
    }

  private:
    bool ran_before_ = false;
};

}  // namespace dunavrel_client::settings
