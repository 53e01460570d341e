// Battle royale: team start rooms, the zone and gas stage of the tick, and the round's end.
#include "core/src/modes/battle_royale.hpp"

#include <algorithm>

#include "core/src/modes/br_generate.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/rules/results.hpp"
#include "core/src/rules/teams.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/rng.hpp"
#include "core/src/state/saturating.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Phase times are matched by equality, so this must run once on each tick: a skipped tick would
// lose its event. Phases that share a time give one event between them.
void push_zone_events(GameState& game, BattleRoyaleState& br) {
    const uint32_t t = game.tick;
    const std::vector<ZonePhase>& phases = br.zone_phases;
    const auto any_phase = [&](auto pred) {
        return std::any_of(phases.begin(), phases.end(), pred);
    };
    if (t != 0 && any_phase([t](const ZonePhase& p) { return p.reveal == t; })) {
        game.events.push_back(GameEvent::unit(EventKind::ZoneRevealed));
    }
    if (any_phase([t](const ZonePhase& p) { return p.shrink_start == t; })) {
        game.events.push_back(GameEvent::unit(EventKind::GasAdvancing));
    }
    if (!phases.empty() && t == phases.back().end) {
        game.events.push_back(GameEvent::unit(EventKind::FinalZone));
    }
    // Takes the first phase in the list that has not ended, which relies on the phases being in
    // order of time.
    const auto current =
        std::find_if(phases.begin(), phases.end(), [t](const ZonePhase& p) { return t < p.end; });
    if (current == phases.end() || t <= current->start) return;
    // With a start of 600 and a period of 300, sweeps fall on ticks 900 and 1200. A period of 0
    // counts as 1, which avoids a division by zero.
    if ((t - current->start) % std::max<uint32_t>(current->radar_period, 1) != 0) return;
    // The snapshot is taken before the event so that a listener reads this sweep.
    RadarSnapshot snapshot;
    snapshot.tick = t;
    for (const PlayerState& p : game.players) {
        if (p.alive) snapshot.marks.push_back({p.slot, cell_of(p.x), cell_of(p.y)});
    }
    br.radar = std::move(snapshot);
    game.events.push_back(GameEvent::unit(EventKind::Radar));
}

}  // namespace

TeamRoom cells_toward_centre(int32_t width, int32_t height, int32_t x, int32_t y, uint8_t n) {
    // Each axis steps toward the middle: on a width of 31, x = 1 gives +1 and x = 29 gives -1. The
    // middle column, 15, counts as the far half.
    const int32_t sx = x < width / 2 ? 1 : -1;
    const int32_t sy = y < height / 2 ? 1 : -1;
    const CellXY c0{x, y};
    const CellXY c1{x + sx, y};
    const CellXY c2{x + 2 * sx, y};
    const CellXY c3{x + 3 * sx, y};
    const CellXY next_row{x, y + sy};
    // In each case the room begins with the start cells and adds at least one more, so members
    // have a free cell to step into.
    switch (n) {
        case 1:
            return {{c0}, {c0, c1, next_row}};
        case 2:
            return {{c0, c1}, {c0, c1, next_row, c2}};
        default:
            return {{c0, c1, next_row, c2}, {c0, c1, next_row, c2, c3}};
    }
}

void battle_royale_zone_and_gas(GameState& game) {
    auto* br = std::get_if<BattleRoyaleState>(&game.mode_state);
    if (!br) return;
    const ZoneRect z = zone_rect_at(game, game.tick);
    const uint16_t d = gas_drain_at(game, game.tick);
    // The radar is taken before the gas acts, so a player who falls to it on this tick is still
    // marked.
    push_zone_events(game, *br);
    for (size_t i = 0; i < game.players.size(); ++i) {
        PlayerState& p = game.players[i];
        if (!p.alive) continue;
        const int32_t cx = cell_of(p.x);
        const int32_t cy = cell_of(p.y);
        // Both edges belong to the zone: x = 5 with w = 10 covers columns 5 to 14. The 64-bit sum
        // keeps a large rectangle from overflowing.
        const bool outside = cx < z.x || cy < z.y || int64_t{cx} > int64_t{z.x} + z.w - 1 ||
                             int64_t{cy} > int64_t{z.y} + z.h - 1;
        if (outside) {
            // One tick outside starts the wait for recovery over again.
            p.zone_ticks = 0;
            // With a drain of 40, a breath of 100 drops to 60, while a breath of 40 goes to 0 and
            // the player falls on that same tick. The test also keeps the unsigned value from
            // wrapping.
            if (p.breath > d) {
                p.breath = static_cast<uint16_t>(p.breath - d);
            } else {
                p.breath = 0;
                down_or_kill_player(game, static_cast<uint8_t>(i), DeathCauseKind::Gas, 0);
            }
            continue;
        }
        p.zone_ticks = saturating_inc(p.zone_ticks);
        // Breath first returns on the 61st tick in a row inside, then grows on each further one up
        // to BREATH_FULL.
        if (p.zone_ticks > ZONE_TICKS_BEFORE_RECOVERY) {
            p.breath = static_cast<uint16_t>(
                std::min<uint32_t>(uint32_t{p.breath} + BREATH_RECOVERY_PER_TICK, BREATH_FULL));
        }
    }
}

// The round settles when one team (or one player) of several is left.
EndResult battle_royale_end_check(const GameState& game) {
    const int team_size = std::get<BattleRoyaleState>(game.mode_state).br_team_size;
    int left = 0;
    int total = 0;
    if (team_size > 1) {
        left = count_alive_teams(game);
        // Rounds up so that a part-filled team counts: 10 players in teams of four make 3 teams.
        total = (game.player_count + team_size - 1) / team_size;
    } else {
        left = count_alive(game);
        total = game.player_count;
    }
    // Nobody left also settles the round. With a single team or player from the start, `total` is
    // 1 and this check never ends it.
    if (left <= 1 && total > 1) return {EndCheck::Settle, {}};
    return {};
}

}  // namespace dunavrel_core
