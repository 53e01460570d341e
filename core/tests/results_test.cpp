// Round results: scores per mode, orderings, shared placements and battle-royale teams.
#include <gtest/gtest.h>

#include "core/src/rules/results.hpp"
#include "core/src/state/game.hpp"
#include "core/tests/support/builders.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;

namespace {
// The result order is the thing under test, so this keeps the sequence of the rows and drops
// everything but the slot.
std::vector<uint8_t> slots_of(const std::vector<RoundResult>& r) {
    std::vector<uint8_t> out;
    for (const auto& x : r) out.push_back(x.slot);
    return out;
}
std::vector<uint8_t> placements_of(const std::vector<RoundResult>& r) {
    std::vector<uint8_t> out;
    for (const auto& x : r) out.push_back(x.placement);
    return out;
}
}  // namespace

// Slots 0 and 1 tie on 2 wins and share placement 1. The next row gets 3, not 2, because both tied
// players count as ahead of it. Slot 3 with 1 win therefore comes before slot 2 with none, and
// equal rows stay in slot order.
TEST(RoundResults, ClassicOrdersByWinsWithSharedPlacements) {
    TestMatch m;
    m.players = 4;
    GameState g = make_match(m);
    const uint8_t wins[] = {2, 2, 0, 1};
    for (int i = 0; i < 4; ++i) g.players[i].wins = wins[i];
    const auto r = round_results(g);
    EXPECT_EQ(slots_of(r), (std::vector<uint8_t>{0, 1, 3, 2}));
    EXPECT_EQ(placements_of(r), (std::vector<uint8_t>{1, 1, 3, 4}));
    EXPECT_EQ(r[0].score, 2);
}

// A tie-break changes only the order of the rows, never the placement: in each case slot 1 is
// listed first, yet both players are placed 1.
TEST(RoundResults, TieBreaksByMode) {
    struct Case {
        const char* name;
        Mode mode;
        void (*setup)(GameState&);
        std::vector<uint8_t> order;
    };
    const Case cases[] = {
        {"classic: fewer self kills first",
         Mode::Classic,
         [](GameState& g) { g.players[0].self_kills = 1; },
         {1, 0}},
        {"deathmatch: points, then deaths",
         Mode::Deathmatch,
         [](GameState& g) {
             // The array has four entries whatever the player count. The zeros of slots 2 and 3
             // beat -1 but produce no rows, since the match has two players.
             std::get<DeathmatchState>(g.mode_state).points = {-1, -1, 0, 0};
             g.players[0].deaths = 3;
         },
         {1, 0}},
        {"paint: more kills first",
         Mode::Paint,
         [](GameState& g) {
             std::get<PaintState>(g.mode_state).painted_count = {10, 10, 0, 0};
             g.players[1].kills = 2;
         },
         {1, 0}},
        {"gold rush: fuller bag first",
         Mode::GoldRush,
         [](GameState& g) { std::get<GoldRushState>(g.mode_state).bag = {1, 4, 0, 0}; },
         {1, 0}},
    };
    // Each case gets a new match, so one setup cannot leak into the next.
    for (const Case& c : cases) {
        TestMatch m;
        m.mode = c.mode;
        GameState g = make_match(m);
        c.setup(g);
        const auto r = round_results(g);
        EXPECT_EQ(slots_of(r), c.order) << c.name;
        EXPECT_EQ(placements_of(r), (std::vector<uint8_t>{1, 1})) << c.name;
    }
}

// Slots 0 and 1 form one team, slots 2 and 3 the other. The team with a survivor is placed 1 and
// slot 3 shares that placement although he died. Inside a team the rows follow the slots: slot 0
// died at 500 and is still listed before slot 1, who died at 900.
TEST(RoundResults, BattleRoyaleTeamsByLastDeath) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 4;
    m.rules.team_size = 2;
    GameState g = make_match(m);
    auto& br = std::get<BattleRoyaleState>(g.mode_state);
    // Each entry is an eliminated flag and the tick of the death. The tick counts only when the
    // flag is set, so slot 2 reports the current tick, 1000.
    br.eliminations = {{1, 500}, {1, 900}, {0, 0}, {1, 700}};
    g.tick = 1000;
    const auto r = round_results(g);
    EXPECT_EQ(slots_of(r), (std::vector<uint8_t>{2, 3, 0, 1}));
    EXPECT_EQ(placements_of(r), (std::vector<uint8_t>{1, 1, 2, 2}));
    EXPECT_EQ(r[0].time, 1000u);
    EXPECT_EQ(r[1].time, 700u);

    br.br_team_size = 0;  // counts as 1: everyone is his own team
    // Slots 0 and 1 are still in and share 1. Slot 3 outlived slot 2, 9 against 5, so he gets 3
    // and slot 2 gets 4.
    br.eliminations = {{0, 0}, {0, 0}, {1, 5}, {1, 9}};
    EXPECT_EQ(team_placement(br, 0), 1);
    EXPECT_EQ(team_placement(br, 1), 1);
    EXPECT_EQ(team_placement(br, 3), 3);
    EXPECT_EQ(team_placement(br, 2), 4);
}

TEST(RoundResults, AliveTeamsAndTopIndices) {
    TestMatch m;
    m.mode = Mode::BattleRoyale;
    m.players = 4;
    m.rules.team_size = 2;
    GameState g = make_match(m);
    g.players[0].alive = false;
    g.players[1].alive = false;
    g.players[3].down_cause = DeathCauseKind::Flame;  // downed still counts as alive
    EXPECT_EQ(count_alive_teams(g), 1);
    g.players[2].alive = g.players[3].alive = false;
    EXPECT_EQ(count_alive_teams(g), 0);

    // All indices that share the maximum come back in ascending order. The all-negative list shows
    // that the maximum must start from an element and not from 0, or -5 would never be found.
    const int32_t a[] = {3, -1, 3};
    const int32_t b[] = {-5, -7};
    EXPECT_EQ(top_indices(a), (std::vector<size_t>{0, 2}));
    EXPECT_EQ(top_indices(b), (std::vector<size_t>{0}));
    EXPECT_TRUE(top_indices({}).empty());
    EXPECT_TRUE(round_results(GameState{}).empty());
}
