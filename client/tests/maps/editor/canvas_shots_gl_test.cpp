// The editor's canvas in the game's own window: the marks over a mirrored map with a selection
// dragged out (a mouse drag no scripted run makes), and a contact sheet of every picture the
// canvas's cells and overlay can show. The pictures are taken when DUNAVREL_EDITOR_SHOTS names a
// folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/sprites/sprites.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/challenge.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/look.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "client/tests/support/match_driver.hpp"
#include "core/src/maps/custom/new.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/transform/transform.hpp"
#include "engine/src/ui/style.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using dunavrel_client::testing::MatchDriver;

// Cells are stored row by row, so on a map 21 wide the cell (2, 3) is at 2 + 21 * 3 = 65. Places
// outside the map are skipped, which lets showcase() lay out its cells without checking the size.
void put(core::CustomMapDoc& map, int32_t x, int32_t y, char32_t c) {
    if (map.inside(x, y)) map.cells[size_t(x) + size_t(map.width) * size_t(y)] = c;
}

// A map with a little of everything a cell can show.
core::CustomMapDoc showcase(core::CustomMapKind kind, int32_t w, int32_t h, uint8_t theme) {
    // Starts from the kind's template and writes over it, so borders and cells not named below are
    // the template's.
    core::CustomMapDoc map = core::new_custom_map_template(kind, w, h);
    map.tema = theme;
    const char32_t row[] = U"1o/\\LE=@=~~<>^vnsewAB";
    // The cells go from column 2 in lines of w - 4, on every other row from row 3. At width 21 the
    // first 17 fill columns 2 to 18 of row 3, and the remaining 4 fill columns 2 to 5 of row 5.
    // The width must be greater than 4, as w - 4 is the divisor.
    for (int32_t i = 0; row[i] != 0; ++i) put(map, 2 + i % (w - 4), 3 + 2 * (i / (w - 4)), row[i]);
    put(map, w - 3, h - 2, U'4');
    put(map, 1, h - 2, U'3');
    put(map, w - 2, 1, U'2');
    return map;
}

// Drives the game to its editor in a window of the given size and saves what it shows. The seed,
// touch switch and language are fixed so that repeated runs start alike. A test opens a map or
// spawns its own sprites, then calls save().
struct EditorShot {
    explicit EditorShot(std::string window)
        : driver(
              {{{"KOVARN_SEED", "42"}, {"KOVARN_WINDOW", std::move(window)}, {"KOVARN_TOUCH", "0"}},
               true,
               {}}) {
        // Drawing stays off through the setup; save() turns it on once the picture is ready.
        driver.drawing(false);
        driver.frames(2);
        driver.world().resource_mut<settings::Settings>()->lang = texts::Language::En;
        // The frames before this let the game start up, and those after it let the change to the
        // editor take effect before a test touches its world.
        enter_editor(driver.world());
        driver.frames(3);
    }
    void open(core::CustomMapDoc map, float zoom, std::array<float, 2> centre) {
        EditorDocument doc = new_editor_document(1, "Bancada", "", std::move(map));
        set_editor_document(driver.world(), std::move(doc));
        // Zoom and centre are set on the document inside the editor, after it was handed over, so
        // they replace whatever view it was opened with.
        auto editor = driver.world().resource_mut<Editor>();
        editor->doc->zoom = zoom;
        editor->doc->view_centre = centre;
    }
    // Needs open() first. The reference points into the editor's resource, so it is good only
    // until another document is opened.
    EditorDocument& doc() { return *driver.world().resource_mut<Editor>()->doc; }
    void save(const std::filesystem::path& path) {
        driver.frames(3);
        // The frames before let the editor put its sprites in place, so the pages are finished for
        // what is really on screen; the frames after let the loaded pages be taken up before
        // drawing starts.
        assets::finish_page_loading(driver.world());
        driver.frames(2);
        driver.drawing(true);
        driver.frames(3);
        driver.save_window(path);
        driver.frames(1);
        EXPECT_TRUE(std::filesystem::exists(path)) << path;
    }
    MatchDriver driver;
};

TEST(EditorShots, TheMarks) {
    const char* dir = std::getenv("DUNAVREL_EDITOR_SHOTS");
    // The check comes before the EditorShot, so a run without the folder starts no window.
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_EDITOR_SHOTS is not set";
    EditorShot shot("1280x720");
    shot.open(showcase(core::CustomMapKind::Arena, 21, 13, 255), 13.0f, {10.5f, 6.5f});
    EditorDocument& doc = shot.doc();
    doc.symmetry = 3;
    // The problems are put in by hand at (3, 2), (5, 3), (7, 4), (9, 2), (11, 3) and (13, 4).
    // Those with an odd i are made warnings, so the picture shows three errors and three warnings.
    for (int32_t i = 0; i < 6; ++i) {
        core::MapIssue issue = core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "",
                                                     core::CellXY{3 + 2 * i, 2 + (i % 3)});
        issue.warning = i % 2 == 1;
        doc.problems.push_back(issue);
    }
    doc.selection = Selection{{12, 7}, {16, 10}};
    doc.hover = CellXY{5, 9};
    shot.save(std::filesystem::path(dir) / "editor-marks.png");
}

// Every picture a cell's floor or over and the overlay can show: a row of each theme's floors,
// border walls, walls, crates and themed tiles, then the fixed overs, the creatures and the
// items.
std::vector<std::vector<uint32_t>> sheet_rows() {
    // One inner list per band of the sheet: ten themes, then the overs, then the creatures and
    // items together. The values are atlas indices, in the order they are laid out.
    std::vector<std::vector<uint32_t>> rows;
    for (const uint8_t theme : {255, 0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        const ThemeSprites t = theme_tile_row(theme);
        std::vector<uint32_t> row;
        for (uint32_t v = 0; v < 4; ++v) row.push_back(t.floor + v);
        for (uint32_t v = 0; v < 3; ++v) row.push_back(t.border_wall + v);
        for (const uint32_t s : {t.wall, t.wall_alt, t.crate, t.crate_alt}) row.push_back(s);
        // Not every theme has tiles of its own. A theme without them gives 4 + 3 + 4 = 11
        // pictures, and one with them gives 11 + 44 = 55.
        if (t.themed_floor)
            for (uint32_t k = 0; k < 44; ++k) row.push_back(*t.themed_floor + k);
        rows.push_back(row);
    }
    std::vector<uint32_t> overs = {148,  216,  284,  352,  37,   89,   2418, 2421, 2422, 2425,
                                   2427, 2663, 2664, 2671, 2676, 2761, 2774, 2786, 3676, 2458,
                                   2434, 2437, 2441, 2452, 2451, 2454, 2455, 2456, 2457};
    for (uint32_t k = 0; k < 6; ++k) overs.push_back(2445 + k);
    rows.push_back(overs);
    std::vector<uint32_t> creatures;
    for (const std::string_view id :
         {"toupeira",    "rato", "morcego", "besouro",       "vagalume", "sapador", "lasca",
          "lasquinha",   "olho", "roda",    "lesma",         "cupim",    "aranha",  "freio",
          "clandestino", "alma", "cabo",    "salamandrinha", "nuvem",    "enguia",  "sapo",
          "falso",       "eco",  "cao",     "ninho"})
        creatures.push_back(enemy_sprite_index(id));
    for (const std::string_view item : ITEM_NAMES) creatures.push_back(*item_sprite_index(item));
    rows.push_back(creatures);
    return rows;
}

TEST(EditorShots, TheCellsContactSheet) {
    const char* dir = std::getenv("DUNAVREL_EDITOR_SHOTS");
    if (dir == nullptr) GTEST_SKIP() << "DUNAVREL_EDITOR_SHOTS is not set";
    EditorShot shot("1920x1080");
    engine::World& world = shot.driver.world();
    // The atlas pages are finished before any sprite is taken from them.
    assets::finish_page_loading(world);
    const assets::GameAssets& game = world.resource<assets::GameAssets>();
    const auto rows = sheet_rows();
    constexpr float CELL = 8.0f;
    constexpr float STEP = 8.5f;
    float y = 128.0f;
    for (const auto& row : rows) {
        float x = -236.0f;
        for (const uint32_t index : row) {
            sprites::Sprite s = assets::atlas_sprite(game, index);
            const auto [w, h] = assets::sprite_world_size(index);
            // The longer side is scaled to 8 and the other by the same factor, so the shape is
            // kept: a 4 by 16 picture gets k = 0.5 and is drawn 2 by 8.
            const float k = CELL / std::max(w, h);
            s.custom_size = engine::render::Vec2{w * k, h * k};
            // Anchored at the bottom centre and placed half a cell in and one cell down, so
            // pictures of different heights stand on one line. The first stands at (-232, 120).
            s.anchor = engine::render::anchor::BOTTOM_CENTER;
            world.spawn(s, engine::transform::Transform::from_xyz(x + CELL / 2, y - CELL, 5.0f),
                        engine::transform::Visibility::Inherited,
                        engine::DespawnOnExit<common::AppState>{common::AppState::Editor});
            x += STEP;
            // A line holds 56 pictures, since -236 + 56 * 8.5 = 240 is the first place past 236;
            // the 55 of a full theme fit on one. A wrapped line drops by 9.5 and a new band by
            // 11.5, so bands stay apart from their own wraps.
            if (x > 236.0f) {
                x = -236.0f;
                y -= STEP + 1.0f;
            }
        }
        y -= STEP + 3.0f;
    }
    // With no map open the editor shows its hub over the canvas: the sheet wants the canvas
    // alone, and the hub is not built again while what it shows stays the same.
    shot.driver.frames(3);
    // The query reaches only the interface roots that exist now, which is why the frames run
    // before it. Hiding the nodes leaves them in the world, so the editor has no missing hub to
    // replace.
    world.query<engine::ui::Node, const panels::UiRoot>().each(
        [](engine::Mut<engine::ui::Node> node, const panels::UiRoot&) {
            node->display = engine::ui::Display::None;
        });
    shot.save(std::filesystem::path(dir) / "editor-cells.png");
}

}  // namespace
}  // namespace dunavrel_client::editor
