// The dynamite records of a threat map and the threats every bot shares.
#include "core/src/bots/threat_sources.hpp"

#include <algorithm>
#include <cstdlib>

#include "core/src/bots/dynamite_forecast.hpp"
#include "core/src/bots/enemy_threats.hpp"
#include "core/src/campaign/boss/table.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/modes/shared_rules.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/mode_traits.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_core {

namespace {

// Supplies what a threat map is built from, in two parts. The first is one bot's view of the
// dynamite: each stick it has noticed gets an estimated time, the cell it will be on and the blast
// from there. That part depends on the bot's profile and slot, so it cannot be reused for another
// bot. The second is read from the game state alone: burning cells, enemies, the boss, the running
// arena tricks and the closing walls. Both give times as tick offsets from now.
constexpr uint32_t OWN_REMOTE_GUESS = 120;   // the bot's or a team-mate's detonator
constexpr uint32_t RIVAL_REMOTE_GUESS = 12;  // anyone else may press at once
constexpr uint16_t LOST_REMOTE_AGE = 360;    // campaign: an old remote stick of the bot's own
// The same length as PROP_WINDOW_TICKS in threat_map.cpp, which serves props not yet hit. Change
// both together, or a prop's window changes length once it is hit.
constexpr uint32_t PROP_COLLAPSE_WINDOW = 4;

// A kind not listed here is left out of the bot's view altogether, so a new kind of stick has to
// be named before a bot reacts to it.
bool forecast_kind(DynamiteKind k, const BotProfile& profile) {
    switch (k) {
        case DynamiteKind::AtRest:
        case DynamiteKind::Sliding:
        case DynamiteKind::OnBelt:
        case DynamiteKind::OnTrolley:
            return true;
        case DynamiteKind::FlyUp:
        case DynamiteKind::FlyDown:
        case DynamiteKind::FlyLeft:
        case DynamiteKind::FlyRight:
            return profile.sees_flying != 0;
        default:
            return false;
    }
}

uint16_t flame_ticks_of(uint8_t powder) {
    return powder != 0 ? POWDER_FLAME_TICKS : FLAME_TICKS;
}

constexpr int32_t TROLLEY_REACH = 255;  // a cell whose centre is this close on both axes
constexpr uint32_t TROLLEY_PAD_TICKS = 4;
constexpr uint32_t VENT_THROW_TICKS = 1;  // the eruption's cell: from the tick after it is due
constexpr uint32_t WALL_DROP_SPACING = 10;
constexpr size_t WALL_DROPS_SEEN = 8;

// The trolley's cell and those of its four neighbours whose centre lies within TROLLEY_REACH
// units of it on both axes: a neighbour only on the side the trolley is off its centre towards.
int trolley_reach(const Trolley& t, CellXY (&out)[3]) {
    const CellXY at{cell_of(t.x), cell_of(t.y)};
    const int32_t off_x = t.x - cell_centre(at.x);
    const int32_t off_y = t.y - cell_centre(at.y);
    int n = 0;
    out[n++] = at;
    // The neighbour's centre is CELL_UNITS - |off| units away. At most one side per axis qualifies
    // and no diagonal is added, so three slots are enough.
    if (CELL_UNITS - std::abs(off_x) <= TROLLEY_REACH && off_x != 0)
        out[n++] = {at.x + (off_x > 0 ? 1 : -1), at.y};
    if (CELL_UNITS - std::abs(off_y) <= TROLLEY_REACH && off_y != 0)
        out[n++] = {at.x, at.y + (off_y > 0 ? 1 : -1)};
    return n;
}

// What the trolleys' stage reads of a state: the grid, the tricks and the layout played. The
// players and sticks stay behind, so the copy is cheap and boards nothing.
GameState trolley_scratch(const GameState& game) {
    // Fields not copied keep their defaults, so whatever else trolleys_stage comes to read must be
    // added here, or the forecast drifts from the real tick.
    GameState s;
    s.cells = game.cells;
    s.width = game.width;
    s.height = game.height;
    s.map = game.map;
    s.module = game.module;
    s.module_map = game.module_map;
    s.mode = game.mode;
    s.map_choice = game.map_choice;
    s.arena = game.arena;
    s.layout_variant = game.layout_variant;
    s.tick = game.tick;
    if (on_campaign_level(game)) s.mode_state = game.mode_state;
    return s;
}

// A stick riding a lift goes off at the far end once the ride is over and its fuse has burnt.
void cage_threats(const GameState& game, std::vector<CellThreat>& out) {
    const auto* cages = trick_slot<CagesState>(game);
    if (!cages) return;
    for (const CageLift& lift : cages->lifts) {
        if (lift.state != CageLoad::Dynamite) continue;
        const auto i = find_dynamite(game, lift.dynamite);
        if (!i) continue;
        const Dynamite& d = game.dynamite[*i];
        const uint32_t starts_now = lift.ride_started == game.tick ? 1 : 0;
        // The fuse is counted after the ride. With ride_a 10, ride_b 20, a ride started this tick
        // and a fuse of 90, the blast comes at 10 + 20 + 1 + 89 = 120. Remote sticks and spent
        // fuses add nothing, which also keeps the subtraction from wrapping at zero.
        const uint32_t burn = d.remote != 0 || d.fuse == 0 ? 0 : d.fuse - 1u;
        const uint32_t at = uint32_t{lift.ride_b} + lift.ride_a + starts_now + burn;
        add_cells(out, blast_cells(game, lift.dest.x, lift.dest.y, d.power, d.pierce != 0).cells,
                  at, at + FLAME_TICKS);
    }
}

// Each active vent throws whatever is on it at its next eruption.
void vent_threats(const GameState& game, std::vector<CellThreat>& out) {
    const VentCycle cycle = vent_cycle(game);
    for (const VentCell& v : active_vents(game)) {
        const uint32_t r = ticks_to_eruption(cycle, v.phase, game.tick);
        // An eruption due in 5 ticks marks its cell over [6, 7].
        out.push_back({v.cell, r + VENT_THROW_TICKS, r + VENT_THROW_TICKS + 1});
    }
}

// Once time is out the walls close in: the next drops, ten ticks apart, deadly for good.
void sudden_death_threats(const GameState& game, std::vector<CellThreat>& out) {
    if (!mode_traits(game.mode).sudden_death || !game.rules.sudden_death) return;
    if (game.tick < sudden_death_start(game)) return;
    const std::vector<CellXY> drops = next_wall_drops(game, WALL_DROPS_SEEN);
    for (size_t i = 0; i < drops.size(); ++i) {
        // The first cell counts as deadly at once, the third from tick 20 and an eighth from tick
        // 70.
        out.push_back({drops[i], static_cast<uint32_t>(i) * WALL_DROP_SPACING, THREAT_FOR_GOOD});
    }
}

}  // namespace

bool ally_of(const GameState& game, size_t player, uint8_t slot) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    // Here player is an index into players, while slot is compared with the slot field of a
    // PlayerState. Outside campaign levels, or with friendly fire on, nobody is an ally, so a
    // team-mate's remote stick is timed like a rival's.
    if (!level || game.rules.team_size < 2 || level->friendly_fire != 0) return false;
    const PlayerState& me = game.players[player];
    if (slot == me.slot) return false;
    return std::ranges::any_of(
        game.players, [&](const PlayerState& p) { return p.slot == slot && p.team == me.team; });
}

std::vector<ThreatRecord> dynamite_threats(const GameState& game, size_t player,
                                           const BotProfile& profile, DynamiteForecast* forecast) {
    const PlayerState& me = game.players[player];
    std::vector<StickLook> looks;
    looks.reserve(game.dynamite.size());
    for (size_t i = 0; i < game.dynamite.size(); ++i) {
        const Dynamite& d = game.dynamite[i];
        if (!forecast_kind(d.kind, profile)) continue;
        const bool own = d.owner == me.slot;
        // The bot's own sticks count at once, those of others when they are as old as its reaction
        // time.
        if (!own && d.age < profile.reaction_ticks) continue;
        uint32_t m = d.fuse;
        // A remote stick waits for its detonator, so a guess replaces the fuse: 120 ticks for the
        // bot's own or an ally's, 12 for anyone else's. On a campaign level the bot's own stick
        // counts as due now once its age reaches 360.
        if (d.remote != 0) {
            if (own) {
                m = on_campaign_level(game) && d.age >= LOST_REMOTE_AGE ? 0 : OWN_REMOTE_GUESS;
            } else {
                m = ally_of(game, player, d.owner) ? OWN_REMOTE_GUESS : RIVAL_REMOTE_GUESS;
            }
        }
        looks.push_back({i, m});
    }
    // Runs parallel to looks: cells[k] is the cell forecast for looks[k]. Both branches must keep
    // that order and give one cell per look, since the loop below pairs them by index.
    std::vector<CellXY> cells;
    if (forecast) {
        forecast->cells(looks, cells);
    } else {
        cells = train_danger_for_bot(game, looks);
    }
    std::vector<ThreatRecord> out;
    out.reserve(looks.size() + 1);
    for (size_t k = 0; k < looks.size(); ++k) {
        const Dynamite& d = game.dynamite[looks[k].index];
        const bool own = d.owner == me.slot;
        ThreatRecord r;
        r.at = cells[k];
        // The bot reads the true power of its own sticks. For all others it assumes no more than
        // the profile's cap, so a low cap makes it expect smaller blasts.
        const uint8_t power = own ? d.power : std::min(d.power, profile.assumed_power_cap);
        r.blast = blast_cells(game, r.at.x, r.at.y, power, d.pierce != 0);
        r.start = looks[k].ticks;
        // For a remote stick the guess is just the earliest time. The end stays open, and the map
        // then marks its cells deadly for good unless a chain supplies an end.
        r.end = d.remote != 0 ? THREAT_NONE : looks[k].ticks;
        r.flame_ticks = flame_ticks_of(d.powder);
        out.push_back(std::move(r));
    }
    return out;
}

ThreatRecord planned_threat(const GameState& game, size_t player, const PlannedDynamite& planned) {
    const PlayerState& me = game.players[player];
    const uint32_t fuse = me.curse == CurseKind::ShortFuse ? SHORT_FUSE_TICKS : FUSE_TICKS;
    ThreatRecord r;
    r.at = {planned.x, planned.y};
    r.blast = blast_cells(game, planned.x, planned.y, planned.power, planned.pierce);
    r.start = fuse;
    r.end = fuse;
    r.flame_ticks = flame_ticks_of(me.powder);
    return r;
}

void trolley_threats(const GameState& game, std::vector<CellThreat>& out,
                     std::vector<uint32_t>* visits) {
    const auto* state = trick_slot<TrolleysState>(game);
    // With no trolleys, visits is left untouched, so the caller must not count on it having been
    // sized or reset.
    if (!state || state->trolleys.empty()) return;
    if (visits) visits->assign(game.cells.size(), THREAT_NONE);
    // The trolleys' own stage on a copy: it moves each of them exactly as the tick will.
    GameState scratch = trolley_scratch(game);
    const size_t n = state->trolleys.size();
    std::vector<uint8_t> over(n, 0);
    // A cell keeps only its earliest and latest mark: the map merges a cell's windows into one
    // span anyway.
    std::vector<uint32_t> first(game.cells.size(), THREAT_NONE);
    std::vector<uint32_t> last(game.cells.size(), 0);
    for (uint32_t k = 1; k <= TROLLEY_LOOK_TICKS; ++k) {
        scratch.tick += 1;
        trolleys_stage(scratch);
        scratch.events.clear();
        const auto& trolleys = trick_slot<TrolleysState>(scratch)->trolleys;
        bool any = false;
        for (size_t i = 0; i < n; ++i) {
            const Trolley& t = trolleys[i];
            // Once seen stopped, a trolley is dropped for the rest of the look-ahead. The flags go
            // by index, so the stage must keep the trolleys' number and order.
            if (over[i] != 0 || t.stopped != 0) {
                over[i] = 1;
                continue;
            }
            // Set before the countdown test, so that a trolley still waiting keeps the look-ahead
            // running.
            any = true;
            if (t.countdown != 0) continue;
            // A visit is the first tick at which a trolley's own cell is this one. The neighbours
            // it also reaches go into first and last alone.
            if (const CellXY at{cell_of(t.x), cell_of(t.y)}; visits && game.in_grid(at.x, at.y)) {
                uint32_t& v = (*visits)[cell_index(at.x, at.y, game.width)];
                v = std::min(v, k);
            }
            CellXY near[3];
            const int n_near = trolley_reach(t, near);
            for (int j = 0; j < n_near; ++j) {
                const CellXY c = near[j];
                if (!game.in_grid(c.x, c.y)) continue;
                const size_t i_c = cell_index(c.x, c.y, game.width);
                first[i_c] = std::min(first[i_c], k);
                last[i_c] = k;
            }
        }
        if (!any) break;
    }
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            const size_t i = cell_index(x, y, game.width);
            if (first[i] == THREAT_NONE) continue;
            // Padded on both sides and held at zero: marks from 3 to 9 give [0, 13], marks from 20
            // to 25 give [16, 29].
            out.push_back({{x, y},
                           first[i] > TROLLEY_PAD_TICKS ? first[i] - TROLLEY_PAD_TICKS : 0,
                           last[i] + TROLLEY_PAD_TICKS});
        }
    }
}

std::vector<CellThreat> bot_independent_threats(const GameState& game,
                                                std::vector<uint32_t>* trolley_visits) {
    std::vector<CellThreat> out;
    for (int32_t y = 0; y < game.height; ++y) {
        for (int32_t x = 0; x < game.width; ++x) {
            const uint16_t burn = game.flames[cell_index(x, y, game.width)].burn;
            if (burn != 0) out.push_back({{x, y}, 0, burn});
        }
    }
    enemy_threat_windows(game, out);
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    if (level && level->boss && level->boss->phase.tag != BossPhaseTag::Morte) {
        if (const BossBehaviour* b = boss_behaviour(game, level->boss->kind)) {
            std::vector<DangerWindow> cells;
            b->add_danger_cells(game, *level->boss, cells);
            // Clamped before the cast, because a negative offset would wrap to a huge tick: a
            // window of [-5, 12] becomes [0, 12].
            for (const DangerWindow& w : cells) {
                out.push_back({{w.col, w.row},
                               static_cast<uint32_t>(std::max(w.first, 0)),
                               static_cast<uint32_t>(std::max(w.last, 0))});
            }
        }
    }
    for (const ArenaIndex t : running_tricks(game)) {
        switch (t) {
            case ArenaIndex::Escorada:
                if (const auto* props = trick_slot<PropsState>(game)) {
                    // These are the props chain_pass skips as already hit, so a prop gets its
                    // window from one place or the other.
                    for (const HitProp& p : props->hit) {
                        add_cells(out, collapse_area(game, p.x, p.y), p.fall_ticks,
                                  static_cast<uint32_t>(p.fall_ticks) + PROP_COLLAPSE_WINDOW);
                    }
                }
                break;
            case ArenaIndex::Ramal:
                trolley_threats(game, out, trolley_visits);
                break;
            case ArenaIndex::Gaiolas:
                cage_threats(game, out);
                break;
            case ArenaIndex::Termal:
                vent_threats(game, out);
                break;
            default:
                break;
        }
    }
    sudden_death_threats(game, out);
    return out;
}

}  // namespace dunavrel_core
