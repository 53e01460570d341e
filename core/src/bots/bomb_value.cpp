// Bomb value: rivals and targets caught, crates broken, and each mode's own gains.
#include "core/src/bots/bomb_value.hpp"

#include <algorithm>
#include <vector>

#include "core/src/campaign/boss/table.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Scores a blast that a bot might set off at a cell, as a value and a count of crates. bomb_value
// first handles belts and boss-level tracks, where it returns early with an answer drawn from the
// boss or zero. Otherwise it works out the blast's cells once, counts crates and the targets
// caught directly or through a chain, and adds the gains of the running mode from paint_worth,
// gold_worth or level_worth. The constants are relative weights in one sum, so changing one shifts
// the balance against the others.
constexpr uint32_t TARGET_WORTH = 35;
constexpr uint32_t PAINT_TARGET_WORTH = 25;
constexpr uint32_t CRATE_WORTH = 10;
constexpr uint32_t VEIN_WORTH = 30;
constexpr uint32_t NUGGET_WORTH = 8;
constexpr uint32_t LEVEL_TARGET_WORTH = 50;
constexpr uint32_t MINER_WORTH = 25;
constexpr uint32_t SWITCH_WORTH = 45;
constexpr uint32_t PAINT_FOREIGN = 9;
constexpr uint32_t PAINT_FRESH = 6;
constexpr uint32_t PAINT_CRATE = 8;

bool contains(std::span<const CellXY> cells, CellXY c) {
    return std::ranges::find(cells, c) != cells.end();
}

// The pointers reach into the game's state and the level's definition, so a view must not outlive
// them. Callers test behaviour alone: when it is set, state and def are set too.
struct BossView {
    const BossState* state = nullptr;
    const BossDef* def = nullptr;
    const BossBehaviour* behaviour = nullptr;
};

// Needs a boss both in the running state and in the level's definition; if either is absent the
// view is empty.
BossView boss_of(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    const CampaignLevel* def = game_level_def(game);
    if (!level || !level->boss || !def || !def->boss) return {};
    return {&*level->boss, &*def->boss, boss_behaviour(game, level->boss->kind)};
}

// Asks the definition only, so it can hold even when boss_of gives an empty view.
bool boss_level(const GameState& game) {
    const CampaignLevel* def = on_campaign_level(game) ? game_level_def(game) : nullptr;
    return def && def->boss;
}

// Sums the cells by what they hold now: a crate gives 8, a rival's colour 9, unpainted floor 6,
// the bot's own colour 0. Two crates, one rival cell and one fresh cell make 16 + 9 + 6 = 31.
uint32_t paint_worth(const GameState& game, const PaintState& paint, uint8_t colour,
                     const std::vector<CellXY>& reached) {
    uint32_t v = 0;
    for (const CellXY c : reached) {
        if (!game.in_grid(c.x, c.y)) continue;
        const uint8_t k = game.cell_at(c.x, c.y).kind();
        if (k == CELL_CRATE) {
            v += PAINT_CRATE;
        } else if (k == CELL_FLOOR || k == CELL_ITEM) {
            // The paint table spans only ARENA_WIDTH by ARENA_HEIGHT; a cell beyond it counts as
            // fresh without indexing the table.
            if (c.x >= ARENA_WIDTH || c.y >= ARENA_HEIGHT) {
                v += PAINT_FRESH;
                continue;
            }
            const PaintCell& p = paint.painted_cells[cell_index(c.x, c.y, ARENA_WIDTH)];
            v += p.owned == 0 ? PAINT_FRESH : p.colour != colour ? PAINT_FOREIGN : 0;
        }
    }
    return v;
}

uint32_t gold_worth(const GameState& game, const GoldRushState& gold, size_t player,
                    const std::vector<CellXY>& reached) {
    uint32_t v = 0;
    for (const CellXY c : reached) {
        const Cell cell = game.cell_at(c.x, c.y);
        // This comes on top of the ordinary crate worth added by bomb_value, so a vein crate
        // yields 10 + 30 = 40.
        if (cell.kind() == CELL_CRATE && cell.crate_tag() == CRATE_VEIN_GOLD) v += VEIN_WORTH;
    }
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (i == player || p.slot >= gold.bag.size() || !vulnerable(p)) continue;
        // A rival is worth more the fuller the bag: one carrying 5 adds 40, one with an empty bag
        // adds nothing here.
        if (contains(reached, {cell_of(p.x), cell_of(p.y)})) v += NUGGET_WORTH * gold.bag[p.slot];
    }
    return v;
}

uint32_t level_worth(const GameState& game, const LevelState& level, const BlastCells& blast) {
    uint32_t v = 0;
    if (level.targets_total > 0) {
        const Layout& layout = game_map_def(game);
        for (const CellXY c : blast.cells) {
            if (!game.in_grid(c.x, c.y) || c.x >= layout.width || c.y >= layout.height) continue;
            // The layout tells where targets were placed and the live grid whether the crate still
            // stands, so a target already broken earns nothing.
            if (layout.cells[cell_index(c.x, c.y, layout.width)].kind == LayoutKind::Target &&
                game.cell_at(c.x, c.y).kind() == CELL_CRATE)
                v += LEVEL_TARGET_WORTH;
        }
    }
    for (const Miner& m : level.miners) {
        if (m.state != 0) continue;
        const CellXY at{cell_of(m.x), cell_of(m.y)};
        // What counts is a broken crate directly beside the miner, not the blast touching the
        // miner. Two such crates still free one miner, for 25 once.
        const bool freed = std::ranges::any_of(blast.cells, [&](CellXY c) {
            return manhattan(c, at) == 1 && game.cell_at(c.x, c.y).kind() == CELL_CRATE;
        });
        if (freed) v += MINER_WORTH;
    }
    for (const SwitchRecord& s : level.switches) {
        const Cell cell = game.cell_at(s.x, s.y);
        if (cell.kind() == CELL_SWITCH && cell.p0() == 0 &&
            (contains(blast.cells, {s.x, s.y}) || contains(blast.special, {s.x, s.y})))
            v += SWITCH_WORTH;
    }
    return v;
}

}  // namespace

// The order matters: power is lowered for water before the blast is computed, and the belt and
// track cases return before any cell is scored.
BombValue bomb_value(const GameState& game, size_t player, int32_t x, int32_t y, uint8_t power,
                     uint8_t pierce, std::span<const CellXY> targets, int32_t ticks) {
    const bool campaign = on_campaign_level(game);
    if (campaign && game.mode != Mode::BattleRoyale && runs_trick(game, ArenaIndex::Alagada)) {
        const auto f = map_cell_at(game, x, y);
        if (f && f->tag == FeatureTag::Water) power = static_cast<uint8_t>(std::max(power - 1, 1));
    }
    if (belt_direction_at(game, x, y, belts_reversed(game)) != Direction::None) {
        const BossView boss = boss_of(game);
        if (boss.behaviour && boss.state->phase.tag != BossPhaseTag::Entrada &&
            boss.state->phase.tag != BossPhaseTag::Morte) {
            // The boss's score may be negative; it is clamped to 0 before the cast, which would
            // otherwise turn it into a huge unsigned value.
            const int32_t s = boss.behaviour->bot_cell_score(game, *boss.state, *boss.def, x, y);
            return {static_cast<uint32_t>(std::max(s, 0)), 0};
        }
        return {};
    }
    if (boss_level(game) && game.mode != Mode::BattleRoyale) {
        const auto f = map_cell_at(game, x, y);
        if (f && f->tag == FeatureTag::Track) {
            const BossView boss = boss_of(game);
            // On a track the answer is only 1 or 0, whether the boss threatens the cell within the
            // given ticks; targets and crates are not counted.
            const bool hit = boss.behaviour && boss.behaviour->threatens_cell(
                                                   game, *boss.state, *boss.def, x, y, ticks) != 0;
            return {hit ? 1u : 0u, 0};
        }
    }

    const BlastCells blast = blast_cells(game, x, y, power, pierce != 0);
    uint32_t crates = static_cast<uint32_t>(std::ranges::count_if(
        blast.cells, [&](CellXY c) { return game.cell_at(c.x, c.y).kind() == CELL_CRATE; }));
    if (campaign && !boss_level(game)) {
        // Barrels and props hit count as crates on campaign levels without a boss, both in the
        // value and in the returned count.
        crates += static_cast<uint32_t>(std::ranges::count_if(blast.special, [&](CellXY c) {
            const uint8_t k = game.cell_at(c.x, c.y).kind();
            return k == CELL_BARREL || k == CELL_PROP;
        }));
    }
    // Cells reached at second hand, through barrels and other hazards the blast sets off. It goes
    // one step deep and may hold duplicates, which do no harm because it is only searched.
    std::vector<CellXY> chain;
    for (const CellXY c : blast.special) {
        const auto h = bot_cell_hazards(game, c.x, c.y, 0);
        if (!h) continue;
        const std::vector<CellXY> cells =
            h->barrel ? blast_cells(game, c.x, c.y, BARREL_POWER, false).cells : h->cells;
        chain.insert(chain.end(), cells.begin(), cells.end());
    }
    const uint32_t caught = static_cast<uint32_t>(std::ranges::count_if(
        targets, [&](CellXY t) { return contains(blast.cells, t) || contains(chain, t); }));

    const PlayerState& me = game.players[player];
    if (const auto* paint = std::get_if<PaintState>(&game.mode_state)) {
        // Crates are already weighed at 8 inside paint_worth, so CRATE_WORTH is not added in this
        // mode.
        return {PAINT_TARGET_WORTH * caught + paint_worth(game, *paint, me.slot, blast.cells),
                crates};
    }
    // Two targets and three crates give 70 + 30 = 100 before the mode's own gains.
    uint32_t value = TARGET_WORTH * caught + CRATE_WORTH * crates;
    if (const auto* gold = std::get_if<GoldRushState>(&game.mode_state)) {
        value += gold_worth(game, *gold, player, blast.cells);
    } else if (const auto* level = std::get_if<LevelState>(&game.mode_state)) {
        value += level_worth(game, *level, blast);
        const BossView boss = boss_of(game);
        if (boss.behaviour) {
            const int32_t b =
                boss.behaviour->bot_attack_bonus(game, *boss.state, *boss.def, blast.cells);
            // The bonus is signed, so the sum is made in 64 bits and floored at 0: a value of 30
            // with a bonus of -50 becomes 0 instead of wrapping.
            value = static_cast<uint32_t>(std::max<int64_t>(0, int64_t{value} + b));
        }
    }
    return {value, crates};
}

}  // namespace dunavrel_core
