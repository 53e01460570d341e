// Scripted boss pilots: a pilot plays a boss level's one person from what a player sees (the
// grid, the bodies, the shown warnings, the sticks and flames; never the match's generator),
// and its inputs become the level's tape. Each boss's pilot is a brain over these helpers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/src/campaign/boss/def.hpp"
#include "core/src/campaign/tape.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/events.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_core::testing {

// Cells a player should not stand on now, one flag per grid cell.
struct DangerGrid {
    int32_t width = 0;
    std::vector<uint8_t> flags;
    [[nodiscard]] bool at(const GameState& game, CellXY c) const {
        return !game.in_grid(c.x, c.y) || flags[cell_index(c.x, c.y, width)] != 0;
    }
    void mark(const GameState& game, CellXY c) {
        if (game.in_grid(c.x, c.y)) flags[cell_index(c.x, c.y, width)] = 1;
    }
};

// What the screen shows as dangerous: the boss's warned cells, flames, the blast lines of every
// lying stick, and the cells around the enemies; with `body_reach`, also the cells beside a
// boss body that is about to move.
[[nodiscard]] DangerGrid seen_danger(const GameState& game, bool body_reach);

// The player's cell.
[[nodiscard]] CellXY pilot_cell(const GameState& game, size_t slot);

// The input that walks the player one step along the shortest path (over cells it may enter,
// never through `avoid` but for the goal itself) to the nearest cell `goal` accepts; centres it
// on the cell once there; 0 when no such cell is reachable. `reached` says whether the player
// stands centred on an accepted cell.
struct Walk {
    uint8_t input = 0;
    bool reached = false;
    bool found = false;
    uint32_t steps = 0;  // cells to walk
};
[[nodiscard]] Walk walk_to(const GameState& game, size_t slot,
                           const std::function<bool(CellXY)>& goal, const DangerGrid& avoid);

// The key that walks a player towards `d`; none for Direction::None.
[[nodiscard]] uint8_t input_towards(Direction d);

// The way out of every danger for the player in slot 1, through warned cells if need be but
// never through fire; 0 when there is none.
[[nodiscard]] uint8_t take_cover(const GameState& game, const DangerGrid& danger);

// Whether a stick of the player in slot 1 lies in the arena.
[[nodiscard]] bool own_stick_lying(const GameState& game);

[[nodiscard]] inline bool among(const std::vector<CellXY>& cells, CellXY c) {
    return std::find(cells.begin(), cells.end(), c) != cells.end();
}

// A pilot's choice of input for its player each step, from the state alone.
using PilotBrain = std::function<uint8_t(const GameState&)>;

struct PilotRun {
    Tape tape;
    GameState end;
    std::vector<GameEvent> events;  // every event of the game
};

// Plays the tape's game (its setup, no inputs yet) with the brain in slot 1 for at most
// `max_steps` steps or until the match is over, recording its inputs into the tape, then plays
// on as a replay does after the last input.
[[nodiscard]] PilotRun fly_pilot(Tape tape, const PilotBrain& brain, uint32_t max_steps);

// A boss level's tape for a pilot to fly: one person on Normal, this seed, no inputs yet.
[[nodiscard]] Tape boss_pilot_tape(std::string_view level, uint64_t seed);

// The boss the person in slot 1 faces, with its definition: none while that player is not
// standing or the boss is in its intro or dying.
struct PilotFoe {
    const BossState* record = nullptr;
    const BossDef* def = nullptr;
};
[[nodiscard]] std::optional<PilotFoe> pilot_foe(const GameState& game);

// Whether a pilot faces its boss from the boss's intro on, or once the intro is over.
enum class FoeFrom : uint8_t { Intro, Fight };
// As above; with FoeFrom::Intro the boss in its intro is faced too.
[[nodiscard]] std::optional<PilotFoe> pilot_foe(const GameState& game, FoeFrom from);

// The committed tape of a boss pilot, tests/data/bosses/<name>.tape; empty when missing.
[[nodiscard]] std::string boss_tape_text(const std::string& name);

}  // namespace dunavrel_core::testing
