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
        const uint64_t base = 9803 + 161 * r;
        const render::LinearColor white = render::LinearColor::white();
        spawn(base + facing, x, y, facing == 1 ? 0.25f : -0.1f, white);
        spawn(base + 3 + 20 * facing, x, y, 0.0f, white);
        spawn(base + 71 + 20 * facing, x, y, 0.1f, outfit);
        if (facing != 1) spawn(base + 139 + (facing == 2 ? 1 : 0), x, y, 0.2f, white);
        spawn(base + 151 + facing, x, y, 0.3f, white);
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
    std::vector<uint64_t> tiles = run(0, 7);
    for (uint64_t i : run(23, 36)) tiles.push_back(i);
    row(top - 20.0f, tiles);
    // Gold and the 19 items.
    std::vector<uint64_t> items = run(37, 50);
    for (uint64_t i : run(2406, 2410)) items.push_back(i);
    for (uint64_t i : run(2660, 2663)) items.push_back(i);
    row(top - 40.0f, items);
    // Dynamite frames, flames at full strength and dying, a scorch and the shadows.
    std::vector<uint64_t> blast = run(51, 58);
    for (uint64_t i : run(60, 66)) blast.push_back(i);
    for (uint64_t i : run(81, 87)) blast.push_back(i);
    row(top - 60.0f, blast);
    // The four races facing down, up and sideways as whole skins (skins 0, 5, 10 and 15 wear
    // races 0 to 3), then built from their layers in player colours.
    std::vector<uint64_t> skins;
    for (uint64_t r = 0; r < 4; ++r)
        for (uint64_t frame : {0, 20, 40}) skins.push_back(4963 + 68 * (5 * r) + frame);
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
    std::vector<uint64_t> ui = run(136, 147);
    for (uint64_t i : run(2465, 2470)) ui.push_back(i);
    for (uint64_t i : {10607, 10608, 10612, 150, 160, 170, 9785, 9799}) ui.push_back(i);
    row(top - 108.0f, ui);
    // Creatures at twice the density, and the first boss portrait.
    row(top - 150.0f, {2497, 2505, 2513, 2521, 2529, 2537, 2551, 2710, 4047, 4098});
    // Region tiles of the battle-royale map.
    row(top - 175.0f, run(3706, 3725));
    row(top - 200.0f, {94, 95, 96, 127, 128, 129, 130, 91, 92, 93, 97, 98, 103, 104, 118, 124});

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
