// The kill operation.
#include "core/src/teams.hpp"

#include "core/src/game.hpp"

namespace dunavrel_core {

namespace {
// Takes a living player out of play: the cause is recorded, the downed and moved marks and the
// streak are cleared, the death is counted without wrapping, and one event is queued.
uint16_t saturating_inc(uint16_t v) {
    return v == UINT16_MAX ? v : static_cast<uint16_t>(v + 1);
}
}  // namespace

void kill_player(GameState& game, uint8_t slot, DeathCause cause) {
    if (!game.has_slot(slot)) return;
    PlayerState& p = game.players[slot];
    // Keeps the first cause when a second kill follows.
    if (!p.alive) return;
    p.alive = false;
    p.down_cause = DeathCauseKind::None;
    p.moved = false;
    p.death_cause = cause;
    p.deaths = saturating_inc(p.deaths);
    p.streak = 0;
    game.events.push_back(GameEvent::player_died(slot, cause));
}

}  // namespace dunavrel_core
