// The creatures' pictures and names, and where the editor parks the camera and when it fetches
// a community map's details.
#include <gtest/gtest.h>

#include "client/src/maps/community/community.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/session/session.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/render/assets.hpp"

namespace dunavrel_client::editor {
namespace {

struct PictureCase {
    std::string_view id;
    uint16_t sprite;
};

// Ids must match whole and in the same case. sapo and sapador, or lasca and lasquinha, begin alike
// but have different pictures, so matching by prefix would fail here. 2497 is what an unknown id
// gets, such as "Sapo" or the empty one; toupeira gives the same number.
TEST(CreatureTable, PicturesByExactId) {
    const PictureCase cases[] = {{"sapo", 3493},          {"sapador", 2914},   {"Sapo", 2497},
                                 {"lasca", 2805},         {"lasquinha", 2829}, {"toupeira", 2497},
                                 {"ninho", 3676},         {"cao", 3610},       {"", 2497},
                                 {"salamandrinha", 3326}, {"morcego", 2593}};
    for (const PictureCase& c : cases) EXPECT_EQ(enemy_sprite_index(c.id), c.sprite) << c.id;
}

// An id that the catalogue doesn't know comes back unchanged, so the editor always has something
// to show for it.
TEST(CreatureTable, NamesFromTheCatalogue) {
    EXPECT_EQ(enemy_display_name(texts::Language::Es, "rato"), "Rata");
    EXPECT_EQ(enemy_display_name(texts::Language::Pt, "xyz"), "xyz");
    EXPECT_FALSE(enemy_display_name(texts::Language::En, "toupeira").empty());
}

TEST(EditorCamera, ParkedOnTheVisibleCellsCentre) {
    // The x is minus 8 for each column, half of a 16-pixel cell: 15 gives -120 and 19 gives -152.
    // With 13 rows in both cases the y stays the same.
    EXPECT_EQ(parked_camera_position(15, 13), (std::array<float, 2>{-120.0f, -92.0f}));
    EXPECT_EQ(parked_camera_position(19, 13), (std::array<float, 2>{-152.0f, -92.0f}));
}

TEST(EditorCamera, EntryEmptiesTheSceneAndTheFramesParkAndLightPlainly) {
    namespace engine = dunavrel_engine;
    engine::World world;
    engine::render::Assets<engine::render::Image> images;
    // The handle is kept so that the test can later ask whether the image itself has gone from the
    // assets, not just the scene's link to it.
    const auto old = images.add(engine::render::Image{});
    world.insert_resource(std::move(images));
    view::SceneState scene;
    scene.picture = old;
    scene.cols = 4;
    scene.rows = 3;
    world.insert_resource(scene);
    // Every value set here and in the lighting below is unlike its neutral one, so a system that
    // did nothing would be caught.
    camera::View moved;
    moved.follow = 2;
    moved.scroll = {40, 50};
    moved.cols = 21;
    world.insert_resource(moved);
    camera::Lighting light;
    light.vignette = 0.6f;
    light.haze = 0.4f;
    light.saturation = 0.2f;
    light.flash = {1, 1, 1, 0.5f};
    light.lights.push_back({});
    world.insert_resource(light);
    world.run_system_cached<&reset_editor_scene>().value();
    EXPECT_EQ(world.resource<view::SceneState>().cols, 0);
    EXPECT_TRUE(world.resource<view::SceneState>().picture.is_null());
    // Clearing the scene's handle isn't enough: the picture must be removed from the assets too,
    // or it would stay in memory after the scene is emptied.
    EXPECT_FALSE(world.resource<engine::render::Assets<engine::render::Image>>().contains(old));
    EXPECT_EQ(world.resource<camera::View>(), camera::View{});
    // Parking comes after the reset, which put the view back to its default values and so to a
    // scroll that is not yet the parked one.
    world.run_system_cached<&park_editor_camera>().value();
    world.run_system_cached<&neutral_editor_lighting>().value();
    EXPECT_EQ(world.resource<camera::View>().scroll, (std::array<float, 2>{-120.0f, -92.0f}));
    const camera::Lighting& plain = world.resource<camera::Lighting>();
    EXPECT_EQ(plain.vignette, 0.0f);
    EXPECT_EQ(plain.haze, 0.0f);
    // Neutral saturation is 1, not 0, since 0 would take the colour away. The list of lights is
    // left as it was, so the one added above is still there.
    EXPECT_EQ(plain.saturation, 1.0f);
    EXPECT_EQ(plain.flash, (std::array<float, 4>{0, 0, 0, 0}));
    EXPECT_EQ(plain.lights.size(), 1u);
    // A match left standing keeps the camera where it is.
    world.insert_resource(session::Match{});
    // A position unlike the parked one, so that a park which ignored the match would move it and
    // fail.
    world.resource_mut<camera::View>()->scroll = {7, 7};
    world.run_system_cached<&park_editor_camera>().value();
    EXPECT_EQ(world.resource<camera::View>().scroll, (std::array<float, 2>{7, 7}));
}

// One row: where the editor stands, the time now, and the three things that can hold the request
// back.
struct PrefetchCase {
    const char* name;
    bool editing;
    uint8_t tab;
    float now;
    bool cached;
    bool pending;
    bool offline;
    bool due;
};

TEST(MapDetailsPrefetch, OnlyOnceTheHighlightRests) {
    // The highlight came to rest at 10.0 and must stay 0.35: 10.35 is due and 10.34 is not. Each
    // later row but one uses 11.0, well past the wait, so only its own condition can explain the
    // refusal.
    const PrefetchCase cases[] = {
        {"Rested", false, 0, 10.35f, false, false, false, true},
        {"MovedOnTooSoon", false, 0, 10.34f, false, false, false, false},
        {"Cached", false, 0, 11.0f, true, false, false, false},
        {"InFlight", false, 0, 11.0f, false, true, false, false},
        {"Offline", false, 0, 11.0f, false, false, true, false},
        {"OtherTab", false, 1, 11.0f, false, false, false, false},
        {"DocumentOpen", true, 0, 11.0f, false, false, false, false},
    };
    for (const PrefetchCase& c : cases) {
        community::CommunityState state;
        state.cards.resize(2);
        state.cards[1].codigo = "ABC123";
        state.selected = 1;
        state.selected_at = 10.0f;
        if (c.cached) state.details["ABC123"] = {};
        // The request in flight is for another code than the highlighted one: a single pending
        // request holds back all others.
        if (c.pending) state.prefetch.emplace("ZZZ", 4);
        state.offline = c.offline;
        EXPECT_EQ(details_prefetch_due(state, c.editing, c.tab, c.now), c.due) << c.name;
    }
    // With one card the only valid index is 0, so selected 1 names no card. The answer must be no,
    // without reading past the list.
    community::CommunityState past_the_page;
    past_the_page.cards.resize(1);
    past_the_page.selected = 1;
    EXPECT_FALSE(details_prefetch_due(past_the_page, false, 0, 100.0f));
}

}  // namespace
}  // namespace dunavrel_client::editor
