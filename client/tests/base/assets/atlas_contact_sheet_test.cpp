// Contact sheets of the atlas drawn by the renderer under a real (virtual) display. The main
// sheet shows arena tiles, items, dynamite, flames, the four races of miners, skins, frames and
// creatures, each as a world sprite at its own size; with DUNAVREL_ATLAS_SHEET set the picture is
// also saved there as a PNG file. The races sheet shows each race in every facing, walking,
// downed and cheering, in two of its character looks and in its portraits, at game size and
// enlarged three times; DUNAVREL_RACES_SHEET names its PNG file.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <utility>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/tests/support/scene_window.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/render/transform.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::assets {
namespace {

constexpr float STEP = 17.0f;  // world units between pictures: a cell and a gap

std::vector<uint64_t> run(uint64_t first, uint64_t last) {
    std::vector<uint64_t> out;
    for (uint64_t i = first; i <= last; ++i) out.push_back(i);
    return out;
}

std::vector<uint64_t> run(SpriteRange range) {
    return run(range.first, range.last());
}

// The first `wanted` skin sheets drawn as race `race`, padded with sheet 0.
std::vector<uint32_t> looks_of(uint32_t race, size_t wanted) {
    std::vector<uint32_t> out;
    for (uint32_t s = 0; s < SKIN_SHEETS && out.size() < wanted; ++s)
        if (SKIN_RACES[s] == race) out.push_back(s);
    while (out.size() < wanted) out.push_back(0);
    return out;
}

// Body frames of the race sheets.
constexpr uint32_t FACING_FRAMES = 16;  // idle 0-7, walking 8-15, per facing
constexpr uint32_t DOWNED = 50, CHEERING = 56, GOING_DOWN = 63;
constexpr uint32_t CHEERING_MOOD = 5, CHEERING_HAT = 3;

// The player colours of the first four slots, which tint the outfit layer.
const render::LinearColor PLAYER_COLOURS[4] = {
    render::LinearColor::srgb(0.84f, 0.25f, 0.25f), render::LinearColor::srgb(0.24f, 0.47f, 0.86f),
    render::LinearColor::srgb(0.27f, 0.67f, 0.31f), render::LinearColor::srgb(0.66f, 0.33f, 0.78f)};

struct SheetBase : ::testing::Test {
    SheetBase(uint32_t width, uint32_t height, bool load_every_page = true) {
        dunavrel_client::testing::insert_fixed_window(app, width, height);
        if (!load_every_page) app.insert_resource(HoldStreamedPages{});
        app.add_plugins<&dunavrel_engine::headless_plugins, &dunavrel_engine::window::window_plugin,
                        &render::render_plugin, &dunavrel_engine::text::text_plugin, &plugin>();
        // The sheets show pictures of every page, not only the start screen's.
        if (load_every_page) finish_page_loading(app.world());
    }
    bool has_display() { return app.world().contains_resource<render::RendererState>(); }
    const GameAssets& assets() { return app.world().resource<GameAssets>(); }

    // One page pixel per window pixel at page scale 1; the view's top left is (0, 0).
    void camera() {
        app.world().spawn(render::Camera{},
                          render::OrthographicProjection{0.25f, -1000.0f, 1000.0f, {0.0f, 1.0f}},
                          render::Transform{});
    }
    // Sprites placed by their bottom centre, left to right from `x`, on the line `y`.
    void row(float y, const std::vector<uint64_t>& indices, float x = 12.0f) {
        for (const uint64_t i : indices) {
            spawn(i, x, y, 0.0f, render::LinearColor::white());
            x += std::max(STEP, sprite_world_size(i).first + 1.0f);
        }
    }
    void spawn(uint64_t index, float x, float y, float z, render::LinearColor tint,
               bool flip = false) {
        render::Sprite s = atlas_sprite(assets(), index);
        s.anchor = render::anchor::BOTTOM_CENTER;
        s.color = tint;
        s.flip_x = flip;
        const float half = sprite_world_size(index).first / 2;
        app.world().spawn(s, render::Transform::from_xyz(x + half, y, z));
    }
    // A miner of race r from its five layers, as the arena stacks them: body frame `frame`,
    // facing down (0), up (1) or sideways (2, mirrored to face left), the outfit in a player
    // colour.
    void miner(uint32_t r, uint32_t frame, uint32_t facing, uint32_t mood, float x, float y,
               render::LinearColor outfit, bool left = false) {
        const render::LinearColor white = render::LinearColor::white();
        spawn(RACE_BACKS[r][facing], x, y, facing == 1 ? 0.25f : -0.1f, white, left);
        spawn(RACE_BODIES[r][frame], x, y, 0.0f, white, left);
        spawn(RACE_OUTFITS[r][frame], x, y, 0.1f, outfit, left);
        if (facing != 1)
            spawn(RACE_FACES[r][2 * mood + (facing == 2 ? 1 : 0)], x, y, 0.2f, white, left);
        spawn(RACE_HATS[r][mood == CHEERING_MOOD ? CHEERING_HAT : facing], x, y, 0.3f, white, left);
    }
    const render::CapturedImage& capture() {
        for (int i = 0; i < 2; ++i) app.update();
        auto shots = app.world().resource_mut<render::Screenshots>();
        shots->capture(render::RenderTarget::window());
        app.update();
        EXPECT_EQ(shots->captured.size(), 1u);
        return shots->captured.back();
    }

    dunavrel_engine::App app;
};

struct Sheet : SheetBase {
    Sheet() : SheetBase(1600, 1000) {}
};

TEST_F(Sheet, ShowsTheMainPictures) {
    if (!has_display()) GTEST_SKIP() << "no GL display";
    camera();
    const float top = 0.0f;
    // Arena: floors, pillars, border walls, crates and their damage, the open wall, vein
    // crates and the gold cart filling up.
    std::vector<uint64_t> tiles = run(FLOORS[0], FLOORS[3]);
    for (const SpriteRange r :
         {PILLARS, BORDER_WALLS, CRATES, CRACKED_CRATES, OPEN_WALL, VEIN_CRATES, DEPOSITS})
        for (uint64_t i : run(r)) tiles.push_back(i);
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
    // The four races facing down, up and sideways in their first character looks, then built
    // from their layers in player colours.
    std::vector<uint64_t> skins;
    for (uint32_t r = 0; r < MINER_RACES; ++r)
        for (uint32_t facing = 0; facing < 3; ++facing)
            skins.push_back(SKINS[SKIN_FRAMES * looks_of(r, 1)[0] + FACING_FRAMES * facing]);
    row(top - 88.0f, skins);
    float x = 12.0f + 12 * STEP + 4.0f;
    for (uint32_t r = 0; r < MINER_RACES; ++r)
        for (uint32_t facing : {0u, 2u}) {
            miner(r, FACING_FRAMES * facing, facing, 0, x, top - 88.0f, PLAYER_COLOURS[r]);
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
    // The nine themes: a floor, a border wall, a pillar and a crate of each; then the gas.
    constexpr uint32_t THEME_TILES = 15;
    std::vector<uint64_t> themes_a, themes_b;
    for (uint32_t t = 0; t < 9; ++t)
        for (uint32_t slot : {0u, 4u, 7u, 9u})
            (t < 5 ? themes_a : themes_b).push_back(REGION_TILES[t * THEME_TILES + slot]);
    row(top - 172.0f, themes_a);
    for (uint64_t i : {DEEP_GAS[0], DEEP_GAS[2], GAS_FRONTS[0], GAS_CORNERS[0], GAS_PUFFS[0]})
        themes_b.push_back(i);
    row(top - 192.0f, themes_b);
    // The working cells: barrels, crystals, levers, props, marked crates, belts, rails, water,
    // vents, cage floors, a themed rail and vent, and two cells of the boss arenas.
    std::vector<uint64_t> cells = {BARRELS[0],
                                   CRYSTAL_CELLS[0],
                                   CRYSTAL_CELLS[3],
                                   LEVERS[0],
                                   LEVERS[1],
                                   PROPS[0],
                                   PROPS[3],
                                   MARKED_CRATE[0],
                                   BELTS[0],
                                   BELTS[4],
                                   TRACKS[0],
                                   TRACKS[1],
                                   TRACKS[2],
                                   TRACKS[6],
                                   WATER[0],
                                   VENTS[0],
                                   VENTS[3],
                                   CAGE_FLOORS[0],
                                   REGION_SPECIAL_TILES[44 * 1 + 8],
                                   REGION_SPECIAL_TILES[44 * 6 + 30],
                                   GNAWED_CRATES[0],
                                   BLINK_BARRELS[1]};
    row(top - 213.0f, cells);
    std::vector<uint64_t> small = run(COLLAPSE_DUST);
    for (const SpriteRange r : {PUFFS, BAGS, MARKER, CRACK, WARN_TILE})
        for (uint64_t i : run(r)) small.push_back(i);
    for (uint64_t i : {RAILS[0], RAILS[1], SPARK_STREAK[0], STAR[0]}) small.push_back(i);
    // The campaign's cells: a switch dark and lit, doors opening, a target, a lever the jaw moves.
    for (uint64_t i : {SWITCH_CELLS[0], SWITCH_CELLS[4], CAMPAIGN_DOORS[2], CAMPAIGN_DOORS[9],
                       TARGET_CELLS[0], JAW_LEVERS[2]})
        small.push_back(i);
    row(top - 234.0f, small);

    const render::CapturedImage& shot = capture();
    ASSERT_EQ(shot.width, 1600u);
    // The first floor tile sits at the window's top left and is opaque stone.
    const size_t at = (size_t{40} * shot.width + 60) * 4;
    EXPECT_GT(shot.rgba[at] + shot.rgba[at + 1] + shot.rgba[at + 2], 60);
    if (const char* path = std::getenv("DUNAVREL_ATLAS_SHEET")) {
        ASSERT_TRUE(render::write_png(path, shot.width, shot.height, shot.rgba).has_value());
    }
}

struct RacesSheet : SheetBase {
    static constexpr uint32_t WIDTH = 1600, HEIGHT = 440;
    RacesSheet() : SheetBase(WIDTH, HEIGHT) {}
};

TEST_F(RacesSheet, ShowsTheFourRaces) {
    if (!has_display()) GTEST_SKIP() << "no GL display";
    camera();
    constexpr float ROW = 26.0f, LEFT = 3.0f, GAP = 6.0f;
    // The poses of a race sheet: body frame, facing, mood, facing left.
    struct Pose {
        uint32_t frame, facing, mood;
        bool left;
    };
    constexpr Pose POSES[] = {
        {0, 0, 0, false},
        {FACING_FRAMES, 1, 0, false},
        {2 * FACING_FRAMES, 2, 0, false},
        {2 * FACING_FRAMES, 2, 0, true},
        {10, 0, 0, false},
        {FACING_FRAMES + 10, 1, 0, false},
        {2 * FACING_FRAMES + 10, 2, 0, false},
        {DOWNED, 0, 4, false},
        {CHEERING, 0, CHEERING_MOOD, false},
        {GOING_DOWN, 0, 3, false},
    };
    constexpr uint32_t ENLARGED_POSES = 7;  // the facings and the walks
    for (uint32_t r = 0; r < MINER_RACES; ++r) {
        const float y = -(ROW - 1.0f) - ROW * r;
        float x = LEFT;
        for (const Pose& p : POSES) {
            miner(r, p.frame, p.facing, p.mood, x, y, PLAYER_COLOURS[r], p.left);
            x += STEP;
        }
        // Two character looks of the race, facing down and sideways.
        x += GAP;
        for (const uint32_t look : looks_of(r, 2))
            for (const uint32_t facing : {0u, 2u}) {
                spawn(SKINS[SKIN_FRAMES * look + FACING_FRAMES * facing], x, y, 0.0f,
                      render::LinearColor::white());
                x += STEP;
            }
        // The card portraits at rest and cheering, and the speaker's portrait of the stories.
        x += GAP;
        const uint64_t story = r == 0 ? MINER_PORTRAITS[0] : CREW_PORTRAITS[2 * (r - 1)];
        row(y, {RACE_EXTRAS[r][0], RACE_EXTRAS[r][CHEERING_MOOD], story}, x);
    }
    const render::CapturedImage& shot = capture();
    ASSERT_EQ(shot.width, WIDTH);
    ASSERT_EQ(shot.height, HEIGHT);
    // The first miner stands out of the background.
    const auto pixel = [&](uint32_t x, uint32_t y) {
        const size_t at = (size_t{y} * WIDTH + x) * 4;
        return shot.rgba[at] + shot.rgba[at + 1] + shot.rgba[at + 2];
    };
    const uint32_t miner_x = static_cast<uint32_t>((LEFT + 8.0f) * 4), miner_y = 70;
    EXPECT_NE(pixel(miner_x, miner_y), pixel(1, 1));
    if (const char* path = std::getenv("DUNAVREL_RACES_SHEET")) {
        // Below the sheet, its facings and walks three times larger, pixel for pixel.
        constexpr uint32_t ZOOM = 3;
        const uint32_t band_w = static_cast<uint32_t>((LEFT + STEP * ENLARGED_POSES) * 4);
        const uint32_t band_h = static_cast<uint32_t>(ROW * MINER_RACES * 4);
        const uint32_t out_h = HEIGHT + band_h * ZOOM;
        std::vector<uint8_t> out(size_t{WIDTH} * out_h * 4);
        for (size_t i = 0; i < out.size(); i += 4)
            for (size_t k = 0; k < 4; ++k) out[i + k] = shot.rgba[k];
        std::copy(shot.rgba.begin(), shot.rgba.end(), out.begin());
        for (uint32_t y = 0; y < band_h * ZOOM; ++y)
            for (uint32_t x = 0; x < band_w * ZOOM; ++x)
                for (size_t k = 0; k < 4; ++k)
                    out[((size_t{HEIGHT} + y) * WIDTH + x) * 4 + k] =
                        shot.rgba[(size_t{y / ZOOM} * WIDTH + x / ZOOM) * 4 + k];
        ASSERT_TRUE(render::write_png(path, WIDTH, out_h, out).has_value());
    }
}

// An app that leaves the pages to stream in, as the game does.
struct StreamedPages : SheetBase {
    StreamedPages() : SheetBase(640, 360, false) {}
    // Pixels of the frame that differ from its top-left corner, which nothing covers.
    size_t drawn_pixels(const render::CapturedImage& shot) {
        size_t count = 0;
        for (size_t i = 0; i < shot.rgba.size(); i += 4)
            if (!std::equal(shot.rgba.begin() + i, shot.rgba.begin() + i + 4, shot.rgba.begin()))
                ++count;
        return count;
    }
    uint64_t first_sprite_on(size_t page) {
        for (uint64_t i = 0; i < SPRITE_COUNT; ++i)
            if (SPRITE_TABLE[i].page == page) return i;
        ADD_FAILURE() << "no sprite on page " << page;
        return 0;
    }
};

TEST_F(StreamedPages, APageShownOnTheFirstFrameIsDecodedOnlyAfterItIsDrawn) {
    if (!has_display()) GTEST_SKIP() << "no GL display";
    camera();
    const size_t late_page = std::to_underlying(Page::Story1);
    spawn(first_sprite_on(late_page), 80.0f, -80.0f, 0.0f, render::LinearColor::white());
    app.update();
    EXPECT_EQ(pages_asked_for(app.world()), 0u) << "held while the first frame is drawn";
    app.update();
    EXPECT_EQ(pages_asked_for(app.world()), 1u) << "handed over once it is drawn";

    // What was held back arrives like any page.
    app.world().remove_resource<HoldStreamedPages>();
    finish_page_loading(app.world());
    const auto& images = app.world().resource<render::Assets<render::Image>>();
    const render::Image* page = images.get(assets().pages[late_page].image);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->width, ATLAS_SHEETS[late_page].width);
}

TEST_F(StreamedPages, ALatePageShowsInTheFrameItArrivesAndItsCopyIsDroppedAfter) {
    if (!has_display()) GTEST_SKIP() << "no GL display";
    camera();
    const size_t late_page = std::to_underlying(Page::Story1);
    spawn(first_sprite_on(std::to_underlying(Page::UiHd0)), 20.0f, -60.0f, 0.0f,
          render::LinearColor::white());
    spawn(first_sprite_on(late_page), 80.0f, -80.0f, 0.0f, render::LinearColor::white());
    ASSERT_LT(pages_loaded(app.world()), PAGE_COUNT);

    // Until its page is in, the late sprite draws nothing and the frame goes on without it.
    const size_t early_only = drawn_pixels(capture());
    EXPECT_GT(early_only, 0u);

    app.world().remove_resource<HoldStreamedPages>();
    finish_page_loading(app.world());
    auto shots = app.world().resource_mut<render::Screenshots>();
    shots->capture(render::RenderTarget::window());
    app.update();
    ASSERT_EQ(shots->captured.size(), 2u);
    EXPECT_GT(drawn_pixels(shots->captured.back()), early_only);

    const auto& images = app.world().resource<render::Assets<render::Image>>();
    const render::Image* page = images.get(assets().pages[late_page].image);
    ASSERT_NE(page, nullptr);
    app.update();
    EXPECT_TRUE(page->data.empty());
    EXPECT_EQ(page->width, ATLAS_SHEETS[late_page].width);
}

}  // namespace
}  // namespace dunavrel_client::assets
