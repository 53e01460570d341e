// The menu stage's arithmetic: the spark and ember draws, the backdrop's cover fit, the lighting
// by effects level and screen, the theme colours, the logo's and the hero's places, the hero's
// poses and its pictures.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <optional>
#include <vector>

#include "client/src/shell/menu_scene/inputs.hpp"
#include "client/src/shell/menu_scene/layout.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/tests/support/setup_maps.hpp"

namespace dunavrel_client::menu_scene {
namespace {

// The tables give their values to about four decimals, so this is as fine as a comparison with
// them can be. Values with fewer digits or larger size pass a wider tolerance.
constexpr float EPS = 1e-4f;

void expect_near2(std::array<float, 2> got, std::array<float, 2> want, float eps = EPS) {
    EXPECT_NEAR(got[0], want[0], eps);
    EXPECT_NEAR(got[1], want[1], eps);
}

// Each row fixes the four raw draws as well as the looks made from them, so a failure tells
// whether the generator or the mapping moved.
TEST(MenuSparks, DrawTheirLooksFromTheSeed) {
    struct Case {
        const char* name;
        uint32_t seed;
        std::array<uint32_t, 4> r;
        uint32_t sprite;
        std::array<float, 2> velocity;
        float life;
    };
    // The rows agree with a fraction taken from a draw's low 24 bits. For seed 1 the third draw
    // ends in CCA8C5, about 0.7994 of the range, and 0.2 + 0.25 x 0.7994 gives the life of 0.3999.
    // The first draw's 0.0161 gives -30 + 60 x 0.0161 = -29.03 across, and the second's 0.0314
    // gives 10 + 40 x 0.0314 = 11.25 up.
    const std::vector<Case> cases = {
        {"seed 0 draws as seed 1",
         0,
         {0x00042021u, 0x04080601u, 0x9DCCA8C5u, 0x1255994Fu},
         inputs::SPARK_ROUND,
         {-29.033f, 11.254f},
         0.3999f},
        {"seed 1",
         1,
         {0x00042021u, 0x04080601u, 0x9DCCA8C5u, 0x1255994Fu},
         inputs::SPARK_ROUND,
         {-29.033f, 11.254f},
         0.3999f},
        {"seed 7919",
         7919,
         {0x78621F21u, 0x4B427EA2u, 0x9651A1C9u, 0xEF72CF5Du},
         inputs::SPARK_DROP,
         {-7.003f, 20.390f},
         0.2797f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SparkDraw d = spark_draw(c.seed);
        EXPECT_EQ(d.r, c.r);
        EXPECT_EQ(d.sprite, c.sprite);
        expect_near2(d.velocity, c.velocity, 2e-3f);
        EXPECT_NEAR(d.life, c.life, 1e-4f);
    }
    // The rows above compare with the named constants and would follow a renumbering unnoticed, so
    // the numbers themselves are pinned here.
    EXPECT_EQ(inputs::SPARK_ROUND, 116u);
    EXPECT_EQ(inputs::SPARK_DROP, 117u);
    // The lifetime factor is the float just below a quarter.
    EXPECT_EQ(spark_draw(1).life, 0.2f + 0.24999999f * unit_of(0x9DCCA8C5u));
}

TEST(MenuEmbers, AlternateSidesAndColoursFromTheirCount) {
    // The default canvas is the landscape one that the other tables call the start canvas.
    const StageCanvas c;  // 480 x 270, left -240, top 135
    const EmberDraw first = ember_draw(1, 0, c);
    // At 0 ms the seed grows in proportion to the count: the second ember's 3281063054 is twice
    // this number.
    EXPECT_EQ(first.s, 1640531527u);
    EXPECT_NEAR(first.fx, 0.80f, EPS) << "the first ember flies on the right";
    EXPECT_NEAR(first.fy, 0.64f, EPS);
    // fx is a share of the width from the left, and fy a share of the height from the bottom. So
    // 0.80 and 0.64 give x = -240 + 384 = 144 and y = 135 - 97.2 = 37.8.
    expect_near2(first.point, {-240.0f + 0.80f * 480.0f, 135.0f - 270.0f * 0.36f}, 1e-3f);
    EXPECT_NEAR(first.u[0], 0.0450f, 1e-4f);
    EXPECT_NEAR(first.u[1], 0.1316f, 1e-4f);
    EXPECT_NEAR(first.u[2], 0.8076f, 1e-4f);
    EXPECT_NEAR(first.u[3], 0.1044f, 1e-4f);
    EXPECT_EQ(first.sprite, inputs::SPARK_ROUND);
    // The first two fractions set the velocity: -5 + 10 x 0.0450 = -4.55 across and 6 + 8 x 0.1316
    // = 7.05 up.
    expect_near2(first.velocity, {-4.550f, 7.053f}, 2e-3f);
    EXPECT_NEAR(first.life, 2.569f, 1e-3f);
    // Compared exactly, because the tolerance above would hide a factor of 1.2f, which differs
    // from this one in its last bits.
    EXPECT_EQ(first.life, 1.6f + first.u[2] * 1.1999999f) << "the factor is 2.8f - 1.6f";
    EXPECT_EQ(first.colour, (std::array{2.6f, 2.0f, 0.6f}));

    const EmberDraw second = ember_draw(2, 0, c);
    EXPECT_EQ(second.s, 3281063054u);
    EXPECT_NEAR(second.fx, 0.13f, EPS) << "the second on the left";
    EXPECT_NEAR(second.fy, 0.52f, EPS);
    EXPECT_EQ(second.sprite, inputs::SPARK_DROP);
    EXPECT_EQ(ember_draw(3, 0, c).colour, (std::array{1.4f, 2.4f, 2.8f})) << "every third is blue";
    // The frame's clock turns the stream: the same count at another millisecond lands elsewhere.
    EXPECT_NE(ember_draw(1, 12345, c).s, first.s);
}

// Covering means taking the larger of the two scales, so the picture may hang over an edge but
// leaves no gap.
TEST(MenuBackdrop, CoversTheCanvas) {
    struct Case {
        const char* name;
        StageCanvas canvas;
        bool portrait;
        std::array<float, 2> size;
        std::array<float, 2> at;
    };
    // The landscape picture is 16 to 9. A canvas 640 wide needs 640 x 9 / 16 = 360 of height, more
    // than its 270, so the width decides. At 400 x 270 the height decides and gives 480 x 270. The
    // place is the canvas's middle: -100 + 200 = 100 and 50 - 135 = -85.
    const std::vector<Case> cases = {
        {"the start canvas", {480, 270, -240.0f, 135.0f}, false, {480.0f, 270.0f}, {0.0f, 0.0f}},
        {"wider than the picture fits by width",
         {640, 270, -320.0f, 135.0f},
         false,
         {640.0f, 360.0f},
         {0.0f, 0.0f}},
        {"narrower fits by height",
         {400, 270, -100.0f, 50.0f},
         false,
         {480.0f, 270.0f},
         {100.0f, -85.0f}},
        {"portrait takes the portrait picture",
         {270, 480, -135.0f, 240.0f},
         true,
         {270.0f, 480.0f},
         {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BackdropFit fit = backdrop_fit(c.canvas);
        EXPECT_EQ(fit.portrait, c.portrait);
        expect_near2(fit.size, c.size, 1e-3f);
        expect_near2({fit.translation[0], fit.translation[1]}, c.at);
        // The depth is the same for each canvas and lies behind the hero, the logo and the
        // particles, whose depths are positive.
        EXPECT_EQ(fit.translation[2], -5.0f);
    }
}

// Brightness and vignette depend on both the effects level and the screen, while light and haze
// depend on the level alone. Minimal gives the same values on either screen.
TEST(MenuLighting, AmbientAndVignetteFollowTheEffectsAndTheScreen) {
    struct Case {
        const char* name;
        uint8_t effects;
        bool home;
        std::array<float, 3> ambient;
        float vignette;
        float light;
        float haze;
    };
    // The ambient is one base colour times the brightness. Low at home is 0.98, so 0.96 becomes
    // 0.9408 and 0.93 becomes 0.9114. The blue base is 1.04 and would give 1.0192, which is cut to
    // 1. Low elsewhere is 0.84, where blue stays under the limit at 0.8736.
    const std::vector<Case> cases = {
        {"minimal at home", 0, true, {0.96f, 0.93f, 1.0f}, 0.0f, 0.0f, 0.0f},
        {"minimal elsewhere", 0, false, {0.96f, 0.93f, 1.0f}, 0.0f, 0.0f, 0.0f},
        {"low at home", 1, true, {0.9408f, 0.9114f, 1.0f}, 0.18f, 0.45f, 0.04f},
        {"low elsewhere", 1, false, {0.8064f, 0.7812f, 0.8736f}, 0.24f, 0.45f, 0.04f},
        {"high at home", 2, true, {0.8832f, 0.8556f, 0.9568f}, 0.28f, 0.80f, 0.08f},
        {"high elsewhere", 2, false, {0.7488f, 0.7254f, 0.8112f}, 0.28f, 0.80f, 0.08f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StageLevels l = stage_levels(c.effects, c.home);
        const std::array<float, 4> a = stage_ambient(l.brightness);
        for (size_t k = 0; k < 3; ++k) EXPECT_NEAR(a[k], c.ambient[k], EPS);
        EXPECT_EQ(a[3], 1.0f);
        EXPECT_NEAR(l.vignette, c.vignette, EPS);
        EXPECT_NEAR(l.light, c.light, EPS);
        EXPECT_NEAR(l.haze, c.haze, EPS);
    }
}

TEST(MenuLighting, ATorchSplitsIntoItsSteadyLightAndItsFlickersSwing) {
    // The values span the flicker's range around its mean of 0.94, both ends included.
    for (const float flicker : {0.88f, 0.94f, 0.97f, 1.0f}) {
        SCOPED_TRACE(flicker);
        const TorchLights t = torch_lights(0.576f, flicker);
        EXPECT_NEAR(t.steady, 0.576f * 0.94f, EPS) << "the same at every step";
        EXPECT_NEAR(t.steady + t.flicker, 0.576f * flicker, EPS) << "the whole torch at the flame";
    }
    // At 0.88 the swing is 0.88 - 0.94 = -0.06, so whoever adds up the lights must accept a
    // negative strength. Cutting it at 0 would leave the torch too bright in the lower half of its
    // flicker.
    EXPECT_LT(torch_lights(1.0f, 0.88f).flicker, 0.0f) << "below the mean the swing darkens";
}

TEST(MenuThemes, ColourTheBackdropAndTheSideLights) {
    struct Case {
        const char* name;
        std::optional<uint8_t> theme;
        std::array<float, 3> backdrop;
        std::array<float, 3> light;
    };
    // No theme and a number past the table share one fallback colour, so an unexpected theme
    // number still gives a usable stage. Number 8 is the last one here with colours of its own.
    const std::vector<Case> cases = {
        {"Cristal", 1, {0.3608f, 0.4784f, 0.621f}, {0.35f, 0.78f, 0.94f}},
        {"no theme", std::nullopt, {0.44f, 0.46f, 0.54f}, {1.0f, 0.72f, 0.38f}},
        {"a theme past the table", 9, {0.44f, 0.46f, 0.54f}, {1.0f, 0.72f, 0.38f}},
        {"the custom maps' own theme", 8, {0.462f, 0.3956f, 0.6156f}, {1.0f, 0.86f, 0.35f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<float, 3> tint = dimmed_tint(c.theme);
        const std::array<float, 3> light = theme_colours(c.theme).light;
        for (size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(tint[k], c.backdrop[k], EPS);
            EXPECT_NEAR(light[k], c.light[k], EPS);
        }
    }
}

// Which maps have a theme: Galeria, the random choice, battle royale and a custom map the table
// does not hold have none.
TEST(MenuBackdrop, TheMapsThemeByTheKnownMaps) {
    using dunavrel_core::MapChoice;
    using dunavrel_core::MapChoiceTag;
    using dunavrel_core::Mode;
    dunavrel_core::CustomMapSet known;
    dunavrel_core::CustomMap themed = dunavrel_core::testing::setup_maps::arena_map(
        dunavrel_core::testing::setup_maps::map_id(0xAB), 50, 3);
    // The theme is set before the map is added, so that it is part of what the set receives.
    themed.theme = 5;
    // The id comes from what add returns and not from map_id(0xAB), so the choice names the map as
    // the set holds it.
    const MapChoice mine{MapChoiceTag::Custom, {}, known.add(themed).id};
    const dunavrel_core::CustomMapSet none;
    const MapChoice cristal{MapChoiceTag::Fixed, dunavrel_core::ArenaIndex::Cristal, {}};
    struct Case {
        const char* name;
        MapChoice choice;
        Mode mode;
        // Held by reference, so both sets have to outlive the table. Each row picks the set its
        // choice is looked up in, which lets one choice be tested as known and as unknown.
        const dunavrel_core::CustomMapSet& maps;
        std::optional<uint8_t> theme;
    };
    // A default MapChoice stands for Galeria. In the battle royale row the choice is still
    // Cristal, which shows that the mode is decisive there.
    const Case cases[] = {
        {"cristal", cristal, Mode::Classic, none, 1},
        {"galeria", MapChoice{}, Mode::Classic, none, std::nullopt},
        {"the random choice", {MapChoiceTag::Random, {}, {}}, Mode::Classic, none, std::nullopt},
        {"battle royale", cristal, Mode::BattleRoyale, none, std::nullopt},
        {"a known custom map", mine, Mode::Classic, known, 5},
        {"the same map, unknown", mine, Mode::Classic, none, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(inputs::choice_theme(c.choice, c.mode, c.maps), c.theme);
    }
}

TEST(MenuLogo, HangsUnderTheTopAndBobsInQuarterUnits) {
    struct Case {
        const char* name;
        StageCanvas canvas;
        float t;
        float x, y, scale;
    };
    // Taken from logo_bob so that the row checks how the bob is added to the place; its size is
    // checked further down.
    const float bob = logo_bob(0.7f);
    // On the start canvas the anchor is the top less the margin and the scaled logo: 135 - 33 - 54
    // x 0.87 = 55.02. Portrait touch uses scale 1 and a margin of 50, and beyond a height of 532
    // it drops by half of the excess: at 600 that is 68 / 2 = 34. A width of 481 puts the middle
    // at -240 + 240.5 = 0.5, already a quarter step.
    const std::vector<Case> cases = {
        {"the start canvas", {480, 270, -240.0f, 135.0f}, 0.0f, 0.0f, 55.02f, 0.87f},
        {"with its bob", {480, 270, -240.0f, 135.0f}, 0.7f, 0.0f, 55.02f + bob, 0.87f},
        {"a low canvas lifts the margin",
         {480, 250, -240.0f, 125.0f},
         0.0f,
         0.0f,
         125.0f - (33.0f - 0.3f * 12.0f) - 46.98f,
         0.87f},
        {"a tall canvas drops the logo",
         {480, 300, -240.0f, 150.0f},
         0.0f,
         0.0f,
         150.0f - 33.0f - 7.0f - 46.98f,
         0.87f},
        {"portrait touch at 532 keeps it",
         {270, 532, -135.0f, 266.0f, true},
         0.0f,
         0.0f,
         266.0f - 50.0f - 0.0f - 54.0f,
         1.0f},
        {"portrait touch at 600",
         {270, 600, -135.0f, 300.0f, true},
         0.0f,
         0.0f,
         300.0f - 50.0f - 34.0f - 54.0f,
         1.0f},
        {"an odd width snaps to quarters", {481, 270, -240.0f, 135.0f}, 0.0f, 0.5f, 55.02f, 0.87f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const LogoPlace p = logo_place(c.canvas, c.t);
        EXPECT_NEAR(p.anchor_x, c.x, EPS);
        EXPECT_NEAR(p.anchor_y, c.y, 1e-3f);
        EXPECT_EQ(p.scale, c.scale);
    }
    // The point for the logo's light and sparks, given in world units. The stage tests expect the
    // same two numbers from the running systems.
    expect_near2(logo_place(StageCanvas{}, 0.0f).spark_point(), {46.284f, 94.866f}, 1e-3f);
    // The bob: quarter steps within ±1.25 over its period.
    float low = 0.0f, high = 0.0f;
    // Four hundred samples of 0.01 s cover four seconds. Quarters are exact in a float, so the
    // step check and both extremes can be compared without a tolerance.
    for (int k = 0; k < 400; ++k) {
        const float b = logo_bob(static_cast<float>(k) * 0.01f);
        EXPECT_EQ(b * 4.0f, std::round(b * 4.0f));
        low = std::min(low, b);
        high = std::max(high, b);
    }
    EXPECT_EQ(low, -1.25f);
    EXPECT_EQ(high, 1.25f);
}

TEST(MenuHero, StandsOnTheStageLine) {
    struct Case {
        const char* name;
        StageCanvas canvas;
        float x, stage_y;
    };
    // In landscape the line is 158 below the top: 135 - 158 = -23. It follows the canvas's own
    // corner, so a canvas at (100, 20) gives x = 100 + 240 = 340 and y = 20 - 158 = -138. The
    // touch flag, not the tall shape alone, selects the portrait line.
    const std::vector<Case> cases = {
        {"the start canvas", {480, 270, -240.0f, 135.0f}, 0.0f, -23.0f},
        {"250 high: up by 12", {480, 250, -240.0f, 125.0f}, 0.0f, 125.0f - 158.0f + 12.0f},
        {"300 high: down by 7", {480, 300, -240.0f, 150.0f}, 0.0f, 150.0f - 7.0f - 158.0f},
        {"portrait touch 270 x 600", {270, 600, -135.0f, 300.0f, true}, 0.0f, 68.0f},
        {"portrait without touch keeps the landscape line",
         {270, 600, -135.0f, 300.0f},
         0.0f,
         300.0f - 157.0f - 158.0f},
        {"a canvas off the origin", {480, 270, 100.0f, 20.0f}, 340.0f, -138.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const StageLine l = stage_line(c.canvas);
        EXPECT_EQ(l.anchor_x, c.x);
        EXPECT_EQ(l.stage_y, c.stage_y);
    }
}

TEST(MenuHero, CheersInTwoHopsAndBreathesWhenIdle) {
    struct Case {
        const char* name;
        float cheer;
        float hop;
        float breath;
        uint32_t frame;
    };
    // The cheer value is the time left, so 1.05 is the start. With 0.7875 left a quarter has
    // passed, and 7.5 x |sin(2 pi x 0.25)| is the full 7.5. At half time the sine is 0 again and
    // the pictures start over for the second hop. Breath is 0.96 + 0.08 times the same sine.
    const std::vector<Case> cases = {
        {"standing at the start", 1.05f, 0.0f, 0.96f, 0},
        {"top of the first hop", 0.7875f, 7.5f, 1.04f, 2},
        {"down between the hops", 0.525f, 0.0f, 0.96f, 0},
        {"top of the second hop", 0.2625f, 7.5f, 1.04f, 2},
        {"near the end", 0.01f,
         7.5f * std::abs(std::sin(2.0f * 3.14159265f * (1.0f - 0.01f / 1.05f))),
         0.96f + 0.08f * std::abs(std::sin(2.0f * 3.14159265f * (1.0f - 0.01f / 1.05f))), 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HeroPose p = cheer_pose(c.cheer);
        EXPECT_TRUE(p.cheering);
        EXPECT_NEAR(p.hop, c.hop, 1e-3f);
        EXPECT_NEAR(p.breath, c.breath, 1e-4f);
        EXPECT_EQ(p.frame, c.frame);
    }
    // The shadow's shrink at the top of a hop.
    EXPECT_NEAR(1.0f - 0.04f * cheer_pose(0.7875f).hop, 0.7f, 1e-4f);

    // The idle loop lasts 1.35 s and has eight pictures: 0.675 s is half of it, so picture 4, and
    // 1.34 s is still picture 7. The breath is a sine of height 0.011 around 1, at its top after a
    // quarter and back at 1 after half.
    const HeroPose half = idle_pose(0.675f);
    EXPECT_EQ(half.frame, 4u);
    EXPECT_NEAR(half.breath, 1.0f, 1e-5f);
    const HeroPose quarter = idle_pose(0.3375f);
    EXPECT_EQ(quarter.frame, 2u);
    EXPECT_NEAR(quarter.breath, 1.011f, 1e-5f);
    EXPECT_EQ(idle_pose(0.0f).frame, 0u);
    EXPECT_EQ(idle_pose(1.34f).frame, 7u);
    EXPECT_EQ(idle_pose(1.35f * 3.0f + 0.1f).frame, idle_pose(0.1f).frame) << "the loop repeats";
}

TEST(MenuHero, ShowsItsRaceFigureOrItsLook) {
    struct Case {
        const char* name;
        std::optional<uint16_t> slot;
        uint8_t race;
        uint32_t first_idle, last_idle, first_cheer, last_cheer;
    };
    // A race has 14 pictures in a row, eight idle and then six cheering: race 3 starts at 10544 +
    // 3 x 14 = 10586 and cheers from 10594. A look slot has 68, with the cheer 54 in: slot 67
    // starts at 4963 + 67 x 68 = 9519 and cheers from 9573. With a slot given the race plays no
    // part.
    const std::vector<Case> cases = {
        {"race 0", std::nullopt, 0, 10544, 10551, 10552, 10557},
        {"race 3", std::nullopt, 3, 10586, 10593, 10594, 10599},
        {"look slot 67", uint16_t{67}, 3, 9519, 9526, 9573, 9578},
        {"a slot past the sheets shows the last", uint16_t{90}, 0, 9519, 9526, 9573, 9578},
        {"look slot 0", uint16_t{0}, 1, 4963, 4970, 5017, 5022},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        HeroPose idle;
        idle.frame = 0;
        EXPECT_EQ(hero_frame(c.slot, c.race, idle), c.first_idle);
        idle.frame = 7;
        EXPECT_EQ(hero_frame(c.slot, c.race, idle), c.last_idle);
        HeroPose cheer;
        cheer.cheering = true;
        cheer.frame = 0;
        EXPECT_EQ(hero_frame(c.slot, c.race, cheer), c.first_cheer);
        cheer.frame = 5;
        EXPECT_EQ(hero_frame(c.slot, c.race, cheer), c.last_cheer);
    }
}

TEST(MenuStage, ConversionsAndSnappingRoundAsTheStageNeeds) {
    struct Case {
        const char* name;
        float v;
        uint32_t want;
    };
    // In C++ converting a float outside the target's range to an integer is undefined, so to_u32
    // has to settle those inputs before it casts. Floats just below 2^32 are 256 apart, which
    // makes 4294967040 the last one that fits.
    const std::vector<Case> cases = {
        {"truncated", 59.99f, 59},
        {"negative gives 0", -3.0f, 0},
        {"not a number gives 0", std::nanf(""), 0},
        {"past the range gives the largest", 5.0e9f, 4294967295u},
        {"the largest float below the range", 4294967040.0f, 4294967040u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(to_u32(c.v), c.want);
    }
    // Snapping rounds four times the value and divides by four: 10.1 gives 40.4, then 40, then
    // 10.0. For -0.625 it is -2.5, which goes to -3 and so to -0.75. Rounding halves to even would
    // give -0.5.
    EXPECT_EQ(snap_quarter(10.1f), 10.0f);
    EXPECT_EQ(snap_quarter(-3.3f), -3.25f);
    EXPECT_EQ(nearest(-2.5f), -3.0f);
    EXPECT_EQ(snap_quarter(-0.625f), -0.75f) << "halves away from zero";
}

}  // namespace
}  // namespace dunavrel_client::menu_scene
