// Dynamite decisions of the bots.
#include "core/src/bots/bot_bombs.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "core/src/bots/bot_profile.hpp"
#include "core/src/bots/bot_targets.hpp"
#include "core/src/bots/cell_tests.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/campaign/escape_gas.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/rng.hpp"

namespace dunavrel_core {

namespace {

// Answers the yes-or-no questions a bot has about dynamite: whether it could get away from a stick
// it lays, whether the stick would leave an enemy no way out, whether to lay one by chance, and
// when to set off a remote charge. The first two put a planned stick into a threat map and search
// it with bot_route. Detonation instead follows the blast of a charge already lying, through the
// sticks it would set off. All of these read the game without changing it; a forecast passed in is
// handed on to the threat map.
constexpr int32_t TRAP_REACH_EXTRA = 2;
constexpr int32_t ROLL_HOSTILE_CELLS = 6;
constexpr uint8_t ROLL_QUIET_DIVISOR = 9;
constexpr uint32_t ROLL_SLICE_TICKS = 12;
constexpr int32_t DETONATE_NEAR_CELLS = 4;
constexpr uint16_t DETONATE_PATIENCE_TICKS = 300;
constexpr uint16_t DETONATE_MIN_AGE = 40;
// Compared with a strict greater-than, so a charge first counts as stale at age 600.
constexpr uint16_t STALE_REMOTE_AGE = 599;

// A flooded campaign level weakens a stick laid on water by one.
uint8_t water_power(const GameState& game, int32_t col, int32_t row, uint8_t power) {
    if (!on_campaign_level(game) || game.mode == Mode::BattleRoyale) return power;
    if (game.arena != ArenaIndex::Alagada && game.module != ArenaIndex::Alagada) return power;
    const auto f = map_cell_at(game, col, row);
    if (!f || f->tag != FeatureTag::Water) return power;
    return static_cast<uint8_t>(std::max(power - 1, 1));
}

// Picks the overload for what the caller has. With a forecast but no shared threats, the
// independent threats are computed here, because the overload that takes a forecast needs them; a
// caller asking about several cells can spare that work by passing them in.
ThreatMap threat_map_with(const GameState& game, size_t player, const PlannedDynamite& planned,
                          const ThreatWindow& window, const BotProfile& profile,
                          std::span<const CellThreat> shared, DynamiteForecast* forecast) {
    if (shared.empty() && !forecast)
        return build_threat_map(game, player, planned, window, profile);
    if (shared.empty())
        return build_threat_map(game, player, planned, window, profile,
                                bot_independent_threats(game), forecast);
    return build_threat_map(game, player, planned, window, profile, shared, forecast);
}

// A charge counts only while it lies or is carried along by a slide, belt or trolley; a stick in
// any other state is passed over even if it is remote and owned by the slot.
bool remote_charge(const Dynamite& d, size_t slot) {
    const bool lying = d.kind == DynamiteKind::AtRest || d.kind == DynamiteKind::Sliding ||
                       d.kind == DynamiteKind::OnBelt || d.kind == DynamiteKind::OnTrolley;
    return lying && d.remote != 0 && d.owner == slot;
}

bool near_any(std::span<const CellXY> cells, CellXY c, int32_t reach) {
    return std::ranges::any_of(cells, [&](CellXY h) { return manhattan(h, c) <= reach; });
}

// The cells a charge's blast reaches, with the chains through the sticks it meets.
std::vector<CellXY> chained_blast(const GameState& game, const Dynamite& charge) {
    const CellXY start{cell_of(charge.x), cell_of(charge.y)};
    struct Blast {
        CellXY at;
        uint8_t power;
        bool pierce;
    };
    std::vector<Blast> work{{start, charge.power, charge.pierce != 0}};
    std::vector<CellXY> blasted{start};
    std::vector<CellXY> out;
    // The list grows while it is walked, so the loop goes by index, and the entry is copied
    // because a push_back may move the storage.
    for (size_t k = 0; k < work.size(); ++k) {
        const Blast b = work[k];
        for (const CellXY c : blast_cells(game, b.at.x, b.at.y, b.power, b.pierce).cells) {
            if (std::ranges::find(out, c) == out.end()) out.push_back(c);
            // A cell whose stick is already queued is not queued again; without this two sticks in
            // reach of each other would set each other off forever.
            if (c == b.at || std::ranges::find(blasted, c) != blasted.end()) continue;
            if (const auto i = entity_at_cell(game, c.x, c.y)) {
                const Dynamite& d = game.dynamite[*i];
                blasted.push_back(c);
                work.push_back({c, d.power, d.pierce != 0});
            }
        }
    }
    return out;
}

}  // namespace

// Looks for one cell the mover can reach that is neither blocked nor ever threatened in the map,
// with the planned stick counted in. The route, danger and blocked arrays share one index.
bool can_escape_after_bomb(const GameState& game, size_t slot, const Mover& mover, uint8_t power,
                           bool pierce, const ThreatWindow& window,
                           std::span<const CellThreat> shared, DynamiteForecast* forecast) {
    const CellXY at{cell_of(mover.x), cell_of(mover.y)};
    const PlannedDynamite planned{at.x, at.y, water_power(game, at.x, at.y, power), pierce};
    const ThreatMap map =
        threat_map_with(game, slot, planned, window, bot_profile(game, slot), shared, forecast);
    const BotRoute route = bot_route(game, slot, mover, map, true);
    for (size_t i = 0; i < route.arrival.size(); ++i) {
        const uint32_t a = route.arrival[i];
        // Arrival 0 is left out, so staying put never counts as an escape here, unlike in
        // traps_enemy.
        if (a != 0 && a != UNREACHED && map.danger_from[i] == THREAT_NONE && map.blocked[i] == 0)
            return true;
    }
    return false;
}

// Takes each vulnerable opponent in turn and searches from that player's own position and speed.
// One opponent without a way out is enough.
bool traps_enemy(const GameState& game, size_t slot, int32_t col, int32_t row, uint8_t power,
                 bool pierce, std::span<const CellThreat> shared, DynamiteForecast* forecast) {
    const PlannedDynamite planned{col, row, water_power(game, col, row, power), pierce};
    // A slot outside the player list has no team to compare, so then every vulnerable player is
    // taken as an opponent.
    const bool in_list = slot < game.players.size();
    for (size_t i = 0; i < game.players.size(); ++i) {
        const PlayerState& p = game.players[i];
        if (!vulnerable(p) || i == slot) continue;
        if (in_list && p.team == game.players[slot].team) continue;
        const CellXY at{cell_of(p.x), cell_of(p.y)};
        // A cheap distance test before the costly map and route: a power of 3 looks at opponents
        // up to 3 + 2 = 5 steps away.
        if (manhattan(at, {col, row}) > planned.power + TRAP_REACH_EXTRA) continue;
        const ThreatMap map = threat_map_with(game, i, planned, bot_window(game, at),
                                              BOT_PROFILES[CAMPAIGN_PROFILE], shared, forecast);
        const BotRoute route = bot_route(game, i, {p.x, p.y, player_speed_at(game, p)}, map, true);
        bool way_out = false;
        // Standing still counts for the opponent: a start cell that is free and unthreatened is a
        // way out.
        for (size_t k = 0; k < route.arrival.size() && !way_out; ++k) {
            way_out = route.arrival[k] != UNREACHED && map.danger_from[k] == THREAT_NONE &&
                      map.blocked[k] == 0;
        }
        if (!way_out) return true;
    }
    return false;
}

// Rules out the roll outside the battle royale zone, in the escape gas and on a cell with no
// enterable neighbour, and only then compares a hash with the chance. The result depends on the
// state alone, so asking again in the same situation gives the same answer.
bool random_bomb_roll(const GameState& game, size_t slot, int32_t col, int32_t row,
                      std::span<const CellXY> hostiles, uint8_t percent) {
    uint32_t q = percent;
    if (q == 0) return false;
    if (game.mode == Mode::BattleRoyale && !inside_rect({col, row}, zone_rect_at(game, game.tick)))
        return false;
    if (const auto front = escape_front(game); front && column_in_gas(*front, col, game.width))
        return false;
    // Integer division: 30 percent falls to 3 with no hostile within 6 cells, and anything below 9
    // falls to 0, which ends the roll.
    if (!near_any(hostiles, {col, row}, ROLL_HOSTILE_CELLS)) q /= ROLL_QUIET_DIVISOR;
    if (q == 0) return false;
    const bool boots = game.players[slot].boots != 0;
    const bool exit = std::ranges::any_of(DIRECTIONS, [&](Direction d) {
        return bot_can_enter(game, col + dir_dx(d), row + dir_dy(d), true, boots);
    });
    if (!exit) return false;
    // Ticks 24 to 35 all give slice 2, so a bot gets one roll per cell for each 12 ticks rather
    // than a new chance every tick.
    const uint64_t key = (uint64_t{slot} << 32) | (game.tick / ROLL_SLICE_TICKS);
    const uint64_t h =
        splitmix_mix(static_cast<uint64_t>(static_cast<uint32_t>(row)) ^
                     (static_cast<uint64_t>(static_cast<uint32_t>(col)) << 16) ^ key);
    return h % 100 < q;
}

bool should_detonate(const GameState& game, size_t slot, std::span<const CellXY> hostiles) {
    const Dynamite* charge = nullptr;
    for (const Dynamite& d : game.dynamite) {
        // With several charges out, the one with the lowest id is judged; the others wait until it
        // is gone.
        if (remote_charge(d, slot) && (!charge || d.id < charge->id)) charge = &d;
    }
    if (!charge) return false;
    const std::vector<CellXY> blast = chained_blast(game, *charge);
    const PlayerState& me = game.players[slot];
    // Comes before the hostile test, so the bot holds fire while it stands in the chained blast,
    // even if a hostile does too.
    if (std::ranges::find(blast, CellXY{cell_of(me.x), cell_of(me.y)}) != blast.end()) return false;
    for (const CellXY h : hostiles) {
        if (std::ranges::find(blast, h) != blast.end()) return true;
    }
    const CellXY at{cell_of(charge->x), cell_of(charge->y)};
    // A hostile close by but outside the blast may still walk in, so the charge is held. With one
    // 3 cells off, a charge aged 100 waits; from age 300 this test no longer holds it back.
    if (near_any(hostiles, at, DETONATE_NEAR_CELLS) && charge->age < DETONATE_PATIENCE_TICKS)
        return false;
    if (charge->age < DETONATE_MIN_AGE) return false;
    const bool crate = std::ranges::any_of(
        blast, [&](CellXY c) { return game.cell_at(c.x, c.y).kind() == CELL_CRATE; });
    // With no hostile caught, the charge goes off to break a crate, because it has waited long
    // enough, or because the bot has no further stick to lay.
    return crate || charge->age >= DETONATE_PATIENCE_TICKS ||
           live_bomb_count(game.dynamite, me) >= me.bombs;
}

bool stale_remote_bomb(const GameState& game, size_t slot) {
    if (!on_campaign_level(game)) return false;
    return std::ranges::any_of(game.dynamite, [slot](const Dynamite& d) {
        return remote_charge(d, slot) && d.age > STALE_REMOTE_AGE;
    });
}

}  // namespace dunavrel_core
