// The two questions of units.hpp that need the match records.
#include "core/src/units.hpp"

#include "core/src/game.hpp"

namespace dunavrel_core {

bool hittable(const PlayerState& p) {
    return p.ground == Ground::OnFloor || (p.ground == Ground::InCage && p.ride.ride_a != 0);
}

bool vulnerable(const PlayerState& p) {
    return p.alive && p.shield_ticks == 0 && hittable(p);
}

bool on_campaign_level(const GameState& game) {
    return std::holds_alternative<LevelState>(game.mode_state);
}

}  // namespace dunavrel_core
