// The threat map: dynamite and its chains, barrels and props set off, then the shared threats.
#include "core/src/bots/threat_map.hpp"

#include <algorithm>

#include "core/src/bots/feature_view.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/rules/blasts.hpp"
#include "core/src/state/check.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/saturating.hpp"

namespace dunavrel_core {

namespace {

// Works out, for each cell of a bot's window, one span of tick offsets in which it can be deadly.
// Sticks, with the one the bot is planning, become records with an earliest and a latest blast
// time. Repeated passes pull those times forward as blasts reach other sticks, and add the barrels
// and props they set off, until a pass changes nothing or this cap is reached. The results are
// then merged into the map with the shared threats, which take no part in the chains.
constexpr int MAX_CHAIN_PASSES = 64;
constexpr uint32_t BARREL_DELAY = BARREL_FUSE_TICKS + 1;
constexpr uint32_t PROP_WINDOW_TICKS = 4;

uint32_t plus(uint32_t a, uint32_t b) {
    return saturating_add(a, b);
}

// Bosses whose arenas move the cages themselves leave no cage end barred.
bool boss_moves_cages(const GameState& game) {
    const auto* level = std::get_if<LevelState>(&game.mode_state);
    return level && level->boss &&
           (level->boss->kind == BossKind::MaoDoPoco || level->boss->kind == BossKind::MaeKovarna);
}

void fill_blocked(const GameState& game, ThreatMap& map) {
    if (game.mode == Mode::BattleRoyale || !runs_trick(game, ArenaIndex::Gaiolas) ||
        boss_moves_cages(game))
        return;
    const FeatureView features(game);
    for (int32_t y = map.window.y; y < map.window.y + map.window.h; ++y) {
        for (int32_t x = map.window.x; x < map.window.x + map.window.w; ++x) {
            // The window may reach past the grid, and cells out there keep 0. The loops stay
            // inside the window, so index_of has a value for each cell marked here.
            if (!game.in_grid(x, y)) continue;
            if (features.at(x, y).tag == FeatureTag::Cage) map.blocked[*map.index_of({x, y})] = 1;
        }
    }
}

bool threat_contains(const std::vector<CellXY>& cells, CellXY c) {
    return std::ranges::find(cells, c) != cells.end();
}

struct SpecialHit {
    CellXY cell;
    uint32_t start = 0;
    uint32_t end = 0;
};

// One pass of chains and of the barrels and props the blasts reach; true when it changed
// anything.
bool chain_pass(const GameState& game, const BotProfile& profile, std::vector<ThreatRecord>& recs,
                std::vector<CellWindow>& windows) {
    bool changed = false;
    if (profile.chain_aware != 0) {
        for (size_t k = 0; k < recs.size(); ++k) {
            for (size_t l = 0; l < recs.size(); ++l) {
                if (k == l || !recs[l].chainable ||
                    !threat_contains(recs[k].blast.cells, recs[l].at))
                    continue;
                // Start and end move separately. A remote stick at (12, THREAT_NONE) that reaches
                // a fused one at (90, 90) makes it (12, 90): it may go early, but its own fuse
                // still sets the latest time. The other way round, the remote stick becomes (12,
                // 90) too.
                if (recs[k].start < recs[l].start) {
                    recs[l].start = recs[k].start;
                    changed = true;
                }
                if (recs[k].end < recs[l].end) {
                    recs[l].end = recs[k].end;
                    changed = true;
                }
            }
        }
    }
    // One entry per cell, with the earliest times of the blasts that reach it. A barrel added
    // below has its own blast looked at in the next pass, which the changed flag brings about.
    std::vector<SpecialHit> hits;
    for (const ThreatRecord& r : recs) {
        for (const CellXY c : r.blast.special) {
            auto it = std::ranges::find_if(hits, [&](const SpecialHit& h) { return h.cell == c; });
            if (it == hits.end()) {
                hits.push_back({c, r.start, r.end});
            } else {
                it->start = std::min(it->start, r.start);
                it->end = std::min(it->end, r.end);
            }
        }
    }
    const auto* props = trick_slot<PropsState>(game);
    for (const SpecialHit& h : hits) {
        const uint8_t kind = game.cell_at(h.cell.x, h.cell.y).kind();
        if (kind == CELL_BARREL) {
            const uint32_t start = plus(h.start, BARREL_DELAY);
            const uint32_t end = h.end == THREAT_NONE ? THREAT_NONE : plus(h.end, BARREL_DELAY);
            // Each barrel has one record, found by its source cell, so later passes lower its
            // times instead of adding it again. Each barrel link adds BARREL_DELAY, so two barrels
            // within reach of each other cannot keep lowering one another.
            auto it = std::ranges::find_if(
                recs, [&](const ThreatRecord& r) { return r.source && *r.source == h.cell; });
            if (it != recs.end()) {
                if (start < it->start) {
                    it->start = start;
                    changed = true;
                }
                if (end < it->end) {
                    it->end = end;
                    changed = true;
                }
                continue;
            }
            ThreatRecord r;
            r.blast = blast_cells(game, h.cell.x, h.cell.y, BARREL_POWER, false);
            r.at = h.cell;
            r.source = h.cell;
            r.start = start;
            r.end = end;
            r.flame_ticks = FLAME_TICKS;
            // Its times come from the hits. The chain step would give it the blast's own tick and
            // lose the barrel's delay.
            r.chainable = false;
            recs.push_back(std::move(r));
            changed = true;
        } else if (kind == CELL_PROP && runs_trick(game, ArenaIndex::Escorada)) {
            // Props already hit come in with the shared threats, timed by their own fall_ticks.
            const bool already_hit =
                props && std::ranges::any_of(props->hit, [&](const HitProp& p) {
                    return p.x == h.cell.x && p.y == h.cell.y;
                });
            if (already_hit) continue;
            const uint32_t start = plus(h.start, PROP_FALL_TICKS);
            auto it = std::ranges::find_if(windows,
                                           [&](const CellWindow& w) { return w.source == h.cell; });
            // An equal start must count as no change, or the passes would run on to the cap.
            if (it != windows.end() && start >= it->start) continue;
            CellWindow w{collapse_area(game, h.cell.x, h.cell.y), h.cell, start,
                         plus(start, PROP_WINDOW_TICKS)};
            if (it != windows.end()) {
                *it = std::move(w);
            } else {
                windows.push_back(std::move(w));
            }
            changed = true;
        }
    }
    return changed;
}

}  // namespace

void ThreatMap::merge(CellXY c, uint32_t from, uint32_t until) {
    const auto at = index_of(c);
    if (!at) return;
    danger_from[*at] = std::min(danger_from[*at], from);
    // THREAT_NONE is the largest value, so a plain max would leave an unset end unset. Two windows
    // become one span, gap included: [10, 20] and [80, 90] give [10, 90].
    uint32_t& u = danger_until[*at];
    u = u == THREAT_NONE ? until : std::max(u, until);
}

ThreatMap build_threat_map(const GameState& game, size_t player,
                           const std::optional<PlannedDynamite>& planned, ThreatWindow window,
                           const BotProfile& profile) {
    return build_threat_map(game, player, planned, window, profile, bot_independent_threats(game));
}

ThreatMap build_threat_map(const GameState& game, size_t player,
                           const std::optional<PlannedDynamite>& planned, ThreatWindow window,
                           const BotProfile& profile, std::span<const CellThreat> shared,
                           DynamiteForecast* forecast) {
    DUNAVREL_CHECK(player < game.players.size(), "threat map of a player that does not exist");
    DUNAVREL_CHECK(window.w >= 0 && window.h >= 0, "threat map window with a negative size");
    ThreatMap map;
    map.window = window;
    const size_t n = static_cast<size_t>(window.w) * static_cast<size_t>(window.h);
    map.danger_from.assign(n, THREAT_NONE);
    map.danger_until.assign(n, THREAT_NONE);
    map.blocked.assign(n, 0);
    fill_blocked(game, map);

    std::vector<ThreatRecord> recs = dynamite_threats(game, player, profile, forecast);
    // Added before the passes, so that the planned stick takes part in the chains.
    if (planned) recs.push_back(planned_threat(game, player, *planned));
    std::vector<CellWindow> windows;
    for (int pass = 0; pass < MAX_CHAIN_PASSES; ++pass) {
        if (!chain_pass(game, profile, recs, windows)) break;
    }
    for (const ThreatRecord& r : recs) {
        // A record without a latest time stays deadly from its start on. THREAT_FOR_GOOD is one
        // below THREAT_NONE, so merge keeps it as the larger end without taking it for an unset
        // one.
        const uint32_t until = r.end == THREAT_NONE ? THREAT_FOR_GOOD : plus(r.end, r.flame_ticks);
        for (const CellXY c : r.blast.cells) map.merge(c, r.start, until);
    }
    for (const CellWindow& w : windows) {
        for (const CellXY c : w.cells) map.merge(c, w.start, w.end);
    }
    for (const CellThreat& t : shared) map.merge(t.cell, t.start, t.end);
    return map;
}

bool unsafe_at_arrival(const ThreatMap& map, size_t index, uint32_t arrival) {
    const uint32_t from = map.danger_from[index];
    if (from == THREAT_NONE) return false;
    // A span of [100, 136] catches arrivals from 68 (100 - 32) to 144 (136 + 8). The index is not
    // checked here, so it must come from this map's index_of.
    return from <= saturating_add(arrival, ARRIVAL_EARLY_MARGIN) &&
           arrival <= saturating_add(map.danger_until[index], ARRIVAL_LATE_MARGIN);
}

uint32_t danger_from_at(const ThreatMap& map, CellXY c) {
    const auto at = map.index_of(c);
    return at ? map.danger_from[*at] : THREAT_NONE;
}

}  // namespace dunavrel_core
