// Round results: scores by mode, the orderings, competition placements and team placement.
#include "core/src/rules/results.hpp"

#include <algorithm>
#include <array>

#include "core/src/state/game.hpp"

namespace dunavrel_core {

namespace {

// The bounds check lets a slot past a mode's table read as a zero value instead of indexing out of
// range.
template <class T, size_t N>
T slot_entry(const std::array<T, N>& table, uint8_t slot) {
    return slot < N ? table[slot] : T{};
}

// A team still in beats every death tick.
constexpr uint32_t STILL_IN = 0xFFFFFFFFu;

// Ranks a team by how long it lasted: members dead at ticks 300 and 500 give 500, and one member
// still in gives STILL_IN at once. A last block that is shorter than `size` ends at the table's
// end, and a block with no entries gives 0.
uint32_t team_value(const BattleRoyaleState& br, size_t first, size_t size) {
    uint32_t latest = 0;
    bool any = false;
    for (size_t i = first; i < first + size && i < br.eliminations.size(); ++i) {
        const Elimination& e = br.eliminations[i];
        if (e.out == 0) return STILL_IN;
        latest = any ? std::max(latest, e.tick) : e.tick;
        any = true;
    }
    return latest;
}

}  // namespace

int32_t mode_score(const GameState& game, const PlayerState& p) {
    return std::visit(
        [&](const auto& m) -> int32_t {
            using M = std::decay_t<decltype(m)>;
            if constexpr (std::is_same_v<M, ClassicState>)
                return p.wins;
            else if constexpr (std::is_same_v<M, DeathmatchState>)
                return slot_entry(m.points, p.slot);
            else if constexpr (std::is_same_v<M, GoldRushState>)
                return slot_entry(m.banked, p.slot);
            else if constexpr (std::is_same_v<M, PaintState>)
                return slot_entry(m.painted_count, p.slot);
            else
                return p.kills;
        },
        game.mode_state);
}

std::vector<RoundResult> round_results(const GameState& game) {
    std::vector<RoundResult> out;
    out.reserve(game.players.size());
    const auto* br = std::get_if<BattleRoyaleState>(&game.mode_state);
    const auto* gold = std::get_if<GoldRushState>(&game.mode_state);
    for (const PlayerState& p : game.players) {
        RoundResult r;
        r.score = mode_score(game, p);
        r.time = game.tick;
        // The tick is read only when `out` is set, so a player still in keeps the current round
        // tick as his time.
        if (br && p.slot < br->eliminations.size() && br->eliminations[p.slot].out != 0) {
            r.time = br->eliminations[p.slot].tick;
        }
        r.kills = p.kills;
        r.deaths = p.deaths;
        r.self_kills = p.self_kills;
        r.best_streak = p.best_streak;
        if (gold) {
            r.gold_picked = slot_entry(gold->picked, p.slot);
            r.gold_spilled = slot_entry(gold->spilled, p.slot);
            r.gold_bag = slot_entry(gold->bag, p.slot);
        }
        r.slot = p.slot;
        out.push_back(r);
    }

    if (br) {
        // Placements must be filled in before the sort, because placement is its first key; score
        // and then slot only order players who share one.
        for (RoundResult& r : out) r.placement = team_placement(*br, r.slot);
        std::stable_sort(out.begin(), out.end(), [](const RoundResult& a, const RoundResult& b) {
            if (a.placement != b.placement) return a.placement < b.placement;
            if (a.score != b.score) return a.score > b.score;
            return a.slot < b.slot;
        });
        return out;
    }

    const Mode mode = game.mode;
    std::stable_sort(out.begin(), out.end(), [mode](const RoundResult& a, const RoundResult& b) {
        if (a.score != b.score) return a.score > b.score;
        // Equal scores are split by what the mode values: the fuller bag in gold rush, more kills
        // in paint, fewer self-kills elsewhere. Fewer deaths and then the lower slot settle the
        // rest, so the order is fully determined.
        if (mode == Mode::GoldRush) {
            if (a.gold_bag != b.gold_bag) return a.gold_bag > b.gold_bag;
        } else if (mode == Mode::Paint) {
            if (a.kills != b.kills) return a.kills > b.kills;
        } else {
            if (a.self_kills != b.self_kills) return a.self_kills < b.self_kills;
        }
        if (a.deaths != b.deaths) return a.deaths < b.deaths;
        return a.slot < b.slot;
    });
    for (RoundResult& r : out) {
        // Placement counts strictly higher scores, so the tie-breaks above change the display
        // order but not the placement. Scores 5, 5, 3 give placements 1, 1, 3.
        const auto higher = std::count_if(out.begin(), out.end(),
                                          [&](const RoundResult& o) { return o.score > r.score; });
        r.placement = static_cast<uint8_t>(std::min<long>(1 + higher, 255));
    }
    return out;
}

uint8_t team_placement(const BattleRoyaleState& br, uint8_t slot) {
    // A team size of 0 is treated as 1, which keeps the division below defined and makes each slot
    // its own team.
    const size_t size = br.br_team_size == 0 ? 1 : br.br_team_size;
    const size_t count = br.eliminations.size();
    // Rounds the slot down to the first of its block: slot 5 with size 2 gives (5 / 2) * 2 = 4, so
    // slots 4 and 5 are valued together.
    const uint32_t own = team_value(br, (slot / size) * size, size);
    int better = 0;
    for (size_t first = 0; first < count; first += size) {
        // The strict comparison lets teams that went out on the same tick share a placement, and
        // keeps a team from counting itself. Values STILL_IN, 500, 500, 300 place 1, 2, 2, 4.
        if (team_value(br, first, size) > own) ++better;
    }
    return static_cast<uint8_t>(std::min(1 + better, 255));
}

int count_alive(const GameState& game) {
    int n = 0;
    for (const PlayerState& p : game.players) n += p.alive ? 1 : 0;
    return n;
}

int count_alive_teams(const GameState& game) {
    std::array<bool, 256> seen{};
    int n = 0;
    for (const PlayerState& p : game.players) {
        // Marks a team on its first living player, so further living team-mates do not raise the
        // count.
        if (p.alive && !seen[p.team]) {
            seen[p.team] = true;
            ++n;
        }
    }
    return n;
}

std::vector<size_t> top_indices(std::span<const int32_t> scores) {
    std::vector<size_t> out;
    // An empty span has to return here, since the maximum below is dereferenced.
    if (scores.empty()) return out;
    const int32_t best = *std::max_element(scores.begin(), scores.end());
    for (size_t i = 0; i < scores.size(); ++i) {
        // Ties are all kept: scores 3, 7, 7 give indices 1 and 2.
        if (scores[i] == best) out.push_back(i);
    }
    return out;
}

}  // namespace dunavrel_core
