// Small campaign rules several callers share: the tower's ray and aim, the danger cells, the
// sapper's and the termite's tests, escape and spawn tests, cell walks, the clean-up of a cell
// turned solid, the stranded-enemy keep-test, the data files that are levels, and two orderings.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/enemy_def.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/campaign/ray_path.hpp"
#include "core/src/state/kinds.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core {

struct GameState;
struct CampaignFile;

// --- Ray and aim ---

// The ray of a tower enemy (brain `torre`) from its cell in its facing, `alcance` long, bent by
// crystals unless `reto`; empty for any other enemy or a kind the catalogue lacks.
[[nodiscard]] std::vector<RayPathCell> enemy_ray_path(const GameState& game, const Enemy& enemy);

// While its timer is 0, a tower turns to the nearest target along its four rays (up, down,
// left, right; the earlier direction on equal distances), starts aiming for `aviso` ticks and
// reports RayAiming. Targets are the players a flame would take.
void eye_take_aim(GameState& game, Enemy& enemy, const EnemyDef& def);

// The blasts of every blocking stick in list order, then the burning cells row-major; repeats
// kept.
[[nodiscard]] std::vector<CellXY> danger_cells(const GameState& game);

// --- Sapper and termite ---

struct EscapeSteps {
    bool found = false;
    uint32_t steps = 0;
};
// The nearest cell, through cells the enemy may enter and that are not in danger, that is
// neither in `blast` nor in danger; its distance from `start`.
[[nodiscard]] EscapeSteps enemy_escape_steps(const GameState& game, CellXY start,
                                             std::span<const CellXY> blast,
                                             const EnemyEntryTest& can_enter);

// Whether a sapper may plant on the cell: open floor or gold with no stick and no fire,
// dynamite allowed there, not a battle royale's first 300 ticks, fewer than two enemy sticks on
// the board, and a way out of its own blast short enough for its speed.
[[nodiscard]] bool sapper_spot_safe(const GameState& game, CellXY cell, const EnemyDef& def,
                                    const EnemyEntryTest& can_enter);

// With a player within 6 steps, or else by a draw below `pausa` percent, a sapper on a safe
// spot starts planting (state 6, 24 ticks). One draw only when no player is near.
bool sapper_try_plant(GameState& game, Enemy& enemy, const EnemyDef& def,
                      const EnemyEntryTest& can_enter);

// A prop, or a plain crate that hides no alternative exit, key or target.
[[nodiscard]] bool termite_can_eat(const GameState& game, CellXY cell);

// --- Cells ---

// Whether a bot's bomb on the cell leaves a walkable way out of its blast within 4 steps, the
// blast as the level's floor makes it (reach 2, no drill without one). True when `check` is off.
[[nodiscard]] bool bomb_escape_exists(bool check, const GameState& game, CellXY cell);

// Floor, or gold of fewer than 9 units, with no stick and no living player on it.
[[nodiscard]] bool cell_empty_for_spawn(const GameState& game, CellXY cell);

// The cells numbered [first, end) of a 15-column grid (number = row * 15 + column) that are
// empty for a drop or spawn.
[[nodiscard]] std::vector<CellXY> free_drop_cells_15x13(const GameState& game, int32_t first,
                                                        int32_t end);

// The centre plus `first` (when given) and then each offset, kept when it lies in the 15 x 13
// play area and the grid and is floor or an item; as row * 15 + column.
[[nodiscard]] std::vector<int32_t> next_floor_cell_15x13(const GameState& game, CellXY centre,
                                                         std::optional<CellXY> first,
                                                         std::span<const CellXY> offsets);

// The cell numbers [first, end), read as (number mod width, number div width), that lie in the
// grid and are floor, item or gold.
[[nodiscard]] std::vector<CellXY> walkable_cells(const GameState& game, int32_t width,
                                                 int32_t first, int32_t end);

// --- Clean-up ---

// A cell turned solid: its enemies go (counted as killed); its miners not yet delivered and its
// fallen-player markers move to the nearest walkable cell, when there is one.
void remove_enemies_at(GameState& game, CellXY cell);

struct RemovedEnemy {
    CellXY cell{};
    uint8_t kind = 0;
    friend bool operator==(const RemovedEnemy&, const RemovedEnemy&) = default;
};

// What the stranded pass hands the keep-test.
struct StrandedPass {
    std::vector<StrandedTicks>& counters;
    bool collapse_full = false;           // the sudden-death collapse has no cell left to fill
    std::span<const EnemyDef> catalogue;  // the enemy table
    // This tick's reachable cells (row-major, the grid's width), when computed.
    const std::vector<bool>* reachable = nullptr;
    int32_t width = 0;
    std::vector<RemovedEnemy>& removed;
};

inline constexpr uint16_t STRANDED_LIMIT_TICKS = 1200;

// Whether to keep the enemy: a hidden enemy counts up, a visible one starts over; an enemy off
// the reachable area or hidden for STRANDED_LIMIT_TICKS is listed as removed.
bool track_stranded_enemy(StrandedPass& pass, const Enemy& enemy);

// --- Data ---

struct LevelFileRef {
    std::string id;  // the file name up to its last "."
    std::string_view path;
    std::string_view text;
    friend bool operator==(const LevelFileRef&, const LevelFileRef&) = default;
};
// The data files that are levels or boss arenas (under "fases/" or "chefes/"), in order.
[[nodiscard]] std::vector<LevelFileRef> level_and_boss_files(std::span<const CampaignFile> files);

// The file's stem: the last path part up to its last ".", whole when its only "." comes first.
[[nodiscard]] std::string level_file_id(std::string_view path);

// The number a depth id starts with ("2a" and "2b" are both 2; an optional "+" is skipped);
// 0 with no digits or past 255.
[[nodiscard]] uint8_t leading_number(std::string_view id);
[[nodiscard]] uint8_t leading_number(const Depth& depth);

// Campaign map nodes by the number their depth's id starts with, the depth's place in the
// list, then the row and the column of `em`: whether `a` comes before `b`.
[[nodiscard]] bool cleared_node_order(std::span<const Depth> depths, const Node& a, const Node& b);

// Cells of a module swap: those in `keep` (when given) first, then those on a belt (when
// `belts`); whether `a` comes before `b`.
[[nodiscard]] bool keep_then_belt_order(const GameState& game,
                                        std::optional<std::span<const CellXY>> keep, bool belts,
                                        CellXY a, CellXY b);

}  // namespace dunavrel_core
