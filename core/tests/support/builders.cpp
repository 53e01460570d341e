// Test matches on built-in arenas.
#include "core/tests/support/builders.hpp"

#include "core/src/round_start.hpp"

namespace dunavrel_core::testing {

namespace {

ModeState mode_state_for(Mode mode, uint8_t team_size) {
    switch (mode) {
        case Mode::Deathmatch:
            return DeathmatchState{};
        case Mode::GoldRush:
            return GoldRushState{};
        case Mode::Paint:
            return PaintState{};
        case Mode::BattleRoyale: {
            BattleRoyaleState br;
            br.br_team_size = team_size;
            return br;
        }
        case Mode::Campaign:
            return LevelState{};
        default:
            return ClassicState{};
    }
}

}  // namespace

GameState make_match(const TestMatch& m) {
    GameState g;
    g.rules = m.rules;
    g.mode = m.mode;
    g.arena = m.arena;
    g.map_choice.tag = MapChoiceTag::Fixed;
    g.map_choice.builtin = m.arena;
    g.rng = m.seed;
    g.player_count = m.players;
    g.bot_count = m.bots;
    const uint8_t team_size = m.rules.team_size == 0 ? 1 : m.rules.team_size;
    g.mode_state = mode_state_for(m.mode, team_size);
    if (auto* br = std::get_if<BattleRoyaleState>(&g.mode_state)) {
        br->eliminations.assign(m.players, Elimination{});
    }
    for (uint8_t i = 0; i < m.players; ++i) {
        PlayerState p;
        p.slot = i;
        p.team = static_cast<uint8_t>(i / team_size);
        p.bot_level = m.rules.bot_level;
        p.bot_memory.goal.kind = i < m.players - m.bots ? CONTROL_HUMAN : GOAL_NONE;
        g.players.push_back(p);
    }
    start_round(g);
    return g;
}

void finish_countdown(GameState& game) {
    while (game.phase.tag == MatchPhaseTag::Countdown) step_match(game);
}

}  // namespace dunavrel_core::testing
