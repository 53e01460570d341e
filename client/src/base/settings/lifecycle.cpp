// Loading, upgrading, overriding and saving the settings record.
#include "client/src/base/settings/lifecycle.hpp"

#include <fmt/format.h>

#include <algorithm>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/json.hpp"
#include "core/src/state/utf8.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::settings {

namespace {

// Carries the settings through a run: load_settings takes the first usable file or the defaults
// and upgrades what it read, apply_env_overrides puts environment values on top, and save_settings
// takes them out again before writing. The EnvOverrides returned by the second step must be kept
// and passed to each save, or values meant for one run would end up in the file. With the reset
// switch set, loading reads no file and save_settings writes none. A file that the next save would
// replace is first copied aside when its content is bad.
constexpr std::size_t MAX_TOKEN_BYTES = 128;

// Default taunt keys of players 1-4, given by the upgrade to files from before the taunt slot.
constexpr KeyCode DEFAULT_TAUNT_KEYS[LOCAL_PLAYERS] = {KeyCode::KeyQ, KeyCode::ControlRight,
                                                       KeyCode::KeyY, KeyCode::NumpadSubtract};
// The first of these that the player's other pad actions leave free becomes the taunt button.
constexpr GamepadButton TAUNT_PAD_CHOICES[] = {GamepadButton::South, GamepadButton::East,
                                               GamepadButton::West, GamepadButton::North};

std::shared_ptr<spdlog::logger> log() {
    return dunavrel_engine::logger("dunavrel_client::settings");
}

// Searches every slot of all players, because they share one keyboard. An unbound slot is none and
// never equals a key.
bool key_bound_anywhere(const Settings& s, KeyCode key) {
    for (const PlayerControls& p : s.players) {
        if (std::find(p.keys.begin(), p.keys.end(), key) != p.keys.end()) return true;
    }
    return false;
}

void upgrade_taunt_controls(Settings& s) {
    for (std::size_t p = 0; p < LOCAL_PLAYERS; ++p) {
        // Keys given to earlier players in this loop count as bound.
        auto& taunt_key = s.players[p].keys[TAUNT_KEY_SLOT];
        // A key the player already chose stays. If player 1 uses KeyY for another action, player 3
        // gets no default and the taunt stays unbound rather than triggering two actions.
        if (!taunt_key && !key_bound_anywhere(s, DEFAULT_TAUNT_KEYS[p])) {
            taunt_key = DEFAULT_TAUNT_KEYS[p];
        }
        auto& pad = s.players[p].pad;
        const auto taken = [&](GamepadButton b) {
            return b == pad[0] || b == pad[1] || b == pad[2];
        };
        // The present taunt button is changed only when it clashes with one of the first three
        // slots. With South and East in those slots and South as taunt, the loop skips both and
        // settles on West.
        if (taken(pad[TAUNT_PAD_SLOT])) {
            // Three buttons can take at most three of the four choices.
            for (const GamepadButton choice : TAUNT_PAD_CHOICES) {
                if (!taken(choice)) {
                    pad[TAUNT_PAD_SLOT] = choice;
                    break;
                }
            }
        }
    }
}

// Keeps the bytes of a file that is about to be replaced: `bytes` when they were read, else the
// file itself, copied a block at a time. Earlier copies are kept, numbered.
void keep_bad_copy(const std::filesystem::path& path, std::optional<std::string_view> bytes) {
    // The copy may hold the account token, so it is as private as the file itself.
    const auto kept = common::files::keep_bad_copy(path, bytes, common::files::Access::OwnerOnly,
                                                   OLDER_BAD_COPIES);
    // A failure to renumber older copies is only a warning; whether the new copy was made is
    // reported separately below.
    for (const common::files::FileError& e : kept.not_aged)
        log()->warn("não foi possível renomear a cópia das configurações {}: {}", e.path.string(),
                    e.reason);
    if (kept.copy) {
        log()->info("cópia das configurações guardada em {}", kept.copy->string());
    } else {
        log()->warn(
            "could not copy the settings aside to {}: {}; {} stays as it is and is not saved "
            "over until a copy succeeds, the game goes on with the defaults in memory",
            common::files::bad_copy_path(path).string(), kept.copy.error().reason, path.string());
    }
}

}  // namespace

bool is_valid_account_token(std::string_view token) {
    if (token.empty() || token.size() > MAX_TOKEN_BYTES) return false;
    // The ASCII ranges are spelled out so that the result does not depend on the locale; a space
    // or any byte of a non-ASCII character fails the whole token.
    return std::all_of(token.begin(), token.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
               c == '-' || c == '.' || c == '_';
    });
}

void upgrade_settings(Settings& s) {
    // The marks video_defaults and controls_version go from 0 to 1, so these two upgrades run once
    // per file and later choices of the player survive. The checks after them run at every load.
    if (s.video_defaults == 0) {
        const Settings fresh;
        s.shake = fresh.shake;
        s.flashes = fresh.flashes;
        s.effects = fresh.effects;
        s.video_defaults = 1;
    }
    if (s.controls_version == 0) {
        upgrade_taunt_controls(s);
        s.controls_version = 1;
    }
    // A name that the sanitizer rejects becomes empty.
    s.player_name = common::sanitize_player_name(s.player_name).value_or("");
    if (dunavrel_core::trim_unicode_space(s.server_url).empty()) {
        s.server_url = DEFAULT_SERVER_URL;
    } else if (s.server_url == OLD_LOCAL_SERVER_URL) {
        s.server_url = DEFAULT_SERVER_URL;
        // A token of the local development server means nothing to the real one.
        s.account_token.reset();
    }
    // An invalid token is dropped whole, not repaired.
    if (s.account_token && !is_valid_account_token(*s.account_token)) s.account_token.reset();
}

void remove_stale_temporaries(const dunavrel_core::env::Environment& env) {
    const auto file = common::paths::data_file_path(env, SETTINGS_FILE);
    if (!file) return;
    const auto removed = common::files::remove_stale_temporaries(file->parent_path());
    if (!removed.empty())
        log()->info("removed {} temporary file(s) that an earlier run left in {}", removed.size(),
                    file->parent_path().string());
}

// Decides for each candidate whether to go on or stop. A file that cannot be read, is too large or
// is not UTF-8 is passed over for the next one, but the first that gets as far as the JSON reader
// ends the search, even if it only yields the defaults.
Settings load_settings(const dunavrel_core::env::Environment& env) {
    const Settings defaults = default_settings(env);
    if (dunavrel_core::env::read_env_var(env, RESET_SWITCH)) return defaults;

    constexpr std::string_view FOLDERS[] = {
        common::paths::CLIENT_FOLDER, common::paths::LEGACY_FOLDER, common::paths::OLDEST_FOLDER};
    const auto candidates = common::paths::candidate_paths(env, SETTINGS_FILE, FOLDERS);
    for (std::size_t i = 0; i < candidates.size(); ++i) {
        const auto& path = candidates[i];
        // Only the client folder's file is replaced by the next save; the legacy ones stay.
        const bool replaced_by_save = i == 0;
        auto bytes = common::files::read_file(path);
        // No bytes are in memory here, so the copy is made from the file itself.
        if (!bytes && bytes.error().kind == common::files::ReadFailure::TooLarge) {
            if (replaced_by_save) {
                log()->warn("configurações ilegíveis em {}: {}", path.string(),
                            bytes.error().reason);
                keep_bad_copy(path, std::nullopt);
            }
            continue;
        }
        if (!bytes) {
            if (replaced_by_save && bytes.error().kind == common::files::ReadFailure::Unreadable) {
                log()->warn("não foi possível ler as configurações em {}: {}", path.string(),
                            bytes.error().reason);
            }
            continue;
        }
        if (!dunavrel_core::is_valid_utf8(*bytes)) {
            if (replaced_by_save) {
                log()->warn("configurações ilegíveis em {}: o texto não é UTF-8", path.string());
                keep_bad_copy(path, *bytes);
            }
            continue;
        }
        auto read = read_settings_json_repairing(*bytes, defaults);
        if (!read) {
            log()->warn("configurações inválidas em {}: {}; usando padrões", path.string(),
                        read.error().text());
            if (replaced_by_save) keep_bad_copy(path, *bytes);
            return defaults;
        }
        for (const RepairedSettings::BadField& bad : read->bad)
            log()->warn("campo \"{}\" inválido em {}: {}; usando o padrão", bad.key, path.string(),
                        bad.error);
        // Bad fields now hold defaults, and the next save would write those over the player's
        // text, so the file is copied first.
        if (!read->bad.empty() && replaced_by_save) keep_bad_copy(path, *bytes);
        upgrade_settings(read->settings);
        return read->settings;
    }
    return defaults;
}

// Each override notes the old value before replacing it. The cleaned value is recorded, not the
// raw one, since with_stored_values later compares it with the record.
EnvOverrides apply_env_overrides(Settings& s, const dunavrel_core::env::Environment& env) {
    const auto server = dunavrel_core::env::read_env_var(env, "KOVARN_SERVER");
    const auto name = dunavrel_core::env::read_env_var(env, "KOVARN_NAME");
    const auto token = dunavrel_core::env::read_env_var(env, "KOVARN_ACCOUNT_TOKEN");

    EnvOverrides out;
    if (server) {
        const std::string trimmed(dunavrel_core::trim_unicode_space(*server));
        if (!trimmed.empty()) {
            out.server = EnvOverrides::Text{trimmed, s.server_url};
            s.server_url = trimmed;
        }
    }
    if (name) {
        if (auto clean = common::sanitize_player_name(*name)) {
            out.name = EnvOverrides::Text{*clean, s.player_name};
            s.player_name = *clean;
        }
    }
    if (token) {
        const std::string trimmed(dunavrel_core::trim_unicode_space(*token));
        if (is_valid_account_token(trimmed)) {
            out.token = EnvOverrides::Token{trimmed, s.account_token};
            s.account_token = trimmed;
        }
    }
    return out;
}

Settings with_stored_values(const Settings& settings, const EnvOverrides& o) {
    Settings copy = settings;
    // A value the player changed during the run differs from the override and is kept.
    if (o.server && copy.server_url == o.server->value) copy.server_url = o.server->stored;
    if (o.name && copy.player_name == o.name->value) copy.player_name = o.name->stored;
    // A token cleared during the run is none, which does not equal the override, so it is saved as
    // none.
    if (o.token && copy.account_token == o.token->value) copy.account_token = o.token->stored;
    return copy;
}

std::expected<void, common::files::FileError> write_settings_file(
    const Settings& settings, const dunavrel_core::env::Environment& env) {
    const auto path = common::paths::data_file_path(env, SETTINGS_FILE);
    if (!path) return {};
    if (auto made = common::files::ensure_directories(path->parent_path()); !made) {
        // Reports the settings file's path, not the folder's, so that the caller's log names the
        // file that was not saved.
        return std::unexpected(common::files::FileError{*path, made.error().reason});
    }
    return common::files::write_file_atomic(*path, write_settings_json(settings),
                                            common::files::Access::OwnerOnly);
}

void save_settings(const Settings& settings, const EnvOverrides& overrides,
                   const dunavrel_core::env::Environment& env) {
    if (dunavrel_core::env::read_env_var(env, RESET_SWITCH)) return;
    // Works on a copy, so the overrides stay in force in memory after a save.
    const auto written = write_settings_file(with_stored_values(settings, overrides), env);
    if (!written) {
        log()->warn("não foi possível salvar as configurações em {}: {}",
                    written.error().path.string(), written.error().reason);
    }
}

}  // namespace dunavrel_client::settings
