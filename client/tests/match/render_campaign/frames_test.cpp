// The enemies' pictures by kind, state, age, timer, facing and hurt, and the fake crate's
// disguise by theme and cell.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/match/render_campaign/render_campaign.hpp"

namespace dunavrel_client::render_campaign {
namespace {

namespace core = dunavrel_core;
using core::Direction;

// The defaults describe an enemy facing down with 1 health, which matches the `vida` of 1 that
// def() gives, so it reads as unhurt unless a case says otherwise. Fields not set here keep the
// defaults of core::Enemy.
core::Enemy enemy(uint8_t state, uint32_t age, uint16_t timer = 0, Direction dir = Direction::Down,
                  uint8_t health = 1) {
    core::Enemy e;
    e.state = state;
    e.age = age;
    e.timer = timer;
    e.dir = dir;
    e.health = health;
    return e;
}

// Sets only the id and a full health of 1. Tests that need durations or speeds write those fields
// into the result themselves.
core::file::EnemyDef def(std::string id) {
    core::file::EnemyDef d;
    d.id = std::move(id);
    d.vida = 1;
    return d;
}

// The rows below are brace-initialised by position, so the member order is part of how the tables
// read: name, kind, enemy, hurt, definition, wanted frame. An empty `{}` in the fifth place means
// no definition.
struct Case {
    std::string name;
    std::string kind;
    core::Enemy e;
    bool hurt = false;
    std::optional<core::file::EnemyDef> d;
    ActorFrame want;
};

// Uses EXPECT under a named trace, so a failing row is reported by name and the later rows still
// run. An absent definition goes in as a null pointer, which puts the renderer's own fallbacks
// under test.
void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(campaign_sprite_frame(c.kind, c.e, c.hurt, c.d ? &*c.d : nullptr), c.want);
    }
}

// The rows fix a step of four ticks and a loop of eight: age 4 is one picture on, and age 32 is 32
// / 4 = 8, back at the first. Up starts at 2505, as the unknown kind shows, so age 8 gives 2505 +
// 2 = 2507. Left has no pictures of its own: it takes those of right with the flip flag set.
TEST(EnemyFrames, DefaultAndMoleRunsByFacing) {
    check({
        {"no definition, down, age 0", "", enemy(0, 0), false, {}, {2497, false}},
        {"no definition, down, age 4 (next frame)", "", enemy(0, 4), false, {}, {2498, false}},
        {"loop of eight", "", enemy(0, 32), false, {}, {2497, false}},
        {"up", "", enemy(0, 8, 0, Direction::Up), false, {}, {2507, false}},
        {"right", "", enemy(0, 0, 0, Direction::Right), false, {}, {2513, false}},
        {"left mirrors right", "", enemy(0, 0, 0, Direction::Left), false, {}, {2513, true}},
        {"pause", "", enemy(3, 10), false, {}, {2523, false}},
        {"mole walks the default", "toupeira", enemy(0, 4), false, def("toupeira"), {2498, false}},
        {"mole pause any facing",
         "toupeira",
         enemy(3, 0, 0, Direction::Left),
         false,
         def("toupeira"),
         {2521, false}},
        {"an unknown kind", "dragao", enemy(0, 0, 0, Direction::Up), false, {}, {2505, false}},
    });
}

// Each charge facing has its own pictures, except left, which flips those of right. The dazed run
// is shared by the facings: age 4 gives 2588 for both left and right, and just the flip differs.
TEST(EnemyFrames, RatChargeLiesRightDownUpAndItsDazedRunMirrorsOnlyLeft) {
    check({
        {"charge right", "rato", enemy(2, 0, 0, Direction::Right), false, {}, {2569, false}},
        {"charge down", "rato", enemy(2, 2, 0, Direction::Down), false, {}, {2576, false}},
        {"charge up", "rato", enemy(2, 0, 0, Direction::Up), false, {}, {2581, false}},
        {"charge left", "rato", enemy(2, 0, 0, Direction::Left), false, {}, {2569, true}},
        {"dazed left", "rato", enemy(4, 4, 0, Direction::Left), false, {}, {2588, true}},
        {"dazed right", "rato", enemy(4, 4, 0, Direction::Right), false, {}, {2588, false}},
        {"dazed up", "rato", enemy(4, 0, 0, Direction::Up), false, {}, {2587, false}},
        {"warning", "rato", enemy(1, 2, 0, Direction::Up), false, {}, {2558, false}},
    });
}

// Speed grows by one for each `rampa` ticks of age. With 4 and 180, age 719 gives 4 + 3 = 7 and
// still walks, while 720 gives 4 + 4 = 8 and runs. Walking steps every 3 ticks and running every
// 2.
TEST(EnemyFrames, HoundRunsFromSpeedEightCappedByTheLargerSpeed) {
    core::file::EnemyDef hound = def("cao");
    hound.velocidade = 4;
    hound.velocidade_max = 10;
    hound.rampa = 180;
    // With a ramp of 1, age 600 would reach 605 if nothing held it. The cap is the larger of 5 and
    // 3, so the speed stays at 5 and the hound walks: 600 / 3 % 8 = 0 gives 3610.
    core::file::EnemyDef capped = hound;
    capped.velocidade = 5;
    capped.velocidade_max = 3;
    capped.rampa = 1;
    // Starts at 9, over its `velocidade_max` of 3. Capping by that field alone would make it walk;
    // the larger value wins, so it runs from age 0.
    core::file::EnemyDef fast = capped;
    fast.velocidade = 9;
    check({
        {"walking at 719", "cao", enemy(0, 719), false, hound, {3610 + 719 / 3 % 8, false}},
        {"running at 720", "cao", enemy(0, 720), false, hound, {3652 + 720 / 2 % 8, false}},
        {"no definition walks", "cao", enemy(0, 7200), false, {}, {3610 + 7200 / 3 % 8, false}},
        {"capped at velocidade", "cao", enemy(0, 600), false, capped, {3610, false}},
        {"velocidade 9 runs", "cao", enemy(0, 0), false, fast, {3652, false}},
        {"growling", "cao", enemy(30, 3), false, hound, {3635, false}},
    });
}

// Age stays 0 in the toad and soul rows, so their pictures can come from the timer alone, which
// counts down from the duration in the definition.
TEST(EnemyFrames, TimedRunsOfToadNestSoulAndSteamCloud) {
    core::file::EnemyDef toad = def("sapo");
    toad.salto = 32;
    toad.aviso = 30;
    core::file::EnemyDef nest = def("ninho");
    nest.vida = 3;
    core::file::EnemyDef soul = def("alma");
    soul.ausencia = 120;
    std::vector<Case> cases;
    // A jump of 32 splits into three pictures by elapsed time, (32 - r) * 3 / 32. Timers 32 and 22
    // are 0 and 10 ticks in, and both give 0.
    for (const uint16_t r : {32, 22})
        cases.push_back({"toad up r" + std::to_string(r),
                         "sapo",
                         enemy(26, 0, r),
                         false,
                         toad,
                         {3517 + 3, false}});
    // The second third runs from 11 ticks in (33 / 32 = 1) to 21 (63 / 32 = 1). At r10, 22 ticks
    // in, 66 / 32 = 2 moves on to the last picture.
    for (const uint16_t r : {21, 11})
        cases.push_back({"toad up r" + std::to_string(r),
                         "sapo",
                         enemy(26, 0, r),
                         false,
                         toad,
                         {3517 + 4, false}});
    cases.push_back({"toad up r10", "sapo", enemy(26, 0, 10), false, toad, {3517 + 5, false}});
    cases.push_back({"toad landing, right",
                     "sapo",
                     enemy(14, 0, 8, Direction::Right),
                     false,
                     toad,
                     {3517 + 18 + 6 + 2, false}});
    cases.push_back(
        {"toad crouch without definition", "sapo", enemy(25, 0, 10), false, {}, {3517 + 2, false}});
    // The nest's look follows the health it has lost against `vida`. Without a definition there is
    // nothing to compare with, so a nest at 1 health still shows the whole look, 3677.
    cases.push_back(
        {"nest whole", "ninho", enemy(0, 6, 0, Direction::Down, 3), false, nest, {3677, false}});
    cases.push_back(
        {"nest one down", "ninho", enemy(0, 5, 0, Direction::Down, 2), true, nest, {3685, false}});
    cases.push_back(
        {"nest two down", "ninho", enemy(0, 4, 0, Direction::Down, 1), true, nest, {3691, false}});
    cases.push_back({"nest without definition",
                     "ninho",
                     enemy(0, 6, 0, Direction::Down, 1),
                     false,
                     {},
                     {3677, false}});
    cases.push_back({"nest spawning", "ninho", enemy(31, 0, 20), false, nest, {3699, false}});
    // The soul fades at both ends of its absence of 120, and the two ends mirror each other: 0
    // ticks from either end shows 3265 and 17 ticks from either end shows 3270.
    cases.push_back({"soul gone, r = A", "alma", enemy(19, 0, 120), false, soul, {3265, false}});
    cases.push_back({"soul vanishing", "alma", enemy(19, 0, 103), false, soul, {3270, false}});
    cases.push_back({"soul back, r = 0", "alma", enemy(19, 0, 0), false, soul, {3265, false}});
    cases.push_back({"soul returning", "alma", enemy(19, 0, 17), false, soul, {3270, false}});
    cases.push_back(
        {"soul without definition", "alma", enemy(19, 0, 180), false, {}, {3265, false}});
    cases.push_back({"cloud warning", "nuvem", enemy(20, 3), false, {}, {3419, false}});
    cases.push_back(
        {"cloud scalding", "nuvem", enemy(21, 3, 0, Direction::Left), false, {}, {3419, false}});
    cases.push_back({"cloud drifting", "nuvem", enemy(0, 4), false, {}, {3411, false}});
    check(cases);
}

// Sweeps states and timers that many kinds do not use, without a definition, because an unexpected
// pair must still fall on an enemy picture. A timer of 300 is longer than the durations used
// above, so it catches elapsed times that would run off a strip.
TEST(EnemyFrames, EveryPictureLiesOnTheEnemyPages) {
    const std::vector<std::string> kinds = {
        "eco",       "cao",         "olho",          "roda",    "alma",    "cabo",    "sapo",
        "rato",      "lasca",       "lesma",         "cupim",   "freio",   "nuvem",   "falso",
        "ninho",     "aranha",      "enguia",        "morcego", "sapador", "besouro", "vagalume",
        "lasquinha", "clandestino", "salamandrinha", "toupeira"};
    for (const std::string& kind : kinds)
        for (uint8_t state = 0; state < 32; ++state)
            for (const Direction d : core::DIRECTIONS)
                for (const uint32_t age : {0u, 7u, 719u, 4000u})
                    for (const uint16_t timer : {0, 9, 40, 300}) {
                        const ActorFrame f = campaign_sprite_frame(
                            kind, enemy(state, age, timer, d), state % 2 == 0, nullptr);
                        // Both limits are inclusive. ASSERT ends the test at the first miss, since
                        // one wrong strip would otherwise repeat over many ages and timers.
                        ASSERT_GE(f.sprite, 2497) << kind << " state " << int{state};
                        ASSERT_LE(f.sprite, 3701) << kind << " state " << int{state};
                    }
}

TEST(FakeCrate, ThemeCratesWithAVariantOnOneCellInFour) {
    // `variant` is added to the picture number as 0 or 1, so the variant crate must directly
    // follow the plain one.
    struct Cell {
        int32_t c, r;
        bool variant;
    };
    // h mod 4 is 0 on (0, 0) and (0, 2), not on (1, 0) or (1, 1).
    const std::vector<Cell> cells = {{0, 0, true}, {0, 2, true}, {1, 0, false}, {1, 1, false}};
    for (const Cell& cell : cells) {
        SCOPED_TRACE(::testing::Message() << cell.c << ", " << cell.r);
        // Each theme takes a block of 15 pictures: theme 0 starts at 3715 and theme 8 at 3715 +
        // 120 = 3835.
        for (uint8_t t = 0; t <= 8; ++t)
            EXPECT_EQ(fake_crate_picture(cell.c, cell.r, t), 3715 + 15 * t + cell.variant);
        EXPECT_EQ(fake_crate_picture(cell.c, cell.r, 255), 28 + cell.variant);
        // Themes past the nine: two table entries that name no picture, then the default.
        EXPECT_EQ(fake_crate_picture(cell.c, cell.r, 9), 0);
        EXPECT_EQ(fake_crate_picture(cell.c, cell.r, 10), 0);
        EXPECT_EQ(fake_crate_picture(cell.c, cell.r, 11), 28 + cell.variant);
        EXPECT_EQ(fake_crate_picture(cell.c, cell.r, 200), 28 + cell.variant);
    }
    // Negative cells hash as their 32-bit patterns.
    int variants = 0;
    // For theme 3 the variant is 3715 + 45 + 1 = 3761. Of the 40 * 40 = 1600 cells a quarter, 400,
    // is expected; the limits of 200 and 600 leave room for an uneven hash but fail if negative
    // cells fell all on one side.
    for (int32_t c = -20; c < 20; ++c)
        for (int32_t r = -20; r < 20; ++r) variants += fake_crate_picture(c, r, 3) == 3761;
    EXPECT_GT(variants, 1600 / 8);
    EXPECT_LT(variants, 1600 * 3 / 8);
}

}  // namespace
}  // namespace dunavrel_client::render_campaign
