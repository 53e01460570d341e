// The panel system's rebuild rule and scroll, the top bar's back, and the magnifier.
#include <gtest/gtest.h>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/tests/maps/editor/panel_rig.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;
using engine::Entity;

// A bare world holding the resources inserted below, in which the editor already has a blank
// document open. The world lives as long as the struct, so a test can run a frame, change one
// resource, run another frame and compare the two.
struct PanelWorld {
    explicit PanelWorld(std::map<std::string, std::string> env = {}) {
        // The environment comes from a table, so a test sets switches without touching those of
        // the process.
        world.insert_resource(common::env::SharedEnv{core::env::Environment::from_table(env)});
        Editor editor;
        editor.editing = true;
        editor.doc = testing::blank_doc();
        world.insert_resource(std::move(editor));
        world.insert_resource(view::Frame{});
        world.insert_resource(icons::Icons{});
        world.insert_resource(Drafts{});
        world.insert_resource(touch::ScrollDrag{});
        world.insert_resource(render::Assets<render::Image>{});
        world.insert_resource(settings::Settings{});
        world.insert_resource(menu::MenuState{});
        world.insert_resource(dunavrel_client::input::InputMode::KeyboardMouse);
    }
    // Runs the system once; gives the panel root it left.
    Entity frame() {
        // EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a
        // function that returns an Entity.
        EXPECT_TRUE(world.run_system_cached<&build_editor_panels>().has_value());
        std::vector<Entity> roots;
        world.query<const panels::UiRoot>().each(
            [&](Entity e, const panels::UiRoot&) { roots.push_back(e); });
        // One root must be left after a rebuild as well, which also proves that the old one was
        // taken away.
        EXPECT_EQ(roots.size(), 1u);
        // front() on an empty vector is undefined, so a run without a root gives a default Entity
        // and the test goes on to report it.
        return roots.empty() ? Entity{} : roots.front();
    }
    // Needs an open document; the constructor puts one there.
    EditorDocument& doc() { return *world.resource_mut<Editor>()->doc; }
    float scroll() { return world.resource<touch::ScrollDrag>().offset; }
    void set_scroll(float offset) { world.resource_mut<touch::ScrollDrag>()->offset = offset; }

    engine::World world;
};

// Each case gets a fresh world, builds once, makes one change and builds again. The identity of
// the root tells the result: the same entity means the panel was left alone, another one means it
// was rebuilt.
TEST(EditorPanelSystem, RebuildsOnlyWhenWhatItShowsChanges) {
    struct Case {
        const char* what;
        void (*change)(PanelWorld&);
        bool rebuilt;
        bool scroll_kept;
    };
    const Case cases[] = {
        {"nothing", [](PanelWorld&) {}, false, true},
        {"painting that changes nothing shown",
         [](PanelWorld& w) {
             // The cell and the revision both move here and the root must still survive, so the
             // rebuild rule cannot simply follow edit_revision.
             w.doc().map.cells[20] = U'#';
             ++w.doc().edit_revision;
         },
         false, true},
        {"the first undoable stroke",
         [](PanelWorld& w) {
             // Just the undo list grows; no cell is written, so the rebuild must come from the
             // list.
             w.doc().undo.push_back(CellsEntry{{core::CellChange{U'.', U'#', 1, 1}}});
         },
         true, true},
        {"typing",
         [](PanelWorld& w) {
             menu::TextEdit edit;
             edit.kind = menu::TextFieldKind::MapName;
             edit.text = "M";
             w.world.resource_mut<menu::MenuState>()->text_edit = edit;
         },
         true, true},
        {"a page",
         [](PanelWorld& w) { w.world.resource_mut<Editor>()->modal = dialog::Properties{}; }, true,
         false},
        {"the language",
         [](PanelWorld& w) {
             w.world.resource_mut<settings::Settings>()->lang = texts::Language::Es;
         },
         true, true},
        {"the input mode",
         [](PanelWorld& w) { w.world.insert_resource(dunavrel_client::input::InputMode::Gamepad); },
         true, true},
        {"a resize",
         [](PanelWorld& w) { w.world.resource_mut<view::Frame>()->screen = {640.0f, 360.0f}; },
         true, true},
        {"a lost root",
         [](PanelWorld& w) {
             // The roots are gathered first and despawned after, so that the world does not change
             // while the query walks it. Nothing shown has changed, yet the system must notice the
             // missing root and put it back with the scroll intact.
             std::vector<Entity> roots;
             w.world.query<const panels::UiRoot>().each(
                 [&](Entity e, const panels::UiRoot&) { roots.push_back(e); });
             for (const Entity e : roots) w.world.despawn(e);
         },
         true, true},
    };
    for (const Case& c : cases) {
        PanelWorld w;
        const Entity first = w.frame();
        // Set after the first build, because that build puts the scroll at its own starting value.
        w.set_scroll(40.0f);
        c.change(w);
        const Entity next = w.frame();
        EXPECT_EQ(next != first, c.rebuilt) << c.what;
        EXPECT_EQ(w.scroll(), c.scroll_kept ? 40.0f : 0.0f) << c.what;
    }
}

// With editing off the hub is shown. A dialog over it rebuilds the panel but leaves the scroll,
// unlike a page opened over a document, which starts it afresh.
TEST(EditorPanelSystem, ADialogOverTheHubKeepsItsScroll) {
    PanelWorld w;
    w.world.resource_mut<Editor>()->editing = false;
    const Entity first = w.frame();
    w.set_scroll(40.0f);
    w.world.resource_mut<Editor>()->modal = dialog::ChallengePlay{{}, 1, 1};
    const Entity card = w.frame();
    EXPECT_NE(card, first);
    // The same kind of dialog with one value moved from 1 to 3: comparing the kind of modal alone
    // would miss this.
    w.world.resource_mut<Editor>()->modal = dialog::ChallengePlay{{}, 3, 1};
    EXPECT_NE(w.frame(), card) << "a change of its choices is drawn";
    EXPECT_EQ(w.scroll(), 40.0f);
    // Leaving the hub for a document is a change of place.
    w.world.resource_mut<Editor>()->editing = true;
    // The dialog is still open, so the reset comes from the editing flag alone.
    w.frame();
    EXPECT_EQ(w.scroll(), 0.0f);
}

TEST(EditorPanelSystem, PagesOpenAtTheScrollSwitch) {
    struct Case {
        std::optional<std::string> value;
        float scroll;
    };
    // The whole text must be a number: "12px" gives 0, not 12. A leading plus is accepted, which
    // std::from_chars alone would refuse, and negative values pass.
    const Case cases[] = {{"120", 120.0f}, {"abc", 0.0f}, {"-2.5", -2.5f},     {"+5", 5.0f},
                          {"12px", 0.0f},  {"", 0.0f},    {std::nullopt, 0.0f}};
    for (const Case& c : cases) {
        std::map<std::string, std::string> env;
        // For nullopt the key stays out of the table altogether.
        if (c.value) env["KOVARN_EDITOR_SCROLL"] = *c.value;
        EXPECT_EQ(panels::page_scroll_start(core::env::Environment::from_table(env)), c.scroll)
            << c.value.value_or("(unset)");
        PanelWorld w(env);
        w.frame();
        EXPECT_EQ(w.scroll(), c.scroll);
        // 33 is none of the expected values, so a scroll left untouched by the page would show.
        w.set_scroll(33.0f);
        w.world.resource_mut<Editor>()->modal = dialog::Properties{};
        w.frame();
        EXPECT_EQ(w.scroll(), c.scroll);
    }
    EXPECT_TRUE(std::isinf(panels::page_scroll_start(
        core::env::Environment::from_table({{"KOVARN_EDITOR_SCROLL", "inf"}}))));
}

TEST(EditorPanelSystem, BackWhileEditingOpensTheMenu) {
    PanelWorld w;
    // Starts away from 0 so that the reset of the cursor can be seen.
    w.world.resource_mut<Editor>()->action_cursor = 3;
    panels::editor_back_action(w.world);
    const Editor& editor = w.world.resource<Editor>();
    EXPECT_TRUE(std::holds_alternative<dialog::ActionsMenu>(editor.modal));
    EXPECT_EQ(editor.action_cursor, 0u);
}

// ---- The magnifier.

TEST(EditorMagnifier, PictureAroundTheCell) {
    // 15 columns by 13 rows, so {14, 12} is the last cell and {7, 6} the middle one. The picture
    // is 5 by 5 with the asked cell at its centre: for column 0, image column 0 stands for map
    // column -2, which is outside.
    EditorDocument doc = testing::blank_doc(15, 13);
    struct Case {
        int32_t column, row;
        // -1 matches no index from 0 to 4, so {0, -1} means the whole of image row 0 and {-1, 0}
        // the whole of image column 0.
        std::vector<std::pair<int, int>> outside;  // image rows and columns showing outside
    };
    const Case cases[] = {{0, 0, {{0, -1}, {1, -1}, {-1, 0}, {-1, 1}}},
                          {14, 12, {{3, -1}, {4, -1}, {-1, 3}, {-1, 4}}},
                          {7, 6, {}}};
    for (const Case& c : cases) {
        std::array<uint8_t, 100> pixels{};
        panels::paint_magnifier(doc, c.column, c.row, pixels);
        for (int i = 0; i < 5; ++i)
            for (int j = 0; j < 5; ++j) {
                bool out = false;
                for (const auto& [row, col] : c.outside) out |= row == i || col == j;
                std::array<uint8_t, 4> want = panels::MAGNIFIER_OUTSIDE;
                if (!out) {
                    const uint32_t rgba = map_char_color(
                        editor_tile_at(doc, c.column - 2 + j, c.row - 2 + i), doc.map.tema);
                    // The lowest byte of the packed colour comes first in the picture.
                    for (size_t k = 0; k < 4; ++k) want[k] = static_cast<uint8_t>(rgba >> (8 * k));
                }
                // Rows of five pixels, four bytes each: row 1, column 2 starts at byte (1 * 5 + 2)
                // * 4 = 28.
                const size_t at = static_cast<size_t>(i * 5 + j) * 4;
                EXPECT_EQ((std::array<uint8_t, 4>{pixels[at], pixels[at + 1], pixels[at + 2],
                                                  pixels[at + 3]}),
                          want)
                    << c.column << "," << c.row << " pixel " << i << "," << j;
            }
    }
}

// A finger at x 200 puts the left edge at 200 - 27 = 173, kept between 2 and w - 56. The top is 80
// above the finger: y 108 gives 28, just at the limit, while y 100 would give 20, so the picture
// goes below the finger at 126.
TEST(EditorMagnifier, PlaceBesideTheFinger) {
    struct Case {
        float x, y, left, top;
    };
    const float w = 480.0f;
    for (const Case c :
         {Case{10, 200, 2, 120}, Case{w - 5, 200, w - 56, 120}, Case{200, 200, 173, 120},
          Case{200, 100, 173, 126}, Case{200, 108, 173, 28}}) {
        const auto [left, top] = panels::magnifier_place({c.x, c.y}, w, 28.0f);
        EXPECT_EQ(left, c.left) << c.x;
        EXPECT_EQ(top, c.top) << c.y;
    }
    // The right limit, 40 - 56 = -16, lies left of the left one; the left limit wins.
    EXPECT_EQ(panels::magnifier_place({20.0f, 200.0f}, 40.0f, 28.0f)[0], 2.0f);  // too narrow
}

TEST(EditorMagnifier, CellUnderTheFinger) {
    struct Case {
        std::array<float, 2> point;
        CellXY cell;
    };
    const float huge = 1e12f;
    // With 32 pixels a cell, x 660 is 20 / 32 = 0.625 cells right of the centre, 8.125, so column
    // 8; y 340 gives 5.875, so row 5. Converting a float that is out of range or not a number to
    // an integer is undefined, so huge values must stop at the int32_t limits and NaN must become
    // 0.
    const Case cases[] = {{{660.0f, 340.0f}, {8, 5}},
                          {{640.0f, 360.0f}, {7, 6}},
                          {{huge, -huge}, {INT32_MAX, INT32_MIN}},
                          {{std::nanf(""), 360.0f}, {0, 6}}};
    for (const Case& c : cases)
        EXPECT_EQ(panels::cell_under_point(c.point, {7.5f, 6.5f}, 32.0f, {640.0f, 360.0f}), c.cell);
}

TEST(EditorMagnifier, FollowsADrawingFingerOnly) {
    PanelWorld w;
    ASSERT_TRUE(w.world.run_system_cached<&spawn_magnifier>().has_value());
    const auto first_image = w.world.resource<panels::MagnifierImage>().image;
    // Leaving the editor takes the panel; entering again makes a new one and a new picture.
    std::vector<Entity> panels_before;
    w.world.query<const panels::Magnifier>().each(
        [&](Entity e, const panels::Magnifier&) { panels_before.push_back(e); });
    ASSERT_EQ(panels_before.size(), 1u);
    w.world.despawn(panels_before[0]);
    ASSERT_TRUE(w.world.run_system_cached<&spawn_magnifier>().has_value());
    const auto image = w.world.resource<panels::MagnifierImage>().image;
    EXPECT_NE(image, first_image);
    size_t panels_now = 0;
    Entity panel{};
    w.world.query<const panels::Magnifier>().each([&](Entity e, const panels::Magnifier&) {
        ++panels_now;
        panel = e;
    });
    ASSERT_EQ(panels_now, 1u);
    const auto visibility = [&] { return *w.world.get<engine::transform::Visibility>(panel); };
    // A failed ASSERT in here leaves the lambda, not the test.
    const auto run = [&] {
        ASSERT_TRUE(w.world.run_system_cached<&update_magnifier>().has_value());
    };
    run();  // the mouse: no finger
    EXPECT_EQ(visibility(), engine::transform::Visibility::Hidden);

    w.doc().view_centre = {7.5f, 6.5f};
    w.doc().zoom = 32.0f;
    // Left, top, right and bottom edges. Width 480 and top 28 are the figures of the placement
    // test, so a finger at {200, 200} must again give 173 and 120.
    w.world.resource_mut<view::Frame>()->canvas = {0.0f, 28.0f, 480.0f, 270.0f};
    w.world.resource_mut<Editor>()->touch_drawing = std::array<float, 2>{200.0f, 200.0f};
    run();
    EXPECT_EQ(visibility(), engine::transform::Visibility::Inherited);
    const auto* node = w.world.get<ui::Node>(panel);
    EXPECT_EQ(node->left.value, 173.0f);
    EXPECT_EQ(node->top.value, 120.0f);
    // Looked up by the handle taken before the update, so painting into a newly made image would
    // not pass.
    const render::Image* picture = w.world.resource<render::Assets<render::Image>>().get(image);
    ASSERT_NE(picture, nullptr);
    ASSERT_EQ(picture->data.size(), 100u);
    EXPECT_NE(picture->data[3], 0);  // painted in place

    // Lifting the finger hides the same panel entity; it is not despawned.
    w.world.resource_mut<Editor>()->touch_drawing.reset();
    run();
    EXPECT_EQ(visibility(), engine::transform::Visibility::Hidden);
}

}  // namespace
}  // namespace dunavrel_client::editor
