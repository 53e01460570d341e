// A contact sheet of the atlas drawn by the renderer under a real (virtual) display: arena
// tiles, items, dynamite, flames, the four races of miners, skins, frames and creatures, each
// as a world sprite at its own size. With DUNAVREL_ATLAS_SHEET set
// the picture is also saved there as a PNG file.
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "client/src/assets/assets.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::assets {
namespace {

constexpr uint32_t WIDTH = 1600;
constexpr uint32_t HEIGHT = 1000;
constexpr float STEP = 17.0f;  // world units between pictures: a cell and a gap

std::vector<uint64_t> run(uint64_t first, uint64_t last) {
    std::vector<uint64_t> out;
    for (uint64_t i = first; i <= last; ++i) out.push_back(i);
    return out;
}

std::vector<uint64_t> run(SpriteRange range) {
    return run(range.first, range.last());
}

struct Sheet : ::testing::Test {
    Sheet() {
        dunavrel_engine::window::WindowConfig config;
        config.width = WIDTH;
        config.height = HEIGHT;
        config.resizable = false;
        config.present_mode = dunavrel_engine::window::PresentMode::AutoNoVsync;
        app.insert_resource(config);
        app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                        &render::render_plugin, &dunavrel_engine::text::text_plugin, &plugin>();
    }
    const GameAssets& assets() { return app.world().resource<GameAssets>(); }

    // Sprites placed by their bottom centre, left to right from `x`, on the line `y`.
    void row(float y, const std::vector<uint64_t>& indices, float x = 12.0f) {
        for (const uint64_t i : indices) {
            spawn(i, x, y, 0.0f, render::LinearColor::white());
            x += std::max(STEP, sprite_world_size(i).first + 1.0f);
        }
    }
    void spawn(uint64_t index, float x, float y, float z, render::LinearColor tint) {
        render::Sprite s = atlas_sprite(assets(), index);
        s.anchor = render::anchor::BOTTOM_CENTER;
        s.color = tint;
        const float half = sprite_world_size(index).first / 2;
        app.world().spawn(s, render::Transform::from_xyz(x + half, y, z));
    }
    // A miner of race r facing down (0), up (1) or sideways (2), from its five layers, the
    // outfit in a player colour.
    void miner(uint32_t r, uint32_t facing, float x, float y, render::LinearColor outfit) {
        const render::LinearColor white = render::LinearColor::white();
        spawn(RACE_BACKS[r][facing], x, y, facing == 1 ? 0.25f : -0.1f, white);
        spawn(RACE_BODIES[r][20 * facing], x, y, 0.0f, white);
        spawn(RACE_OUTFITS[r][20 * facing], x, y, 0.1f, outfit);
        if (facing != 1) spawn(RACE_FACES[r][facing == 2 ? 1 : 0], x, y, 0.2f, white);
        spawn(RACE_HATS[r][facing], x, y, 0.3f, white);
    }

    dunavrel_engine::App app;
};

TEST_F(Sheet, ShowsTheMainPictures) {
    if (!app.world().contains_resource<render::RendererState>()) GTEST_SKIP() << "no GL display";
    // One page pixel per window pixel at page scale 1; the view's top left is (0, 0).
    app.world().spawn(render::Camera{},
                      render::OrthographicProjection{0.25f, -1000.0f, 1000.0f, {0.0f, 1.0f}},
                      render::Transform{});
    const float top = 0.0f;
    // Arena: floors, walls, crates.
    std::vector<uint64_t> tiles = run(FLOORS[0], FLOORS[7]);
    for (uint64_t i : run(WALLS)) tiles.push_back(i);
    for (uint64_t i : run(CRATES)) tiles.push_back(i);
    row(top - 20.0f, tiles);
    // Gold and the icons of every item.
    std::vector<uint64_t> items = run(GOLD_PILES);
    for (const SpriteRange icons : {ITEM_ICONS, MINE_ITEM_ICONS, CAMPAIGN_ITEM_ICONS})
        for (uint64_t i : run(icons)) items.push_back(i);
    row(top - 40.0f, items);
    // Dynamite frames, flames at full strength and dying, a scorch and the shadows.
    std::vector<uint64_t> blast = run(DYNAMITE_FRAMES);
    for (uint64_t i : run(FLAMES[0], FLAMES[6])) blast.push_back(i);
    for (uint64_t i : run(FLAMES[21], FLAMES.last())) blast.push_back(i);
    row(top - 60.0f, blast);
    // The four races facing down, up and sideways as whole skins (skins 0, 5, 10 and 15 wear
    // races 0 to 3), then built from their layers in player colours.
    std::vector<uint64_t> skins;
    for (uint64_t r = 0; r < 4; ++r)
        for (uint64_t frame : {0, 20, 40}) skins.push_back(SKINS[SKIN_FRAMES * (5 * r) + frame]);
    row(top - 88.0f, skins);
    const render::LinearColor colours[4] = {{0.9f, 0.15f, 0.1f, 1.0f},
                                            {0.1f, 0.3f, 0.95f, 1.0f},
                                            {0.1f, 0.7f, 0.15f, 1.0f},
                                            {0.95f, 0.75f, 0.05f, 1.0f}};
    float x = 12.0f + 12 * STEP + 4.0f;
    for (uint32_t r = 0; r < 4; ++r)
        for (uint32_t facing : {0u, 2u}) {
            miner(r, facing, x, top - 88.0f, colours[r]);
            x += STEP;
        }
    // Frames and panels, icons and effects.
    std::vector<uint64_t> ui = run(UI_FRAMES);
    for (uint64_t i : run(UI_FRAMES_2)) ui.push_back(i);
    for (uint64_t i : {UI_FRAMES_3[4], UI_FRAMES_3[5], UI_FRAMES_3[9], UI_ICONS[1], UI_ICONS[11],
                       UI_ICONS[21], BALLOON[0], TOMBSTONES[0]})
        ui.push_back(i);
    row(top - 108.0f, ui);
    // Creatures at twice the density, and the first boss portrait.
    const SpriteRange& c = CREATURES_6;
    row(top - 150.0f, {c[0], c[8], c[16], c[24], c[32], c[40], CREATURES_0[8], BOSS_PERFURATRIZ[8],
                       BOSS_ESTOPIM[0], BOSS_DRUSA[0]});
    // Region tiles of the battle-royale map.
    row(top - 175.0f, run(REGION_TILES[0], REGION_TILES[19]));
    std::vector<uint64_t> small = run(COLLAPSE_DUST);
    for (const SpriteRange r : {PUFFS, BAGS, MARKER, CRYSTAL})
        for (uint64_t i : run(r)) small.push_back(i);
    for (uint64_t i : {RAILS[0], RAILS[1], LAMP[0], STAR[0]}) small.push_back(i);
    row(top - 200.0f, small);

    for (int i = 0; i < 2; ++i) app.update();
    auto shots = app.world().resource_mut<render::Screenshots>();
    shots->capture(render::RenderTarget::window());
    app.update();
    ASSERT_EQ(shots->captured.size(), 1u);
    const render::CapturedImage& shot = shots->captured.back();
    ASSERT_EQ(shot.width, WIDTH);
    // The first floor tile sits at the window's top left and is opaque stone.
    const size_t at = (size_t{40} * shot.width + 60) * 4;
    EXPECT_GT(shot.rgba[at] + shot.rgba[at + 1] + shot.rgba[at + 2], 60);
    if (const char* path = std::getenv("DUNAVREL_ATLAS_SHEET")) {
        ASSERT_TRUE(render::write_png(path, shot.width, shot.height, shot.rgba).has_value());
    }
}

}  // namespace
}  // namespace dunavrel_client::assets
