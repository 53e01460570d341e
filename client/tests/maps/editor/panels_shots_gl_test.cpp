// The editor's panels drawn under a real (virtual) display: the icon sheet, the main panel of an
// arena, a challenge's creature layer with its box, and the magnifier over a portrait layout.
// The pictures are saved in the build folder (screenshots/editor-*.png); `make screenshots`
// brings them into the documentation.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/base/menu_ui/menu_ui.hpp"
#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/base/wide_kit/wide_kit.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "client/tests/maps/editor/doc_rig.hpp"
#include "client/tests/support/scene_window.hpp"
#include "core/src/maps/custom/new.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/camera.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/screenshot.hpp"
#include "engine/src/text/text_plugin.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/ui_plugin.hpp"
#include "engine/src/ui/ui_render.hpp"
#include "engine/src/window/window_plugin.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace render = dunavrel_engine::render;
namespace ui = dunavrel_engine::ui;
using engine::ChildCommands;
using engine::World;
using render::LinearColor;

// Owns the app and its window for one or more pictures. Without a display the constructor stops
// before it adds the icons and cameras, so a test has to ask has_display() and skip before it
// touches those resources.
struct Shots {
    engine::App app;
    explicit Shots(uint32_t width, uint32_t height) {
        dunavrel_client::testing::open_ui_window(app, width, height);
        if (!has_display()) return;
        World& w = app.world();
        w.insert_resource(icons::build_editor_icons(w));
        render::Camera back;
        back.clear_color = LinearColor::srgb_u8(14, 13, 20);
        w.spawn(back, render::OrthographicProjection{});
        ui::spawn_ui_camera(w);
    }
    // The renderer's state in the world is taken as the sign that the window opened with a working
    // display.
    bool has_display() { return app.world().contains_resource<render::RendererState>(); }
    void save(const std::string& name) {
        World& w = app.world();
        // Three updates of 140 ms, 420 ms in all, run before the picture is asked for, so that
        // systems working over several frames have had their turn on the newly spawned tree.
        for (int i = 0; i < 3; ++i) engine::update_by(app, std::chrono::milliseconds{140});
        std::filesystem::create_directories(DUNAVREL_SCREENSHOT_DIR);
        const std::string path = std::string(DUNAVREL_SCREENSHOT_DIR) + "/" + name;
        // This only files the request with the Screenshots resource; the update after it carries
        // it out, which is why the file is looked for last.
        w.resource_mut<render::Screenshots>()->save_window(path);
        app.update();
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
};

ui::Node box(float w, float h) {
    ui::Node n;
    n.width = ui::Val::px(w);
    n.height = ui::Val::px(h);
    // Without this a flex parent that is too small would squeeze the box below the size asked for.
    n.flex_shrink = 0.0f;
    return n;
}

// ---- The icon sheet: every icon with its use, on dark and on light.

void icon_half(ChildCommands& parent, const icons::Icons& icons, bool light) {
    // With the padding counted inside, 348 by 393 is left for cells. Nine cells of 38 take 342
    // across, and six rows of 62 with five gaps of 4 take 392 down, so a half has room for 54
    // icons; larger cells or more icons need a new size here.
    ui::Node half = box(360.0f, 405.0f);
    half.flex_wrap = ui::FlexWrap::Wrap;
    half.padding = ui::UiRect::all(ui::Val::px(6.0f));
    half.row_gap = ui::Val::px(4.0f);
    half.align_content = ui::AlignContent::Start;
    const LinearColor back = light ? LinearColor::srgb(0.88f, 0.87f, 0.84f, 1.0f)
                                   : LinearColor::srgb(0.06f, 0.05f, 0.10f, 1.0f);
    const LinearColor ink = light ? LinearColor::srgb(0.10f, 0.09f, 0.16f, 1.0f)
                                  : LinearColor::srgb(0.925f, 0.949f, 0.988f, 1.0f);
    parent.spawn(half, ui::BackgroundColor{back}).with_children([&](ChildCommands& grid) {
        for (uint8_t kind = 0; kind < icons::ICON_COUNT; ++kind) {
            ui::Node cell = box(38.0f, 62.0f);
            cell.flex_direction = ui::FlexDirection::Column;
            cell.align_items = ui::AlignItems::Center;
            cell.row_gap = ui::Val::px(2.0f);
            grid.spawn(cell).with_children([&](ChildCommands& c) {
                ui::ImageNode image = ui::ImageNode::from(icons.images.at(kind));
                // The same image serves both halves; the tint alone makes it dark on the light
                // half and light on the dark one.
                image.color = ink;
                c.spawn(box(24.0f, 24.0f), std::move(image));
                ui::Text label = ui_kit::line_text(
                    std::to_string(kind) + " " + std::string(icons::ICON_USES[kind]), ink, 4.5f);
                label.shadow.reset();
                label.justify = engine::text::Justify::Center;
                // Together with the 38 px limit on the text box below, this wraps a long use under
                // its icon instead of letting it run into the next cell.
                label.linebreak = engine::text::LineBreak::WordBoundary;
                ui::Node text_box;
                text_box.max_width = ui::Val::px(38.0f);
                c.spawn(text_box, std::move(label));
            });
        }
    });
}

TEST(EditorShotsGl, IconSheet) {
    Shots s(1440, 810);
    if (!s.has_display()) GTEST_SKIP() << "no GL display";
    World& w = s.app.world();
    w.insert_resource(ui::UiScale{2.0f});
    const icons::Icons& icons = w.resource<icons::Icons>();
    // At a UI scale of 2 the 1440 by 810 window measures 720 by 405 units, which the two halves of
    // 360 fill exactly side by side.
    ui::Node root = box(720.0f, 405.0f);
    engine::Commands commands = w.commands();
    commands.spawn(root).with_children([&](ChildCommands& r) {
        icon_half(r, icons, false);
        icon_half(r, icons, true);
    });
    w.flush();
    s.save("editor-icons.png");
}

// ---- The main panel over a map picture.

struct PanelShot {
    // Has to stay declared before shots: members are initialised in declaration order, and shots
    // binds to *own when no window is lent. With a lent window this stays empty, and the lender
    // must outlive the PanelShot.
    std::optional<Shots> own;
    Shots& shots;
    Editor editor;
    view::Frame frame;
    float scroll = 0.0f;  // of the open page
    engine::Entity root{};
    PanelShot(uint32_t width, uint32_t height, float scale, bool touch)
        : PanelShot(nullptr, width, height, scale, touch) {}
    // On the window of `on` when given (its size), else on a window of its own.
    PanelShot(Shots* on, uint32_t width, uint32_t height, float scale, bool touch)
        : own(on == nullptr ? std::optional<Shots>(std::in_place, width, height) : std::nullopt),
          shots(on == nullptr ? *own : *on) {
        FrameInputs in;
        // The frame is measured in UI units, and the UiScale resource set below brings them back
        // to pixels: 1440 by 810 at scale 3 gives 480 by 270, and 720 by 1280 at scale 2 gives 360
        // by 640.
        in.screen = {static_cast<float>(width) / scale, static_cast<float>(height) / scale};
        in.window = in.screen;
        in.ui_scale = 1.0f;
        in.touch = touch;
        frame = measure_editor_frame(in);
        editor.editing = true;
        if (shots.has_display()) shots.app.world().insert_resource(ui::UiScale{scale});
    }
    // Needs editor.doc to be set and a display to be present, since it dereferences the document
    // and uses the renderer's resources. It paints the map as an image, spawns it with the panel
    // under one root, and saves the window.
    void draw(const std::string& name, bool magnifier = false) {
        World& w = shots.app.world();
        // Comes first because the zoom and view centre read further down, to size and place the
        // map, belong to the fitted view.
        fit_editor_view(*editor.doc, frame);
        const EditorDocument& doc = *editor.doc;
        std::vector<std::u32string> rows;
        for (int32_t y = 0; y < doc.map.height; ++y) {
            std::u32string row;
            for (int32_t x = 0; x < doc.map.width; ++x) row += editor_tile_at(doc, x, y);
            rows.push_back(row);
        }
        const MapPicture picture = paint_map_picture(rows, doc.map.tema, 1);
        render::Image image = render::Image::filled(picture.width, picture.height, {0, 0, 0, 0});
        image.data = picture.pixels;
        // The picture is stretched to the zoomed map size, and nearest sampling keeps the tile
        // edges hard instead of blurring them.
        image.sampler = render::Sampler::nearest();
        const auto handle = w.resource_mut<render::Assets<render::Image>>()->add(std::move(image));
        panels::PanelContext ctx;
        ctx.assets = w.get_resource<assets::GameAssets>();
        ctx.icons = &w.resource<icons::Icons>();
        ctx.frame = &frame;
        ctx.editor = &editor;
        ctx.lang = texts::Language::En;
        ctx.large_text = frame.touch;
        panels::PanelParts parts;
        // Supplies the builder for the page sheets, which the tests that set editor.modal depend
        // on. The context points at this local and at other members, so it is good only during
        // this call.
        parts.page = &panels::build_editor_page;
        ctx.parts = &parts;
        const ScreenRect& canvas = frame.canvas;
        const float cell = doc.zoom;
        const float cx = (canvas.min_x + canvas.max_x) * 0.5f;
        const float cy = (canvas.min_y + canvas.max_y) * 0.5f;
        ui::Node full;
        full.width = ui::Val::percent(100.0f);
        full.height = ui::Val::percent(100.0f);
        engine::Commands commands = w.commands();
        root = commands.spawn(full)
                   .with_children([&](ChildCommands& under) {
                       ui::Node map = box(cell * doc.map.width, cell * doc.map.height);
                       map.position_type = ui::PositionType::Absolute;
                       // Puts the view centre at the middle of the canvas. With cx at 200, a cell
                       // of 10 and a view centre of 7.5, left is 125, and the point 7.5 cells in
                       // lands at 125 + 75 = 200.
                       map.left = ui::Val::px(cx - doc.view_centre[0] * cell);
                       map.top = ui::Val::px(cy - doc.view_centre[1] * cell);
                       under.spawn(map, ui::ImageNode::from(handle));
                       // Spawned after the map so that, as the later sibling, it is drawn over it.
                       panels::build_editor_main_panel(under, ctx, scroll);
                   })
                   .id();
        w.flush();
        if (magnifier) {
            // The magnifier systems take the editor and frame from the world, not from this
            // struct, so both go in before the systems run, and spawning precedes updating. A
            // failed ASSERT leaves draw at once, and no picture is saved.
            w.insert_resource(editor);
            w.insert_resource(frame);
            ASSERT_TRUE(w.run_system_cached<&spawn_magnifier>().has_value());
            ASSERT_TRUE(w.run_system_cached<&update_magnifier>().has_value());
        }
        shots.save(name);
    }
    // Takes the picture's panel and map away again, for the next picture on the same window.
    void clear() {
        // Call it only after draw, which sets root. On a shared window a tree left in place would
        // still be there under the next picture.
        World& w = shots.app.world();
        w.despawn(root);
        w.flush();
    }
};

core::CustomMapDoc sample_map(core::CustomMapKind kind) {
    core::CustomMapDoc map = core::new_custom_map_template(kind, 15, 13);
    // Only floor cells change, and as the map is 15 wide, a multiple of 3, the marks line up in
    // columns 0, 3, 6, 9 and 12: cell (3, 2) has index 33 and qualifies.
    for (size_t i = 0; i < map.cells.size(); ++i)
        if (map.cells[i] == U'.' && i % 3 == 0) map.cells[i] = U'b';
    return map;
}

TEST(EditorShotsGl, MainPanel) {
    PanelShot shot(1440, 810, 3.0f, false);
    if (!shot.shots.has_display()) GTEST_SKIP() << "no GL display";
    core::CustomMapDoc map = sample_map(core::CustomMapKind::Arena);
    map.tema = 2;
    shot.editor.doc = new_editor_document(1, "Britagem Norte", "", map);
    EditorDocument& doc = *shot.editor.doc;
    doc.tool = EditorTool::Select;
    doc.selection = Selection{{2, 2}, {5, 4}};
    doc.symmetry = 1;
    doc.brush = U'>';
    // The counts are written in by hand, with no matching entries added to problems here. They are
    // set after the document is made, as is the undo entry that keeps the undo list from being
    // empty.
    doc.error_count = 0;
    doc.warning_count = 2;
    doc.undo.push_back(CellsEntry{});
    shot.draw("editor-main.png");
}

TEST(EditorShotsGl, ChallengeCreatureLayer) {
    PanelShot shot(1440, 810, 3.0f, false);
    if (!shot.shots.has_display()) GTEST_SKIP() << "no GL display";
    shot.editor.doc = new_editor_document(1, "Toca", "", sample_map(core::CustomMapKind::Desafio));
    EditorDocument& doc = *shot.editor.doc;
    doc.actor_layer = true;
    // Relies on the template for this kind having filled in doc.map.desafio, which is dereferenced
    // for each creature added.
    for (const auto& [kind, x, y, people] :
         std::vector<std::tuple<std::string, int32_t, int32_t, uint8_t>>{
             {"toupeira", 5, 5, 1}, {"rato", 9, 3, 3}, {"morcego", 7, 9, 2}})
        doc.map.desafio->atores.push_back({kind, x, y, false, people});
    // The selection goes by cell, so it has to match a position from the list above: (9, 3) is
    // where the rato stands.
    doc.selected_actor = CellXY{9, 3};
    shot.draw("editor-challenge.png");
}

TEST(EditorShotsGl, TouchMagnifierPortrait) {
    PanelShot shot(720, 1280, 2.0f, true);
    if (!shot.shots.has_display()) GTEST_SKIP() << "no GL display";
    shot.editor.doc = new_editor_document(1, "Ramal", "", sample_map(core::CustomMapKind::Arena));
    EditorDocument& doc = *shot.editor.doc;
    doc.tool = EditorTool::Brush;
    doc.brush = U'b';
    const ScreenRect& canvas = shot.frame.canvas;
    // A finger held 30 units right of the canvas middle. The constructor has already measured the
    // frame, so the canvas can be read before draw.
    shot.editor.touch_drawing = std::array<float, 2>{(canvas.min_x + canvas.max_x) * 0.5f + 30.0f,
                                                     (canvas.min_y + canvas.max_y) * 0.5f};
    shot.draw("editor-touch-magnifier.png", true);
}

// ---- The pages of the page sheet, and a challenge's level panel further down its properties.

core::CustomMapDoc own_arena_map() {
    core::CustomMapDoc map = sample_map(core::CustomMapKind::Arena);
    // Cells are stored row by row, so x + 15 * y finds one: index 22 is column 7 of row 1 and
    // index 172 is column 7 of row 11. The two walls mirror each other about the middle row, 6,
    // and the numbers hold only for the 15 by 13 sample.
    map.cells[static_cast<size_t>(7 + 15 * 1)] = U'#';
    map.cells[static_cast<size_t>(7 + 15 * 11)] = U'#';
    map.tema = 1;
    return map;
}

TEST(EditorShotsGl, Pages) {
    struct Page {
        const char* name;
        EditorModal modal;
    };
    const Page pages[] = {
        {"editor-page-1.png", dialog::ActionsMenu{}},
        {"editor-page-2.png", dialog::Problems{}},
        {"editor-page-3.png", dialog::Properties{}},
        {"editor-page-4.png", dialog::MapText{"#####\n#1.2#\n#...#\n#3.4#\n#####"}},
        {"editor-page-5.png", dialog::TestRun{}},
        {"editor-page-6.png", dialog::Publish{false, std::nullopt, 0b101, 2}},
    };
    // One window for all six: each page is drawn alone on it, as on a window of its own.
    Shots window(1440, 810);
    if (!window.has_display()) GTEST_SKIP() << "no GL display";
    for (const Page& page : pages) {
        // A new PanelShot for each page brings a fresh Editor, so no modal, problem or undo entry
        // carries over, while the lent window and its app are kept.
        PanelShot shot(&window, 1440, 810, 3.0f, false);
        shot.editor.doc =
            new_editor_document(1, "Gruta Funda", "Two ways round the crystal.", own_arena_map());
        EditorDocument& doc = *shot.editor.doc;
        doc.tool = EditorTool::Select;
        doc.undo.push_back(CellsEntry{});
        // Only the problems page needs entries to list. It is picked out by file name, so a rename
        // in the table above has to be repeated here.
        if (std::string_view(page.name) == "editor-page-2.png") {
            doc.problems.push_back(
                core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "", core::CellXY{4, 2}));
            // Made through the error factory and then turned into a warning, without a cell,
            // unlike the issue before it. The two counts below are set to agree with this pair.
            core::MapIssue advice = core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "");
            advice.warning = true;
            doc.problems.push_back(advice);
            doc.error_count = 1;
            doc.warning_count = 1;
        }
        shot.editor.modal = page.modal;
        shot.draw(page.name);
        shot.clear();
    }
}

TEST(EditorShotsGl, LevelPanel) {
    PanelShot shot(1440, 810, 3.0f, false);
    if (!shot.shots.has_display()) GTEST_SKIP() << "no GL display";
    shot.editor.doc = new_editor_document(1, "Toca", "", sample_map(core::CustomMapKind::Desafio));
    EditorDocument& doc = *shot.editor.doc;
    core::DocSobreviver survive;
    // Two waves: the first has 3 toupeira and 4 rato, the second 2 morcego, so the panel has both
    // a mixed wave and a single-creature one to show.
    survive.ondas = {{{{"toupeira", 3}, {"rato", 4}}, 10}, {{{"morcego", 2}}, 25}};
    doc.map.desafio->objetivo = survive;
    doc.map.desafio->tempo = 120;
    shot.editor.modal = dialog::Properties{};
    // Moves the open page down by 480 units, more than the 270 the window is high at this scale,
    // to bring the level settings into view. It has to be set before draw, which hands it to the
    // panel builder.
    shot.scroll = 480.0f;
    shot.draw("editor-level-panel.png");
}

}  // namespace
}  // namespace dunavrel_client::editor
