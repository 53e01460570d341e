// The world marks' rules without a world: the bars' fills and colours, the ally marks' owners,
// the next zone's dashes, the cells wholly in view, the edge arrows and their blink and turn.
#include "client/src/match/br_world/logic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <vector>

#include "client/tests/support/royale_game.hpp"
#include "core/src/state/game.hpp"

namespace dunavrel_client::br_world {
namespace {

namespace core = dunavrel_core;
using testing::at;
using testing::royale;

// The cases are written in sRGB, so the wanted colour is converted before the channels are
// compared. The tolerance absorbs float rounding, and name tells which case failed.
void expect_srgb(const LinearColor& got, float r, float g, float b, const char* name) {
    const LinearColor want = LinearColor::srgb(r, g, b);
    EXPECT_NEAR(got.r, want.r, 1e-4f) << name;
    EXPECT_NEAR(got.g, want.g, 1e-4f) << name;
    EXPECT_NEAR(got.b, want.b, 1e-4f) << name;
}

TEST(BrWorldBars, FillsShrinkAndTurnColourAsTheyRunOut) {
    struct Case {
        const char* name;
        Fill fill;
        float width, r, g, b;
    };
    // Width is ten times the share left, held between 1 and 10, while the colour blends with the
    // share itself: 8 of 900 ticks would be 0.09 wide and is drawn as 1, yet its red is 0.85 +
    // 0.15 * 8 / 900. A count of 901 is treated as 900.
    const Case cases[] = {
        {"breath half", breath_fill(3600), 5.0f, 0.725f, 0.55f, 0.6f},
        {"breath empty keeps a pixel", breath_fill(0), 1.0f, 1.0f, 0.25f, 0.2f},
        {"just downed is clamped full", bleed_fill(901), 10.0f, 1.0f, 0.55f, 0.3f},
        {"half the bleed-out", bleed_fill(450), 5.0f, 0.925f, 0.335f, 0.21f},
        {"nearly out", bleed_fill(8), 1.0f, 0.85f + 0.15f * 8 / 900, 0.12f + 0.43f * 8 / 900,
         0.12f + 0.18f * 8 / 900},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(c.fill.width, c.width) << c.name;
        expect_srgb(c.fill.colour, c.r, c.g, c.b, c.name);
    }
    EXPECT_FLOAT_EQ(rescue_width(1), 1.0f);
    EXPECT_FLOAT_EQ(rescue_width(60), 5.0f);
    // A fill is drawn from the bar's left edge: a half fill's centre is 2.5 left of the player.
    EXPECT_FLOAT_EQ(fill_x(100.0f, 5.0f), 97.5f);
}

TEST(BrWorldBars, WhoseBarsShow) {
    core::GameState game = royale({at(2, 2), at(3, 2), at(4, 2), at(5, 2, 0, false)}, 2);
    // 7200 is full breath, so 7199 is the first value that shows a bar. Players 2 and 3 are low on
    // breath too, which leaves their missing place and their death as the only reasons to show
    // nothing.
    game.players[0].breath = 7200;
    game.players[1].breath = 7199;
    game.players[2].x = -1'000'000;  // not placed
    game.players[2].breath = 10;
    game.players[3].breath = 10;
    EXPECT_FALSE(breath_shown(game, 0, true)) << "full breath";
    EXPECT_TRUE(breath_shown(game, 1, true));
    EXPECT_FALSE(breath_shown(game, 1, false)) << "bars off";
    EXPECT_FALSE(breath_shown(game, 2, true)) << "not placed";
    EXPECT_FALSE(breath_shown(game, 3, true)) << "dead";
    EXPECT_FALSE(breath_shown(game, 9, true)) << "no such player";
    EXPECT_TRUE(breath_bars_on(game));
    core::GameState classic = game;
    classic.mode = core::Mode::Classic;
    classic.mode_state = core::ClassicState{};
    EXPECT_FALSE(breath_bars_on(classic));

    game.players[1].down_cause = core::DeathCauseKind::Flame;
    EXPECT_TRUE(bleed_shown(game, 1));
    // Being downed is enough for the bleed bar; the rescue bar also waits for at least one rescue
    // tick.
    EXPECT_FALSE(rescue_shown(game, 1)) << "nobody rescuing";
    game.players[1].rescue_ticks = 1;
    EXPECT_TRUE(rescue_shown(game, 1));
    EXPECT_FALSE(bleed_shown(game, 0));
}

TEST(BrWorldMarks, AllyMarksOverTheViewedPlayersTeammates) {
    core::GameState teams = royale({at(2, 2, 0), at(3, 2, 0), at(4, 2, 1), at(5, 2, 0, false)}, 2);
    EXPECT_TRUE(ally_shown(teams, 1, 0));
    EXPECT_FALSE(ally_shown(teams, 0, 0)) << "the viewed player itself";
    EXPECT_FALSE(ally_shown(teams, 2, 0)) << "another team";
    EXPECT_FALSE(ally_shown(teams, 3, 0)) << "dead teammate";
    EXPECT_FALSE(ally_shown(teams, 1, 7)) << "invalid viewed player";
    // Both players carry team 0 here, so it is the team size of 1 that rules the mark out.
    core::GameState solo = royale({at(2, 2, 0), at(3, 2, 0)}, 1);
    EXPECT_FALSE(ally_shown(solo, 1, 0)) << "one player per team";
    // A downed teammate's mark floats at 40, and the bob lifts it for steps 20-39, 60-79, ...
    teams.players[1].down_cause = core::DeathCauseKind::Flame;
    EXPECT_FLOAT_EQ(mark_lift(teams.players[1]), 40.0f);
    EXPECT_FLOAT_EQ(mark_lift(teams.players[0]), 28.0f);
    // The lift is 1 while steps / 20 is odd: 19 / 20 = 0 gives none, 39 / 20 = 1 gives 1, and 40 /
    // 20 = 2 none again.
    for (const auto& [steps, lift] : std::vector<std::pair<uint32_t, float>>{
             {0, 0.0f}, {19, 0.0f}, {20, 1.0f}, {39, 1.0f}, {40, 0.0f}, {60, 1.0f}})
        EXPECT_FLOAT_EQ(bob(steps), lift) << steps;
}

TEST(BrWorldMarks, TheLocalPlayerOfTheYouMarker) {
    // Offline the slot comes from local_players; with an online seat it is the seat, even though
    // that list is empty. Having no slot is nullopt, distinct from slot 0.
    session::Match local{royale({at(2, 2), at(3, 2)}), {0}};
    EXPECT_EQ(local_player(local), 0u);
    session::Match bots{royale({at(2, 2), at(3, 2)}), {}};
    EXPECT_EQ(local_player(bots), std::nullopt);
    session::Match online{royale({at(2, 2), at(3, 2)}), {}};
    online.online = session::OnlineSeat{};
    online.online->seat = 1;
    EXPECT_EQ(local_player(online), 1u);
}

// x0 and y0 are the view's left and top in world pixels, 16 to a cell; y0 grows downward with the
// rows, opposite to the world's y.
ViewRect view_at(float x0, float y0, int32_t cols = 15, int32_t rows = 13) {
    return {x0, y0, cols, rows};
}

TEST(BrWorldDashes, TheOutlineOfAZoneInView) {
    const ViewRect whole = view_at(0.0f, 0.0f, 40, 40);
    // 2 * (15 + 13) = 56: a corner cell counts for two sides.
    EXPECT_EQ(zone_dashes({2, 3, 15, 13}, whole).size(), 56u);
    const std::vector<Dash> one = zone_dashes({4, 5, 1, 1}, whole);
    // Cell (4, 5) spans x 64 to 80 and y -80 to -96. Each dash is 8 long and 2 thick, centred
    // along its side and moved 1 inward, hence -81, -95, 65 and 79.
    const std::vector<Dash> want = {{72.0f, -81.0f, 8.0f, 2.0f},
                                    {72.0f, -95.0f, 8.0f, 2.0f},
                                    {65.0f, -88.0f, 2.0f, 8.0f},
                                    {79.0f, -88.0f, 2.0f, 8.0f}};
    EXPECT_EQ(one, want);
    // Only the zone's left column in view: its top, bottom and left dashes.
    const std::vector<Dash> left = zone_dashes({10, 0, 10, 5}, view_at(0.0f, 0.0f, 11, 13));
    EXPECT_EQ(left.size(), 2u + 5u);
    for (const Dash& d : left) EXPECT_LE(d.x, 16.0f * 10 + 16.0f) << d.x;
    EXPECT_TRUE(zone_dashes({3, 3, 0, 0}, whole).empty());
}

TEST(BrWorldDashes, AlphaPulses) {
    EXPECT_FLOAT_EQ(dash_alpha(0.0f), 0.55f);
    EXPECT_NEAR(dash_alpha(std::numbers::pi_v<float> / 6.0f), 0.90f, 1e-5f);
}

TEST(BrWorldDashes, TheNextZoneWhileOneIsAnnounced) {
    core::GameState game =
        royale({at(5, 5)}, 1, {{0, 100, 200, 300, 0, 1}, {300, 400, 500, 600, 0, 1}});
    auto& br = std::get<core::BattleRoyaleState>(game.mode_state);
    // Phase i announces rectangle i + 1. The first is announced for ticks 100 to 299 with a zone
    // of 20 by 20, so 80 dashes; the second from 400 with a single cell, so 4.
    br.zone_rects = {{0, 0, 63, 63}, {5, 5, 20, 20}, {8, 8, 1, 1}};
    const ViewRect whole = view_at(0.0f, 0.0f, 63, 63);
    struct Case {
        uint32_t tick;
        std::size_t dashes;
    };
    for (const Case c : {Case{99, 0}, Case{100, 80}, Case{299, 80}, Case{300, 0}, Case{400, 4}}) {
        game.tick = c.tick;
        EXPECT_EQ(next_zone_dashes(game, whole).size(), c.dashes) << c.tick;
    }
    game.mode = core::Mode::Classic;
    game.mode_state = core::ClassicState{};
    EXPECT_TRUE(next_zone_dashes(game, whole).empty());
}

TEST(BrWorldArrows, TheCellsWhollyInView) {
    struct Case {
        float x0;
        int32_t xmin, xmax;
    };
    // A cell counts only when all of it is in view. From 40 the view runs to 40 + 15 * 16 = 280:
    // column 2 is cut on the left and column 17 on the right, leaving 3 to 16.
    for (const Case c : {Case{32.0f, 2, 16}, Case{40.0f, 3, 16}, Case{0.0f, 0, 14}}) {
        const VisibleCells v = visible_cells(view_at(c.x0, 0.0f));
        EXPECT_EQ(v.xmin, c.xmin) << c.x0;
        EXPECT_EQ(v.xmax, c.xmax) << c.x0;
        EXPECT_EQ(v.ymin, 0);
        EXPECT_EQ(v.ymax, 12);
    }
    // These cell numbers do not fit in int32_t, and converting such a float is undefined in C++,
    // so the results must stop at the type's limits.
    const VisibleCells far = visible_cells(view_at(1e12f, -1e12f));
    EXPECT_EQ(far.xmin, INT32_MAX);
    EXPECT_EQ(far.ymin, INT32_MIN);
}

core::Dynamite stick(int32_t col, int32_t row, core::DynamiteKind kind, int32_t variant = 0) {
    core::Dynamite d;
    d.x = col * 256 + 128;
    d.y = row * 256 + 128;
    d.kind = kind;
    d.variant = variant;
    return d;
}

TEST(BrWorldArrows, DynamiteComingInFromPastTheEdge) {
    using K = core::DynamiteKind;
    // The view shows columns 0-14 and rows 0-12 wholly; the viewed player stands on (7, 6).
    const ViewRect v = view_at(0.0f, 0.0f);
    struct Case {
        const char* name;
        core::Dynamite d;
        std::vector<ArrowAt> want;
    };
    // A wanted arrow is column, row and heading, with 0 up, 1 down, 2 left and 3 right. It sits on
    // the last visible cell of the stick's line when the stick heads inward from at most six cells
    // outside: column 20 is 14 + 6 and counts, column 21 does not.
    const Case cases[] = {
        {"kicked left, three past the right edge", stick(17, 6, K::Sliding, 2), {{14, 6, 2}}},
        {"the same moving right", stick(17, 6, K::Sliding, 3), {}},
        {"seven past", stick(21, 6, K::Sliding, 2), {}},
        {"six past", stick(20, 6, K::Sliding, 2), {{14, 6, 2}}},
        {"lying still", stick(17, 6, K::AtRest), {}},
        {"thrown up from below", stick(5, 14, K::FlyUp), {{5, 12, 0}}},
        {"thrown down from above", stick(5, -2, K::FlyDown), {{5, 0, 1}}},
        {"kicked right from the left", stick(-1, 3, K::Sliding, 3), {{0, 3, 3}}},
        {"on a row out of view", stick(17, 14, K::Sliding, 2), {}},
        {"inside the view", stick(10, 6, K::Sliding, 2), {}},
    };
    for (const Case& c : cases) {
        core::GameState game = royale({at(7, 6)});
        game.dynamite = {c.d};
        EXPECT_EQ(edge_arrows(game, 0, v), c.want) << c.name;
    }
    // Two sticks on one line give two arrows on the same cell; the player's side counts.
    core::GameState game = royale({at(7, 6)});
    game.dynamite = {stick(17, 6, K::Sliding, 2), stick(18, 6, K::FlyLeft)};
    EXPECT_EQ(edge_arrows(game, 0, v).size(), 2u);
    // From column 19 the sticks at 17 and 18 are moving left, away from the player, so neither
    // gets an arrow.
    game.players[0] = at(19, 6);
    EXPECT_EQ(edge_arrows(game, 0, v).size(), 0u) << "the player past the sticks";
    // An invalid viewed player stands on (0, 0).
    game.players[0] = at(7, 6);
    EXPECT_EQ(edge_arrows(game, 5, v).size(), 2u);
    game.mode = core::Mode::Classic;
    game.mode_state = core::ClassicState{};
    EXPECT_TRUE(edge_arrows(game, 0, v).empty());
}

TEST(BrWorldArrows, BlinkAndTurn) {
    // A cycle lasts 12 steps, lit for the first six and dark for the next six; two cycles are
    // checked.
    for (uint32_t s = 0; s < 24; ++s) EXPECT_EQ(arrows_lit(s), s < 6 || (s >= 12 && s < 18)) << s;
    constexpr float PI = std::numbers::pi_v<float>;
    // An unturned arrow stands for heading right, and positive angles turn counterclockwise, so up
    // is a quarter turn forward and down one back.
    EXPECT_FLOAT_EQ(heading_rotation(0), PI / 2);
    EXPECT_FLOAT_EQ(heading_rotation(1), -PI / 2);
    EXPECT_FLOAT_EQ(heading_rotation(2), PI);
    EXPECT_FLOAT_EQ(heading_rotation(3), 0.0f);
}

}  // namespace
}  // namespace dunavrel_client::br_world
