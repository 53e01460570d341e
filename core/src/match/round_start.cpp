// Round start: the round's grid by kind of match, fresh lives, mode and trick resets, countdown.
#include "core/src/match/round_start.hpp"

#include <algorithm>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/br_round.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/maps/trick_setup.hpp"
#include "core/src/modes/battle_royale.hpp"
#include "core/src/modes/gold_rush.hpp"
#include "core/src/modes/item_tables.hpp"
#include "core/src/modes/items.hpp"
#include "core/src/rules/players.hpp"
#include "core/src/state/check.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_core {

namespace {

// The custom map the round plays on: arena modes only, and only while it is registered.
const CustomMap* round_custom_map(const GameState& game) {
    // A campaign level is ruled out before the map choice is read, so a custom choice left in
    // `map_choice` has no effect on a level round. Callers take null as "use the built-in or
    // layout values".
    if (on_campaign_level(game)) return nullptr;
    if (game.map_choice.tag != MapChoiceTag::Custom) return nullptr;
    return played_custom_map(game, game.map_choice.custom);
}

// The custom map's percentage comes first. Otherwise the built-in table is read at `arena`, and an
// index of ARENA_COUNT or more falls back to entry 0 instead of reading past the table.
uint8_t round_crate_percent(const GameState& game) {
    if (const CustomMap* map = round_custom_map(game)) return map->crate_percent;
    const auto index = static_cast<size_t>(game.arena);
    return builtin_arenas()[index < ARENA_COUNT ? index : 0].crate_percent;
}

// A custom map that lists no spawn cells plays on the layout's starts, so an empty list means "not
// given" rather than "no starts".
std::vector<CellXY> layout_spawns(const GameState& game, const Layout& layout) {
    if (const CustomMap* map = round_custom_map(game); map && !map->spawn_cells.empty()) {
        return map->spawn_cells;
    }
    return {layout.spawns.begin(), layout.spawns.end()};
}

void build_gold_rush_round(GameState& game) {
    const Layout& layout = game_map_def(game);
    const std::vector<ItemKind> bag = item_pool(item_tables::GOLD_RUSH, game.rules);
    // The grid builder draws from the game's own `rng`, so moving this call among other draws
    // changes the rounds a given seed produces.
    game.cells = gold_rush_round_grid(layout, round_crate_percent(game), game.rng, bag);
    game.width = ARENA_WIDTH;
    game.height = ARENA_HEIGHT;
    game.spawns = layout_spawns(game, layout);
}

void build_level_round(GameState& game, const CampaignLevel& level, uint8_t level_players) {
    const Layout& layout = game_map_def(game);
    // The grid stays in a local until its size is checked, so a refused one never reaches
    // `game.cells`. A 15 x 13 layout, for instance, needs exactly 195 cells.
    std::vector<Cell> cells = campaign_of(game).level_grid(level, level_players);
    // A level builder that cannot give a grid of the layout's size leaves the level's layout
    // to the arena path, so the round still starts on the level's cells.
    if (cells.size() != static_cast<size_t>(layout.width * layout.height)) {
        // The arena path sets cells, width, height and spawns itself, so nothing is left to fill
        // in here.
        build_arena_round(game);
        return;
    }
    game.cells = std::move(cells);
    game.width = layout.width;
    game.height = layout.height;
    // These starts come straight from the layout, not through `layout_spawns`. `round_spawns`
    // repeats this choice with the same size test, so the two must change together.
    game.spawns.assign(layout.spawns.begin(), layout.spawns.end());
}

}  // namespace

std::vector<CellXY> round_spawns(const GameState& game) {
    if (game.mode == Mode::BattleRoyale) return {};
    const Layout& layout = game_map_def(game);
    std::vector<CellXY> spawns = layout_spawns(game, layout);
    const CampaignLevel* level = game_level_def(game);
    // Without a level, or when both lists already agree, the grid's size cannot alter the answer,
    // and the level's grid need not be built.
    if (!level ||
        std::equal(spawns.begin(), spawns.end(), layout.spawns.begin(), layout.spawns.end())) {
        return spawns;
    }
    // A level round takes the layout's own starts when the level gives a grid of its size.
    const auto* state = std::get_if<LevelState>(&game.mode_state);
    // The grid is built just for its cell count, with the same arguments as in
    // `build_level_round`, so that both reach the same decision.
    const size_t cells = campaign_of(game).level_grid(*level, state->level_players).size();
    if (cells == static_cast<size_t>(layout.width * layout.height)) {
        spawns.assign(layout.spawns.begin(), layout.spawns.end());
    }
    return spawns;
}

void build_arena_round(GameState& game) {
    const Layout& layout = game_map_def(game);
    const std::vector<ItemKind> bag = item_pool(mode_item_table(game.mode), game.rules);
    game.cells = build_round_grid(layout, round_crate_percent(game), game.rng, bag);
    game.width = layout.width;
    game.height = layout.height;
    game.spawns = layout_spawns(game, layout);
}

void start_round(GameState& game) {
    // The sum is an int and is narrowed back to 16 bits, so 65535 is followed by 0.
    game.round = static_cast<uint16_t>(game.round + 1);
    game.tick = 0;
    game.wall_drop = 0;

    const CampaignLevel* level = game_level_def(game);
    // The order of the tests sets precedence: a level's grid goes before the Gold Rush one, and
    // the plain arena grid serves whatever is left.
    if (game.mode == Mode::BattleRoyale) {
        start_battle_royale_round(game);
    } else if (level) {
        build_level_round(game, *level, std::get<LevelState>(game.mode_state).level_players);
    } else if (game.mode == Mode::GoldRush) {
        build_gold_rush_round(game);
    } else {
        build_arena_round(game);
    }

    // Flames are kept one per cell, so they are sized after the grid is in place; the new round's
    // grid may differ in size from the last.
    game.flames.assign(game.cells.size(), Flame{});
    game.dynamite.clear();
    game.cell_holds.clear();

    // The loop below indexes `spawns` by player, so player 3 needs a fourth spawn cell. Spare
    // cells are simply not used.
    DUNAVREL_CHECK(game.players.size() <= game.spawns.size(), "a spawn cell for every player");
    const StartLevels levels = item_limits(game);
    for (size_t i = 0; i < game.players.size(); ++i) {
        fresh_life(game.players[i], game.spawns[i], levels);
    }

    // Battle royale reset its state with its grid; classic keeps nothing per round.
    if (auto* dm = std::get_if<DeathmatchState>(&game.mode_state)) *dm = DeathmatchState{};
    if (auto* gold = std::get_if<GoldRushState>(&game.mode_state)) {
        *gold = gold_rush_round_state(game.rules.time_secs);
    }
    if (auto* paint = std::get_if<PaintState>(&game.mode_state)) *paint = PaintState{};
    // Comes after the fresh lives, so that whatever the level sets on the players is not wiped by
    // them.
    if (level) begin_level_round(game, *level);

    game.map = new_trick_state(game, game.arena);
    // The second trick state is renewed just where one already exists; a game without it does not
    // gain one here.
    if (game.module_map && game.module != NO_MODULE) {
        game.module_map = new_trick_state(game, game.module);
    }

    // Replaces the RoundOver phase when `step_match` starts the next round, and sends its
    // following steps through the countdown.
    game.phase = MatchPhase::countdown(COUNTDOWN_TICKS);
}

}  // namespace dunavrel_core
