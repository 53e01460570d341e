// The Video preview: its pieces as built, and the animation on a hand-set real-time clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "client/src/shell/options_screen/options_screen.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/ui_render.hpp"
#include "engine/src/window/still_wake.hpp"
#include "protocol/src/catalogue/cosmetics.hpp"

namespace dunavrel_client::options_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using engine::Entity;
using engine::render::LinearColor;
using engine::transform::Visibility;
using test_support::UiApp;
using Kind = Piece::Kind;

// A preview built in a card `width` wide and animated by hand-set times.
struct PreviewRig {
    UiApp u{{400.0f, 200.0f}};
    Entity card{};

    PreviewRig(bool flashes, uint8_t effects, uint8_t shake, float width = 200.0f) {
        u.app.add_systems(engine::Update, engine::system<&animate_options_preview>());
        // A manual step of zero keeps an update from adding time of its own, so the elapsed value
        // that at() writes is the one the animation reads.
        u.world().resource_mut<engine::TimeSource>()->manual_delta = engine::Duration{0};
        settings::Settings s;
        s.flashes = flashes;
        s.effects = static_cast<settings::EffectsLevel>(effects);
        s.shake = shake;
        const ui_kit::Kit kit = ui_kit::kit_of(u.world());
        ui::Node column;
        // Start alignment keeps the preview at its own width; a column that stretched its children
        // would hide a wrong width from the scene tests.
        column.flex_direction = ui::FlexDirection::Column;
        column.align_items = ui::AlignItems::Start;
        card = u.build(column, [&](ChildCommands& c) { spawn_options_preview(c, kit, s, width); });
    }
    // One frame at `t` seconds of real time.
    void at(double t) {
        // Rounded, not cut: the tests sit right on boundaries such as 1.6, 1.68 and 2.2 s, and a
        // product that came out a hair low would be truncated to the nanosecond before, on the
        // wrong side. Times may also go backwards between calls.
        u.world().resource_mut<engine::RealTime>()->elapsed =
            engine::Duration{static_cast<int64_t>(std::llround(t * 1e9))};
        u.app.update();
    }
    // The result is in the query's order. Callers lean on it being the order of building: the
    // blast sprites are compared as a list, and the first sparks are expected to be the ones that
    // show.
    std::vector<Entity> pieces(Kind kind) {
        std::vector<Entity> out;
        u.world().query<const Piece>().each([&](Entity e, const Piece& p) {
            if (p.kind == kind) out.push_back(e);
        });
        return out;
    }
    // Throws when there is no piece of this kind, so a missing piece ends the test here instead of
    // handing on an empty entity.
    Entity one(Kind kind) { return pieces(kind).at(0); }
    // The entity must carry a Visibility, as the pointer is not checked. Only the entity's own
    // value is read, not that of its parents.
    bool hidden(Entity e) { return *u.world().get<Visibility>(e) == Visibility::Hidden; }
    size_t shown(Kind kind) {
        size_t n = 0;
        for (const Entity e : pieces(kind)) n += hidden(e) ? 0 : 1;
        return n;
    }
    float alpha(Entity e) { return u.get<ui::BackgroundColor>(e).color.a; }
    engine::render::Vec2 stage() { return u.get<ui::UiTransform>(one(Kind::Stage)).translation; }
    // Asks each cell about sprites 60 to 87 and lists the matches cell by cell. A cell showing
    // something outside that range adds nothing, so the list comes out short and the comparison
    // fails.
    std::vector<uint64_t> blast_sprites() {
        std::vector<uint64_t> out;
        for (const Entity e : pieces(Kind::BlastCell))
            for (uint64_t i = 60; i < 88; ++i)
                if (u.shows(e, i)) out.push_back(i);
        return out;
    }
};

// Counts the frame's writes of what the animation touches.
struct Writes {
    size_t count = 0;
};
// Runs in Last, after the animation in Update, so it sees the writes of the same frame. A piece
// with two changed components counts twice, which does no harm because the tests only ask whether
// the count is zero.
void count_writes(engine::SystemCtx& ctx) {
    auto& w = ctx.world();
    size_t n = 0;
    w.query<const Piece>().changed<ui::Node>().each([&](const Piece&) { ++n; });
    w.query<const Piece>().changed<ui::ImageNode>().each([&](const Piece&) { ++n; });
    w.query<const Piece>().changed<Visibility>().each([&](const Piece&) { ++n; });
    w.query<const Piece>().changed<ui::BackgroundColor>().each([&](const Piece&) { ++n; });
    w.query<const Piece>().changed<ui::UiTransform>().each([&](const Piece&) { ++n; });
    // The count is replaced, not added to, so it stands for the latest frame alone.
    w.resource_mut<Writes>().bypass().count = n;
}

// The times walk through one loop of 2.8 s: the fuse up to 1.6, the blast from 1.6 to 2.2, then a
// rest until the wrap. Each boundary belongs to the phase that begins there.
TEST(PreviewAnimation, FuseBlastShakeFlashAndRest) {
    PreviewRig rig(true, 2, 10);
    const Entity dynamite = rig.one(Kind::Dynamite);
    const Entity miner = rig.one(Kind::Miner);
    const Entity flash = rig.one(Kind::Flash);

    rig.at(1.59);  // the fuse burns: floor(6 x 1.59) = 9, frame 51
    EXPECT_TRUE(rig.u.shows(dynamite, 51));
    EXPECT_FALSE(rig.hidden(dynamite));
    EXPECT_EQ(rig.shown(Kind::BlastCell), 0u);
    EXPECT_EQ(rig.shown(Kind::Spark), 0u);
    for (const Entity g : rig.pieces(Kind::Glow)) EXPECT_EQ(rig.alpha(g), 0.0f);
    EXPECT_EQ(rig.stage(), (engine::render::Vec2{0, 0}));
    // Going back in time must give the earlier picture: what shows follows from the clock, not
    // from how many frames have run.
    rig.at(1.4);  // floor(8.4) = 8: frame 53
    EXPECT_TRUE(rig.u.shows(dynamite, 53));

    rig.at(1.6);  // the blast's first frame, the full shake, no flash yet
    EXPECT_TRUE(rig.hidden(dynamite));
    EXPECT_EQ(rig.blast_sprites(), (std::vector<uint64_t>{65, 61, 60, 61, 66}));
    // sin(155.2) is about -0.953 and cos(113.6) about 0.876, so at the full shake of 4 pixels the
    // stage stands at (-4, 4). The rounding keeps it on whole pixels.
    EXPECT_EQ(rig.stage(), (engine::render::Vec2{std::round(std::sin(97.0f * 1.6f) * 4.0f),
                                                 std::round(std::cos(71.0f * 1.6f) * 4.0f)}));
    EXPECT_EQ(rig.alpha(flash), 0.0f);
    EXPECT_EQ(rig.shown(Kind::Spark), 10u);
    for (const Entity g : rig.pieces(Kind::Glow)) EXPECT_NEAR(rig.alpha(g), 0.16f, 1e-6f);

    rig.at(1.8);  // the second frame; the flash at 0.6 x (1 - 4 x 0.12)
    // Each cell's number is 7 above the one it had at 1.6, so a step of the blast moves all five
    // cells on together.
    EXPECT_EQ(rig.blast_sprites(), (std::vector<uint64_t>{72, 68, 67, 68, 73}));
    EXPECT_NEAR(rig.alpha(flash), 0.312f, 1e-5f);
    EXPECT_TRUE(rig.hidden(miner));
    // Back from 1.8 to just before the fall: the miner has to reappear, so hiding him cannot be a
    // one-way switch within a loop.
    rig.at(1.67);
    EXPECT_FALSE(rig.hidden(miner)) << "the miner falls 0.08 s into the blast";
    rig.at(1.68);
    EXPECT_TRUE(rig.hidden(miner));

    rig.at(2.2);  // the window has closed
    EXPECT_EQ(rig.shown(Kind::BlastCell), 0u);
    EXPECT_EQ(rig.shown(Kind::Spark), 0u);
    for (const Entity g : rig.pieces(Kind::Glow)) EXPECT_EQ(rig.alpha(g), 0.0f);
    EXPECT_EQ(rig.stage(), (engine::render::Vec2{0, 0}));
    // The miner stays down through the whole rest, although the blast ended at 2.2, and returns
    // only with the wrap at 2.8.
    rig.at(2.79);
    EXPECT_TRUE(rig.hidden(miner));
    rig.at(2.8);  // the loop starts again
    EXPECT_FALSE(rig.hidden(miner));
    EXPECT_FALSE(rig.hidden(dynamite));

    rig.at(4.4);  // 4.4 - 2.8 = 1.6
    EXPECT_TRUE(rig.hidden(dynamite));
    EXPECT_EQ(rig.blast_sprites(), (std::vector<uint64_t>{65, 61, 60, 61, 66}));
    // The shake must use the time within the loop. Fed with the total time, the second component
    // would be round(cos(312.4) x 4) = -1 instead of 4.
    EXPECT_EQ(rig.stage(), (engine::render::Vec2{std::round(std::sin(97.0f * 1.6f) * 4.0f),
                                                 std::round(std::cos(71.0f * 1.6f) * 4.0f)}));
}

TEST(PreviewAnimation, TheSettingsDecideWhatShows) {
    struct Case {
        const char* name;
        bool flashes;
        uint8_t effects, shake;
        double t;
        // How many sparks are expected to show: none at effects 0, four at 1 and ten at 2.
        size_t sparks;
        bool glows, flash, moves;
    };
    const Case cases[] = {
        {"all off", false, 0, 0, 2.1, 0, false, false, false},
        {"all off, at the blast", false, 0, 0, 1.6, 0, false, false, false},
        {"light effects", true, 1, 5, 1.7, 4, true, true, true},
        {"full effects", true, 2, 10, 1.7, 10, true, true, true},
    };
    // Each case builds its own rig, since the settings are handed over when the preview is
    // spawned. The times all lie inside the blast, so a dark or still picture comes from the
    // settings and not from the window having closed.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PreviewRig rig(c.flashes, c.effects, c.shake);
        rig.at(c.t);
        EXPECT_EQ(rig.shown(Kind::Spark), c.sparks);
        // Sparks are taken in order: the first ones show.
        const std::vector<Entity> sparks = rig.pieces(Kind::Spark);
        for (size_t j = 0; j < sparks.size(); ++j) EXPECT_EQ(!rig.hidden(sparks[j]), j < c.sparks);
        for (const Entity g : rig.pieces(Kind::Glow)) EXPECT_EQ(rig.alpha(g) > 0.0f, c.glows);
        EXPECT_EQ(rig.alpha(rig.one(Kind::Flash)) > 0.0f, c.flash);
        const engine::render::Vec2 at = rig.stage();
        // Either axis will do, because the rounding can bring one of them to zero while the stage
        // still moves.
        EXPECT_EQ(at.x != 0.0f || at.y != 0.0f, c.moves);
    }
}

TEST(PreviewAnimation, SparksFlyAndFallAndASteadyFrameWritesNothing) {
    PreviewRig rig(true, 2, 10);
    rig.u.world().insert_resource(Writes{});
    rig.u.app.add_systems(engine::Last, engine::system<&count_writes>());
    rig.at(2.1);  // u = 0.5
    for (const Entity e : rig.pieces(Kind::Spark)) {
        const Piece& p = rig.u.get<Piece>(e);
        const engine::render::Vec2 moved = rig.u.get<ui::UiTransform>(e).translation;
        // Half a second into the blast a spark has gone 35 pixels along its own direction, and
        // each one has also dropped by the same 15, whichever way it flew.
        EXPECT_EQ(moved.x, std::round(p.dx * 35.0f));
        EXPECT_EQ(moved.y, std::round(p.dy * 35.0f + 15.0f));
    }
    // A spark straight up: moved by 0 across and round(-35 + 15) down.
    Piece up{Kind::Spark, 0, 0.0f, -1.0f};
    const Entity first = rig.pieces(Kind::Spark).at(0);
    // Replaces the spark's direction without moving the clock. The next frame must still work out
    // the new place, so a shortcut that skipped the work on an unchanged time alone would fail
    // here.
    rig.u.world().insert(first, up);
    rig.at(2.1);
    EXPECT_EQ(rig.u.get<ui::UiTransform>(first).translation.x, 0.0f);
    EXPECT_EQ(rig.u.get<ui::UiTransform>(first).translation.y, -20.0f);

    // One time in the fuse, two in the blast and one in the rest. Each is played twice: the first
    // frame has something to change, while the second must leave equal values unwritten, since a
    // write would mark the component as changed.
    for (const double t : {1.59, 1.8, 2.1, 2.5}) {
        SCOPED_TRACE(t);
        rig.at(t);
        EXPECT_GT(rig.u.world().resource<Writes>().count, 0u) << "a new time writes";
        rig.at(t);
        EXPECT_EQ(rig.u.world().resource<Writes>().count, 0u) << "the same time writes nothing";
    }
}

TEST(PreviewAnimation, NothingWithoutAClockOrABox) {
    // A bare world: no clock at first, then no box.
    engine::World world;
    // A default kit and a world without an app: nothing but the lines below puts resources in, so
    // the clock is really absent on the first run.
    const ui_kit::Kit kit{};
    {
        auto commands = world.commands();
        commands.spawn(ui::Node{}).with_children([&](ChildCommands& card) {
            spawn_options_preview(card, kit, settings::Settings{}, 200.0f);
        });
    }
    // The spawns are queued commands; the queries below find the pieces only after they have been
    // applied.
    world.flush();
    const auto animate = world.register_system<&animate_options_preview>();
    Entity dynamite{};
    world.query<const Piece>().each([&](Entity e, const Piece& p) {
        if (p.kind == Kind::Dynamite) dynamite = e;
    });
    const auto hidden = [&] { return *world.get<Visibility>(dynamite) == Visibility::Hidden; };
    (void)world.run_system(animate);
    EXPECT_FALSE(hidden()) << "no clock";
    // 1.6 s in nanoseconds, the first moment of the blast, when the dynamite is hidden. This shows
    // that the system does work once it has both clock and box.
    world.insert_resource(engine::RealTime{engine::Duration{0}, engine::Duration{1'600'000'000}});
    (void)world.run_system(animate);
    EXPECT_TRUE(hidden());
    Entity box{};
    world.query<const Preview>().each([&](Entity e, const Preview&) { box = e; });
    world.remove<Preview>(box);
    // At time 0 the fuse burns and the dynamite would be shown again. It staying hidden therefore
    // proves that the system left the pieces alone.
    world.resource_mut<engine::RealTime>()->elapsed = engine::Duration{0};
    (void)world.run_system(animate);
    EXPECT_TRUE(hidden()) << "no box: the pieces stay as they are";
}

TEST(PreviewScene, FloorBlocksAndSparksStandByTheWidth) {
    struct Case {
        float width;
        int first_column, last_column;
        // Where column 0 starts, measured from the stage; both values equal (width - 18) / 2. With
        // 16 pixels a column, the floor at width 200 starts at 91 - 112 = -21 and its last column
        // at 91 + 112 = 203, past both edges of the box.
        float x0;
    };
    for (const Case c : {Case{200, -7, 7, 91}, Case{18, -1, 1, 0}}) {
        SCOPED_TRACE(c.width);
        PreviewRig rig(false, 2, 3, c.width);
        const Entity box = rig.u.child(rig.card, 0);
        EXPECT_EQ(rig.u.get<Preview>(box), (Preview{false, 2, 3}));
        const ui::ComputedNode& frame = rig.u.get<ui::ComputedNode>(box);
        EXPECT_FLOAT_EQ(frame.size.width, c.width);
        EXPECT_FLOAT_EQ(frame.size.height, 50.0f);
        const Entity stage = rig.one(Kind::Stage);
        // Positions are taken relative to the stage, so that where the card and the box lie in the
        // window does not enter into the expected numbers.
        const float left = rig.u.get<ui::ComputedNode>(stage).position.x;
        const auto x_of = [&](Entity e) {
            return rig.u.get<ui::ComputedNode>(e).position.x - left;
        };
        // The floor: three rows a column from the first to the last.
        std::vector<float> floor_x;
        // Bare nodes 16 below the stage's top are left out. The two nodes that follow the floor
        // must not get into the list: with them back() would be x0 + 64, which is 155 at width
        // 200, instead of the last column's 203.
        for (const Entity e : rig.u.children(stage))
            if (rig.u.world().get<Piece>(e) == nullptr &&
                rig.u.get<ui::ComputedNode>(e).position.y !=
                    rig.u.get<ui::ComputedNode>(stage).position.y + 16.0f)
                floor_x.push_back(x_of(e));
        // Both ends count: from -7 to 7 makes 15 columns and 45 tiles, from -1 to 1 makes 3
        // columns and 9 tiles.
        const size_t columns = static_cast<size_t>(c.last_column - c.first_column + 1);
        size_t tiles = 0;
        for (const Entity e : rig.u.children(stage))
            for (const uint64_t sprite : {0, 1, 25, 26, 27})
                if (rig.u.shows(e, sprite)) ++tiles;
        EXPECT_EQ(tiles, 3 * columns);
        EXPECT_FLOAT_EQ(floor_x.front(), c.x0 + 16.0f * c.first_column);
        EXPECT_FLOAT_EQ(floor_x.back(), c.x0 + 16.0f * c.last_column);
        // Column k's three tiles: 25 + k mod 3, k mod 2, 25 + (k + 1) mod 3.
        const auto mod = [](int a, int m) { return static_cast<uint64_t>(((a % m) + m) % m); };
        // The indices below rest on the order of the children: three tiles for each column from
        // left to right, then the two nodes at either side.
        const std::vector<Entity> kids = rig.u.children(stage);
        for (int k = c.first_column; k <= c.last_column; ++k) {
            const size_t at = 3 * static_cast<size_t>(k - c.first_column);
            // Columns left of the middle are negative, and % keeps the sign in C++: -7 % 3 is -1,
            // which mod() turns into 2. Column -7 thus shows 27, 1 and 25 from its first tile to
            // its third.
            EXPECT_TRUE(rig.u.shows(kids[at], 25 + mod(k, 3)));
            EXPECT_TRUE(rig.u.shows(kids[at + 1], mod(k, 2)));
            EXPECT_TRUE(rig.u.shows(kids[at + 2], 25 + mod(k + 1, 3)));
        }
        EXPECT_TRUE(rig.u.shows(kids[3 * columns], 23));
        // Four columns to each side of column 0, even at width 18, where that lies outside the
        // box.
        EXPECT_FLOAT_EQ(x_of(kids[3 * columns]), c.x0 - 64.0f);
        EXPECT_FLOAT_EQ(x_of(kids[3 * columns + 1]), c.x0 + 64.0f);
        for (const Entity e : rig.pieces(Kind::Spark)) {
            // All sparks start from one point; only the animation's translation spreads them.
            EXPECT_FLOAT_EQ(x_of(e), c.x0 + 7.0f);
            EXPECT_FLOAT_EQ(rig.u.get<ui::ComputedNode>(e).position.y -
                                rig.u.get<ui::ComputedNode>(stage).position.y,
                            22.0f);
        }
        EXPECT_EQ(rig.pieces(Kind::Spark).size(), 10u);
        EXPECT_EQ(rig.pieces(Kind::Glow).size(), 2u);
        EXPECT_EQ(rig.pieces(Kind::BlastCell).size(), 5u);
        EXPECT_EQ(rig.shown(Kind::BlastCell), 0u) << "hidden as built";
        // The sparks fan upwards from 0.08 pi to 0.92 pi.
        const Piece& right = rig.u.get<Piece>(rig.pieces(Kind::Spark).front());
        EXPECT_NEAR(right.dx, std::cos(0.08f * std::numbers::pi_v<float>), 1e-6f);
        // y grows downwards, so a spark that flies up has a negative dy.
        EXPECT_LT(right.dy, 0.0f);
    }
}

TEST(PreviewScene, CaptionAndTheTouchLayout) {
    {
        PreviewRig rig(false, 1, 3);
        const Entity box = rig.u.child(rig.card, 0);
        const std::vector<Entity> parts = rig.u.children(box);
        // An assertion that stops the test, because parts[2] is indexed next.
        ASSERT_EQ(parts.size(), 3u) << "stage, flash, caption";
        EXPECT_EQ(rig.u.get<ui::Text>(rig.u.child(parts[2], 0)).text, "Preview");
        EXPECT_EQ(*rig.u.world().get<ui::Pickable>(box), ui::Pickable::ignore());
    }
    UiApp u;
    // The layout goes in before the kit is read from the world and before the preview is spawned,
    // so both steps can take it into account.
    u.world().insert_resource(ui_kit::TouchLayout{true});
    const ui_kit::Kit kit = ui_kit::kit_of(u.world());
    const Entity card = u.build(ui::Node{}, [&](ChildCommands& c) {
        spawn_options_preview(c, kit, settings::Settings{}, 200.0f);
    });
    EXPECT_TRUE(u.children(card).empty()) << "no box on the touch layout";
}

TEST(PreviewScene, TheMinerWearsACharacterLook) {
    // The character looks in catalogue order, and a row of each other kind.
    std::vector<std::string> looks;
    std::optional<std::string> other;
    for (size_t row = 0; row < dunavrel_protocol::COSMETIC_COUNT; ++row) {
        const auto& def = dunavrel_protocol::COSMETICS[row];
        if (def.kind == dunavrel_protocol::SKIN)
            looks.emplace_back(def.id);
        else if (def.kind == dunavrel_protocol::DYNAMITE && !other)
            other = std::string(def.id);
    }
    // Stops here if the list is empty or has grown: front() and back() need entries, and the last
    // expected number depends on the count.
    ASSERT_EQ(looks.size(), 68u);
    ASSERT_TRUE(other.has_value());
    // No choice, the id of another kind of cosmetic and an unknown id all fall back to the same
    // sprite.
    EXPECT_EQ(preview_miner_sprite(std::nullopt), 148u);
    EXPECT_EQ(preview_miner_sprite(other), 148u);
    EXPECT_EQ(preview_miner_sprite(std::string("nao_existe")), 148u);
    EXPECT_EQ(preview_miner_sprite(looks.front()), 4963u);
    EXPECT_EQ(preview_miner_sprite(looks[1]), 4963u + 68u);
    // Looks lie 68 sprites apart in catalogue order, so the last of the 68, at index 67, gives
    // 4963 + 67 x 68 = 9519. Reordering the catalogue's looks changes who gets which sprite.
    EXPECT_EQ(preview_miner_sprite(looks.back()), 9519u);
}

// Nodes in the subtree of `e`, itself included.
size_t subtree_size(engine::World& world, Entity e) {
    size_t n = 1;
    // An entity without children has no Children component; it counts as one and ends the
    // recursion.
    if (const auto* kids = world.get<engine::Children>(e))
        for (const Entity k : kids->entities) n += subtree_size(world, k);
    return n;
}

// The preview under a page of rows, drawn as the game draws them, played through two loops
// frame by frame as the game's loop runs them: the next frame comes when the preview asks for
// one, and at most sixty a second. Checks that nothing is built between the frames asked for
// and that the page is never built whole again; returns the frames within the blasts.
size_t blast_frames_over_two_loops(const settings::Settings& s) {
    UiApp u{{480.0f, 400.0f}, true};
    u.app.add_systems(engine::Update, engine::system<&animate_options_preview>());
    u.world().resource_mut<engine::TimeSource>()->manual_delta = engine::Duration{0};
    u.world().insert_resource(engine::window::StillWake{});
    const ui_kit::Kit kit = ui_kit::kit_of(u.world());
    ui::Node column;
    column.flex_direction = ui::FlexDirection::Column;
    column.align_items = ui::AlignItems::Start;
    u.build(column, [&](ChildCommands& c) {
        // These rows are what the preview must leave alone: building them together with the
        // preview goes over the preview_nodes limit checked at each step.
        for (int i = 0; i < 40; ++i)
            c.spawn(ui::Node{}, ui::BackgroundColor{LinearColor::srgb(0.2f, 0.15f, 0.1f)},
                    ui_kit::line_text("Linha " + std::to_string(i),
                                      LinearColor::srgb(1.0f, 1.0f, 1.0f), 6.0f));
        spawn_options_preview(c, kit, s, 200.0f);
    });
    Entity box{};
    u.world().query<const Preview>().each([&](Entity e, const Preview&) { box = e; });
    const size_t preview_nodes = subtree_size(u.world(), box);
    // A reference, so its counters move on with each update; the values to compare against are
    // copied out before a frame.
    const auto& state = u.world().resource<engine::ui::UiDrawState>();
    const auto at = [&](int64_t ns) {
        u.world().resource_mut<engine::RealTime>()->elapsed = engine::Duration{ns};
        // Reset before each frame, so that the value returned is what this frame asked for and not
        // a shorter wait left by an earlier one.
        u.world().resource_mut<engine::window::StillWake>()->within =
            std::numeric_limits<float>::infinity();
        u.app.update();
        return u.world().resource<engine::window::StillWake>().within;
    };
    at(0);
    // Taken after the first frame, which has to build the whole page once.
    const uint64_t whole = state.whole_rebuilds;
    constexpr int64_t FRAME_NS = 1'000'000'000 / 60;
    size_t blast_frames = 0;
    // The loop sets its own step: a wake of 0.0333 s advances t by 34 ms, while one of 0.01 s is
    // held to the 16'666'666 ns of a sixtieth.
    for (int64_t t = 0; t < 5'600'000'000;) {
        const int64_t in_loop = t % 2'800'000'000;
        const uint64_t built = state.nodes_built;
        const float wake = at(t);
        EXPECT_LE(state.nodes_built - built, preview_nodes) << "at " << t;
        if (in_loop >= 1'600'000'000 && in_loop < 2'200'000'000) {
            ++blast_frames;
            // Inside the blast a wait of zero is allowed, meaning the very next frame; outside it
            // a zero would keep the game drawing during a still picture.
            EXPECT_GE(wake, 0.0f);
        } else {
            EXPECT_GT(wake, 0.0f) << "at " << t;
        }
        // Frames between its steps (the game's loop keeps the display's beat a few frames
        // after each drawn one) show the same picture: nothing is built.
        const int64_t next = t + std::llround(static_cast<double>(wake) * 1e9);
        // The same moment again, the middle of the wait, and a microsecond before its end. That
        // margin covers the rounding of the wait, which is a float in seconds with steps of about
        // 120 ns near 1.6 s.
        for (const int64_t between : {t, (t + next) / 2, next - 1000}) {
            // With a wait of zero, or one under a microsecond, some of these fall outside the span
            // and prove nothing.
            if (between < t || between >= next) continue;
            const uint64_t before = state.nodes_built;
            at(between);
            EXPECT_EQ(state.nodes_built, before) << "at " << between;
        }
        // The loop rests whole milliseconds, rounded up, so that the frame after is not early.
        t += std::max<int64_t>(
            FRAME_NS, static_cast<int64_t>(std::ceil(static_cast<double>(wake) * 1e3)) * 1'000'000);
    }
    EXPECT_EQ(state.whole_rebuilds, whole) << "the page was never built whole again";
    return blast_frames;
}

TEST(PreviewAnimation, ThePageAroundItIsNotBuiltAgainAndItsFramesComeAtItsSteps) {
    // Over two blasts of 0.6 s: with sparks and glows, thirty steps a second and a few moments
    // between, well under the seventy-two frames that sixty a second would draw; with nothing
    // but a shake, its steps in the first 0.4 s; with nothing that moves, only the moments a
    // piece appears, goes or changes picture (the miner falls, the blast's frames, its end).
    struct Case {
        const char* what;
        bool flashes;
        settings::EffectsLevel effects;
        uint8_t shake;
        // Thirty steps a second over twice 0.6 s make 36, and over the shake's twice 0.4 s make
        // 24. The lower bound catches an animation that skips steps, the upper one a preview that
        // asks for more frames than it needs.
        size_t fewest, most;  // blast frames over two loops
    };
    for (const Case& c :
         {Case{"all on", true, settings::EffectsLevel::High, 10, 36, 52},
          Case{"light, no flash", false, settings::EffectsLevel::Low, 3, 36, 44},
          Case{"a shake alone", false, settings::EffectsLevel::Minimal, 10, 24, 34},
          Case{"nothing moves", false, settings::EffectsLevel::Minimal, 0, 8, 10}}) {
        SCOPED_TRACE(c.what);
        settings::Settings s;
        s.flashes = c.flashes;
        s.effects = c.effects;
        s.shake = c.shake;
        const size_t frames = blast_frames_over_two_loops(s);
        EXPECT_GE(frames, c.fewest);
        EXPECT_LE(frames, c.most);
    }
}

}  // namespace
}  // namespace dunavrel_client::options_screen
