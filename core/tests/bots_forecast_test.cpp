// The dynamite forecast against the simulation, and the senses drawing nothing.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/src/bots/bomb_value.hpp"
#include "core/src/bots/dynamite_forecast.hpp"
#include "core/src/bots/threat_map.hpp"
#include "core/src/bots/threat_sources.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/match/step.hpp"
#include "core/src/rules/danger_map.hpp"
#include "core/src/rules/dynamite.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/player_cells.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/threat_text.hpp"
#include "core/tests/support/trick_arena.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {

// The test's own scene generator; the match's generator is never touched.
struct SceneDice {
    uint64_t s;
    uint32_t below(uint32_t n) {
        s += SPLITMIX_INCREMENT;
        return static_cast<uint32_t>(splitmix_mix(s) % n);
    }
};

struct Outcome {
    std::optional<CellXY> cell;  // where stepping the match with idle players sets it off
    bool caged = false;          // it rode a cage lift on the way
    bool flew = false;           // a vent threw it on the way
};

Outcome first_explosion(GameState g, int32_t id, uint32_t max_steps) {
    Outcome out;
    for (uint32_t k = 0; k < max_steps; ++k) {
        for (PlayerState& p : g.players) p.input = 0;
        g.events.clear();
        step_match(g);
        if (const auto i = find_dynamite(g, id)) {
            const DynamiteKind k = g.dynamite[*i].kind;
            out.caged = out.caged || k == DynamiteKind::InCage;
            out.flew =
                out.flew || static_cast<uint8_t>(k) <= static_cast<uint8_t>(DynamiteKind::FlyRight);
        }
        for (const GameEvent& e : g.events) {
            if (e.kind == EventKind::Explosion) {
                out.cell = CellXY{e.x, e.y};
                return out;
            }
        }
    }
    return out;
}

constexpr ArenaIndex TRICK_ARENAS[] = {
    ArenaIndex::Paiol, ArenaIndex::Cristal, ArenaIndex::Britagem, ArenaIndex::Escorada,
    ArenaIndex::Ramal, ArenaIndex::Gaiolas, ArenaIndex::Termal,   ArenaIndex::Alagada,
};

}  // namespace

TEST(DynamiteForecast, MatchesTheSimulationOnEveryTrickArena) {
    for (const ArenaIndex arena : TRICK_ARENAS) {
        SceneDice dice{static_cast<uint64_t>(arena) * 7919};
        int scenes = 0;
        int caged = 0;
        int flew = 0;
        int moved = 0;
        for (int tries = 0; scenes < 50 && tries < 2000; ++tries) {
            GameState g = cleared_arena(arena);
            // Players far off in a corner so they neither block nor carry the stick.
            int32_t x = static_cast<int32_t>(dice.below(static_cast<uint32_t>(g.width)));
            int32_t y = static_cast<int32_t>(dice.below(static_cast<uint32_t>(g.height)));
            if (arena == ArenaIndex::Termal) {
                // Anywhere in the vents' cycle, and often on a vent itself.
                g.tick = dice.below(480);
                const std::vector<VentCell> vents = active_vents(g);
                if (dice.below(3) == 0) {
                    const VentCell& v = vents[dice.below(static_cast<uint32_t>(vents.size()))];
                    x = v.cell.x;
                    y = v.cell.y;
                }
            }
            if (g.cell_at(x, y).kind() != CELL_FLOOR || living_player_at(g, x, y)) continue;
            const uint16_t fuse = static_cast<uint16_t>(1 + dice.below(240));
            const int32_t id = add_stick(g, x, y, 0, 2, fuse);
            bomb_trick_effects(g, id);
            const size_t index = *find_dynamite(g, id);
            const uint32_t kick = dice.below(6);
            if (kick < 4 && g.dynamite[index].kind == DynamiteKind::AtRest)
                kick_dynamite(g, index, static_cast<Direction>(kick));
            g.events.clear();
            const CellXY forecast = train_danger_for_bot(g, index, fuse);
            // The tick's shared forecast also knows where the trolleys stand on the way.
            std::vector<uint32_t> visits;
            (void)bot_independent_threats(g, &visits);
            const CellXY shared = DynamiteForecast(g, visits).cell({index, fuse});
            const Outcome real = first_explosion(g, id, fuse + 700u);
            if (real.caged) ++caged;
            if (real.flew) ++flew;
            ASSERT_TRUE(real.cell.has_value()) << static_cast<int>(arena);
            EXPECT_EQ(forecast, *real.cell)
                << "arena " << static_cast<int>(arena) << " stick at " << x << "," << y << " fuse "
                << fuse << " kick " << kick;
            EXPECT_EQ(shared, *real.cell) << "shared, arena " << static_cast<int>(arena);
            if (real.cell != CellXY{x, y}) ++moved;
            ++scenes;
        }
        EXPECT_EQ(scenes, 50) << static_cast<int>(arena);
        // The scenes include rides in the lifts and throws by the vents.
        if (arena == ArenaIndex::Gaiolas) {
            EXPECT_GT(caged, 0);
        }
        if (arena == ArenaIndex::Termal) {
            EXPECT_GT(flew, 0);
        }
        // Some sticks are carried off, on every arena whose trick moves them.
        if (arena == ArenaIndex::Ramal || arena == ArenaIndex::Britagem) {
            EXPECT_GT(moved, 0) << static_cast<int>(arena);
        }
    }
}

// A stick on a track is left alone until a trolley comes by and carries it off: the tick's
// forecast, which knows where the trolleys stand, answers as the match plays out, with the fuse
// running out just before the trolley comes, as it comes and well after.
TEST(DynamiteForecast, AStickOnTheTrackGoesWhereTheTrolleyTakesIt) {
    GameState g = cleared_arena(ArenaIndex::Ramal);
    for (Trolley& t : std::get<TrolleysState>(g.map).trolleys) t.countdown = 0;
    std::vector<uint32_t> visits;
    (void)bot_independent_threats(g, &visits);
    int carried = 0;
    for (size_t i = 0; i < visits.size(); ++i) {
        const CellXY c = cell_at_index(i, g.width);
        if (visits[i] < 20 || visits[i] > 150 || g.cell_at(c.x, c.y).kind() != CELL_FLOOR ||
            living_player_at(g, c.x, c.y))
            continue;
        for (const uint32_t fuse : {visits[i] - 1, visits[i], visits[i] + 1, visits[i] + 25}) {
            GameState scene = g;
            const int32_t id = add_stick(scene, c.x, c.y, 0, 2, static_cast<uint16_t>(fuse));
            const size_t index = *find_dynamite(scene, id);
            std::vector<uint32_t> seen;
            (void)bot_independent_threats(scene, &seen);
            const CellXY forecast = DynamiteForecast(scene, seen).cell({index, fuse});
            const Outcome real = first_explosion(scene, id, fuse + 700u);
            ASSERT_TRUE(real.cell.has_value());
            EXPECT_EQ(forecast, *real.cell) << c.x << "," << c.y << " fuse " << fuse;
            if (*real.cell != c) ++carried;
        }
    }
    EXPECT_GT(carried, 0);
}

// One forecast asked many looks in any order, longer and shorter ones mixed, as the bots of a
// tick ask it, answers each as a forecast of that look alone would.
TEST(DynamiteForecast, OneSharedForecastAnswersEveryLookAsAFreshOne) {
    for (const ArenaIndex arena : TRICK_ARENAS) {
        SceneDice dice{static_cast<uint64_t>(arena) * 104729 + 1};
        GameState g = cleared_arena(arena);
        g.tick = dice.below(480);
        for (int placed = 0, tries = 0; placed < 6 && tries < 500; ++tries) {
            const auto x = static_cast<int32_t>(dice.below(static_cast<uint32_t>(g.width)));
            const auto y = static_cast<int32_t>(dice.below(static_cast<uint32_t>(g.height)));
            if (g.cell_at(x, y).kind() != CELL_FLOOR || living_player_at(g, x, y) ||
                blocking_dynamite_at(g, x, y))
                continue;
            const int32_t id = add_stick(g, x, y, static_cast<uint8_t>(placed % 4), 2,
                                         static_cast<uint16_t>(1 + dice.below(240)));
            bomb_trick_effects(g, id);
            const size_t index = *find_dynamite(g, id);
            const uint32_t kick = dice.below(6);
            if (kick < 4 && g.dynamite[index].kind == DynamiteKind::AtRest)
                kick_dynamite(g, index, static_cast<Direction>(kick));
            ++placed;
        }
        g.events.clear();
        ASSERT_FALSE(g.dynamite.empty()) << static_cast<int>(arena);
        DynamiteForecast shared(g);
        for (int k = 0; k < 40; ++k) {
            const uint32_t spans[] = {0, 1, 12, 120, dice.below(300), FORECAST_HORIZON_TICKS + 90};
            const StickLook look{dice.below(static_cast<uint32_t>(g.dynamite.size())),
                                 spans[dice.below(6)]};
            EXPECT_EQ(shared.cell(look), train_danger_for_bot(g, look.index, look.ticks))
                << "arena " << static_cast<int>(arena) << " look " << k << " stick " << look.index
                << " ticks " << look.ticks;
        }
    }
}

TEST(BotSenses, DrawNothingAndChangeNothing) {
    for (const ArenaIndex arena : TRICK_ARENAS) {
        GameState g = cleared_arena(arena);
        add_stick(g, 3, 3, 0, 3, 90);
        add_stick(g, 7, 5, 1, 2, 30);
        const GameState before = g;
        const uint64_t rng = g.rng;
        (void)danger_map(g);
        (void)build_threat_map(g, 0, PlannedDynamite{5, 5, 2, false}, whole_window(g),
                               profile_of(BotLevel::Hard));
        const CellXY targets[] = {{1, 1}};
        (void)bomb_value(g, 0, 5, 5, 3, 0, targets, 60);
        EXPECT_EQ(draws_between(rng, g.rng), 0u) << static_cast<int>(arena);
        EXPECT_TRUE(g == before) << static_cast<int>(arena);
    }
}
