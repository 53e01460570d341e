// What the sync tests and benchmarks play: a campaign level of two humans (the mode whose full
// states start a delta base), and the helpers that step and encode it.
#pragma once

#include <cstdint>
#include <vector>

#include "core/src/match/step.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/enemy_scene.hpp"
#include "protocol/src/wire/writer.hpp"
#include "protocol/tests/support/state_encoder.hpp"

namespace dunavrel_protocol::testing {

// A campaign room of two human players in play, with pillars, a row of crates, and three
// wandering beetles and slugs penned in along the bottom row, so that the players live on. Its
// catalogue stays installed while the room lives: states of its level decode and step only
// meanwhile.
struct CampaignRoom {
    explicit CampaignRoom(uint64_t seed) : scene("sala.toml", 2, seed) {
        using dunavrel_core::Cell;
        for (int32_t row = 2; row < 11; row += 2)
            for (int32_t col = 2; col < 13; col += 2) scene.set_cell(col, row, Cell::wall());
        for (int32_t col = 4; col < 11; col += 2) scene.set_cell(col, 5, Cell::empty_crate());
        for (int32_t col = 1; col < 14; col += 2) scene.set_cell(col, 10, Cell::empty_crate());
        scene.spawn("besouro", 5, 11);
        scene.spawn("lesma", 8, 11);
        scene.spawn("besouro", 11, 11);
    }
    [[nodiscard]] const dunavrel_core::GameState& game() const { return scene.game; }

    dunavrel_core::testing::EnemyScene scene;
};

// Steps with every player's input held at `input`, the events of each step dropped.
inline void step_for(dunavrel_core::GameState& game, int steps, uint8_t input = 0) {
    for (int i = 0; i < steps; ++i) {
        for (dunavrel_core::PlayerState& p : game.players) p.input = input;
        game.events.clear();
        dunavrel_core::step_match(game);
    }
}

[[nodiscard]] inline std::vector<uint8_t> state_bytes(const dunavrel_core::GameState& game) {
    WireWriter w;
    encode_game_state(w, game);
    return w.take();
}

}  // namespace dunavrel_protocol::testing
