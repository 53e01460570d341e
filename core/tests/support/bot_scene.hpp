// Hand-drawn scenes for the bot tests: bots on a drawing, their threat map and route.
#pragma once

#include <initializer_list>
#include <string_view>

#include "core/src/bots/bot_profile.hpp"
#include "core/src/bots/bot_route.hpp"
#include "core/src/bots/cell_tests.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/tests/support/trick_arena.hpp"

namespace dunavrel_core::testing {

// Speed level 3: 17 units a tick, 16 ticks a cell; from a cell centre the first step takes 8.
inline constexpr uint8_t SCENE_SPEED = 3;
inline constexpr uint32_t SCENE_T = 16;

// Every player a bot of `level`, each drawn as its digit, all at speed level 3.
inline GameState bots_on(std::initializer_list<std::string_view> rows, uint8_t players,
                         BotLevel level = BotLevel::Normal, Mode mode = Mode::Classic) {
    TestMatch m;
    m.mode = mode;
    m.players = players;
    m.bots = players;
    m.rules.bot_level = level;
    GameState g = playing_on(rows, m);
    for (PlayerState& p : g.players) {
        p.speed = SCENE_SPEED;
        p.bot_level = level;
    }
    return g;
}

inline Mover mover_of(const GameState& g, size_t slot) {
    const PlayerState& p = g.players[slot];
    return {p.x, p.y, player_speed_at(g, p)};
}

inline CellXY cell_of_player(const GameState& g, size_t slot) {
    return {cell_of(g.players[slot].x), cell_of(g.players[slot].y)};
}

// The bot's own threat map over its window, and its route over it.
struct BotView {
    ThreatMap threats;
    BotRoute route;
};
inline BotView bot_view(const GameState& g, size_t slot, bool allow_curse = false) {
    const ThreatMap threats = build_threat_map(
        g, slot, std::nullopt, bot_window(g, cell_of_player(g, slot)), bot_profile(g, slot));
    return {threats, bot_route(g, slot, mover_of(g, slot), threats, allow_curse)};
}

}  // namespace dunavrel_core::testing
