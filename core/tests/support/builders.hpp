// Builders of small match states for tests and benchmarks.
#pragma once

#include <cstdint>

#include "core/src/game.hpp"

namespace dunavrel_core::testing {

struct TestMatch {
    Mode mode = Mode::Classic;
    uint8_t players = 2;
    uint8_t bots = 0;
    uint64_t seed = 1;
    ArenaIndex arena = ArenaIndex::Galeria;
    Rules rules = default_rules();

    static Rules default_rules() {
        Rules r;
        r.time_secs = 120;
        r.wins_to_match = 3;
        r.team_size = 1;
        r.items = Items::Normal;
        r.curses = true;
        return r;
    }
};

// A match on a built-in arena with its first round set up, in the start countdown. Players
// below `players - bots` are human, the rest bots; teams are slot / team size.
[[nodiscard]] GameState make_match(const TestMatch& m);

// Steps until the phase leaves the countdown (the step that appends RoundStart included).
void finish_countdown(GameState& game);

}  // namespace dunavrel_core::testing
