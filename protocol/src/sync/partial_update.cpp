// Writing a partial update into a state. The update carries only what changed and the players
// the server lets this client see, so everything is bounded by the state it lands in: changes
// outside the grid and players past the player list are skipped, never written.
#include "protocol/src/sync/snapshot_store.hpp"

#include <variant>

namespace dunavrel_protocol {

namespace {

using dunavrel_core::GameState;

constexpr uint32_t ALIVE_MASK_BITS = 32;

bool alive_in_mask(uint32_t mask, size_t index) {
    return ((mask >> (index % ALIVE_MASK_BITS)) & 1) != 0;
}

// A pause naming no player of the state would leave a pauser the match cannot name; such a
// pause is left as the state had it.
void take_pause(const ServerMsg::Update& msg, GameState& game) {
    if (!msg.pause) {
        game.paused = false;
        game.paused_by = 0;
        return;
    }
    if (*msg.pause >= game.players.size()) return;
    game.paused = true;
    game.paused_by = *msg.pause;
}

void take_royale(const ServerMsg::Update& msg, GameState& game) {
    auto* royale = std::get_if<dunavrel_core::BattleRoyaleState>(&game.mode_state);
    if (royale == nullptr) return;
    if (msg.royale_drop) royale->radar = msg.royale_drop;
    // The round clock at which each player was first reported not alive.
    for (size_t i = 0; i < royale->eliminations.size(); ++i) {
        dunavrel_core::Elimination& e = royale->eliminations[i];
        if (e.out != 0 || alive_in_mask(msg.alive_mask, i)) continue;
        e.out = 1;
        e.tick = msg.round_clock;
    }
}

}  // namespace

void merge_event_update(const ServerMsg::Update& msg, GameState& game) {
    game.steps = msg.tick;
    game.tick = msg.round_clock;
    game.phase = msg.phase;
    game.wall_drop = msg.collapse_next;
    take_pause(msg, game);

    for (const CellChange& c : msg.cells)
        if (c.index < game.cells.size()) game.cells[c.index] = c.cell;
    for (dunavrel_core::Flame& f : game.flames) f = {};
    for (const CellRecordChange& c : msg.cell_records)
        if (c.index < game.flames.size()) game.flames[c.index] = c.record;

    game.dynamite = msg.entities;

    for (dunavrel_core::PlayerState& p : game.players) {
        p.alive = alive_in_mask(msg.alive_mask, p.slot);
        p.x = PARKED_POSITION;
        p.y = PARKED_POSITION;
        p.dead_ticks = 0;
    }
    for (const dunavrel_core::PlayerState& p : msg.players)
        if (p.slot < game.players.size()) game.players[p.slot] = p;

    take_royale(msg, game);
}

}  // namespace dunavrel_protocol
