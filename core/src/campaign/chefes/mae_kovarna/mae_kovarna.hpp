// Mãe-Kovarna, the mother of the mine: a 7 x 5 body at the top of the last hall that never
// moves. It borrows one trick of the mine per module, attacks with that module's moves and then
// opens its core, which in most modules only the module's own mechanism can reach. Three forms,
// each a pair of modules; the third adds tentacles inside the open core.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "core/src/campaign/boss/behaviour.hpp"
#include "core/src/campaign/boss/def.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/map_records.hpp"

namespace dunavrel_core {

struct GameState;
struct Dynamite;

// The behaviour the boss table holds for the mother.
[[nodiscard]] const BossBehaviour& mae_kovarna_behaviour();

// --- The fight -------------------------------------------------------------------------------

// The intro's one cue, at 90 ticks before its end.
inline constexpr uint16_t KOVARNA_INTRO_CUE_TICKS = 90;
// The core stays open this long when the entry names no core move.
inline constexpr uint16_t KOVARNA_CORE_FALLBACK = 210;
// A hand rests this long when the entry names no grab, and never longer than the cap.
inline constexpr uint16_t KOVARNA_HAND_REST_FALLBACK = 90;
inline constexpr uint16_t KOVARNA_HAND_REST_MOST = 250;
// The arm's speed, in fixed-point units per tick, when the entry names no arm move.
inline constexpr int32_t KOVARNA_ARM_SPEED_FALLBACK = 28;
// The ceiling leaves rubble only while fewer crates than this stand in the hall.
inline constexpr int32_t KOVARNA_MOST_RUBBLE = 4;
// The transformation's length when the new form names none.
inline constexpr uint16_t KOVARNA_MOLT_FALLBACK = 150;
// The boss dies for this long before the level is won.
inline constexpr uint16_t KOVARNA_DYING_TICKS = 360;
// The geysers of the hot-springs module keep this cycle while it is installed.
inline constexpr uint32_t KOVARNA_VENT_PERIOD = 140;

// The first phase: the swap from the neutral hall to the first form's first module.
[[nodiscard]] BossPhase kovarna_begin_fight(GameState& game, BossState& boss, const BossDef& def,
                                            uint8_t difficulty);
void kovarna_intro_tick(GameState& game, BossState& boss, uint16_t ticks_left);
// One tick in any phase but the intro and dying: hands, tracked charges, fixtures, the phase.
void kovarna_tick(GameState& game, BossState& boss, const BossDef& def, uint8_t difficulty);
// Strikes every touchable standing player whose cell is among `cells`, in player order.
void kovarna_hurt_players(GameState& game, std::span<const CellXY> cells);

// --- Hits --------------------------------------------------------------------------------------

// The three middle cells of the body's bottom row, from the left.
[[nodiscard]] std::array<CellXY, 3> kovarna_core_cells(const BossState& boss);
[[nodiscard]] bool kovarna_weak_spot_at(const BossState& boss, int32_t col, int32_t row);
// Whether a hit of `kind` on the open core counts with the installed module.
[[nodiscard]] bool kovarna_hit_test(const BossState& boss, int32_t col, int32_t row, HitKind kind);
// With the propped-mine module in: the first core cell the blast reaches, from the left.
[[nodiscard]] std::optional<CellXY> kovarna_blast_hit_cell(const BossState& boss,
                                                           std::span<const CellXY> cells);
// Whether the stick's blast is the installed module's own way to the core.
[[nodiscard]] bool kovarna_special_blast_at(const GameState& game, const BossState& boss,
                                            const Dynamite& exploding);
// A blast on a resting hand sends that hand away and costs the boss nothing.
[[nodiscard]] bool kovarna_intercepts_hit(GameState& game, BossState& boss, int32_t col,
                                          int32_t row);
// The body and every resting hand.
[[nodiscard]] bool kovarna_covers_cell(const BossState& boss, int32_t col, int32_t row);
// A surviving hit closes the core: the other module of the form, or the next form's molt.
void kovarna_on_damaged(GameState& game, BossState& boss, const BossDef& def);
void kovarna_on_defeated(GameState& game, BossState& boss);
[[nodiscard]] std::optional<SpawnCycle> kovarna_spawn_cycle(const BossState& boss);

// Whether a resting hand's 2 x 2 block holds the cell.
[[nodiscard]] bool kovarna_hand_covers(const BossState& boss, int32_t col, int32_t row);

// --- Warnings and advice ----------------------------------------------------------------------

[[nodiscard]] std::optional<WarningCells> kovarna_warning_cells(const BossState& boss);
void kovarna_add_danger_cells(const BossState& boss, std::vector<DangerWindow>& out);
// One piece of advice, for the first standing bot only.
[[nodiscard]] BotAdvice kovarna_bot_hint(const GameState& game, const BossState& boss,
                                         const BossDef& def, uint8_t player);
// The same advice for any player, whoever the boss would advise.
[[nodiscard]] BotAdvice kovarna_player_advice(const GameState& game, const BossState& boss,
                                              const BossDef& def, uint8_t player);

// The ticks until the core opens and the ticks it stays open, as far as the visit can tell.
struct CoreForecast {
    uint32_t open = 0;
    uint32_t lasts = 0;
    friend bool operator==(const CoreForecast&, const CoreForecast&) = default;
};
[[nodiscard]] std::optional<CoreForecast> kovarna_core_forecast(const GameState& game,
                                                                const BossState& boss,
                                                                const BossDef& def);
// Whether a stick dropped on `bomb` now would reach the open core with a margin at both ends.
[[nodiscard]] bool bot_should_place(const GameState& game, const BossState& boss,
                                    const BossDef& def, ArenaIndex trick, CellXY bomb);
// Whether walking from `at` to `bomb` and dropping there would land inside the window.
[[nodiscard]] bool bot_should_walk(const GameState& game, const BossState& boss, const BossDef& def,
                                   ArenaIndex trick, CellXY at, CellXY bomb);

struct BombSpot {
    CellXY wait;
    CellXY bomb;
    friend bool operator==(const BombSpot&, const BombSpot&) = default;
};
// The first usable spot, replaced by each later one whose wait cell is strictly nearer.
[[nodiscard]] std::optional<BombSpot> pick_bomb_spot(std::span<const BombSpot> spots, CellXY at,
                                                     const GameState& game, const BossState& boss);
// Whether (col, 10) is free of hands, warned cells and sticks, and no geyser there is about to
// blow.
[[nodiscard]] bool bot_row10_cell_free(const BossState& boss, const GameState& game, int32_t col);

}  // namespace dunavrel_core
