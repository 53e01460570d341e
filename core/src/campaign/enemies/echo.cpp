// The echo: it walks its player's path a fixed number of ticks late.
#include "core/src/campaign/enemies/enemy_common.hpp"
#include "core/src/campaign/enemies/enemy_hits.hpp"
#include "core/src/campaign/enemies/planned_moves.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core {

using namespace enemy_detail;

namespace {

// Each call puts an echo where its player stood a fixed number of ticks ago, read from the level's
// position history. A waiting echo appears there only once no living player is near.
constexpr uint32_t ECHO_STEP_EVERY = 45;

}  // namespace

void echo_replay(GameState& game, Enemy& echo, const EnemyDef& def) {
    const std::optional<uint8_t> player = copycat_target(game.players, echo);
    echo.target = player ? static_cast<int16_t>(*player) : int16_t{-1};
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (!player || !level || *player >= level->position_rings.size()) return;
    const std::vector<FixedPos>& history = level->position_rings[*player];
    // The index counts back from the end: 100 entries and a delay of 30 give entry 69. With no
    // more entries than the delay, the unsigned subtraction would wrap.
    if (history.size() <= def.atraso) return;
    const FixedPos r = history[history.size() - 1 - def.atraso];
    const CellXY r_cell{cell_of(r.x), cell_of(r.y)};
    if (in_state(echo, EnemyState::EchoWait)) {
        if (living_player_near(game, r_cell, 1)) return;
        echo.x = r.x;
        echo.y = r.y;
        set_state(echo, EnemyState::Roam);
        game.events.push_back(GameEvent::at(EventKind::EchoAppeared, r_cell.x, r_cell.y));
        return;
    }
    // main_axis(0, 0) gives Left, so an echo that has not moved must keep its old heading.
    if (r.x != echo.x || r.y != echo.y) echo.dir = main_axis(r.x - echo.x, r.y - echo.y);
    echo.x = r.x;
    echo.y = r.y;
    if (echo.age % ECHO_STEP_EVERY == 0) {
        game.events.push_back(GameEvent::at(EventKind::EchoStep, r_cell.x, r_cell.y));
    }
}

}  // namespace dunavrel_core
