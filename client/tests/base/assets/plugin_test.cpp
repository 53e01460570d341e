// The assets plugin in a headless app: the decoded pages and their layouts, the samplers, the
// fonts, and the failures on broken embedded data.
#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <thread>
#include <utility>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/sprite.hpp"
#include "engine/src/text/embedded_fonts.hpp"
#include "engine/src/text/text_plugin.hpp"

namespace dunavrel_client::assets {
namespace {

namespace text = dunavrel_engine::text;
using dunavrel_engine::App;
constexpr uint32_t PLUGIN_CREATURE = CREATURES_6[0];  // a sprite on the half-scale enemy page

void base_plugins(App& app) {
    app.add_plugins<&dunavrel_engine::headless_plugins, &render::render_plugin,
                    &text::text_plugin>();
}

// A page the start screen does not draw: it streams in after the first frame.
constexpr auto LATE_PAGE = std::to_underlying(Page::Story1);

// What the store held when the plugin returned, before any frame.
struct AtStart {
    size_t loaded = 0;
    std::vector<std::pair<uint32_t, uint32_t>> sizes;  // per page
    std::vector<AtlasPage> pages;
    // The cave texture, the landscape and the portrait backdrop.
    std::array<std::pair<uint32_t, uint32_t>, 3> pictures;
};

std::pair<uint32_t, uint32_t> size_of(const render::Image* image) {
    return image != nullptr ? std::make_pair(image->width, image->height) : std::make_pair(0u, 0u);
}

// Decoding every page takes a moment: one app serves the whole suite.
struct AssetsPlugin : ::testing::Test {
    static void SetUpTestSuite() {
        app = new App;
        base_plugins(*app);
        app->add_plugins<&plugin>();
        at_start = AtStart{pages_loaded(app->world()), {}, assets().pages, {}};
        for (const AtlasPage& page : assets().pages) {
            const render::Image* image = images().get(page.image);
            at_start.sizes.push_back(size_of(image));
        }
        at_start.pictures = {size_of(images().get(assets().cave_texture)),
                             size_of(images().get(assets().lobby_background)),
                             size_of(images().get(assets().lobby_background_mobile))};
        finish_page_loading(app->world());
    }
    static void TearDownTestSuite() {
        delete app;
        app = nullptr;
    }
    static const GameAssets& assets() { return app->world().resource<GameAssets>(); }
    static const render::Assets<render::Image>& images() {
        return app->world().resource<render::Assets<render::Image>>();
    }
    static App* app;
    static AtStart at_start;
};
App* AssetsPlugin::app = nullptr;
AtStart AssetsPlugin::at_start;

TEST_F(AssetsPlugin, StartScreenPagesAreDecodedAndTheRestStreamInBehindTheSameHandles) {
    // The menu's page is there before the first frame.
    constexpr auto MENU_PAGE = std::to_underlying(Page::UiHd0);
    EXPECT_EQ(at_start.sizes[MENU_PAGE], std::make_pair(2048u, ATLAS_SHEETS[MENU_PAGE].height));
    // A late page starts empty, drawn as nothing; a sprite on it already names its handle.
    EXPECT_LT(at_start.loaded, PAGE_COUNT);
    EXPECT_GT(at_start.loaded, 0u);
    EXPECT_EQ(at_start.sizes[LATE_PAGE], std::make_pair(0u, 0u));
    // So do the match's cave texture and the portrait backdrop; the landscape one is there.
    EXPECT_EQ(at_start.pictures[0], std::make_pair(0u, 0u));
    EXPECT_EQ(at_start.pictures[1], std::make_pair(1280u, 720u));
    EXPECT_EQ(at_start.pictures[2], std::make_pair(0u, 0u));
    EXPECT_EQ(pages_loaded(app->world()), PAGE_COUNT);
    EXPECT_EQ(at_start.pages, assets().pages);
    const render::Image* late = images().get(assets().pages[LATE_PAGE].image);
    ASSERT_NE(late, nullptr);
    EXPECT_EQ(late->height, ATLAS_SHEETS[LATE_PAGE].height);
    EXPECT_EQ(late->data.size(), size_t{late->width} * late->height * 4);
    EXPECT_EQ(late->sampler, default_sampler());
    // Waiting again finds nothing left to do.
    finish_page_loading(app->world());
    EXPECT_EQ(pages_loaded(app->world()), PAGE_COUNT);
}

TEST_F(AssetsPlugin, DecodesEveryPageWithItsLayout) {
    const auto& layouts = app->world().resource<render::Assets<render::AtlasLayout>>();
    ASSERT_EQ(assets().pages.size(), PAGE_COUNT);
    for (size_t p = 0; p < PAGE_COUNT; ++p) {
        SCOPED_TRACE(ATLAS_SHEETS[p].name);
        const AtlasPage& page = assets().pages[p];
        const render::Image* image = images().get(page.image);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->width, 2048u);
        EXPECT_EQ(image->height, ATLAS_SHEETS[p].height);
        EXPECT_EQ(image->format, render::ImageFormat::Rgba8Srgb);
        EXPECT_EQ(image->sampler, default_sampler());
        const render::AtlasLayout* layout = layouts.get(page.layout);
        ASSERT_NE(layout, nullptr);
        EXPECT_EQ(layout->height, ATLAS_SHEETS[p].height);
        ASSERT_EQ(layout->rects.size(), SHEET_RECTS[p].size());
        EXPECT_EQ(layout->rects.back().width, SHEET_RECTS[p].back().width);
        EXPECT_EQ(page.world_scale, 0.25f * ATLAS_SHEETS[p].scale);
    }
    EXPECT_EQ(assets().pages[14].world_scale, 0.125f);
    EXPECT_EQ(assets().pages[14].page_scale, 0.5f);
    EXPECT_EQ(assets().pages[0].world_scale, 0.25f);
    EXPECT_EQ(assets().pages[0].page_scale, 1.0f);
    constexpr auto MAIN_SHEET = std::to_underlying(Page::WorldBase0);
    EXPECT_EQ(assets().sheet, assets().pages[MAIN_SHEET].image);
    EXPECT_EQ(assets().sheet_layout, assets().pages[MAIN_SHEET].layout);
    // The resource alone serves the lookups that retarget UI images.
    EXPECT_FALSE(
        atlas_image_stale(assets(), atlas_image(assets(), PLUGIN_CREATURE), PLUGIN_CREATURE));
    EXPECT_TRUE(atlas_image_stale(assets(), ui::ImageNode{}, PLUGIN_CREATURE));
}

TEST_F(AssetsPlugin, PicturesAreDrawnInsideTheirRectangles) {
    // The first floor tile, entry 0 of page 3, is opaque; the gap around it is empty.
    const render::Image* page = images().get(assets().pages[SPRITE_TABLE[FLOORS[0]].page].image);
    ASSERT_NE(page, nullptr);
    const SpriteRect r = SPRITE_RECTS[FLOORS[0]];
    EXPECT_EQ(page->pixel(r.x, r.y)[3], 255);
    EXPECT_EQ(page->pixel(r.x + r.width - 1, r.y + r.height - 1)[3], 255);
    EXPECT_EQ(page->pixel(r.x - 1, r.y)[3], 0);
    EXPECT_EQ(page->pixel(r.x + r.width, r.y)[3], 0);

    // A miner's bare body (the first frame of the first race) has an opaque middle.
    const uint32_t first_body = RACE_BODIES[0][0];
    const render::Image* miners = images().get(assets().pages[SPRITE_TABLE[first_body].page].image);
    const SpriteRect body = SPRITE_RECTS[first_body];
    EXPECT_EQ(miners->pixel(body.x + body.width / 2, body.y + body.height - 40)[3], 255);
}

TEST_F(AssetsPlugin, BackgroundsAndCaveTextureUseTheirSamplers) {
    const render::Image* cave = images().get(assets().cave_texture);
    ASSERT_NE(cave, nullptr);
    EXPECT_EQ(cave->width, 1024u);
    EXPECT_EQ(cave->sampler.address_u, render::AddressMode::Repeat);
    EXPECT_EQ(cave->sampler.address_v, render::AddressMode::Repeat);
    const render::Image* lobby = images().get(assets().lobby_background);
    const render::Image* mobile = images().get(assets().lobby_background_mobile);
    ASSERT_NE(lobby, nullptr);
    ASSERT_NE(mobile, nullptr);
    EXPECT_EQ(std::make_pair(lobby->width, lobby->height), std::make_pair(1280u, 720u));
    EXPECT_EQ(std::make_pair(mobile->width, mobile->height), std::make_pair(720u, 1280u));
    EXPECT_EQ(lobby->sampler, default_sampler());
    EXPECT_EQ(lobby->pixel(640, 360)[3], 255);
}

// The program starts decoding before it opens its window; the plugin then takes those pictures.
TEST_F(AssetsPlugin, PicturesDecodedWhileTheWindowOpensAreThoseDecodedInPlace) {
    begin_decoding();
    App early;
    base_plugins(early);
    early.add_plugins<&plugin>();
    const GameAssets& got = early.world().resource<GameAssets>();
    const auto& got_images = early.world().resource<render::Assets<render::Image>>();
    const auto same = [&](render::Handle<render::Image> a, render::Handle<render::Image> b) {
        const render::Image* x = got_images.get(a);
        const render::Image* y = images().get(b);
        ASSERT_TRUE(x != nullptr && y != nullptr);
        EXPECT_EQ(size_of(x), size_of(y));
        EXPECT_EQ(x->sampler, y->sampler);
        EXPECT_TRUE(x->data == y->data);
        EXPECT_EQ(x->mips.size(), y->mips.size());
    };
    constexpr auto MENU_PAGE = std::to_underlying(Page::UiHd0);
    same(got.pages[MENU_PAGE].image, assets().pages[MENU_PAGE].image);
    same(got.lobby_background, assets().lobby_background);
    EXPECT_EQ(pages_loaded(early.world()), at_start.loaded);
    // Taken once: the next app decodes its own.
    App later;
    base_plugins(later);
    later.add_plugins<&plugin>();
    EXPECT_EQ(pages_loaded(later.world()), at_start.loaded);
}

TEST_F(AssetsPlugin, FontsAreTheEmbeddedOnes) {
    EXPECT_NE(assets().display_font, text::DEFAULT_FONT);
    EXPECT_EQ(assets().text_font, text::DEFAULT_FONT);
    const auto& fonts = app->world().resource<render::Assets<text::Font>>();
    const text::Font* text_font = fonts.get(text::DEFAULT_FONT);
    const text::Font* display = fonts.get(assets().display_font);
    ASSERT_TRUE(text_font != nullptr && display != nullptr);
    const auto barlow = text::barlow_bold_ttf();
    const auto russo = text::russo_one_ttf();
    EXPECT_TRUE(
        std::equal(text_font->data->begin(), text_font->data->end(), barlow.begin(), barlow.end()));
    EXPECT_TRUE(
        std::equal(display->data->begin(), display->data->end(), russo.begin(), russo.end()));

    // The menu's quieter buttons read in Barlow Medium; any other font key in the default font.
    const auto medium = text::barlow_medium_ttf();
    for (const uint8_t key : assets::QUIET_FONT_KEYS) {
        const text::FontHandle handle = assets::menu_font(&assets(), key);
        ASSERT_NE(handle, text::DEFAULT_FONT) << int{key};
        const text::Font* quiet = fonts.get(handle);
        ASSERT_NE(quiet, nullptr);
        EXPECT_TRUE(
            std::equal(quiet->data->begin(), quiet->data->end(), medium.begin(), medium.end()));
    }
    EXPECT_EQ(assets::menu_font(&assets(), 24), text::DEFAULT_FONT);
    EXPECT_EQ(assets::menu_font(nullptr, 30), text::DEFAULT_FONT);
}

TEST_F(AssetsPlugin, HeadlessAppsKeepTheMainMemoryCopies) {
    app->update();
    const render::Image* page = images().get(assets().pages[0].image);
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->data.size(), size_t{page->width} * page->height * 4);
}

// Pages nothing shows are never decoded; showing a picture asks for its page alone.
TEST(AssetsPluginStreaming, OnlyThePagesSomethingShowsAreDecoded) {
    App app;
    base_plugins(app);
    app.add_plugins<&plugin>();
    const size_t at_start = pages_loaded(app.world());
    for (int frame = 0; frame < 5; ++frame) app.update();
    EXPECT_EQ(pages_loaded(app.world()), at_start);

    const GameAssets& assets = app.world().resource<GameAssets>();
    const auto& images = app.world().resource<render::Assets<render::Image>>();
    const render::Handle<render::Image> late = assets.pages[LATE_PAGE].image;
    ASSERT_EQ(images.get(late)->width, 0u);
    render::Sprite sprite;
    sprite.image = late;
    app.world().spawn(sprite);
    // The workers take a moment; the frames go on meanwhile.
    for (int frame = 0; frame < 2000 && pages_loaded(app.world()) == at_start; ++frame) {
        app.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(pages_loaded(app.world()), at_start + 1);
    EXPECT_EQ(images.get(late)->height, ATLAS_SHEETS[LATE_PAGE].height);
    const auto other = std::to_underlying(Page::Story0);
    EXPECT_EQ(images.get(assets.pages[other].image)->width, 0u);

    // The portrait backdrop comes the same way, with its sampler; the cave texture waits on.
    render::Sprite backdrop;
    backdrop.image = assets.lobby_background_mobile;
    app.world().spawn(backdrop);
    for (int frame = 0; frame < 2000 && images.get(backdrop.image)->width == 0; ++frame) {
        app.update();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    const render::Image* mobile = images.get(backdrop.image);
    EXPECT_EQ(size_of(mobile), std::make_pair(720u, 1280u));
    EXPECT_EQ(mobile->sampler, default_sampler());
    EXPECT_EQ(pages_loaded(app.world()), at_start + 1);
    EXPECT_EQ(images.get(assets.cave_texture)->width, 0u);
    EXPECT_EQ(images.get(assets.cave_texture)->sampler.address_u, render::AddressMode::Repeat);
}

// An automated picture's wait: the page of a sprite shown a frame before, still decoding, is
// stored at once, held for the first frame or not; no page that nothing shows is decoded.
TEST(AssetsPluginStreaming, TheWaitForPagesAskedForStoresThoseAlone) {
    for (const bool before_first_frame : {false, true}) {
        SCOPED_TRACE(before_first_frame ? "held for the first frame" : "handed to the workers");
        App app;
        base_plugins(app);
        app.add_plugins<&plugin>();
        // A renderer that has drawn nothing yet holds what is asked for back until it has.
        if (before_first_frame) app.insert_resource(render::RendererState{});
        app.update();
        const size_t at_start = pages_loaded(app.world());
        const GameAssets& assets = app.world().resource<GameAssets>();
        const auto& images = app.world().resource<render::Assets<render::Image>>();
        render::Sprite sprite;
        sprite.image = assets.pages[LATE_PAGE].image;
        app.world().spawn(sprite);
        // The frame asks for the page; the pages that arrive in frames are kept out meanwhile.
        app.insert_resource(HoldStreamedPages{});
        app.update();
        EXPECT_EQ(pages_loaded(app.world()), at_start);

        finish_pages_asked_for(app.world());
        EXPECT_EQ(pages_loaded(app.world()), at_start + 1);
        EXPECT_EQ(images.get(sprite.image)->height, ATLAS_SHEETS[LATE_PAGE].height);
        EXPECT_EQ(images.get(assets.pages[std::to_underlying(Page::Story0)].image)->width, 0u);
        EXPECT_EQ(images.get(assets.cave_texture)->width, 0u);
        EXPECT_EQ(pages_asked_for(app.world()), 1u) << "nothing more was asked for";
    }
}

TEST(AssetsPluginOrder, AnExistingResourceStaysAndNothingIsDecoded) {
    App app;
    base_plugins(app);
    GameAssets own;
    own.sheet = render::Handle<render::Image>{42, 7};
    app.insert_resource(own);
    const size_t images_before = app.world().resource<render::Assets<render::Image>>().size();
    app.add_plugins<&plugin>();
    EXPECT_EQ(app.world().resource<GameAssets>().sheet, own.sheet);
    EXPECT_TRUE(app.world().resource<GameAssets>().pages.empty());
    EXPECT_EQ(app.world().resource<GameAssets>().display_font, text::DEFAULT_FONT);
    EXPECT_EQ(app.world().resource<render::Assets<render::Image>>().size(), images_before);
}

TEST(AssetsPluginDeathTest, BrokenEmbeddedFilesStopWithTheirMessage) {
    render::Assets<render::Image> images;
    const std::vector<uint8_t> broken = {'R', 'I', 'F', 'F', 1, 2, 3, 4, 'W', 'E', 'B', 'P'};
    EXPECT_DEATH(static_cast<void>(
                     load_embedded_webp(images, broken, "fundo WebP do Lobby embutido é válido")),
                 "fundo WebP do Lobby embutido é válido: ");
    EXPECT_DEATH(static_cast<void>(load_embedded_webp(
                     images, {}, "fundo WebP mobile do Lobby embutido é válido")),
                 "fundo WebP mobile do Lobby embutido é válido: ");
}

}  // namespace
}  // namespace dunavrel_client::assets
