// The calls a rule makes into a folder above its own: a blast painting a cell or hitting a
// creature, a player stepping on paint, a pick-up or a trick, a death spilling gold or paint or
// ending a campaign life, a bomb's trick effects, the layout and level a game plays. Each is a
// table of plain function pointers declared here and defined, constant-initialised, in the file
// where its bodies live (a mode's, the arena tricks', the campaign's), so a lower folder calls
// up without including up. The tables are fixed at compile time: no registration at start-up,
// no order of initialisation, nothing to iterate. A caller asks its own question first (the
// mode, the level) and then calls the one entry it needs, so an entry a table leaves empty is
// never called.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/src/state/cell.hpp"

namespace dunavrel_core {

struct GameState;
struct Layout;
struct CampaignLevel;
struct CustomMap;
struct MapId;
struct Kit;

// What a mode adds to the shared rules' events.
struct ModeHooks {
    // A blast's flame burns the cell, set off by `owner`.
    void (*blast_cell)(GameState& game, int32_t x, int32_t y, uint8_t owner) = nullptr;
    // A blast broke the crate at the cell, set off by `owner`.
    void (*crate_broken)(GameState& game, int32_t x, int32_t y, uint8_t owner) = nullptr;
    // The breaking crate at the cell has opened.
    void (*crate_opened)(GameState& game, int32_t x, int32_t y) = nullptr;
    // A blast (or a hit of kind `source`) reaches a creature at the cell, by `owner`.
    void (*creature_hit)(GameState& game, int32_t x, int32_t y, uint8_t owner,
                         uint8_t source) = nullptr;
    // The player stepped into another cell.
    void (*player_entered_cell)(GameState& game, size_t player) = nullptr;
    // The player was stunned.
    void (*player_stunned)(GameState& game, size_t player) = nullptr;
    // The player of `slot` died, killed by `killer`.
    void (*player_died)(GameState& game, uint8_t slot, uint8_t killer) = nullptr;
};

extern const ModeHooks paint_hooks;      // modes/paint.cpp
extern const ModeHooks gold_rush_hooks;  // modes/gold_rush_tick.cpp
extern const ModeHooks campaign_hooks;   // campaign/campaign_mode.cpp

// The items a player meets on his way: digging with the pickaxe, picking up what lies on his cell.
struct ItemHooks {
    void (*dig)(GameState& game, size_t player) = nullptr;
    void (*pick_up)(GameState& game, size_t player) = nullptr;
};

extern const ItemHooks item_hooks;  // modes/pick_up.cpp

// The arena's tricks (and the module's) as the players and the dynamite meet them.
struct TrickHooks {
    // The tricks' part of a player's step (belts, lifts).
    void (*player_step)(GameState& game, size_t player) = nullptr;
    // A stick laid, thrown or landed where a trick takes it.
    void (*bomb_effects)(GameState& game, int32_t dynamite_id) = nullptr;
    // Whether a sliding stick stops at the centre of its cell.
    bool (*slide_stops_at_centre)(GameState& game, int32_t dynamite_id) = nullptr;
    // A stick carried by a belt, a trolley or a cage lift moves with its carrier.
    void (*move_carried_dynamite)(GameState& game, int32_t dynamite_id) = nullptr;
    // A blast reaching a barrel, lever, prop or switch, by the blast's owner.
    void (*special_cell_hit)(GameState& game, int32_t x, int32_t y, uint8_t owner) = nullptr;
};

extern const TrickHooks trick_hooks;  // maps/arena_tricks.cpp

// What the shared rules ask of a campaign level.
struct LevelHooks {
    // Whether the level's objective is the escape (its gas drains a downed player's breath).
    bool (*escape_objective)(const GameState& game) = nullptr;
    // Whether the level's objective is gathering gold (the players carry nuggets).
    bool (*gold_objective)(const GameState& game) = nullptr;
    // Whether the escape gas covers the column.
    bool (*in_escape_gas)(const GameState& game, int32_t col) = nullptr;
    // Whether a player put at the cell could flee his own stick (always when `check` is false).
    bool (*bomb_escape_exists)(bool check, const GameState& game, CellXY cell) = nullptr;
    // The level's own set-up of a player coming back.
    void (*player_set_up)(GameState& game, uint8_t index) = nullptr;
    // The cells of the level's route, which the falling walls leave open.
    std::vector<CellXY> (*route_cells)(const GameState& game) = nullptr;
    // A blast reached the switch at the cell.
    void (*switch_hit)(GameState& game, int32_t x, int32_t y) = nullptr;
    // The level's own start kit; none when the level gives no floor.
    const Kit* (*start_kit)(const GameState& game) = nullptr;
};

extern const LevelHooks level_hooks;  // campaign/campaign_mode.cpp

// Which layout and level a game plays: the custom maps and the campaign's levels sit above
// every rule that reads the layout.
struct MapHooks {
    const Layout& (*layout)(const GameState& game) = nullptr;
    const CampaignLevel* (*level)(const GameState& game) = nullptr;
    // The level part of a custom map when the map is the one of identity `id`; none else.
    const CampaignLevel* (*custom_level)(const CustomMap& map, const MapId& id) = nullptr;
};

extern const MapHooks map_hooks;  // maps/custom/game_map.cpp

}  // namespace dunavrel_core
