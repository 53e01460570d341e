// The editor's main panel and its widgets, built into a bare world: what each control shows,
// which action it carries and when it is inert.
#include <gtest/gtest.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "client/tests/maps/editor/panel_rig.hpp"
#include "client/tests/support/same_colour.hpp"
#include "core/src/campaign/level_build.hpp"

namespace dunavrel_client::editor {
namespace {

using dunavrel_client::testing::same_colour;
using testing::PanelRig;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::Entity;
using dunavrel_engine::render::LinearColor;

// Wraps a bare code as a full action, the form in which the rig looks up controls.
EditorAction act(ActionCode code) {
    return EditorAction::of(code);
}

// Asks for the text directly, without building a panel, so a test can change the document and read
// the line again at once.
std::string status_line(PanelRig& rig) {
    return panels::editor_status_text(rig.context(), rig.doc());
}

// The root itself is still made; it just has nothing under it.
TEST(EditorMainPanel, NothingWithoutADocument) {
    PanelRig rig;
    rig.editor.doc.reset();
    EXPECT_TRUE(rig.under(rig.build_main()).empty());
}

TEST(EditorMainPanel, ProblemCountColour) {
    struct Case {
        uint64_t errors, warnings;
        std::string shown;
        LinearColor colour;
    };
    // The number is errors and warnings together, but one error is enough for red: 1 and 3 show as
    // a red 4. Warnings alone are amber, and none of either is green.
    const Case cases[] = {
        {0, 0, "0", LinearColor::srgb(0.50f, 0.90f, 0.55f, 1.0f)},
        {0, 1, "1", LinearColor::srgb(1.0f, 0.80f, 0.25f, 1.0f)},
        {1, 3, "4", LinearColor::srgb(1.0f, 0.35f, 0.30f, 1.0f)},
    };
    for (const Case& c : cases) {
        PanelRig rig;
        rig.doc().error_count = c.errors;
        rig.doc().warning_count = c.warnings;
        const Entity root = rig.build_main();
        const auto button = rig.with_action(root, act(ActionCode::OpenProblems));
        // ASSERT, because the next line indexes the result.
        ASSERT_EQ(button.size(), 1u);
        const ui::Text* count = rig.text_named(button[0], c.shown);
        ASSERT_NE(count, nullptr) << c.shown;
        EXPECT_TRUE(same_colour(count->color, c.colour)) << c.shown;
    }
}

// The test button loses its action but its icon stays, dimmed. The status line is then the
// view-only text and nothing else.
TEST(EditorMainPanel, ViewOnlyDocumentCannotBeTested) {
    PanelRig rig;
    rig.doc().read_only = true;
    const Entity root = rig.build_main();
    EXPECT_TRUE(rig.with_action(root, act(ActionCode::OpenTestRun)).empty());
    // Stays false when no icon of kind 25 is drawn, so a missing icon fails the test as well as an
    // undimmed one.
    bool dimmed = false;
    for (const auto& shown : rig.icons_under(root))
        if (shown.kind == 25) dimmed = std::abs(shown.tint.a - 0.45f) < 1e-4f;
    EXPECT_TRUE(dimmed);
    EXPECT_EQ(status_line(rig), texts::maps_text(rig.lang, texts::MapsText::ViewOnly));
}

// On touch the label needs a screen wider than 400: at exactly 400 it is left out, at 401 it is
// there. Without touch even 300 keeps it. The button carries its action either way.
TEST(EditorMainPanel, TestLabelNeedsRoomOnTouch) {
    struct Case {
        bool touch;
        float width;
        bool label;
    };
    for (const Case c :
         {Case{true, 400.0f, false}, Case{true, 401.0f, true}, Case{false, 300.0f, true}}) {
        PanelRig rig;
        rig.frame.touch = c.touch;
        rig.frame.screen[0] = c.width;
        const Entity root = rig.build_main();
        const auto button = rig.with_action(root, act(ActionCode::OpenTestRun));
        ASSERT_EQ(button.size(), 1u);
        EXPECT_EQ(rig.text_named(button[0], "Test") != nullptr, c.label) << c.width;
    }
}

// The icon is 8 plus the mode, so mode 0 shows 8 and mode 5 shows 13. Frame 0 is the plain tile
// and frame 1 the marked one, used for a mode other than 0.
TEST(EditorMainPanel, MirrorTileFollowsTheMode) {
    for (const uint8_t mode : {uint8_t{0}, uint8_t{5}}) {
        PanelRig rig;
        rig.doc().symmetry = mode;
        const Entity root = rig.build_main();
        const auto tile = rig.with_action(root, act(ActionCode::CycleSymmetry));
        ASSERT_EQ(tile.size(), 1u);
        const auto shown = rig.icons_under(tile[0]);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].kind, 8 + mode);
        EXPECT_EQ(rig.tile_frame(tile[0]), mode == 0 ? 0 : 1);
    }
}

TEST(EditorMainPanel, CreatureLayerKeepsOnlyThePlacingTools) {
    PanelRig rig;
    rig.editor.doc = testing::blank_doc(15, 13, core::CustomMapKind::Desafio);
    rig.doc().actor_layer = true;
    // The eraser is chosen on purpose: on the tile layer it brings up the strip of backgrounds,
    // and the check on set_secondary below proves that this layer leaves the strip out.
    rig.doc().tool = EditorTool::Eraser;
    rig.frame.portrait = true;
    const Entity root = rig.build_main();
    for (const EditorTool tool :
         {EditorTool::Fill, EditorTool::Line, EditorTool::Rect, EditorTool::Select})
        EXPECT_TRUE(rig.with_action(root, EditorAction::set_tool(tool)).empty());
    for (const EditorTool tool : {EditorTool::Brush, EditorTool::Eraser, EditorTool::Pick})
        EXPECT_EQ(rig.with_action(root, EditorAction::set_tool(tool)).size(), 1u);
    EXPECT_TRUE(rig.with_action(root, EditorAction::set_secondary(U'.')).empty());
    EXPECT_TRUE(status_line(rig).starts_with("Actors  /  Eraser  /  ")) << status_line(rig);
    // No creature has been placed, so the count is 0 of the 24 allowed.
    EXPECT_NE(status_line(rig).find("0/24"), std::string::npos);
}

// Fixes the order of the parts: the tool first, and at the end the mirror, the hand and then the
// symmetric badge. The middle is left open, since both ends are matched separately.
TEST(EditorMainPanel, StatusLineNamesToolTileMirrorAndHand) {
    PanelRig rig;
    rig.doc().tool = EditorTool::Line;
    rig.doc().symmetry = 1;
    rig.doc().pan_mode = true;
    // Cleared first, because the badge comes after the hand and would otherwise be the end of the
    // line.
    rig.doc().symmetric_badge = false;
    const std::string line = status_line(rig);
    EXPECT_TRUE(line.starts_with("Line  /  ")) << line;
    EXPECT_TRUE(line.ends_with("  /  horizontal mirror  /  Hand")) << line;
    rig.doc().symmetric_badge = true;
    EXPECT_TRUE(status_line(rig).ends_with("  /  Hand  /  Symmetric"));
}

TEST(EditorMainPanel, PageSheetPlacement) {
    struct Case {
        float w, h;
        bool portrait;
        ScreenRect rect;
    };
    // The sheet keeps 3 from the right and bottom edges: 300 - 3 = 297 and 270 - 3 = 267. In
    // landscape it is 180 wide on a screen of 300 but 230 on one of 600, so the width does not
    // grow in proportion. In portrait it spans the screen, from 3 to 397. At a height of 60 the
    // top is held at the bottom edge, 57, which leaves a height of 0.
    const Case cases[] = {
        {300.0f, 270.0f, false, {117.0f, 31.0f, 297.0f, 267.0f}},
        {600.0f, 270.0f, false, {367.0f, 31.0f, 597.0f, 267.0f}},
        {400.0f, 900.0f, true, {3.0f, 306.0f, 397.0f, 897.0f}},
        {400.0f, 60.0f, true, {3.0f, 57.0f, 397.0f, 57.0f}},  // too small: empty, never negative
    };
    for (const Case& c : cases) {
        view::Frame frame;
        frame.screen = {c.w, c.h};
        frame.portrait = c.portrait;
        EXPECT_EQ(panels::page_sheet_rect(frame), c.rect) << c.w << " x " << c.h;
    }
}

// Among siblings the later child is drawn on top, so the order of the root's children decides
// whether the toast can be seen over the page.
TEST(EditorMainPanel, ToastDrawsAboveAnOpenPage) {
    PanelRig rig;
    rig.editor.modal = dialog::ActionsMenu{};
    rig.editor.toast = Toast{"Copied.", 10.0f};
    // Stands in for the real page with an empty sheet, so the test does not depend on what the
    // menu holds.
    rig.parts.page = [](ChildCommands& root, const panels::PanelContext& ctx, float scroll) {
        panels::spawn_page_sheet(root, ctx, "Menu", scroll, false);
    };
    const Entity root = rig.build_main();
    const auto top = rig.children(root);
    // The size of the list means "not found"; the two ASSERT_LT below turn that into a failure
    // before the positions are compared.
    size_t sheet = top.size(), toast = top.size();
    for (size_t i = 0; i < top.size(); ++i) {
        if (rig.world.has<hub_nav::NavScope>(top[i])) sheet = i;
        if (rig.text_named(top[i], "Copied.") != nullptr) toast = i;
    }
    ASSERT_LT(sheet, top.size());
    ASSERT_LT(toast, top.size());
    EXPECT_GT(toast, sheet);
}

// ---- The widgets.

TEST(EditorPanelWidgets, IconSideFollowsTheTile) {
    struct Case {
        float w, h, side;
    };
    // The shorter side decides: 22 is enough for an icon of 18 whichever way the tile lies, while
    // 21 drops it to 9 even with a height of 40.
    for (const Case c : {Case{22, 30, 18}, Case{21, 40, 9}, Case{30, 22, 18}}) {
        PanelRig rig;
        const Entity root = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
            panels::spawn_icon_tile(parent, ctx, 3, false, act(ActionCode::Undo), c.w, c.h);
        });
        const auto shown = rig.icons_under(root);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown[0].side, c.side) << c.w << " x " << c.h;
    }
}

// Being inert wins over being selected: both runs must give frame 2, no Button, no stop for
// navigation and a label at alpha 0.4. A tile that kept its Button or its stop could still be
// reached though it does nothing.
TEST(EditorPanelWidgets, NoActionMakesAnInertTile) {
    for (const bool selected : {false, true}) {
        PanelRig rig;
        const Entity root = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
            panels::spawn_text_button(parent, ctx, "Ok", selected, act(ActionCode::None), 30, 20,
                                      6.0f);
        });
        const auto tiles = rig.children(root);
        ASSERT_EQ(tiles.size(), 1u);
        EXPECT_EQ(rig.tile_frame(tiles[0]), 2);
        EXPECT_FALSE(rig.world.has<ui::Button>(tiles[0]));
        EXPECT_EQ(rig.count_nav(root), 0u);
        const ui::Text* label = rig.text_named(root, "Ok");
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(same_colour(label->color, LinearColor{1.0f, 1.0f, 1.0f, 0.4f}));
    }
    // The counterpart: the same selected button with a real action gets frame 1 and can be
    // pressed.
    PanelRig rig;
    const Entity root = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
        panels::spawn_text_button(parent, ctx, "Ok", true, act(ActionCode::Undo), 30, 20, 6.0f);
    });
    const auto tiles = rig.children(root);
    EXPECT_EQ(rig.tile_frame(tiles[0]), 1);
    EXPECT_TRUE(rig.world.has<ui::Button>(tiles[0]));
    EXPECT_EQ(rig.with_action(root, act(ActionCode::Undo)).size(), 1u);
}

TEST(EditorPanelWidgets, LargeTextSizes) {
    struct Case {
        float size, large;
    };
    // Large text adds a quarter within limits: 6 becomes 7.5; 5.5 would be 6.875 and is raised to
    // 7; 11 would be 13.75 and stops at 12. 14 is already past that stop and must not shrink.
    for (const Case c : {Case{6, 7.5f}, Case{5.5f, 7}, Case{11, 12}, Case{14, 14}}) {
        PanelRig rig;
        rig.large_text = true;
        const Entity root = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
            panels::spawn_text_button(parent, ctx, "A", false, act(ActionCode::Undo), 30, 20,
                                      c.size);
        });
        const ui::Text* label = rig.text_named(root, "A");
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->size, c.large) << c.size;
    }
}

TEST(EditorPanelWidgets, TextFieldShowsPlaceholderOrTheBuffer) {
    PanelRig rig;
    // Builds a new row on each call, so every check sees the rig's text_edit as it is at that
    // moment.
    const auto field = [&] {
        return rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
            panels::spawn_text_field_row(parent, ctx, texts::EditorText::NameLabel, "",
                                         menu::TextFieldKind::MapName, 120.0f,
                                         act(ActionCode::EditName));
        });
    };
    const std::string placeholder(texts::editor_text(rig.lang, texts::EditorText::NoDescription));
    EXPECT_NE(rig.text_named(field(), placeholder), nullptr);
    // From here an edit of this very field is open, so the row shows the buffer instead of the
    // placeholder, with the cursor as a separate text.
    rig.text_edit = menu::TextEdit{};
    rig.text_edit->kind = menu::TextFieldKind::MapName;
    rig.text_edit->text = "Mi";
    const Entity editing = field();
    EXPECT_EQ(rig.text_named(editing, placeholder), nullptr);
    EXPECT_NE(rig.text_named(editing, "Mi"), nullptr);
    EXPECT_NE(rig.text_named(editing, "_"), nullptr);
    // The row compares the kind of the open edit with its own. Without that, text typed into one
    // field would appear in the others too.
    rig.text_edit->kind = menu::TextFieldKind::MapDescription;  // another field is open
    EXPECT_NE(rig.text_named(field(), placeholder), nullptr);
}

// The options stay in place when there is nothing to act on: seven icons, kinds 17 to 23 in order,
// dimmed to 0.35 and out of reach of navigation. A selection then brings back the ones that have
// something to work on.
TEST(EditorPanelWidgets, SelectionOptionsWithNothingSelected) {
    PanelRig rig;
    rig.doc().tool = EditorTool::Select;
    const Entity root = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
        panels::spawn_tool_options(parent, ctx, *ctx.editor->doc);
    });
    const auto shown = rig.icons_under(root);
    ASSERT_EQ(shown.size(), 7u);
    for (size_t i = 0; i < shown.size(); ++i) {
        EXPECT_EQ(shown[i].kind, 17 + i);
        EXPECT_FLOAT_EQ(shown[i].tint.a, 0.35f);
    }
    // A dimmed look alone is not enough; no control may be left for navigation to land on.
    EXPECT_EQ(rig.count_nav(root), 0u);
    rig.doc().selection = Selection{{0, 0}, {2, 2}};
    const Entity selected = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
        panels::spawn_tool_options(parent, ctx, *ctx.editor->doc);
    });
    EXPECT_EQ(rig.count_nav(selected), 6u);  // all but paste, with nothing copied
}

// The strip has three tiles, and the one equal to the document's secondary tile is marked. U'x' is
// not among them, so then none is marked, yet all three can still be pressed.
TEST(EditorPanelWidgets, EraserStripMarksItsBackground) {
    for (const char32_t background : {U'.', U'_', U'#', U'x'}) {
        PanelRig rig;
        rig.doc().tool = EditorTool::Eraser;
        rig.doc().secondary = background;
        const Entity root = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
            panels::spawn_tool_options(parent, ctx, *ctx.editor->doc);
        });
        const auto tiles = rig.children(root);
        ASSERT_EQ(tiles.size(), 3u);
        int selected = 0;
        for (size_t i = 0; i < 3; ++i) {
            // The strip's order is part of the check: tiles[i] has to be the tile for the
            // character at i.
            const char32_t tile = std::u32string_view(U"._#")[i];
            EXPECT_EQ(rig.with_action(root, EditorAction::set_secondary(tile)).size(), 1u);
            const bool on = rig.tile_frame(tiles[i]) == 1;
            EXPECT_EQ(on, tile == background);
            selected += on ? 1 : 0;
        }
        EXPECT_EQ(selected, background == U'x' ? 0 : 1);
    }
}

// ---- The palettes and the challenge box.

void make_challenge(PanelRig& rig) {
    // The challenge kind matters: the tests below write through map.desafio, which they take to be
    // filled.
    rig.editor.doc = testing::blank_doc(15, 13, core::CustomMapKind::Desafio);
}

// 24 is still within the limit and keeps the normal colour; 25 is the first count past it. The
// number is shown as it is, "25/24", not cut down to the limit.
TEST(EditorPalettes, CreatureCountTurnsRedPastTheLimit) {
    for (const int32_t placed : {24, 25}) {
        PanelRig rig;
        make_challenge(rig);
        rig.doc().actor_layer = true;
        // Fills the 15 columns row by row so that no two creatures share a cell: number 16 goes to
        // column 1, row 1.
        for (int32_t i = 0; i < placed; ++i)
            rig.doc().map.desafio->atores.push_back({"toupeira", i % 15, i / 15, false, 1});
        const Entity root = rig.build_main();
        const ui::Text* header = rig.text_named(root, fmt::format("Enemies {}/24", placed));
        ASSERT_NE(header, nullptr) << placed;
        const LinearColor want = placed == 24 ? LinearColor::srgb(1.0f, 0.831f, 0.298f, 1.0f)
                                              : LinearColor::srgb(1.0f, 0.40f, 0.35f, 1.0f);
        EXPECT_TRUE(same_colour(header->color, want)) << placed;
    }
}

TEST(EditorPalettes, TurnsOfAPieceSelectItsTile) {
    PanelRig rig;
    rig.doc().map.tema = 2;
    // The brush differs from the tile looked up below. U'v' and U'>' are turns of one piece, so
    // the tile that carries U'>' must be marked for either; comparing characters alone would leave
    // the palette with no mark.
    rig.doc().brush = U'v';
    const Entity root = rig.build_main();
    const auto right = rig.with_action(root, EditorAction::set_brush(U'>'));
    ASSERT_EQ(right.size(), 1u);
    EXPECT_EQ(rig.tile_frame(right[0]), 1);
}

// With two other tricks in use, a third is drawn at alpha 0.3, but its tile keeps its action. With
// one in use there is still room and it is drawn in full.
TEST(EditorPalettes, TricksBeyondTwoAreDimmedButPressable) {
    const std::vector<PaletteEntry> entries = editor_palette_groups(core::CustomMapKind::Arena);
    // Gives the first tile of a group, or 0 if the group is empty; the ASSERT below stops the test
    // in that case, before a brush is looked up with it.
    auto first_of = [&](uint8_t group) {
        for (const PaletteEntry& e : entries)
            if (e.group == group) return e.tile;
        return U'\0';
    };
    const char32_t third = first_of(2);
    ASSERT_NE(third, U'\0');
    struct Case {
        std::vector<core::TrickKind> in_use;
        bool dimmed;
    };
    const Case cases[] = {{{core::TrickKind::Paiol, core::TrickKind::Cristal}, true},
                          {{core::TrickKind::Paiol}, false}};
    for (const Case& c : cases) {
        PanelRig rig;
        rig.doc().tricks_in_use = c.in_use;
        const Entity root = rig.build_main();
        const auto tile = rig.with_action(root, EditorAction::set_brush(third));
        ASSERT_EQ(tile.size(), 1u);
        // 0 is neither expected value, so a tile without a picture fails. The tile's first child
        // is passed over in the loop, so that its own image is not taken for the picture.
        float alpha = 0.0f;
        for (const Entity x : rig.under(tile[0]))
            if (const auto* image = rig.world.get<ui::ImageNode>(x);
                image && x != rig.children(tile[0])[0])
                alpha = image->color.a;
        EXPECT_FLOAT_EQ(alpha, c.dimmed ? 0.3f : 1.0f);
    }
}

TEST(EditorPalettes, ChallengeBoxWidthAndChips) {
    struct Case {
        float canvas_width, box_width;
    };
    // The box is 240 wide where there is room; on a canvas of 200 it shrinks to 194, which is 6
    // less than the canvas.
    for (const Case c : {Case{1000.0f, 240.0f}, Case{200.0f, 194.0f}}) {
        PanelRig rig;
        make_challenge(rig);
        // The canvas is given by its edges, so the right one is the left, 90, plus the wanted
        // width.
        rig.frame.canvas = {90.0f, 28.0f, 90.0f + c.canvas_width, 270.0f};
        rig.doc().pending_item = 8;
        const Entity root = rig.build_main();
        const ui::Text* name = rig.text_named(root, "Curses");
        ASSERT_NE(name, nullptr);
        // The loop skips children without the name, so it could end without checking a width; this
        // flag makes that a failure.
        bool found = false;
        for (const Entity x : rig.children(root)) {
            if (rig.text_named(x, "Curses") == nullptr) continue;
            found = true;
            EXPECT_EQ(rig.world.get<ui::Node>(x)->width.value, c.box_width);
        }
        EXPECT_TRUE(found);
    }
    PanelRig rig;
    make_challenge(rig);
    rig.doc().actor_layer = true;
    rig.doc().map.desafio->atores.push_back({"toupeira", 4, 5, false, 3});
    // The selection is a cell, not an index, so it has to match the column and row of the creature
    // added above.
    rig.doc().selected_actor = CellXY{4, 5};
    const Entity root = rig.build_main();
    // All four chips must be there, and just the one equal to the creature's own minimum, 3, is
    // marked.
    for (uint8_t n = 1; n <= 4; ++n) {
        ChallengeAction chip;
        chip.tag = ChallengeTag::SetMinPlayers;
        chip.value = n;
        const auto tile = rig.with_action(root, EditorAction::of_challenge(chip));
        ASSERT_EQ(tile.size(), 1u);
        // int{n}, because a uint8_t would be printed as a character.
        EXPECT_EQ(rig.tile_frame(tile[0]), n == 3 ? 1 : 0) << int{n};
    }
}

// ---- The items.

TEST(EditorItems, NamesAndIcons) {
    struct Case {
        std::string_view key;
        texts::Language lang;
        std::string_view name;
        bool icon;
    };
    // The names follow the language. An item without a name of its own reads "?", and "rolo" has
    // no icon either.
    const Case cases[] = {
        {"maldicao", texts::Language::En, "Curses", true},
        {"picareta", texts::Language::Es, "Pico", true},
        {"rolo", texts::Language::Pt, "?", false},
        {"bomba", texts::Language::Pt, "Dinamite +1", true},
    };
    for (const Case& c : cases) {
        // Looked up by key, so the test does not depend on the numbers of the kinds.
        const uint8_t kind = core::item_kind_by_name(c.key);
        EXPECT_EQ(panels::kit_item_name(kind, c.lang), c.name) << c.key;
        EXPECT_EQ(panels::item_icon_sprite(kind).has_value(), c.icon) << c.key;
        PanelRig rig;
        const Entity root = rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
            panels::spawn_item_icon(parent, ctx, kind);
        });
        const auto icons = rig.children(root);
        // Without a sprite nothing is spawned at all, not even an empty node that would take up
        // room in the row.
        ASSERT_EQ(icons.size(), c.icon ? 1u : 0u);
        if (c.icon) {
            EXPECT_EQ(rig.world.get<ui::Node>(icons[0])->width.value, 16.0f);
        }
    }
    // The largest uint8_t value must give the fallback as well, not a read past the end of a
    // table.
    EXPECT_EQ(panels::kit_item_name(255, texts::Language::En), "?");
}

}  // namespace
}  // namespace dunavrel_client::editor
