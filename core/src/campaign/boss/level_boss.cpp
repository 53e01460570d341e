// The level's boss as every question about it reaches it, and the grid queries that ask it.
#include "core/src/campaign/boss/level_boss.hpp"

#include <variant>

#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"

namespace dunavrel_core {

// The pointer leads into the level's own definition: callers borrow it and must not keep it beyond
// that level.
const BossDef* level_boss_def(const GameState& game) {
    const CampaignLevel* level = game_level_def(game);
    return level && level->boss ? &*level->boss : nullptr;
}

// The result points into `game`, so it is meant for use on the spot; replacing the mode state or
// clearing the boss leaves it dangling. The behaviour can be null even when a boss is returned, so
// callers test it separately.
std::optional<LevelBoss> level_boss(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || !level->boss) return std::nullopt;
    return LevelBoss{&game, &*level->boss, boss_behaviour(game, level->boss->kind)};
}

std::optional<LevelBossMut> level_boss_mut(GameState& game) {
    auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!level || !level->boss) return std::nullopt;
    return LevelBossMut{&game, &*level->boss, boss_behaviour(game, level->boss->kind)};
}

namespace {

// The questions the arena's rules ask the boss, answered here through its behaviour; a boss
// without a definition is told nothing and answers nothing but what its record alone says.
bool special_blast_at(const GameState& game, const Dynamite& stick) {
    // The definition comes late in the chain because each call looks it up again. No phase is
    // tested, so the behaviour is also asked during the intro and while dying.
    const std::optional<LevelBoss> boss = level_boss(game);
    return boss && boss->behaviour && boss->def() &&
           boss->behaviour->special_blast_at(game, *boss->record, stick);
}

void tell_of_explosion(GameState& game, int32_t col, int32_t row, BlastSource source) {
    // The definition is fetched once and handed on, as the behaviour needs it along with the
    // record it may change.
    if (const std::optional<LevelBossMut> boss = level_boss_mut(game); boss && boss->behaviour) {
        if (const BossDef* def = boss->def()) {
            boss->behaviour->on_explosion(*boss->record, *def, col, row, source);
        }
    }
}

bool blocks_cell(const GameState& game, int32_t col, int32_t row) {
    const std::optional<LevelBoss> boss = level_boss(game);
    // No definition is asked for: the record alone settles which cells are blocked, so a boss
    // whose level definition cannot be found still blocks.
    return boss && boss->behaviour && boss->behaviour->blocks_cell(*boss->record, col, row);
}

std::optional<CellXY> hit_cell_in(const GameState& game, std::span<const CellXY> area) {
    const std::optional<LevelBoss> boss = level_boss(game);
    // The definition is only required to exist; it is not passed on.
    if (!boss || !boss->behaviour || !boss->def()) return std::nullopt;
    return boss->behaviour->blast_hit_cell(*boss->record, area);
}

bool records_blasts(const GameState& game) {
    const std::optional<LevelBoss> boss = level_boss(game);
    return boss && boss->behaviour && boss->def() && boss->behaviour->records_blasts();
}

bool covers_cell(const GameState& game, int32_t x, int32_t y) {
    const std::optional<LevelBoss> boss = level_boss(game);
    // A dying boss covers nothing, although its record is still there.
    if (!boss || boss->dying()) return false;
    if (boss->behaviour) return boss->behaviour->covers_cell(*boss->record, x, y);
    // A kind without a behaviour still takes up room: its body is worked out from the record
    // alone.
    return boss_body_covers(*boss->record, x, y);
}

// A default VentCycle is the answer whenever a link is missing: no boss, no behaviour, no
// definition, or a behaviour that gives no cycle.
VentCycle boss_vent_cycle(const GameState& game) {
    if (const std::optional<LevelBoss> boss = level_boss(game); boss && boss->behaviour) {
        if (const BossDef* def = boss->def()) {
            if (const auto cycle = boss->behaviour->boss_spawn_cycle(*boss->record, *def)) {
                return {cycle->period, cycle->offset};
            }
        }
    }
    return {};
}

}  // namespace

// The functions above are private to this file, so this table is the way other code reaches them.
// constinit has it filled before any run-time initialiser can read it. Designated initialisers
// must keep the order in which BossQuestions declares its members.
constinit const BossQuestions boss_questions{
    .special_blast_at = &special_blast_at,
    .tell_of_explosion = &tell_of_explosion,
    .blocks_cell = &blocks_cell,
    .hit_cell_in = &hit_cell_in,
    .records_blasts = &records_blasts,
    .covers_cell = &covers_cell,
    .vent_cycle = &boss_vent_cycle,
};

}  // namespace dunavrel_core
