// Creating a match from its setup, and the setup questions menus and rules ask about a match.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "core/src/state/game.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/kit.hpp"
#include "core/src/state/match_setup.hpp"
#include "core/src/state/mode_state.hpp"

namespace dunavrel_core {

struct CustomMap;
class CampaignSource;

// The match of a setup and seed, round 1 set up, in the 180-tick start countdown. Never fails:
// numbers are clamped and an unplayable map choice plays Galeria. `prepared` is the level state
// of a campaign level start; it is taken when its variant is the setup's mode. `custom_map` is
// the custom map the setup's choice or the prepared challenge level names; the state keeps it
// (`GameState::custom_map`) when it is the one named. A custom choice without it plays Galeria.
// `campaign` is the campaign whose levels and enemies the match plays (`GameState::campaign`);
// a campaign match without a prepared level starts its first level.
[[nodiscard]] GameState new_game(const MatchSetup& setup, uint64_t seed,
                                 std::optional<ModeState> prepared = std::nullopt,
                                 std::shared_ptr<const CustomMap> custom_map = nullptr,
                                 std::shared_ptr<const CampaignSource> campaign = nullptr);

// The choice itself when the mode can play it, else Fixed(Galeria). A custom choice is playable
// only with its map given (`custom`, the map of that identity or nullptr).
[[nodiscard]] MapChoice keep_map_choice_if_playable(const MapChoice& choice, Mode mode,
                                                    const CustomMap* custom);

// Whether a custom map can be played in the mode.
[[nodiscard]] bool custom_map_allows_mode(const CustomMap& map, Mode mode);

// Slots a battle-royale custom map of that side holds; 0 for a side that is not offered.
[[nodiscard]] uint8_t br_map_capacity(int32_t side);

// The built-in arenas a mode offers, in index order.
[[nodiscard]] std::vector<ArenaIndex> builtin_maps_for_mode(Mode mode);

// The match's own start as the campaign's level starts reach it: new_game's body sits with the
// round start and the step, above the campaign, so the campaign calls it through this table
// (a fixed table, like those of state/hooks.hpp).
struct MatchStartHooks {
    GameState (*new_game)(const MatchSetup& setup, uint64_t seed, std::optional<ModeState> prepared,
                          std::shared_ptr<const CustomMap> custom_map,
                          std::shared_ptr<const CampaignSource> campaign) = nullptr;
};

extern const MatchStartHooks match_start_hooks;  // match/new_game.cpp

// The item kinds the mode hides in crates, in kind order; none in the campaign.
[[nodiscard]] std::vector<ItemKind> items_for_mode(Mode mode);

// 0 every item of the mode on; 1 only the extras switched off (curses on); 2 any other choice.
[[nodiscard]] uint8_t mode_items_state(const Rules& rules, Mode mode);

// The highest bomb level a player reaches; the arsenal starts every life at it.
inline constexpr uint8_t BOMBS_CAP = 8;

struct StartLevels {
    uint8_t bombs = 0;
    uint8_t fire = 0;
    uint8_t speed = 0;
    friend bool operator==(const StartLevels&, const StartLevels&) = default;
};

// A player's levels at the start of a life by the rules' arsenal switch: the bomb and fire caps
// with it, one stick and fire 2 without.
[[nodiscard]] StartLevels rules_start_levels(const Rules& rules, Mode mode);

// A player's levels at the start of a life: a campaign level's own start kit, else by the
// rules' arsenal switch.
[[nodiscard]] StartLevels item_limits(const GameState& game);

// The campaign level's scenery theme; 255 for arena modes and levels not found.
[[nodiscard]] uint8_t level_theme(const GameState& game);

// The scenery theme of the match's map (255: Galeria's own).
[[nodiscard]] uint8_t game_theme(const GameState& game);

// What a finished campaign level hands back to the campaign.
struct LevelEnd {
    std::array<Kit, 4> kits{};  // by player index; the level's start kit for the dead and absent
    uint32_t ticks = 0;
    bool won = false;
    uint8_t sample_taken = 0;
    uint8_t alt_exit_revealed = 0;
    uint8_t lives = 0;
    uint8_t level_players = 0;
    friend bool operator==(const LevelEnd&, const LevelEnd&) = default;
};

// None for arena modes and while the level has no outcome.
[[nodiscard]] std::optional<LevelEnd> level_end_kits(const GameState& game);

}  // namespace dunavrel_core
