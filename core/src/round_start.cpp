// Round start on a built-in arena: grid, flames, fresh lives, mode reset, countdown.
#include "core/src/round_start.hpp"

#include "core/src/check.hpp"
#include "core/src/game.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/modes/items.hpp"

namespace dunavrel_core {

namespace {

struct StartLevels {
    uint8_t bombs, fire, speed;
};

// Without the arsenal rule everyone starts with 1 bomb, fire 2 and speed 0, battle royale
// included. With it, battle royale differs only in its lower fire.
StartLevels start_levels(const GameState& game) {
    if (!game.rules.arsenal) return {1, 2, 0};
    if (game.mode == Mode::BattleRoyale) return {8, 6, 3};
    return {8, 8, 3};
}

// The whole state is reset to its defaults and the lasting fields are copied back one by one. A
// new field that must outlive the round needs its own line here, or it is lost at every round
// start.
void fresh_life(PlayerState& p, CellXY spawn, StartLevels levels) {
    const PlayerState kept = p;
    p = PlayerState{};
    p.kills = kept.kills;
    p.deaths = kept.deaths;
    p.self_kills = kept.self_kills;
    p.streak = kept.streak;
    p.best_streak = kept.best_streak;
    p.bot_level = kept.bot_level;
    p.slot = kept.slot;
    p.wins = kept.wins;
    p.team = kept.team;
    p.disconnected = kept.disconnected;
    // The kept copy is asked, since p itself has just been reset.
    p.bot_memory.goal.kind = kept.is_human() ? CONTROL_HUMAN : GOAL_NONE;
    p.x = cell_centre(spawn.x);
    p.y = cell_centre(spawn.y);
    p.bombs = levels.bombs;
    p.fire = levels.fire;
    p.speed = levels.speed;
}

}  // namespace

void start_round(GameState& game) {
    game.round = static_cast<uint16_t>(game.round + 1);
    game.tick = 0;
    // The walls begin again at the outside of the spiral; an old index would skip its first cells.
    game.wall_drop = 0;

    const BuiltinArena& arena = builtin_arenas()[static_cast<size_t>(game.arena)];
    const std::vector<ItemKind> bag = item_pool(mode_item_table(game.mode), game.rules);
    game.cells = build_round_grid(arena.layout, arena.crate_percent, game.rng, bag);
    game.width = arena.layout.width;
    game.height = arena.layout.height;
    game.spawns.assign(arena.layout.spawns.begin(), arena.layout.spawns.end());

    // This comes after the new grid because flames and cells share one index, and the two lists
    // must have the same length.
    game.flames.assign(game.cells.size(), Flame{});
    game.dynamite.clear();
    game.cell_holds.clear();

    // Players take spawns by their place in the list, so this has to hold before the loop indexes
    // game.spawns.
    DUNAVREL_CHECK(game.players.size() <= game.spawns.size(), "a spawn cell for every player");
    const StartLevels levels = start_levels(game);
    for (size_t i = 0; i < game.players.size(); ++i)
        fresh_life(game.players[i], game.spawns[i], levels);

    // Only the contents are replaced; the variant keeps the alternative it holds.
    if (auto* dm = std::get_if<DeathmatchState>(&game.mode_state)) *dm = DeathmatchState{};
    if (auto* paint = std::get_if<PaintState>(&game.mode_state)) *paint = PaintState{};

    game.phase = MatchPhase::countdown(COUNTDOWN_TICKS);
}

}  // namespace dunavrel_core
