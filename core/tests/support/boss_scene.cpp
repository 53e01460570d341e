// A boss level in play for a boss's own tests.
#include "core/tests/support/boss_scene.hpp"
#include "core/src/state/units.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "core/src/campaign/boss/level_boss.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/tests/support/builders.hpp"

namespace dunavrel_core::testing {

// Starts a boss level along the campaign's own path (run, attempt, tape game) and steps it past
// the countdown, so a test begins with the level in play. Events are cleared and shields zeroed
// last, because stepping through the countdown could bring new events and needs the start state
// intact. Afterwards the put methods write positions straight into the state, and count and
// boss_cues read what game.events has gathered since.
BossScene::BossScene(std::string_view level_id, const BossSceneStart& start) {
    const CampaignRun run =
        new_campaign_run(*program_campaign(), start.difficulty, false, start.people);
    std::optional<GameState> started = tape_game(
        program_campaign(),
        new_attempt(*program_campaign(), level_id, run, start.people, start.bots, start.seed));
    if (!started) throw std::runtime_error("no game for " + std::string(level_id));
    game = std::move(*started);
    finish_countdown(game);
    if (start.clear_crates) {
        for (Cell& c : game.cells) {
            if (c.kind() == CELL_CRATE) c = Cell::floor();
        }
    }
    game.events.clear();
    for (PlayerState& p : game.players) p.shield_ticks = 0;
}

const BossDef& BossScene::def() const {
    return *level_boss_def(game);
}

void BossScene::put(size_t slot, int32_t col, int32_t row) {
    // Positions are in units, not cells, hence cell_centre. Only x and y change; no step is run
    // and entry to the cell is not checked.
    game.players[slot].x = cell_centre(col);
    game.players[slot].y = cell_centre(row);
}

void BossScene::put_boss(int32_t col, int32_t row) {
    boss().x = cell_centre(col);
    boss().y = cell_centre(row);
}

size_t BossScene::count(EventKind kind) const {
    return static_cast<size_t>(
        std::ranges::count_if(game.events, [&](const GameEvent& e) { return e.kind == kind; }));
}

std::vector<GameEvent> BossScene::boss_cues() const {
    std::vector<GameEvent> out;
    for (const GameEvent& e : game.events) {
        if (e.kind == EventKind::BossCue) out.push_back(e);
    }
    return out;
}

}  // namespace dunavrel_core::testing
