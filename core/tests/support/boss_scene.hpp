// A boss level in play for a boss's own tests: started as a new attempt, past its countdown, the
// spawn shields off and the start's events gone, with the handles every boss's scene reaches for.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/campaign_run.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/level_state.hpp"

namespace dunavrel_core::testing {

// How the scene's level is started.
struct BossSceneStart {
    uint8_t people = 1;
    uint8_t bots = 0;
    Difficulty difficulty = Difficulty::Normal;
    uint64_t seed = 7;
    bool clear_crates = false;  // the arena's random crates made floor
};

struct BossScene {
    explicit BossScene(std::string_view level_id, const BossSceneStart& start = {});

    [[nodiscard]] LevelState& level() { return std::get<LevelState>(game.mode_state); }
    [[nodiscard]] BossState& boss() { return *level().boss; }
    // The level's boss definition as the campaign holds it.
    [[nodiscard]] const BossDef& def() const;
    // The player in `slot`, or the boss, on the centre of the cell.
    void put(size_t slot, int32_t col, int32_t row);
    void put_boss(int32_t col, int32_t row);
    void set(int32_t col, int32_t row, Cell c) { game.cells[cell_index(col, row, game.width)] = c; }
    [[nodiscard]] Cell at(int32_t col, int32_t row) const { return game.cell_at(col, row); }
    // The events of `kind` the game holds now.
    [[nodiscard]] size_t count(EventKind kind) const;
    // The boss cues among them, in order.
    [[nodiscard]] std::vector<GameEvent> boss_cues() const;

    GameState game;
};

}  // namespace dunavrel_core::testing
