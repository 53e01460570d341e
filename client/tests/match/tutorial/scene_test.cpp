// The demo scene engine: the wrap of the time, the order of the layers and of the actors, walks,
// the gas band, blasts' lasting scorch marks, bad input, and what the scenes show at the moments
// their pages explain.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "client/src/base/assets/assets.hpp"
#include "client/src/match/tutorial/scene_engine.hpp"
#include "client/tests/match/tutorial/scene_cases.hpp"

namespace dunavrel_client::tutorial {
namespace {

using namespace scene_cases;

// The item list of one walk over a loop at 30 samples a second.
template <typename Fn>
void over_loop(const SceneCase& s, Fn fn) {
    const float loop = scene_loop_seconds(s.kind, s.variant);
    // An 11 s loop gives 330 samples, and the end of the loop is left out because it repeats time
    // 0. The list handed to fn is a temporary, so fn must not keep references into it.
    for (int i = 0; static_cast<float>(i) / 30.0f < loop; ++i) {
        const float t = static_cast<float>(i) / 30.0f;
        fn(t, scene_at(s, t));
    }
}

// Compares with frames 0 to 67 of the character, so it is found in whatever pose or facing it is
// drawn.
bool has_character(const std::vector<SceneItem>& items, uint8_t character) {
    for (const SpriteItem& s : sprites_of(items))
        for (uint64_t f = 0; f < 68; ++f)
            if (s.sprite == miner_sprite(character, f)) return true;
    return false;
}

TEST(SceneTime, WrapsIntoTheLoopAndReadsBadTimesAsZero) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    for (const SceneCase& s : all_scenes()) {
        const float loop = scene_loop_seconds(s.kind, s.variant);
        const auto start = scene_at(s, 0.0f);
        EXPECT_FALSE(start.empty()) << s.name;
        EXPECT_EQ(scene_at(s, loop), start) << s.name;
        EXPECT_EQ(scene_at(s, 3.0f * loop), start) << s.name;
        // Negative times count back from the end: in an 11 s loop, -0.5 is the same moment as
        // 10.5.
        EXPECT_EQ(scene_at(s, -0.5f), scene_at(s, loop - 0.5f)) << s.name;
        // So small a negative time, added to the loop length, rounds to the length itself in
        // float. The wrap has to bring that back to 0 and not leave a time at the very end.
        EXPECT_EQ(scene_at(s, -1e-9f), start) << s.name;
        // NaN and the infinities have no place in a loop, so they must show the first frame.
        for (const float bad : {nan, inf, -inf}) EXPECT_EQ(scene_at(s, bad), start) << s.name;
        EXPECT_EQ(scene_at(s, 2.3f), scene_at(s, 2.3f)) << s.name;
    }
}

TEST(SceneTime, LoopLengthsByTopicAndGoal) {
    struct Case {
        uint8_t kind, variant;
        float seconds;
    };
    // Kind 6 is the goal scene, whose length depends on the variant: 9.5 s for 0, 8.5 for 1, 6.5
    // for 7. Kinds from 8 and goal variants from 9 still get a length, 9.5 s, though the builder
    // gives no items for them. The halves are exact in float, so plain equality is enough.
    const Case cases[] = {
        {0, 0, 11.0f}, {1, 0, 11.0f},  {2, 0, 8.0f}, {3, 0, 10.5f},  {4, 0, 10.5f}, {5, 2, 10.0f},
        {7, 0, 10.0f}, {6, 0, 9.5f},   {6, 1, 8.5f}, {6, 5, 8.5f},   {6, 7, 6.5f},  {6, 8, 8.5f},
        {6, 9, 9.5f},  {6, 255, 9.5f}, {8, 0, 9.5f}, {255, 3, 9.5f},
    };
    for (const Case& c : cases)
        EXPECT_EQ(scene_loop_seconds(c.kind, c.variant), c.seconds)
            << int(c.kind) << "/" << int(c.variant);
}

TEST(SceneInput, KindsAndGoalsPastTheTablesGiveNothing) {
    const ControlLabels labels = keyboard_labels();
    // Goal variant 9 is the first past the end, as 8 still has its own loop length above. The time
    // is an ordinary one, so an empty list can only come from the kind or variant.
    for (const auto& [kind, variant] :
         {std::pair<uint8_t, uint8_t>{8, 0}, {9, 0}, {255, 6}, {6, 9}, {6, 255}})
        EXPECT_TRUE(build_tutorial_scene(kind, variant, labels, 1.0f).empty())
            << int(kind) << "/" << int(variant);
    // Only the goal scene reads the variant.
    EXPECT_EQ(build_tutorial_scene(0, 200, labels, 1.0f), build_tutorial_scene(0, 0, labels, 1.0f));
}

TEST(SceneLayers, ActorsSortByFootLineKeepingEmissionOrder) {
    const ControlLabels labels = keyboard_labels();
    SceneCanvas c(labels, 0.0f);
    // The layers are filled in the reverse of their drawing order, overlay first and floor last,
    // so a right result must come from finish and not from the order of these calls.
    c.overlay_layer.emplace_back(sprite_at(900, 0, 0));
    // The sprite number is the position in this list, so the result also shows emission order.
    // Sorted, the keys give 36 (1), 52 (0 and 3), 52.5 (2), 68 (4 and 6) and 68.1 (5). Only a
    // stable sort keeps 0 before 3 and 4 before 6.
    const float keys[] = {52.0f, 36.0f, 52.5f, 52.0f, 68.0f, 68.1f, 68.0f};
    for (uint64_t i = 0; i < std::size(keys); ++i) emit_actor(c, keys[i], sprite_at(i, 0, 0));
    c.effect_layer.emplace_back(RectItem{1, 1, 1, 1, white()});
    c.floor_layer.emplace_back(sprite_at(800, 0, 0));
    const auto items = c.finish();
    std::vector<uint64_t> order;
    for (const SpriteItem& s : sprites_of(items)) order.push_back(s.sprite);
    EXPECT_EQ(order, (std::vector<uint64_t>{800, 1, 0, 3, 2, 4, 6, 5, 900}));
    // The effect item is second, right after the single floor sprite and below the actors. It is
    // missing from the order above because sprites_of skips rectangles.
    EXPECT_TRUE(std::holds_alternative<RectItem>(items[1]));
}

constexpr CellPoint LINE[] = {{1, 1}, {3, 1}};
// A path of no length, which gives no direction to face and nothing to divide the distance by.
constexpr CellPoint STILL[] = {{2, 2}, {2, 2}};
// Starts where LINE ends and turns a corner at (3,0).
constexpr CellPoint BEND[] = {{3, 1}, {3, 0}, {1, 0}};
constexpr CellPoint DIAGONAL[] = {{0, 0}, {1, 1}};
// The number is the second at which a leg takes over. At one cell a second LINE takes two seconds,
// so the walker arrives at 3.0, just as BEND begins.
constexpr PathLeg TWO_LEGS[] = {{1.0f, LINE}, {3.0f, BEND}};
constexpr PathLeg STANDS_STILL[] = {{1.0f, LINE}, {2.0f, STILL}};
constexpr PathLeg SLANT[] = {{0.0f, DIAGONAL}};

// A walk's position comes from the latest leg already begun and the distance covered since its
// start, not from adding up the earlier legs.
TEST(SceneWalk, LegsReplaceEachOtherAlongTheirWaypoints) {
    struct Case {
        const char* what;
        Walk walk;
        // Holds until the first leg begins; after that the path decides the facing.
        Facing facing0;
        // The time in seconds, then the speed in cells a second.
        float u, speed;
        WalkState expected;
    };
    // Traced for the bend: 4.5 is 1.5 s into the second leg, so one cell goes up to (3,0) and half
    // a cell left to 2.5. Walked out: 1.9 s at speed 2.8 is 5.32 cells on a path of 2, so the
    // walker stops at the end and keeps its facing. The equal points keep Right from the leg
    // before. On the slant, half a cell splits into about 0.354 on each axis, and the tie goes to
    // Right, not Down.
    const Case cases[] = {
        {"before the first leg", TWO_LEGS, Facing::Left, 0.5f, 1.0f, {1, 1, Facing::Left, false}},
        {"at the first leg's start",
         TWO_LEGS,
         Facing::Left,
         1.0f,
         1.0f,
         {1, 1, Facing::Right, true}},
        {"half way", TWO_LEGS, Facing::Down, 2.0f, 1.0f, {2, 1, Facing::Right, true}},
        {"the polyline walked out",
         TWO_LEGS,
         Facing::Down,
         2.9f,
         2.8f,
         {3, 1, Facing::Right, false}},
        {"round the bend", TWO_LEGS, Facing::Down, 4.5f, 1.0f, {2.5f, 0, Facing::Left, true}},
        {"a leg of two equal points",
         STANDS_STILL,
         Facing::Down,
         2.5f,
         1.0f,
         {2, 2, Facing::Right, false}},
        {"equal magnitudes count as sideways",
         SLANT,
         Facing::Up,
         0.5f,
         1.0f,
         {0.5f / std::sqrt(2.0f), 0.5f / std::sqrt(2.0f), Facing::Right, true}},
    };
    for (const Case& c : cases) {
        const WalkState w = walk_path(c.walk, c.facing0, c.u, c.speed);
        EXPECT_FLOAT_EQ(w.x, c.expected.x) << c.what;
        EXPECT_FLOAT_EQ(w.y, c.expected.y) << c.what;
        EXPECT_EQ(w.facing, c.expected.facing) << c.what;
        EXPECT_EQ(w.moving, c.expected.moving) << c.what;
    }
}

TEST(SceneWalk, AWalkerBeforeItsWalkStandsFacingItsFirstWay) {
    // At 0.2 the first leg, due at 1.0, has not begun, so the Up passed in survives and a standing
    // frame is chosen.
    const WalkState w = walk_path(TWO_LEGS, Facing::Up, 0.2f);
    EXPECT_EQ(walk_frame(w, 0.2f), 16 + stand_step(0.2f));
    const WalkState left{1, 1, Facing::Left, true};
    // 0.1 s is 6 sixtieths; shifted right by two that is step 1, so a step lasts four sixtieths.
    // The mask keeps eight steps, and the frame here is 41.
    EXPECT_EQ(walk_frame(left, 0.1f), 40 + ((6 >> 2) & 7));
}

TEST(SceneGas, TheBandCoversWholeColumnsAndFadesAtItsEdge) {
    struct Column {
        float alpha;
        // Whether the column shows the front picture instead of deep gas.
        bool front;
    };
    struct Case {
        float extent;
        bool front;
        std::vector<Column> columns;
    };
    // A fully covered column has alpha 0.78, and the edge column 0.9 times its covered part: 0.9
    // of a column gives 0.81, half gives 0.45. At 2.01 the third column would be about 0.009 and
    // is left out. With the front on, the last two columns at 2.9 show it, but at 2.01 only the
    // second does.
    const Case cases[] = {
        {0.0f, false, {}},
        {0.0f, true, {}},
        {2.9f, false, {{0.78f, false}, {0.78f, false}, {0.81f, false}}},
        {2.9f, true, {{0.78f, false}, {0.78f, true}, {0.81f, true}}},
        {2.01f, true, {{0.78f, false}, {0.78f, true}}},
        {0.5f, true, {{0.45f, true}}},
    };
    const ControlLabels labels = keyboard_labels();
    for (const Case& c : cases) {
        SceneCanvas canvas(labels, 0.0f);
        emit_gas_band(canvas, c.front, c.extent);
        // A column is three sprites, one per row, emitted together; that is why i / 3 gives the
        // column below. The size must hold first, or that index could pass the end of the expected
        // columns.
        ASSERT_EQ(canvas.effect_layer.size(), 3 * c.columns.size()) << c.extent;
        for (size_t i = 0; i < canvas.effect_layer.size(); ++i) {
            const auto& s = std::get<SpriteItem>(canvas.effect_layer[i]);
            const Column& col = c.columns[i / 3];
            EXPECT_NEAR(s.colour.a, col.alpha, 1e-5f) << c.extent << " item " << i;
            EXPECT_EQ(s.sprite, col.front ? assets::GAS_FRONTS[0] : assets::DEEP_GAS[0])
                << c.extent << " item " << i;
            EXPECT_EQ(s.x, 16.0f * static_cast<float>(i / 3)) << c.extent;
        }
    }
}

TEST(SceneBlast, TheScorchMarkStaysUntilTheLoopWraps) {
    struct Case {
        // Seconds since the blast, which goes off at 2.0 on the canvas.
        float a;
        bool flames, smoke, scorch;
    };
    // The scorch appears between 0.27 and 0.275, while the flames still cover it. By 0.6 smoke has
    // replaced the flames, and by 1.06 the smoke is gone too. The mark has no end of its own, as
    // 7.0 shows.
    const Case cases[] = {
        {-0.01f, false, false, false}, {0.0f, true, false, false}, {0.27f, true, false, false},
        {0.275f, true, false, true},   {0.6f, false, true, true},  {1.06f, false, false, true},
        {7.0f, false, false, true},
    };
    const ControlLabels labels = keyboard_labels();
    for (const Case& c : cases) {
        SceneCanvas canvas(labels, 2.0f + c.a);
        emit_blast(canvas, {1, 0, 2, 2}, 3, 1, 2.0f);
        // The four reaches 1, 0, 2 and 2 make five flames, and the centre cell makes six.
        EXPECT_EQ(canvas.effect_layer.size(), c.flames ? 6u : 0u) << c.a;
        EXPECT_EQ(canvas.overlay_layer.size(), c.smoke ? 1u : 0u) << c.a;
        ASSERT_EQ(canvas.floor_layer.size(), c.scorch ? 1u : 0u) << c.a;
        if (c.scorch) {
            // Cell (3,1) maps to x 3 * 16 = 48 and y 16 + 20 = 36. Equality covers flip, scale and
            // colour as well as the place.
            EXPECT_EQ(std::get<SpriteItem>(canvas.floor_layer[0]),
                      (SpriteItem{false, 1.0f, white(0.8f), assets::SCORCHES[0], 48, 36}));
        }
    }
    // The classic scene's first blast marks (3,1) to the end of its loop, and not after it.
    const SceneCase classic = all_scenes()[0];
    // Matches the place as well as the picture, so the mark of another blast does not count.
    auto scorched = [&](float t) {
        for (const SpriteItem& s : sprites_of(scene_at(classic, t)))
            if (s.sprite == assets::SCORCHES[0] && s.x == 48 && s.y == 36) return true;
        return false;
    };
    // This blast goes off at 3.0, so its mark appears at the same age of 0.275 as above. At 11.0
    // the time wraps to 0, before the blast, and the mark is gone without any clearing.
    EXPECT_FALSE(scorched(3.27f));
    EXPECT_TRUE(scorched(3.275f));
    EXPECT_TRUE(scorched(10.99f));
    EXPECT_FALSE(scorched(11.0f));
}

TEST(SceneBalloons, TouchPlayShowsNoKeyCaps) {
    for (SceneCase s : all_scenes()) {
        // Only the labels change and the variant stays, so even the keyboard controls scene must
        // hide its balloons on account of the labels' kind.
        s.labels = touch_labels();
        over_loop(s, [&](float t, const auto& items) {
            EXPECT_EQ(count_of<BalloonItem>(items), 0u) << s.name << " at " << t;
        });
    }
}

TEST(SceneBalloons, AKeyRisesThenShowsPressed) {
    const ControlLabels labels = keyboard_labels();
    struct Case {
        float a;
        bool pressed;
        float y;
    };
    // The balloon climbs two pixels, from 24 to 22, and is half way at 0.04 s. At 0.1 it has
    // arrived but is not yet pressed; at 0.2 it is.
    for (const Case& c : {Case{0.0f, false, 24.0f}, Case{0.04f, false, 23.0f},
                          Case{0.1f, false, 22.0f}, Case{0.2f, true, 22.0f}}) {
        SceneCanvas canvas(labels, 1.0f + c.a);
        // Label 4 over cell (2,1), shown from 1.0 to 1.4. The x of 40 is the middle of column 2:
        // 32 + 8.
        emit_key_balloon(canvas, 4, 2, 1, 1.0f, 1.4f);
        ASSERT_EQ(canvas.overlay_layer.size(), 1u) << c.a;
        const auto& b = std::get<BalloonItem>(canvas.overlay_layer[0]);
        EXPECT_EQ(b.pressed, c.pressed) << c.a;
        EXPECT_FLOAT_EQ(b.x, 40.0f);
        // Adding the age to 1.0 loses a little precision, too much for a strict float comparison.
        EXPECT_NEAR(b.y, c.y, 1e-4f) << c.a;
        EXPECT_EQ(b.label, labels.labels[4]);
    }
}

// What the scenes show at the moments their pages explain.

const SceneCase& scene_named(const std::string& name) {
    // Static, so the reference returned stays valid after the call and the list is built once.
    static const std::vector<SceneCase> scenes = all_scenes();
    for (const SceneCase& s : scenes)
        if (s.name == name) return s;
    // A misspelt name fails the test that asked for it instead of checking some other scene.
    throw std::runtime_error("no scene " + name);
}

TEST(SceneSnapshots, ClassicAfterTheCrate) {
    const auto items = scene_at(scene_named("classic"), 4.9f);
    EXPECT_TRUE(
        sprites_in(items, assets::CRACKED_CRATES[0], assets::CRACKED_CRATES.last()).empty());
    // Passes with no crate as well; what it rules out is one anywhere but at (80,16).
    for (const SpriteItem& s : sprites_in(items, assets::CRATES[0], assets::CRATES[0]))
        EXPECT_EQ(std::pair(s.x, s.y), std::pair(80.0f, 16.0f));  // only the standing crate
    EXPECT_TRUE(sprites_in(items, assets::ITEM_ICONS[1], assets::ITEM_ICONS[1]).empty());
    ASSERT_EQ(count_of<TextItem>(items), 1u);
    for (const SceneItem& item : items)
        if (const auto* text = std::get_if<TextItem>(&item)) {
            EXPECT_EQ(text->text, "+1");
            EXPECT_FLOAT_EQ(text->x, 72.0f);
            // The last term is the rise so far, 8 times 0.15 or 1.2 pixels, which puts the text at
            // 22.8.
            EXPECT_NEAR(text->y, 52.0f - 28.0f - 8.0f * 0.15f, 1e-4f);
            EXPECT_FLOAT_EQ(text->colour.a, 1.0f);
        }
    EXPECT_FALSE(has_character(items, 1));
}

TEST(SceneSnapshots, DeathmatchBetweenRespawns) {
    const auto items = scene_at(scene_named("deathmatch"), 8.0f);
    EXPECT_FALSE(has_character(items, 0));
    EXPECT_FALSE(has_character(items, 1));
    const auto marks = sprites_in(items, assets::MARKER[0], assets::MARKER.last());
    ASSERT_EQ(marks.size(), 2u);
    // Different columns show two separate marks, not one drawn twice.
    EXPECT_NE(marks[0].x, marks[1].x);
}

TEST(SceneSnapshots, PaintCellsTakeTheLatestBlastsColour) {
    const Colour red = srgb(0.95f, 0.08f, 0.14f, 0.82f);
    const Colour blue = srgb(0.02f, 0.56f, 1.0f, 0.82f);
    struct Cell {
        float col, row;
        Colour colour;
    };
    // In the order the cells were first painted.
    const Cell expected[] = {{2, 1, blue}, {2, 0, red},  {2, 2, red},  {1, 1, red},
                             {0, 1, red},  {3, 1, blue}, {4, 1, blue}, {4, 0, blue},
                             {4, 2, blue}, {5, 1, blue}, {6, 1, blue}};
    const auto paint = sprites_in(scene_at(scene_named("paint"), 6.0f), assets::PAINT_SPLATS[0],
                                  assets::PAINT_SPLATS.last());
    // Eleven cells, each listed once: painting a cell again changes its colour but adds no second
    // splat. Cell (2,1) shows this, first in the list from its first painting yet blue from a
    // later blast.
    ASSERT_EQ(paint.size(), std::size(expected));
    for (size_t i = 0; i < paint.size(); ++i) {
        EXPECT_EQ(paint[i].colour, expected[i].colour) << i;
        EXPECT_EQ(paint[i].x, 16.0f * expected[i].col) << i;
        // The same 20 pixel offset below the row's 16 pixel grid as the scorch mark has.
        EXPECT_EQ(paint[i].y, 16.0f * expected[i].row + 20.0f) << i;
    }
}

TEST(SceneSnapshots, RoyaleGasAndTheThirdMinersBreath) {
    const auto items = scene_at(scene_named("royale"), 5.0f);
    const auto gas = sprites_in(items, assets::DEEP_GAS[0], assets::DEEP_GAS.last());
    // Three columns of three rows. The first two are full at 0.78; the edge at 0.327 is about 0.36
    // of a column covered, by the 0.9 rule of the gas band.
    ASSERT_EQ(gas.size(), 9u);
    for (size_t i = 0; i < gas.size(); ++i)
        EXPECT_NEAR(gas[i].colour.a, i < 6 ? 0.78f : 0.327f, 1e-3f) << i;
    EXPECT_TRUE(has_character(items, 2));
    // The third miner's bar: frame, back and a red fill of 0.19.
    std::vector<RectItem> bars;
    // Picks the bar's parts by their exact y of 39, on which the back and the fill both start.
    for (const SceneItem& item : items)
        if (const auto* r = std::get_if<RectItem>(&item); r && r->y == 16.0f * 2 + 7.0f)
            bars.push_back(*r);
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_EQ(bars[0].w, 12.0f);
    // Being narrower than 12 is what tells the fill from the back, which shares its y.
    const auto fill = std::find_if(items.begin(), items.end(), [](const SceneItem& item) {
        const auto* r = std::get_if<RectItem>(&item);
        return r && r->x == 2.0f && r->y == 39.0f && r->w < 12.0f;
    });
    ASSERT_NE(fill, items.end());
    // 1 - 2.5 / 3.1 is about 0.19, and 12 times that is 2.32, so the fill is a whole 2 pixels
    // wide.
    EXPECT_EQ(std::get<RectItem>(*fill).w, std::round(12.0f * (1.0f - 2.5f / 3.1f)));
    EXPECT_EQ(std::get<RectItem>(*fill).colour, srgb(1.0f, 0.4f, 0.32f));
}

TEST(SceneSnapshots, ControlsShowKeysOrTheTouchControls) {
    struct Case {
        float t;
        // At rest the knob is at (11,50); walking moves it 6 pixels, to x 17 for right, y 44 for
        // up and x 5 for left.
        float knob_x, knob_y;
    };
    // Walking right, up, left; standing; the detonate button pressed.
    const Case cases[] = {
        {0.5f, 17, 50}, {1.0f, 11, 44}, {1.6f, 5, 50}, {2.5f, 11, 50}, {8.3f, 11, 50}};
    for (const Case& c : cases) {
        const auto keys = scene_at(scene_named("controls-keys"), c.t);
        EXPECT_TRUE(sprites_in(keys, assets::TOUCH_CONTROLS[0], assets::TOUCH_CONTROLS[5]).empty());
        const auto touch = sprites_in(scene_at(scene_named("controls-touch"), c.t),
                                      assets::TOUCH_CONTROLS[0], assets::TOUCH_CONTROLS[5]);
        // Guards the fixed indices below: the knob is the second touch sprite.
        ASSERT_GE(touch.size(), 3u) << c.t;
        EXPECT_EQ(touch[1].sprite, assets::TOUCH_CONTROLS[1]);
        EXPECT_EQ(std::pair(touch[1].x, touch[1].y), std::pair(c.knob_x, c.knob_y)) << c.t;
        for (const SpriteItem& s : touch) EXPECT_EQ(s.scale, 0.5f);
        // The detonate button joins as a fourth sprite from 6.5 s on. Of these moments only 8.3 is
        // that late, and there it shows its pressed picture.
        EXPECT_EQ(touch.size(), c.t >= 6.5f ? 4u : 3u) << c.t;
        if (c.t == 8.3f) {
            EXPECT_EQ(touch[3].sprite, assets::TOUCH_CONTROLS[5]);
        }
    }
    // The keyboard shows the walking direction's key over the player, pressed.
    const auto walking = scene_at(scene_named("controls-keys"), 1.0f);
    // At 1.0 the player walks up, the same moment at which the touch knob is at its highest.
    ASSERT_EQ(count_of<BalloonItem>(walking), 1u);
    for (const SceneItem& item : walking)
        if (const auto* b = std::get_if<BalloonItem>(&item)) {
            EXPECT_EQ(b->label, ControlLabel{std::string("W")});
            EXPECT_TRUE(b->pressed);
        }
}

TEST(SceneSnapshots, TeamAfterThePlayerLeft) {
    const auto items = scene_at(scene_named("team"), 8.0f);
    EXPECT_FALSE(has_character(items, 0));
    const auto rival = sprites_of(items);
    const auto walker = std::find_if(rival.begin(), rival.end(), [](const SpriteItem& s) {
        // Frames 24 to 31 are the walk upwards, so a rival who stands or walks another way is not
        // found.
        return s.sprite >= miner_sprite(1, 24) && s.sprite < miner_sprite(1, 32);
    });
    ASSERT_NE(walker, rival.end());  // walking up the last stretch at column 6
    // Column 6 times 16 pixels.
    EXPECT_EQ(walker->x, 96.0f);
}

TEST(SceneSnapshots, GoalMoments) {
    struct Case {
        const char* scene;
        float t;
        // Inclusive at both ends, as sprites_in takes them.
        uint64_t first, last;  // a run of sprites
        size_t count;          // how many of them show
    };
    // Zero counts are paired with moments where the same run does show, so they cannot pass merely
    // because a scene never draws it. The rat is there at 1.0 and gone by 3.4, where one dust
    // sprite shows instead; the three warnings at 1.0 are gone at 2.45, when two rocks are
    // falling.
    const Case cases[] = {
        {"goal-hunt", 3.4f, assets::CAMPAIGN_DUST[0], assets::CAMPAIGN_DUST.last(), 1},
        {"goal-hunt", 3.4f, assets::RAT_WALK[0], assets::RAT_WALK.last(), 0},
        {"goal-hunt", 3.6f, assets::CAMPAIGN_DUST[0], assets::CAMPAIGN_DUST.last(), 0},
        {"goal-hunt", 3.6f, assets::RAT_WALK[0], assets::RAT_WALK.last(), 0},
        {"goal-hunt", 1.0f, assets::RAT_WALK[0], assets::RAT_WALK.last(), 1},
        {"goal-switches", 5.0f, assets::SWITCH_CELLS[4], assets::SWITCH_CELLS[4], 1},
        {"goal-switches", 5.0f, assets::EXIT_HATCHES[1], assets::EXIT_HATCHES[3], 1},
        {"goal-rescue", 4.6f, assets::EXIT_HATCHES[0], assets::EXIT_HATCHES[0], 1},
        {"goal-escape", 0.0f, assets::DEEP_GAS[0], assets::DEEP_GAS.last(), 0},
        {"goal-escape", 0.0f, assets::GAS_FRONTS[0], assets::GAS_FRONTS.last(), 0},
        {"goal-escape", 0.0f, assets::EXIT_HATCHES[1], assets::EXIT_HATCHES[3], 1},
        {"goal-boss", 2.45f, assets::DUST[0], assets::DUST.last(), 1},
        {"goal-boss", 2.45f, assets::FALLING_ROCK[0], assets::FALLING_ROCK[0], 2},
        {"goal-boss", 2.45f, assets::WARNING_MARK[0], assets::WARNING_MARK[0], 0},
        {"goal-boss", 1.0f, assets::WARNING_MARK[0], assets::WARNING_MARK[0], 3},
        {"goal-boss", 7.1f, assets::BOSS_BLOCKS[1], assets::BOSS_BLOCKS[1], 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sprites_in(scene_at(scene_named(c.scene), c.t), c.first, c.last).size(), c.count)
            << c.scene << " at " << c.t << ", sprites " << c.first << "-" << c.last;

    // The freed miner sinks into the still closed exit: two pixels down, two thirds seen.
    const auto sinking = sprites_in(scene_at(scene_named("goal-rescue"), 4.6f),
                                    assets::CAPTIVE_BLINK[0], assets::CAPTIVE_BLINK[0]);
    ASSERT_EQ(sinking.size(), 1u);
    EXPECT_EQ(std::pair(sinking[0].x, sinking[0].y), std::pair(96.0f, 30.0f));
    EXPECT_NEAR(sinking[0].colour.a, 0.67f, 0.01f);
    // The escape starts with the player at (2,1).
    const auto start = scene_at(scene_named("goal-escape"), 0.0f);
    // Frames 0 to 7 only, so the player must also be in that pose. If none match, at() throws and
    // fails the test instead of reading an empty list.
    EXPECT_EQ(sprites_in(start, miner_sprite(0, 0), miner_sprite(0, 7)).at(0).x, 32.0f);
    // Rock 1 is a few pixels above its cell (2,1), rock 2 still high above (1,0).
    auto rocks = sprites_in(scene_at(scene_named("goal-boss"), 2.45f), assets::FALLING_ROCK[0],
                            assets::FALLING_ROCK[0]);
    ASSERT_EQ(rocks.size(), 2u);
    // Sorting by x makes the checks independent of drawing order: the rock over column 1 comes
    // first. Each x is the column's left edge plus 2, giving 18 and 34.
    std::sort(rocks.begin(), rocks.end(), [](const auto& a, const auto& b) { return a.x < b.x; });
    EXPECT_EQ(std::pair(rocks[0].x, rocks[0].y), std::pair(18.0f, 12.0f));
    EXPECT_EQ(std::pair(rocks[1].x, rocks[1].y), std::pair(34.0f, 39.0f));
}

}  // namespace
}  // namespace dunavrel_client::tutorial
