// The arena's tile layers drawn for real (virtual display): at render scale 4 one scene pixel
// is one page texel, so the captured scene image repeats the texels of the frames the cells
// ask for, exactly; gas over a wall covers it with its own picture; and a falling miner's
// layers stack in depth order, its outfit tinted with the player's colour.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <variant>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/render/render.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/scene_window.hpp"
#include "core/src/modes/br_zone.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::render {
namespace {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::transform::Transform;
using engine::transform::Visibility;

using Rgba = std::array<uint8_t, 4>;

struct ArenaSceneGl : ::testing::Test {
    ArenaSceneGl() {
        if (!testing::open_scene_window(app)) return;
        app.add_plugins<&camera::plugin, &plugin>();
        app.update();
    }
    bool ready() { return app.world().contains_resource<er::RendererState>(); }
    engine::World& world() { return app.world(); }
    core::GameState& game() { return world().resource_mut<session::Match>().bypass().game; }

    void start(core::Mode mode, uint8_t players) {
        core::MatchSetup setup;
        setup.mode = mode;
        setup.players = players;
        world().insert_resource(session::Match{core::new_game(setup, 3), {0}});
        world().resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
        app.update();
    }
    // Frames enough for the entry fade, the item pops and the page uploads to be over: 25 fixed
    // steps, the first frame of one step (where what the match shows first appears, as in
    // frames of one step each), then two of twelve; what the 23 frames between would draw no
    // check reads.
    void settle() {
        engine::update_by(app, engine::FIXED_TIMESTEP);
        engine::update_by(app, 12 * engine::FIXED_TIMESTEP);
        engine::update_by(app, 12 * engine::FIXED_TIMESTEP);
        engine::use_fixed_step(world());
    }
    er::CapturedImage scene() {
        const auto& targets = world().resource<camera::RenderTargets>();
        world().resource_mut<er::Screenshots>()->capture(er::RenderTarget::to_image(targets.scene));
        app.update();
        auto shots = world().resource_mut<er::Screenshots>();
        EXPECT_EQ(shots->captured.size(), 1u);
        er::CapturedImage shot = shots->captured.back();
        shots->captured.clear();
        return shot;
    }

    // The entity of a pool layer drawing a cell: its slot under the view's top-left cell.
    template <class Marker>
    std::optional<engine::Entity> drawing(int32_t col, int32_t row) {
        const auto scroll = world().resource<camera::View>().scroll;
        const auto vx = static_cast<int32_t>(std::floor(scroll[0] / 16.0f));
        const auto vy = static_cast<int32_t>(std::floor(scroll[1] / 16.0f));
        std::optional<engine::Entity> found;
        world().query<const Slot, const Visibility>().template with<Marker>().each(
            [&](engine::Entity e, const Slot& s, const Visibility& v) {
                if (v != Visibility::Hidden && vx + s.dx == col && vy + s.dy == row) found = e;
            });
        return found;
    }

    // A picture's texels as the page holds them, and where its top-left texel lands in the
    // scene image (the entity's transform, the sprite's anchor, no scale or turn).
    struct Placed {
        const er::Image* page = nullptr;
        er::URect rect;
        int64_t x = 0;  // scene pixel of the frame's top-left texel
        int64_t y = 0;
    };
    Placed place(uint64_t index, engine::Entity e) {
        const auto& a = world().resource<assets::GameAssets>();
        const er::Sprite want = assets::atlas_sprite(a, index);
        const auto* sprite = world().get<er::Sprite>(e);
        EXPECT_EQ(sprite->atlas->index, want.atlas->index);
        EXPECT_EQ(sprite->image, want.image);
        EXPECT_FALSE(sprite->flip_x);
        const auto& layouts = world().resource<er::Assets<er::AtlasLayout>>();
        const auto& images = world().resource<er::Assets<er::Image>>();
        Placed p;
        p.page = images.get(want.image);
        p.rect = layouts.get(want.atlas->layout)->rects[want.atlas->index];
        const Transform* t = world().get<Transform>(e);
        EXPECT_EQ(t->scale.x, 1.0f);
        EXPECT_EQ(t->rotation, 0.0f);
        const auto& targets = world().resource<camera::RenderTargets>();
        const float per_unit = 1.0f / targets.world_rest_scale;
        EXPECT_EQ(per_unit, 4.0f);
        const float w = static_cast<float>(p.rect.width) * sprite->texel_scale;
        const float h = static_cast<float>(p.rect.height) * sprite->texel_scale;
        const float left = t->translation.x - (sprite->anchor.x + 0.5f) * w;
        const float top = t->translation.y - (sprite->anchor.y - 0.5f) * h;
        const float sx = (left - targets.light_origin[0]) * per_unit;
        const float sy = (targets.light_origin[1] - top) * per_unit;
        EXPECT_EQ(sx, std::round(sx));
        EXPECT_EQ(sy, std::round(sy));
        p.x = std::lround(sx);
        p.y = std::lround(sy);
        return p;
    }
    static Rgba page_texel(const Placed& p, uint32_t tx, uint32_t ty) {
        const size_t i = (size_t{p.rect.y + ty} * p.page->width + p.rect.x + tx) * 4;
        return {p.page->data[i], p.page->data[i + 1], p.page->data[i + 2], p.page->data[i + 3]};
    }
    static Rgba scene_pixel(const er::CapturedImage& shot, int64_t x, int64_t y) {
        const size_t i = (static_cast<size_t>(y) * shot.width + static_cast<size_t>(x)) * 4;
        return {shot.rgba[i], shot.rgba[i + 1], shot.rgba[i + 2], 255};
    }
    // Every opaque texel of the picture against the scene pixel it lands on, inside the cell's
    // own square (a picture may reach into the cell above, where that cell's layers lie).
    // Gives how many texels were compared.
    size_t expect_texels(const char* what, const er::CapturedImage& shot, const Placed& p,
                         int32_t row) {
        const auto& targets = world().resource<camera::RenderTargets>();
        const int64_t cell_top = std::lround((targets.light_origin[1] + row * 16.0f) * 4.0f);
        size_t compared = 0;
        size_t wrong = 0;
        for (uint32_t ty = 0; ty < p.rect.height; ++ty)
            for (uint32_t tx = 0; tx < p.rect.width; ++tx) {
                const int64_t x = p.x + tx, y = p.y + ty;
                if (y < cell_top || x < 0 || y < 0 || x >= shot.width || y >= shot.height) continue;
                const Rgba texel = page_texel(p, tx, ty);
                if (texel[3] != 255) continue;
                const Rgba want = texel;
                const int tolerance = 0;
                const Rgba got = scene_pixel(shot, x, y);
                ++compared;
                bool same = true;
                for (int c = 0; c < 3; ++c) same = same && std::abs(got[c] - want[c]) <= tolerance;
                if (!same && ++wrong <= 3)
                    ADD_FAILURE() << what << ": texel " << tx << "," << ty << " is " << int(got[0])
                                  << "," << int(got[1]) << "," << int(got[2]) << ", the frame has "
                                  << int(want[0]) << "," << int(want[1]) << "," << int(want[2]);
            }
        EXPECT_EQ(wrong, 0u) << what;
        return compared;
    }

    // The first cell in the view of a kind, its neighbour below drawing nothing over it.
    std::optional<std::array<int32_t, 2>> find_cell(uint8_t kind) {
        const core::GameState& g = game();
        for (int32_t r = 1; r + 1 < g.height && r < 12; ++r)
            for (int32_t c = 1; c + 1 < g.width && c < 14; ++c) {
                const core::Cell cell = g.cell_at(c, r);
                if (cell.kind() != kind || core::is_breaking_crate(cell)) continue;
                if (g.cell_at(c, r + 1).kind() != core::CELL_FLOOR) continue;
                if (g.flames[core::cell_index(c, r, g.width)].burn != 0) continue;
                return std::array<int32_t, 2>{c, r};
            }
        return std::nullopt;
    }

    engine::App app;
};

TEST_F(ArenaSceneGl, AWallACrateAndAnItemShowTheirFramesTexelForTexel) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start(core::Mode::Classic, 2);
    // An item where the layout has a floor cell, so that all three kinds are on screen.
    const auto floor = find_cell(core::CELL_FLOOR);
    ASSERT_TRUE(floor);
    game().cells[core::cell_index((*floor)[0], (*floor)[1], game().width)] =
        core::Cell::item(core::ItemKind::FireUp);
    settle();
    const er::CapturedImage shot = scene();
    const core::GameState& g = game();
    const ThemeTileSet& set = theme_tile_set(core::game_theme(g));
    const struct {
        const char* name;
        std::optional<std::array<int32_t, 2>> cell;
    } cases[] = {
        {"wall", find_cell(core::CELL_WALL)},
        {"crate", find_cell(core::CELL_CRATE)},
        {"item", std::array<int32_t, 2>{(*floor)[0], (*floor)[1]}},
    };
    for (const auto& k : cases) {
        ASSERT_TRUE(k.cell) << k.name;
        const auto [c, r] = *k.cell;
        const auto frame = arena_tile_frame(g, nullptr, g.cell_at(c, r), c, r, set);
        ASSERT_TRUE(frame) << k.name;
        const auto e = drawing<OverlayTile>(c, r);
        ASSERT_TRUE(e) << k.name;
        const Placed p = place(*frame, *e);
        EXPECT_GT(expect_texels(k.name, shot, p, r), 100u) << k.name;
    }
}

TEST_F(ArenaSceneGl, GasOverAWallCoversItWithItsOwnTexels) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start(core::Mode::BattleRoyale, 4);
    // The zone all but the outer ring: the border walls lie under one cell of gas edge, too
    // shallow for puffs.
    auto& br = std::get<core::BattleRoyaleState>(game().mode_state);
    br.zone_rects = {core::ZoneRect{1, 1, game().width - 2, game().height - 2}};
    br.zone_phases.clear();
    // Player 0, whom the view follows, by the left border.
    game().players[0].x = 2 * core::CELL_UNITS + core::HALF_CELL;
    game().players[0].y = 5 * core::CELL_UNITS + core::HALF_CELL;
    settle();
    settle();
    const er::CapturedImage shot = scene();
    const core::GameState& g = game();
    const int32_t c = 0, r = 4;
    // The wall wears the tile set of its scenery region.
    const inputs::Regions regions = inputs::br_regions(world(), g);
    const auto theme = regions.theme_at(c, r);
    ASSERT_EQ(g.cell_at(c, r).kind(), core::CELL_WALL);
    const auto wall_frame = arena_tile_frame(g, &regions, g.cell_at(c, r), c, r,
                                             theme ? theme_tile_set(*theme) : THEME_TILE_SETS[0]);
    const auto wall = drawing<OverlayTile>(c, r);
    const auto gas = drawing<GasTile>(c, r);
    ASSERT_TRUE(wall_frame && wall && gas);
    const auto* gas_sprite = world().get<er::Sprite>(*gas);
    EXPECT_EQ(world().get<Transform>(*gas)->rotation, 0.0f);  // the left edge
    EXPECT_FLOAT_EQ(gas_sprite->color.a, 0.94f);
    const Placed under = place(*wall_frame, *wall);
    // The gas frame is whichever of the four edge pictures the clock shows now.
    const auto& a = world().resource<assets::GameAssets>();
    uint64_t edge = 0;
    for (uint32_t k = 0; k < 4; ++k) {
        const er::Sprite f = assets::atlas_sprite(a, assets::GAS_FRONTS[k]);
        if (f.atlas->index == gas_sprite->atlas->index && f.image == gas_sprite->image)
            edge = assets::GAS_FRONTS[k];
    }
    ASSERT_NE(edge, 0u);
    const Placed over = place(edge, *gas);
    // The gas picture is finer than the scene (texels per scene pixel): each scene pixel of the
    // wall's cell where the gas is opaque shows the gas, not the wall beneath it.
    const float density = 1.0f / (4.0f * gas_sprite->texel_scale);
    const auto& targets = world().resource<camera::RenderTargets>();
    const int64_t cell_left = std::lround((c * 16.0f - targets.light_origin[0]) * 4.0f);
    const int64_t cell_top = std::lround((targets.light_origin[1] + r * 16.0f) * 4.0f);
    const auto distance = [](Rgba x, Rgba y) {
        return std::abs(x[0] - y[0]) + std::abs(x[1] - y[1]) + std::abs(x[2] - y[2]);
    };
    size_t compared = 0, wrong = 0;
    for (int64_t y = cell_top; y < cell_top + 64; ++y)
        for (int64_t x = cell_left; x < cell_left + 64; ++x) {
            const auto gx = static_cast<uint32_t>(std::floor((x - over.x + 0.5f) * density));
            const auto gy = static_cast<uint32_t>(std::floor((y - over.y + 0.5f) * density));
            if (gx >= over.rect.width || gy >= over.rect.height) continue;
            // Opaque where every texel the pixel covers is.
            bool opaque = true;
            Rgba mean{0, 0, 0, 255};
            std::array<uint32_t, 3> sum{};
            const auto d = static_cast<uint32_t>(std::max(density, 1.0f));
            const uint32_t x0 = gx - gx % d, y0 = gy - gy % d;
            for (uint32_t j = y0; j < y0 + d && j < over.rect.height; ++j)
                for (uint32_t i = x0; i < x0 + d && i < over.rect.width; ++i) {
                    const Rgba t = page_texel(over, i, j);
                    opaque = opaque && t[3] >= 240;
                    for (int k = 0; k < 3; ++k) sum[k] += t[k];
                }
            if (!opaque) continue;
            for (int k = 0; k < 3; ++k) mean[k] = static_cast<uint8_t>(sum[k] / (d * d));
            const Rgba below = page_texel(under, static_cast<uint32_t>(x - under.x),
                                          static_cast<uint32_t>(y - under.y));
            if (below[3] != 255 || distance(mean, below) < 60) continue;
            const Rgba got = scene_pixel(shot, x, y);
            ++compared;
            if (distance(got, mean) >= distance(got, below) && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " shows the wall";
        }
    EXPECT_GT(compared, 100u);
    EXPECT_EQ(wrong, 0u);
}

TEST_F(ArenaSceneGl, TheFloorIsDrawnIntoItsPictureAndShownTexelForTexel) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start(core::Mode::Classic, 2);
    core::GameState& g = game();
    for (int32_t r = 1; r <= 3; ++r)
        for (int32_t c = 1; c < g.width - 1; ++c)
            g.cells[core::cell_index(c, r, g.width)] = core::Cell::floor();
    settle();
    // A view of the whole arena: the floor tiles are drawn by the floor picture's camera alone,
    // into an image of the scene's size.
    std::optional<er::Camera> floor_camera;
    world().query<const er::Camera, const er::RenderLayers>().each(
        [&](const er::Camera& c, const er::RenderLayers& l) {
            if (c.order == -3) {
                floor_camera = c;
                EXPECT_EQ(l, er::RenderLayers::layer(3));
            }
        });
    ASSERT_TRUE(floor_camera);
    EXPECT_TRUE(floor_camera->is_active);
    size_t floor_tiles = 0;
    world().query<const er::RenderLayers>().with<FloorTile>().each([&](const er::RenderLayers& l) {
        ++floor_tiles;
        EXPECT_EQ(l, er::RenderLayers::layer(3));
    });
    EXPECT_GT(floor_tiles, 0u);

    const er::CapturedImage shown = scene();
    world().resource_mut<er::Screenshots>()->capture(floor_camera->target);
    app.update();
    auto shots = world().resource_mut<er::Screenshots>();
    ASSERT_EQ(shots->captured.size(), 1u);
    const er::CapturedImage picture = shots->captured.back();
    shots->captured.clear();
    ASSERT_EQ(picture.width, shown.width);
    ASSERT_EQ(picture.height, shown.height);
    // Cell (5, 2) of rows 1 to 3 cleared to floor: no shadow or picture of a neighbour lies on
    // it, and there the scene shows the picture's pixels as they are.
    const std::optional<std::array<int32_t, 2>> cell = std::array<int32_t, 2>{5, 2};
    const auto tile = drawing<FloorTile>((*cell)[0], (*cell)[1]);
    ASSERT_TRUE(tile);
    const auto& targets = world().resource<camera::RenderTargets>();
    const Transform* t = world().get<Transform>(*tile);
    const int64_t left = std::lround((t->translation.x - 8.0f - targets.light_origin[0]) * 4.0f);
    const int64_t bottom = std::lround((targets.light_origin[1] - t->translation.y) * 4.0f);
    size_t compared = 0;
    size_t wrong = 0;
    size_t unlike_clear = 0;  // a picture drawn, not one colour
    const Rgba clear = scene_pixel(picture, 0, 0);
    for (int64_t y = bottom - 60; y < bottom - 4; ++y)
        for (int64_t x = left + 4; x < left + 60; ++x) {
            ++compared;
            if (scene_pixel(picture, x, y) != clear) ++unlike_clear;
            if (scene_pixel(shown, x, y) != scene_pixel(picture, x, y) && ++wrong <= 3)
                ADD_FAILURE() << "pixel " << x << "," << y << " differs from the floor picture";
        }
    EXPECT_EQ(compared, 56u * 56u);
    EXPECT_GT(unlike_clear, compared / 2);
    EXPECT_EQ(wrong, 0u);
}

// The picture as the world camera moved by a shake and a punch would draw it: the camera and
// the light map's origin moved, the composite at rest.
struct MovedCamera {
    std::array<float, 2> offset{0.0f, 0.0f};
    float punch = 0.0f;
    bool on = false;
};

void move_the_world_camera(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto* moved = world.get_resource<MovedCamera>();
    if (moved == nullptr || !moved->on) return;
    auto targets = world.resource_mut<camera::RenderTargets>();
    targets->light_origin[0] += moved->offset[0];
    targets->light_origin[1] += moved->offset[1];
    const float scale = targets.get().world_rest_scale / (1.0f + moved->punch);
    world.query<const camera::WorldCamera, Transform, er::OrthographicProjection>().each(
        [&](const camera::WorldCamera&, engine::Mut<Transform> t,
            engine::Mut<er::OrthographicProjection> p) {
            t->translation.x += moved->offset[0];
            t->translation.y += moved->offset[1];
            p->scale = scale;
        });
}

TEST_F(ArenaSceneGl, AShakeAndAPunchMoveOnlyTheCompositeAndShowWhatTheMovedCameraWouldDraw) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    app.insert_resource(MovedCamera{});
    app.add_systems(engine::PostUpdate, engine::system<&move_the_world_camera>()
                                            .after<&camera::update_cave_background>()
                                            .before<&camera::update_letterbox>());
    start(core::Mode::Classic, 2);
    settle();
    const auto& targets = world().resource<camera::RenderTargets>();
    // The scene and the light map reach past the canvas by more than the farthest shake.
    const std::array<float, 2> drawn{
        static_cast<float>(targets.scene_size[0]) * targets.world_rest_scale,
        static_cast<float>(targets.scene_size[1]) * targets.world_rest_scale};
    EXPECT_GT(drawn[0] - static_cast<float>(targets.canvas[0]), 12.0f);
    EXPECT_EQ(drawn[0] - static_cast<float>(targets.canvas[0]),
              drawn[1] - static_cast<float>(targets.canvas[1]));
    // What the frame's drawing reads: the world camera, the floor picture's camera and the
    // light map's block.
    const auto cameras = [&] {
        std::vector<std::pair<er::Vec3, float>> out;
        world().query<const er::Camera, const Transform, const er::OrthographicProjection>().each(
            [&](const er::Camera& c, const Transform& t, const er::OrthographicProjection& p) {
                if (c.order == -3 || c.order == -2) out.emplace_back(t.translation, p.scale);
            });
        return out;
    };
    const auto lit_version = [&] {
        return world().resource<er::Assets<camera::LitMaterial>>().version(targets.lit_material);
    };
    const auto window = [&] {
        world().resource_mut<er::Screenshots>()->capture(er::RenderTarget::window());
        engine::update_by(app, engine::Duration{0});
        auto shots = world().resource_mut<er::Screenshots>();
        EXPECT_EQ(shots->captured.size(), 1u);
        er::CapturedImage shot = shots->captured.back();
        shots->captured.clear();
        return shot;
    };
    engine::update_by(app, engine::Duration{0});
    const auto resting = cameras();
    ASSERT_EQ(resting.size(), 2u);
    const auto& stats = world().resource<er::RenderStats>();

    // A shake moves the picture by whole scene pixels: the window shows what the moved camera
    // draws, within a byte. A punch magnifies the resting picture instead of drawing the sprites
    // and the floor at the punch's scale: their edges fall a pixel apart here and there, the
    // picture the same (a wrong centre or direction of the zoom would move most of it).
    struct Case {
        const char* what;
        float trauma;
        float punch;
        int worst;      // the largest difference from the moved camera's picture, in bytes
        double unlike;  // the share of the bytes more than 32 apart
        double mean;    // the mean difference, in bytes
    };
    const Case cases[] = {
        {"a shake", 0.9f, 0.0f, 1, 0.0, 0.05},
        {"a shake and a punch", 0.7f, 0.05f, 255, 0.02, 5.0},
    };
    for (const Case& c : cases) {
        const uint64_t lit = lit_version();
        world().resource_mut<camera::ScreenShake>()->trauma = c.trauma;
        world().resource_mut<camera::CameraPunch>()->value = c.punch;
        const uint64_t partial = stats.partial_frames;
        const uint64_t redraws = stats.redraw_requests;
        const er::CapturedImage moved = window();
        // Drawn in part, unless the display server asked for the window whole (another test's
        // window on the same display went away from over it).
        if (stats.redraw_requests == redraws) {
            EXPECT_EQ(stats.partial_frames, partial + 1) << c.what << ": drawn in part";
        }
        EXPECT_EQ(cameras(), resting) << c.what << ": the cameras stay at rest";
        EXPECT_EQ(lit_version(), lit) << c.what << ": the light map is not drawn again";
        // The composite's move of the picture, back in world units.
        const camera::ScreenParams& screen = world()
                                                 .resource<er::Assets<camera::ScreenMaterial>>()
                                                 .get(targets.screen_material)
                                                 ->params;
        const std::array<float, 2> offset{screen.sizes[2] * drawn[0], -screen.sizes[3] * drawn[1]};
        EXPECT_NE(offset, (std::array<float, 2>{0.0f, 0.0f})) << c.what;
        for (const float v : offset)
            EXPECT_NEAR(v / targets.world_rest_scale, std::round(v / targets.world_rest_scale),
                        1e-3f)
                << c.what << ": by whole scene pixels";

        // The same frame with the world camera moved instead, drawn whole.
        const float punch = world().resource<camera::CameraPunch>().value;
        world().resource_mut<camera::ScreenShake>()->trauma = 0.0f;
        world().resource_mut<camera::CameraPunch>()->value = 0.0f;
        *world().resource_mut<MovedCamera>() = {offset, punch, true};
        const er::CapturedImage reference = window();
        *world().resource_mut<MovedCamera>() = {};
        engine::update_by(app, engine::Duration{0});
        ASSERT_EQ(moved.rgba.size(), reference.rgba.size());
        int worst = 0;
        size_t unlike = 0;
        double sum = 0.0;
        for (size_t i = 0; i < moved.rgba.size(); ++i) {
            const int d = std::abs(moved.rgba[i] - reference.rgba[i]);
            worst = std::max(worst, d);
            sum += d;
            if (d > 32) ++unlike;
        }
        const auto bytes = static_cast<double>(moved.rgba.size());
        EXPECT_LE(worst, c.worst) << c.what;
        EXPECT_LE(static_cast<double>(unlike) / bytes, c.unlike) << c.what;
        EXPECT_LE(sum / bytes, c.mean) << c.what;
    }
}

// The royale's view follows its player by whole scene pixels: the scene keeps what it drew,
// moved along between its letterbox's bars, and draws again only what came into view and what
// changed (the gas's puffs among it); the scene and the window show what drawing them whole
// would, within a byte.
TEST_F(ArenaSceneGl, AFollowingViewKeepsItsSceneMovedAlongAndShowsWhatDrawingItWholeWould) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start(core::Mode::BattleRoyale, 8);
    world().insert_resource(camera::RunningMatch{&session::read_running_match});
    // Framed by its bars, as the session frames a royale's view.
    world().resource_mut<camera::View>()->fit_exact = true;
    // Gas in view: the zone a square by the player, whom the view follows.
    auto& br = std::get<core::BattleRoyaleState>(game().mode_state);
    br.zone_rects = {core::ZoneRect{14, 12, 12, 12}};
    br.zone_phases.clear();
    const auto put = [&](int32_t col, int32_t row) {
        game().players[0].x = col * core::CELL_UNITS + core::HALF_CELL;
        game().players[0].y = row * core::CELL_UNITS + core::HALF_CELL;
    };
    put(16, 14);
    settle();
    const auto& stats = world().resource<er::RenderStats>();
    const auto& targets = world().resource<camera::RenderTargets>();
    const auto shots = [&](engine::Duration by) {
        {
            auto s = world().resource_mut<er::Screenshots>();
            s->capture(er::RenderTarget::to_image(targets.scene));
            s->capture(er::RenderTarget::window());
        }
        engine::update_by(app, by);
        auto s = world().resource_mut<er::Screenshots>();
        EXPECT_EQ(s->captured.size(), 2u);
        std::vector<er::CapturedImage> out = std::move(s->captured);
        s->captured.clear();
        return out;
    };
    struct Case {
        const char* what;
        int32_t col;
        int32_t row;
    };
    const Case cases[] = {
        {"right and down", 19, 16},
        {"left, past a few cells", 11, 16},
        {"up", 11, 12},
    };
    // A move the display server spoils by asking for the window whole shows nothing of the
    // kept scene: the moves are played again, a bounded number of rounds, until three were kept.
    int kept_moves = 0;
    for (int round = 0; round < 4 && kept_moves < 3; ++round) {
        for (const Case& c : cases) {
            put(c.col, c.row);
            for (int frame = 0; frame < 3; ++frame) {
                const std::array<float, 2> before = targets.light_origin;
                const uint64_t scrolled = stats.scrolled_targets;
                const uint64_t framed = stats.framed_scrolls;
                const uint64_t partial = stats.partial_frames;
                const uint64_t redraws = stats.redraw_requests;
                const std::vector<er::CapturedImage> part = shots(engine::FIXED_TIMESTEP);
                const std::array<float, 2> after = targets.light_origin;
                if (before != after) {
                    // By whole scene pixels.
                    for (int k = 0; k < 2; ++k) {
                        const float px = (after[k] - before[k]) / targets.world_rest_scale;
                        EXPECT_NEAR(px, std::round(px), 1e-3f) << c.what;
                    }
                    // The scene, and the floor picture where the view shows one, moved along in a
                    // frame drawn in part, unless the display server asked for the window whole
                    // (another window on the display went away from over it).
                    if (stats.redraw_requests == redraws) {
                        EXPECT_GT(stats.scrolled_targets, scrolled) << c.what << ": moved along";
                        EXPECT_EQ(stats.partial_frames, partial + 1) << c.what << ": drawn in part";
                        ++kept_moves;
                        // The letterbox's bars follow the view: the scene keeps them where they
                        // stand and moves only the picture between them.
                        EXPECT_GT(stats.framed_scrolls, framed) << c.what << ": bars kept";
                    }
                }
                const uint64_t moved_along = stats.scrolled_targets;
                // The same frame drawn whole: a new image draws the next frame whole.
                world().resource_mut<er::Assets<er::Image>>()->add(er::Image::filled(1, 1, {}));
                const std::vector<er::CapturedImage> whole = shots(engine::Duration{0});
                EXPECT_EQ(stats.scrolled_targets, moved_along) << c.what << ": drawn whole";
                ASSERT_EQ(part.size(), 2u);
                ASSERT_EQ(whole.size(), 2u);
                for (size_t n = 0; n < 2; ++n) {
                    ASSERT_EQ(part[n].rgba.size(), whole[n].rgba.size()) << c.what;
                    int worst = 0;
                    for (size_t i = 0; i < part[n].rgba.size(); ++i)
                        worst = std::max(worst, std::abs(part[n].rgba[i] - whole[n].rgba[i]));
                    EXPECT_LE(worst, 1) << c.what << (n == 0 ? ": the scene" : ": the window");
                }
            }
        }
    }
    EXPECT_GE(kept_moves, 3);
}

TEST_F(ArenaSceneGl, AWarningTileBlendsItsOrangeOverTheFloor) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start(core::Mode::Classic, 2);
    // Row 1 open, and nothing below (3, 1) reaching up into it.
    core::GameState& g = game();
    for (int32_t c = 1; c < g.width - 1; ++c)
        g.cells[core::cell_index(c, 1, g.width)] = core::Cell::floor();
    g.cells[core::cell_index(3, 2, g.width)] = core::Cell::floor();
    core::PlayerState& viewer = g.players[0];
    viewer.x = core::cell_centre(1);
    viewer.y = core::cell_centre(1);
    viewer.canary = 1;
    settle();
    const er::CapturedImage floor = scene();
    ASSERT_FALSE(drawing<WarnTile>(3, 1));
    core::Dynamite stick;
    stick.id = 1;
    stick.x = core::cell_centre(1);
    stick.y = core::cell_centre(1);
    stick.fuse = 30;
    stick.power = 12;
    game().dynamite = {stick};
    settle();
    const er::CapturedImage warned = scene();
    const auto tile = drawing<WarnTile>(3, 1);
    ASSERT_TRUE(tile);
    const Placed p = place(assets::WARN_TILE[0], *tile);
    // The plate's plain centre is opaque white: there the scene is the floor blended with the
    // tint at the tile's alpha, in linear light.
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    const auto encoded = [](float v) {
        return v <= 0.0031308f ? 12.92f * v : 1.055f * std::pow(v, 1.0f / 2.4f) - 0.055f;
    };
    const std::array<float, 3> tint{1.0f, 0.56f, 0.22f};
    const float alpha = 0.83f;
    size_t compared = 0, wrong = 0;
    for (uint32_t ty = 12; ty < 52; ++ty)
        for (uint32_t tx = 12; tx < 52; ++tx) {
            ASSERT_EQ(page_texel(p, tx, ty), (Rgba{255, 255, 255, 255}));
            const Rgba under = scene_pixel(floor, p.x + tx, p.y + ty);
            const Rgba got = scene_pixel(warned, p.x + tx, p.y + ty);
            for (int k = 0; k < 3; ++k) {
                const float want =
                    encoded(linear(tint[k]) * alpha +
                            linear(static_cast<float>(under[k]) / 255.0f) * (1.0f - alpha));
                const long w8 = std::lround(want * 255.0f);
                ++compared;
                if (std::abs(got[k] - w8) > 1 && ++wrong <= 3)
                    ADD_FAILURE() << "pixel " << tx << "," << ty << " channel " << k << " is "
                                  << int(got[k]) << ", want " << w8;
            }
        }
    EXPECT_EQ(compared, 40u * 40u * 3u);
    EXPECT_EQ(wrong, 0u);
}

TEST_F(ArenaSceneGl, AFallingMinersLayersStackInDepthOrder) {
    if (!ready()) GTEST_SKIP() << "no window or GL context";
    start(core::Mode::Classic, 2);
    settings::Settings minimal;
    minimal.effects = settings::EffectsLevel::Minimal;
    world().insert_resource(minimal);
    session::Interp interp;
    core::GameState& g = game();
    // Player 1 falls in the open at cell (6, 6); player 0 is long gone.
    for (int32_t r = 3; r <= 8; ++r)
        for (int32_t c = 4; c <= 8; ++c) {
            g.cells[core::cell_index(c, r, g.width)] = core::Cell::floor();
            g.flames[core::cell_index(c, r, g.width)] = core::Flame{};
        }
    g.dynamite.clear();
    g.players[0].alive = false;
    g.players[0].dead_ticks = 500;
    core::PlayerState& p = g.players[1];
    p.x = 6 * core::CELL_UNITS + core::HALF_CELL;
    p.y = 6 * core::CELL_UNITS + core::HALF_CELL;
    p.alive = false;
    p.dead_ticks = 2;  // the first frame of the fall, still wearing its back piece, face and hat
    for (const core::PlayerState& q : g.players) interp.players.push_back({q.x, q.y});
    world().insert_resource(interp);
    settle();
    const er::CapturedImage shot = scene();

    const auto entity = [&]<class Marker>() {
        engine::Entity found{};
        world().query<const Marker>().each([&](engine::Entity e, const Marker& m) {
            if (m.player == 1) found = e;
        });
        EXPECT_EQ(*world().get<Visibility>(found), Visibility::Inherited);
        return found;
    };
    const uint32_t frame = 60;
    struct Layer {
        Placed placed;
        er::LinearColor tint;
    };
    // Back to front: the order of their depths.
    const engine::Entity back = entity.operator()<RaceBack>(),
                         body = entity.operator()<PlayerSprite>(),
                         outfit = entity.operator()<RaceOutfit>(),
                         face = entity.operator()<RaceFace>(), hat = entity.operator()<RaceHat>();
    const float z[5] = {
        world().get<Transform>(back)->translation.z, world().get<Transform>(body)->translation.z,
        world().get<Transform>(outfit)->translation.z, world().get<Transform>(face)->translation.z,
        world().get<Transform>(hat)->translation.z};
    for (int k = 0; k + 1 < 5; ++k) EXPECT_LT(z[k], z[k + 1]) << k;
    const uint32_t race = 1;  // player 1 without a race entry
    const Layer layers[5] = {
        {place(assets::RACE_BACKS[race][0], back), er::LinearColor::white()},
        {place(assets::RACE_BODIES[race][frame], body), er::LinearColor::white()},
        {place(assets::RACE_OUTFITS[race][frame], outfit),
         er::LinearColor::srgb(0.24f, 0.47f, 0.86f)},
        {place(assets::RACE_FACES[race][2 * 3], face), er::LinearColor::white()},  // hurt
        {place(assets::RACE_HATS[race][0], hat), er::LinearColor::white()},
    };
    const auto to_linear = [](uint8_t v) {
        const float c = static_cast<float>(v) / 255.0f;
        return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
    };
    const auto to_srgb = [](float c) {
        const float v = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
        return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    // Each scene pixel that the miner covers with an opaque texel of some layer, no layer above
    // it partly transparent there, shows the topmost such texel, tinted.
    const Placed& frame_of_body = layers[1].placed;
    size_t compared = 0, wrong = 0;
    std::array<size_t, 5> shown{};
    for (int64_t y = frame_of_body.y - 40; y < frame_of_body.y + 140; ++y)
        for (int64_t x = frame_of_body.x - 40; x < frame_of_body.x + 140; ++x) {
            int top = -1;
            bool mixed = false;
            Rgba texel{};
            for (int k = 4; k >= 0 && top < 0; --k) {
                const Placed& l = layers[k].placed;
                if (x < l.x || y < l.y || x >= l.x + l.rect.width || y >= l.y + l.rect.height)
                    continue;
                const Rgba t =
                    page_texel(l, static_cast<uint32_t>(x - l.x), static_cast<uint32_t>(y - l.y));
                if (t[3] == 0) continue;
                if (t[3] != 255) {
                    mixed = true;
                    break;
                }
                top = k;
                texel = t;
            }
            if (top < 0 || mixed) continue;
            const er::LinearColor& tint = layers[top].tint;
            const int want[3] = {to_srgb(to_linear(texel[0]) * tint.r),
                                 to_srgb(to_linear(texel[1]) * tint.g),
                                 to_srgb(to_linear(texel[2]) * tint.b)};
            const Rgba got = scene_pixel(shot, x, y);
            ++compared;
            ++shown[static_cast<size_t>(top)];
            bool same = true;
            for (int c = 0; c < 3; ++c) same = same && std::abs(got[c] - want[c]) <= 1;
            if (!same && ++wrong <= 5)
                ADD_FAILURE() << "layer " << top << " at " << x << "," << y << ": scene "
                              << int(got[0]) << "," << int(got[1]) << "," << int(got[2])
                              << ", want " << want[0] << "," << want[1] << "," << want[2];
        }
    EXPECT_EQ(wrong, 0u);
    EXPECT_GT(compared, 500u);
    // Body, outfit, face and hat each show somewhere.
    for (size_t k = 1; k < 5; ++k) EXPECT_GT(shown[k], 10u) << k;
}

}  // namespace
}  // namespace dunavrel_client::render
