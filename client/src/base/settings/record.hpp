// The client settings record with its nested records, enumerations and defaults, the stored
// form of the players' controls, and the small edits the option screens make on the record.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/inputs.hpp"
#include "client/src/base/settings/key_names.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/match_setup.hpp"
#include "protocol/src/rooms/room_records.hpp"

namespace dunavrel_client::settings {

using dunavrel_core::ArenaIndex;
using dunavrel_core::BotLevel;
using dunavrel_core::Items;
using dunavrel_core::MapChoice;
using dunavrel_core::MapChoiceTag;
using dunavrel_core::MapId;
using dunavrel_core::Mode;
using dunavrel_core::Rules;
using texts::Language;

enum class EffectsLevel : uint8_t { Minimal = 0, Low, High };
enum class ResolutionPreset : uint8_t { High = 0, Medium, Low };
enum class EmotesFrom : uint8_t { All = 0, Friends, None };
// The miner races, as the rooms carry them.
using dunavrel_protocol::Race;

inline constexpr std::size_t LOCAL_PLAYERS = 4;
// Keyboard slots in action order Up, Down, Left, Right, Bomb, Detonate, Pause, Taunt.
inline constexpr std::size_t KEY_SLOTS = 8;
// Gamepad slots in action order Bomb, Detonate, Pause, Taunt.
inline constexpr std::size_t PAD_SLOTS = 4;
inline constexpr std::size_t TAUNT_KEY_SLOT = 7;
inline constexpr std::size_t TAUNT_PAD_SLOT = 3;

// The game-server address of a fresh record.
inline constexpr std::string_view DEFAULT_SERVER_URL = "wss://jogo.dunavrel.com/ws";

// One local player's controls.
struct PlayerControls {
    std::array<std::optional<KeyCode>, KEY_SLOTS> keys{};
    std::array<GamepadButton, PAD_SLOTS> pad{GamepadButton::South, GamepadButton::East,
                                             GamepadButton::Start, GamepadButton::North};
    std::optional<uint8_t> gamepad;  // index among the connected pads in their sorted order
    friend bool operator==(const PlayerControls&, const PlayerControls&) = default;
};

// How one player's controls stand in settings.json: key and button names.
struct StoredControls {
    std::vector<std::optional<std::string>> keys;  // one per key slot; none when unbound
    std::optional<uint8_t> gamepad;
    std::vector<std::string> pad;  // one per pad slot
    friend bool operator==(const StoredControls&, const StoredControls&) = default;
};

// The worn looks: the record the rooms carry.
using dunavrel_protocol::Looks;

// The community map browser's sort order and filters, kept so it reopens as it was left.
struct MapsView {
    std::string order = "em_alta";
    std::string period = "semana";
    std::optional<std::string> kind;
    std::optional<std::string> mode;
    std::vector<int32_t> difficulty;
    std::vector<std::string> tags;
    std::vector<std::string> tricks;
    bool symmetric = false;
    std::optional<int32_t> slots;
    std::optional<int32_t> stars;
    bool unplayed = false;
    friend bool operator==(const MapsView&, const MapsView&) = default;
};

// Everything the player chooses and keeps between runs. Fields in the order settings.json
// writes them; build fresh records with `default_settings`.
struct Settings {
    Language lang = Language::En;
    uint8_t music_volume = 6;  // steps 0-10
    uint8_t sfx_volume = 8;    // steps 0-10
    std::array<PlayerControls, LOCAL_PLAYERS> players{};
    uint8_t humans = 1;
    uint8_t bots = 3;
    Mode mode = Mode::Classic;
    std::map<Mode, Rules> rules;  // walked in mode order
    std::map<Mode, MapChoice> maps;
    uint8_t shake = 3;  // steps 0-10
    bool flashes = false;
    EffectsLevel effects = EffectsLevel::Low;
    std::optional<ResolutionPreset> resolution;  // none until the player picks one
    uint8_t video_defaults = 1;                  // 0: shake, flashes and effects are reset at load
    uint8_t controls_version = 1;                // 0: controls from before the taunt binding
    EmotesFrom emotes_from = EmotesFrom::All;
    std::string player_name;
    std::string server_url{DEFAULT_SERVER_URL};
    std::optional<std::string> account_token;  // secret: never logged
    std::vector<std::string> tutorials_seen;
    Looks looks;
    MapsView maps_view;
    std::vector<Race> unlocked_races;
    friend bool operator==(const Settings&, const Settings&) = default;
};

// The rules a stored mode takes for every field its file entry leaves out.
[[nodiscard]] Rules default_rules();

// The controls of players 1-4 in a fresh record.
[[nodiscard]] std::array<PlayerControls, LOCAL_PLAYERS> default_controls();

// Pt or Es when the first preferred locale (LANGUAGE, LC_ALL, LC_MESSAGES, LANG) says so,
// else En.
[[nodiscard]] Language language_from_locale(const dunavrel_core::env::Environment& env);

[[nodiscard]] Settings default_settings(const dunavrel_core::env::Environment& env);
[[nodiscard]] Settings default_settings();

[[nodiscard]] StoredControls stored_controls_from(const PlayerControls& controls);
[[nodiscard]] PlayerControls player_controls_from_stored(const StoredControls& stored);

// Steppers of the option screens: one of three values, wrapping; step is -1 or +1.
[[nodiscard]] Language cycle_language(Language value, int step);
[[nodiscard]] EffectsLevel cycle_tri_setting(EffectsLevel value, int step);
// An absent preset counts as High.
[[nodiscard]] ResolutionPreset cycle_resolution(std::optional<ResolutionPreset> value, int step);
// Volumes and shake: 0-10, wrapping.
[[nodiscard]] uint8_t cycle_level(uint8_t value, int step);

// Binds `key` to one keyboard slot (player 0-3, slot 0-7) after unbinding it from every slot
// of every player.
void clear_binding_conflicts(Settings& settings, std::size_t player, std::size_t slot, KeyCode key);

}  // namespace dunavrel_client::settings
