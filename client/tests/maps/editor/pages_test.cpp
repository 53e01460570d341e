// The editor's pages and the level panel, built into a bare world: which rows and chips each
// page shows, which action each carries and when one is inert.
#include <gtest/gtest.h>

#include <algorithm>

#include <fmt/format.h>

#include "client/src/base/assets/assets.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/maps/editor/challenge.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "client/src/maps/rate/rate.hpp"
#include "client/tests/maps/editor/panel_rig.hpp"
#include "client/tests/support/same_colour.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/ground.hpp"

namespace dunavrel_client::editor {
namespace {

using dunavrel_client::testing::same_colour;
using testing::PanelRig;
namespace core = dunavrel_core;
namespace ui = dunavrel_engine::ui;
using community::CommunityAction;
using community::CommunityCommand;
using dunavrel_engine::ChildCommands;
using dunavrel_engine::Entity;
using dunavrel_engine::render::LinearColor;

// Makes the page the open one, builds it and returns its root. Later searches start from that
// root, so a page built earlier in the same rig is not counted.
Entity pages_build(PanelRig& rig, EditorModal page) {
    rig.editor.modal = std::move(page);
    return rig.build([](ChildCommands& parent, const panels::PanelContext& ctx) {
        panels::build_editor_page(parent, ctx, 0.0f);
    });
}
// The panel is built from the editor's document, so there must be one. Half-width buttons are
// worked out from `width`.
Entity pages_level(PanelRig& rig, float width = 203.0f) {
    return rig.build([&](ChildCommands& parent, const panels::PanelContext& ctx) {
        panels::build_level_panel(parent, ctx, *ctx.editor->doc, width);
    });
}

// The fields left out keep their defaults. Actions are compared as a whole, so a chip that carries
// another value is not found.
EditorAction pages_command(CommunityCommand tag, uint8_t v = 0, uint64_t n = 0) {
    CommunityAction action;
    action.tag = tag;
    action.v = v;
    action.n = n;
    return EditorAction::of_community(action);
}
// For per-item actions `first` and `second` are positions in a list, such as the wave and the
// entry in it, and `amount` is the signed step of a plus or minus tile.
EditorAction pages_level_action(ChallengeTag tag, uint8_t value = 0, int32_t amount = 0,
                                size_t first = 0, size_t second = 0) {
    return EditorAction::of_challenge({tag, value, amount, first, second});
}

// The entity holding the text, and the control (with a focus entry) it sits in, if any.
std::optional<Entity> pages_control(const PanelRig& rig, Entity root, std::string_view label) {
    // Takes the first entity that has the label as a direct child, so the result is the button
    // itself and not a row or page around it.
    for (const Entity x : rig.under(root)) {
        // A plain node is accepted as well as a focus entry. That is how an inert button is found,
        // since it has no entry.
        if (!rig.world.has<hub_nav::Nav>(x) && rig.world.get<ui::Node>(x) == nullptr) continue;
        const auto kids = rig.children(x);
        for (const Entity k : kids)
            if (const auto* t = rig.world.get<ui::Text>(k); t && t->text == label) return x;
    }
    return std::nullopt;
}
// Null means the control is inert. The pointer leads into the world's own component, so read it
// before building anything else.
const EditorAction* pages_action_on(const PanelRig& rig, Entity e) {
    const auto* nav = rig.world.get<hub_nav::Nav>(e);
    return nav != nullptr ? &nav->action : nullptr;
}
bool pages_has_text(const PanelRig& rig, Entity root, std::string_view content) {
    return rig.text_named(root, content) != nullptr;
}

// ---- The menu page.

TEST(EditorPages, MenuRowsFollowTheDocument) {
    // `rows` counts the actions the page offers: 4 for a document that is only viewed, 3 more when
    // it can be edited and 7 more for operations on a selection.
    struct Case {
        const char* what;
        bool read_only;
        EditorTool tool;
        bool challenge_layer;
        size_t rows;
    };
    const Case cases[] = {
        {"view-only", true, EditorTool::Brush, false, 4},
        {"brush", false, EditorTool::Brush, false, 4 + 3},
        {"select adds the seven operations", false, EditorTool::Select, false, 4 + 3 + 7},
        {"select on the creature layer adds none", false, EditorTool::Select, true, 4 + 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelRig rig;
        if (c.challenge_layer)
            rig.editor.doc = testing::blank_doc(15, 13, core::CustomMapKind::Desafio);
        rig.doc().read_only = c.read_only;
        rig.doc().tool = c.tool;
        rig.doc().actor_layer = c.challenge_layer;
        const Entity root = pages_build(rig, dialog::ActionsMenu{});
        // The page and this list have to agree, and each listed action must be on the page exactly
        // once. An entry added to one and not to the other fails here.
        const std::vector<EditorAction> entries = available_editor_actions(&rig.doc());
        EXPECT_EQ(entries.size(), c.rows);
        for (const EditorAction& entry : entries)
            EXPECT_EQ(rig.with_action(root, entry).size(), 1u) << int{entry.code};
        // The selection operations work on tiles, so the creature layer hides them even with the
        // select tool active.
        EXPECT_EQ(pages_has_text(rig, root, "Copy selection"),
                  c.tool == EditorTool::Select && !c.challenge_layer);
        EXPECT_TRUE(pages_has_text(rig, root, "Leave"));
    }
}

// The row offers the change and not the present state: with '#' as the background, both its action
// and its label are for '.'.
TEST(EditorPages, MenuEraserRowNamesTheNextBackground) {
    PanelRig rig;
    rig.doc().tool = EditorTool::Eraser;
    rig.doc().secondary = U'#';
    const Entity root = pages_build(rig, dialog::ActionsMenu{});
    const EditorAction next = EditorAction::set_secondary(U'.');
    ASSERT_EQ(rig.with_action(root, next).size(), 1u);
    const std::string name(core::legend_char_name(std::to_underlying(rig.lang), U'.'));
    EXPECT_TRUE(pages_has_text(rig, root, fmt::format("Eraser background: {}", name)));
}

// Without history the tiles have no focus entry at all, so the keyboard and the pad skip them,
// while the row's label stays.
TEST(EditorPages, UndoAndRedoTilesInertWithoutHistory) {
    PanelRig rig;
    const Entity root = pages_build(rig, dialog::ActionsMenu{});
    EXPECT_TRUE(rig.with_action(root, EditorAction::of(ActionCode::Undo)).empty());
    EXPECT_TRUE(rig.with_action(root, EditorAction::of(ActionCode::Redo)).empty());
    EXPECT_TRUE(pages_has_text(rig, root, "Undo and redo"));
}

// ---- The problems page.

TEST(EditorPages, ProblemRowsTheirActionAndTint) {
    PanelRig rig;
    rig.doc().problems.clear();
    EXPECT_TRUE(pages_has_text(rig, pages_build(rig, dialog::Problems{}),
                               "No problems: the map is ready."));
    // Three kinds of problem: one with a cell, one about the whole map and a warning. They differ
    // in whether the row can be chosen and in its tint.
    core::MapIssue at_cell =
        core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "x", core::CellXY{3, 4});
    core::MapIssue whole = core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "y");
    core::MapIssue advice = whole;
    advice.warning = true;
    rig.doc().problems = {at_cell, whole, advice};
    const Entity root = pages_build(rig, dialog::Problems{});
    // Only a problem with a cell has somewhere to take the view, so only its row carries an
    // action.
    EXPECT_EQ(rig.with_action(root, EditorAction::focus_cell(3, 4)).size(), 1u);
    EXPECT_EQ(rig.count_nav(root), 2u) << "the close tile and the one problem with a cell";
    const std::string warned = fmt::format("{} (warning)", texts::issue_text(rig.lang, advice));
    EXPECT_TRUE(pages_has_text(rig, root, warned));
    std::vector<LinearColor> tints;
    // Each problem row has one icon of kind 24. Picking these out leaves aside the page's other
    // icons and keeps the rows' order.
    for (const auto& shown : rig.icons_under(root))
        if (shown.kind == 24) tints.push_back(shown.tint);
    ASSERT_EQ(tints.size(), 3u);
    // Errors are red and the warning, third in the list, is yellow.
    EXPECT_TRUE(same_colour(tints[0], LinearColor::srgb(1.0f, 0.35f, 0.30f, 1.0f)));
    EXPECT_TRUE(same_colour(tints[2], LinearColor::srgb(1.0f, 0.80f, 0.25f, 1.0f)));
}

// ---- The properties page.

TEST(EditorPages, ThemeChipsCratesAndSample) {
    struct Case {
        uint8_t theme;
        std::string selected;
    };
    // Both ends of the choice are tried: 255 is shown as a theme of its own, "Gallery", and is not
    // treated as a missing value.
    for (const Case& c : {Case{255, "Gallery"}, Case{8, "Heart"}}) {
        PanelRig rig;
        rig.doc().map.tema = c.theme;
        rig.doc().map.caixotes = 0;
        const Entity root = pages_build(rig, dialog::Properties{});
        const auto chip =
            rig.with_action(root, EditorAction::with_small(ActionCode::SetTheme, c.theme));
        ASSERT_EQ(chip.size(), 1u);
        EXPECT_NE(rig.text_named(chip[0], c.selected), nullptr);
        // Frame 1 is the selected look of a tile and frame 0 the plain one.
        EXPECT_EQ(rig.tile_frame(chip[0]), 1) << "the document's theme is selected";
        EXPECT_TRUE(pages_has_text(rig, root, "0%"));
        // The minus tile keeps its action even at 0%, so holding the range is not left to the
        // page.
        EXPECT_EQ(
            rig.with_action(root, EditorAction::with_step(ActionCode::AdjustCrates, -5)).size(),
            1u);
        const auto hide = pages_control(rig, root, "Hide sample");
        ASSERT_TRUE(hide);
        EXPECT_EQ(pages_action_on(rig, *hide), nullptr) << "inert before a roll";
    }
    PanelRig rolled;
    // An empty sample still counts as a roll. What turns the button on is that a sample exists,
    // not how many crates it has.
    rolled.doc().crate_sample = std::set<CellXY>{};
    const Entity root = pages_build(rolled, dialog::Properties{});
    EXPECT_EQ(rolled.with_action(root, EditorAction::of(ActionCode::HideCrateSample)).size(), 1u);
}

TEST(EditorPages, SizeChipsByMapKind) {
    // The labels expected for each kind of map. An empty list also means that the "Size" heading
    // is left out.
    struct Case {
        core::CustomMapKind kind;
        int32_t width, height;
        std::vector<std::string> chips;
        bool level_panel;
    };
    const Case cases[] = {
        {core::CustomMapKind::Arena, 15, 13, {}, false},
        {core::CustomMapKind::Desafio, 21, 13, {"15x13", "21x13"}, true},
        {core::CustomMapKind::Br,
         31,
         31,
         {"31 (8 slots)", "45 (16 slots)", "55 (24 slots)", "63 (32 slots)"},
         false},
    };
    for (const Case& c : cases) {
        PanelRig rig;
        rig.editor.doc = testing::blank_doc(c.width, c.height, c.kind);
        const Entity root = pages_build(rig, dialog::Properties{});
        EXPECT_EQ(pages_has_text(rig, root, "Size"), !c.chips.empty());
        EXPECT_EQ(pages_has_text(rig, root, "Level panel"), c.level_panel);
        for (const std::string& label : c.chips) {
            // Found by label, because the action is what is being examined next: it must be a
            // resize, and its width and height tell whether the chip should look selected.
            const auto chip = pages_control(rig, root, label);
            ASSERT_TRUE(chip) << label;
            const EditorAction* action = pages_action_on(rig, *chip);
            ASSERT_NE(action, nullptr) << label;
            EXPECT_EQ(action->kind(), ActionCode::ResizeMap);
            // Both sides have to match: on a 21x13 challenge only "21x13" is selected, and on a
            // 31x31 map only the chip for 31.
            const bool selected = action->x == c.width && action->y == c.height;
            EXPECT_EQ(rig.tile_frame(*chip), selected ? 1 : 0) << label;
        }
    }
}

// ---- The test setup page.

core::CustomMapDoc pages_arena() {
    core::CustomMapDoc doc = core::new_custom_map_template(core::CustomMapKind::Arena, 15, 13);
    // Puts walls at (7, 1) and (7, 11), the same distance from the middle row 6. The play chip is
    // expected to work with this map, while the blank map used further down does not compile.
    doc.cells[static_cast<size_t>(7 + 15 * 1)] = U'#';
    doc.cells[static_cast<size_t>(7 + 15 * 11)] = U'#';
    return doc;
}

// The page depends on the setup and on whether the map compiles, so both are varied.
TEST(EditorPages, TestPageChipsAndNotes) {
    PanelRig rig;
    rig.editor.doc = new_editor_document(1, "Mina", "", pages_arena());
    dialog::TestRun setup;
    Entity root = pages_build(rig, setup);
    for (const char* mode : {"Classic", "Deathmatch", "Paint"})
        EXPECT_TRUE(pages_has_text(rig, root, mode)) << mode;
    EXPECT_TRUE(pages_has_text(rig, root, "A single round."));
    EXPECT_EQ(rig.with_action(root, pages_command(CommunityCommand::SetTestMode, 1)).size(), 1u);
    EXPECT_EQ(rig.with_action(root, pages_command(CommunityCommand::StartTestRun)).size(), 1u);
    setup.mode_choice = 1;
    // The page is built from a copy of the setup. Changing `setup` shows only after a new build.
    root = pages_build(rig, setup);
    EXPECT_TRUE(pages_has_text(rig, root, "With the mode's normal length."));

    // A map that does not compile: the error sentence, a space and the first error, or nothing
    // after the space when only warnings are listed; the play chip is inert.
    PanelRig broken;
    broken.editor.doc = testing::blank_doc(15, 13);
    core::MapIssue advice = core::MapIssue::error(core::MapIssueKind::ArquivoInvalido, "y");
    // As a warning it does not count as the first error, so nothing follows the space in the
    // sentence.
    advice.warning = true;
    broken.doc().problems = {advice};
    root = pages_build(broken, dialog::TestRun{});
    const std::string sentence(texts::maps_text(broken.lang, texts::MapsText::MapHasErrors));
    EXPECT_TRUE(pages_has_text(broken, root, sentence + " "));
    // The inert chip has no action, so a map that does not compile cannot be started from here.
    EXPECT_TRUE(broken.with_action(root, pages_command(CommunityCommand::StartTestRun)).empty());
}

// ---- The publish page.

TEST(EditorPages, PublishGate) {
    using texts::MapsText;
    // `gate` is the reason that stops publishing, or empty when nothing does.
    struct Case {
        const char* what;
        std::string name;
        uint64_t errors;
        std::optional<MapsText> gate;
    };
    const Case cases[] = {
        {"two letters", "ab", 0, MapsText::NameLength},
        {"three letters in spaces", "  abc  ", 0, std::nullopt},
        {"32 letters", std::string(32, 'a'), 0, std::nullopt},
        {"33 letters", std::string(33, 'a'), 0, MapsText::NameLength},
        {"accents count once", "\u00e7\u00e3o", 0, std::nullopt},
        {"32 accented letters",
         [] {
             // Each letter takes two bytes, so 32 of them make 64. A limit counted in bytes would
             // refuse this name.
             std::string s;
             for (int i = 0; i < 32; ++i) s += "\u00e9";
             return s;
         }(),
         0, std::nullopt},
        {"errors come first", "ab", 1, MapsText::FixBeforePublishing},
    };
    // Names need 3 to 32 letters after the spaces at both ends are taken off, so "  abc  " passes
    // with three. With an error and a short name together, the error is the one reported.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EditorDocument doc = testing::blank_doc();
        doc.name = c.name;
        doc.error_count = c.errors;
        EXPECT_EQ(panels::publish_gate(doc), c.gate);
    }
    // The name is long enough and there are no errors, so the missing tape is the only thing left
    // to stop it.
    EditorDocument challenge = testing::blank_doc(15, 13, core::CustomMapKind::Desafio);
    challenge.name = "Desafio";
    challenge.error_count = 0;
    EXPECT_EQ(panels::publish_gate(challenge), MapsText::ChallengeNeedsTape);
}

TEST(EditorPages, PublishTagsSendingAndTheChip) {
    PanelRig rig;
    rig.doc().name = "Mina funda";
    rig.doc().error_count = 0;
    const std::vector<uint8_t> tags = rate::rating_tag_keys("arena");
    // With three tags chosen, at least one more is needed to show that the others become inert.
    ASSERT_GE(tags.size(), 4u);
    dialog::Publish publish;
    // The bit is the tag's own key and not its position in the list.
    for (size_t i = 0; i < 3; ++i) publish.tags |= static_cast<uint16_t>(1u << tags[i]);
    Entity root = pages_build(rig, publish);
    // Three is the most that can be chosen. The chosen ones keep their action so they can be taken
    // off again, and the rest lose theirs.
    for (size_t i = 0; i < tags.size(); ++i)
        EXPECT_EQ(
            rig.with_action(root, pages_command(CommunityCommand::TogglePublishTag, 0, tags[i]))
                .size(),
            i < 3 ? 1u : 0u)
            << "tag " << int{tags[i]};
    EXPECT_EQ(rig.with_action(root, pages_command(CommunityCommand::Publish)).size(), 1u);

    // While sending, the publish action is gone, so a second press cannot send the map twice.
    publish.sending = true;
    root = pages_build(rig, publish);
    EXPECT_TRUE(pages_has_text(rig, root, "Sending..."));
    EXPECT_TRUE(rig.with_action(root, pages_command(CommunityCommand::Publish)).empty());

    // A challenge whose map changed after its win.
    PanelRig changed;
    changed.editor.doc = testing::blank_doc(15, 13, core::CustomMapKind::Desafio);
    changed.doc().name = "Desafio";
    // A tape is present, so this is not the missing-tape case. It does not fit the map, which
    // state 2 stands for.
    changed.doc().tape = "not a tape of this map";
    changed.doc().error_count = 0;
    ASSERT_EQ(draft_publish_state(changed.doc()), 2u);
    root = pages_build(changed, dialog::Publish{});
    EXPECT_TRUE(pages_has_text(changed, root,
                               texts::maps_text(changed.lang, texts::MapsText::ChallengeChanged)));
    EXPECT_TRUE(changed.with_action(root, pages_command(CommunityCommand::Publish)).empty());
}

// ---- The level panel.

void pages_challenge(PanelRig& rig, int32_t width = 15) {
    // Replaces the rig's document with a blank challenge. Call it before changing the document,
    // since earlier changes are lost.
    rig.editor.doc = testing::blank_doc(width, 13, core::CustomMapKind::Desafio);
}

// The rig's own document has no challenge, so the panel adds nothing under its root.
TEST(EditorLevelPanel, NothingWithoutAChallenge) {
    PanelRig rig;
    EXPECT_TRUE(rig.under(pages_level(rig)).empty());
}

TEST(EditorLevelPanel, SwitchesInCellOrder) {
    PanelRig rig;
    pages_challenge(rig);
    // Written out of order on purpose. The cells are at indexes 17, 177 and 66, and the panel has
    // to list them as 17, 66, 177.
    for (const auto& [x, y] : {std::pair{2, 1}, {12, 11}, {6, 4}})
        rig.doc().map.cells[static_cast<size_t>(x + 15 * y)] = U'S';
    rig.doc().map.desafio->objetivo = core::DocInterruptores{};
    Entity root = pages_level(rig);
    const char* captions[] = {"S (2, 1)", "S (6, 4)", "S (12, 11)"};
    for (size_t i = 0; i < 3; ++i) {
        const auto button = pages_control(rig, root, captions[i]);
        ASSERT_TRUE(button) << captions[i];
        const EditorAction* action = pages_action_on(rig, *button);
        ASSERT_NE(action, nullptr);
        // The action holds the switch's position in that order and not its cell. A switch added
        // earlier on the map would therefore change the numbers after it.
        EXPECT_EQ(*action, pages_level_action(ChallengeTag::ToggleSwitch, 0, 0, i)) << captions[i];
    }
    EXPECT_FALSE(pages_has_text(rig, root, "Revert after (s)"));
    // (1, 1) has no switch on this map, so the list holds only a stale cell. The row appears
    // because the list is not empty.
    rig.doc().map.desafio->objetivo = core::DocInterruptores{{core::CellXY{1, 1}}, 10};
    root = pages_level(rig);
    EXPECT_TRUE(pages_has_text(rig, root, "Revert after (s)")) << "a stale cell still reverts";
}

TEST(EditorLevelPanel, WavesLimitsAndTotals) {
    // Two separate limits: at most 12 waves, and at most 12 creatures in one wave.
    struct Case {
        const char* what;
        size_t waves;
        std::vector<uint8_t> counts;  // of the first wave's entries
        bool new_wave;
        bool add;
        std::string total;
    };
    const Case cases[] = {
        {"entries of 3 and 4", 1, {3, 4}, true, true, "7/12"},
        {"a full wave", 1, {12}, true, false, "12/12"},
        {"twelve waves", 12, {2}, false, true, "2/12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PanelRig rig;
        pages_challenge(rig);
        core::DocSobreviver survive;
        for (size_t w = 0; w < c.waves; ++w) survive.ondas.push_back({{{"toupeira", 2}}, 10});
        // The first wave is filled again from the case's own counts. The other waves only bring
        // the number of waves up to the limit.
        survive.ondas[0].inimigos.clear();
        for (const uint8_t n : c.counts) survive.ondas[0].inimigos.push_back({"toupeira", n});
        rig.doc().map.desafio->tempo = 300;
        rig.doc().map.desafio->objetivo = survive;
        const Entity root = pages_level(rig);
        EXPECT_EQ(rig.with_action(root, pages_level_action(ChallengeTag::AddWave)).size(),
                  c.new_wave ? 1u : 0u);
        // The default position is 0, so this asks about the first wave only. It can still grow
        // when there are twelve waves, and stops when it holds 12 creatures.
        EXPECT_EQ(rig.with_action(root, pages_level_action(ChallengeTag::AddWaveEnemy)).size(),
                  c.add ? 1u : 0u);
        // Even in the full wave the plus tile keeps its action, unlike the button that adds a
        // creature.
        EXPECT_EQ(
            rig.with_action(root, pages_level_action(ChallengeTag::AddWaveEntryCount, 0, 1, 0, 0))
                .size(),
            1u)
            << "plus tiles stay active";
        // The total is summed over the entries: 3 + 4 gives 7/12.
        EXPECT_TRUE(pages_has_text(rig, root, c.total));
    }
}

TEST(EditorLevelPanel, DrawRowsOnlyForKnownItems) {
    PanelRig rig;
    pages_challenge(rig);
    // A name that is no known item gets no row. The same item twice gives one row, with the first
    // weight.
    rig.doc().map.desafio->sorteio = {
        {"nada disso", 5}, {std::string(ITEM_NAMES[2]), 3}, {std::string(ITEM_NAMES[2]), 7}};
    const Entity root = pages_level(rig);
    // The number in the action is the item's position in ITEM_NAMES, not in the draw list: the
    // item at 2 is second in the draw.
    for (size_t i = 0; i < ITEM_NAMES.size(); ++i) {
        const bool weighted = i == 2;
        EXPECT_EQ(
            rig.with_action(root, pages_level_action(ChallengeTag::AddDrawWeight, 0, -1, i)).size(),
            weighted ? 1u : 0u)
            << ITEM_NAMES[i];
    }
    // The weight beside the minus tile is the first entry's.
    const auto minus =
        rig.with_action(root, pages_level_action(ChallengeTag::AddDrawWeight, 0, -1, 2));
    ASSERT_EQ(minus.size(), 1u);
    std::optional<Entity> group;
    // Finds the group around the minus tile by looking for the entity that has it as a child, so
    // the weight is read from that row and not from elsewhere in the panel.
    for (const Entity x : rig.under(root)) {
        const std::vector<Entity> kids = rig.children(x);
        if (std::ranges::find(kids, minus[0]) != kids.end()) group = x;
    }
    ASSERT_TRUE(group);
    EXPECT_NE(rig.text_named(*group, "3"), nullptr);
    EXPECT_EQ(rig.text_named(*group, "7"), nullptr);
}

// Two buttons share a row with a gap of 3: (203 - 3) / 2 = 100. The square tiles follow the
// frame's button size but do not go below 22, as the second case shows with 16.
TEST(EditorLevelPanel, SizesFollowWidthAndTile) {
    struct Case {
        float width, tile;
        float half, side;
    };
    for (const Case c : {Case{203.0f, 26.0f, 100.0f, 26.0f}, Case{203.0f, 16.0f, 100.0f, 22.0f}}) {
        PanelRig rig;
        pages_challenge(rig);
        // Set before the build, because the sizes are fixed when the nodes are made.
        rig.frame.button = c.tile;
        const Entity root = pages_level(rig, c.width);
        const auto hunt = rig.with_action(root, pages_level_action(ChallengeTag::SetObjective, 0));
        ASSERT_EQ(hunt.size(), 1u);
        const auto* node = rig.world.get<ui::Node>(hunt[0]);
        EXPECT_EQ(node->width.value, c.half);
        EXPECT_EQ(node->height.value, c.side);
        const auto kit =
            rig.with_action(root, pages_level_action(ChallengeTag::ToggleFloorFlag, 0));
        ASSERT_EQ(kit.size(), 1u);
        EXPECT_EQ(rig.world.get<ui::Node>(kit[0])->width.value, c.half);
        const auto plus = rig.with_action(root, pages_level_action(ChallengeTag::AddTempo, 0, 10));
        ASSERT_EQ(plus.size(), 1u);
        EXPECT_EQ(rig.world.get<ui::Node>(plus[0])->width.value, c.side);
    }
}

// These objectives have no settings of their own, so no text may come between the objective
// buttons and the time row.
TEST(EditorLevelPanel, PlainObjectivesGoStraightToTime) {
    for (const core::DocObjective& objective :
         {core::DocObjective{core::DocCacada{}}, core::DocObjective{core::DocChaves{}},
          core::DocObjective{core::DocDemolicao{}}}) {
        PanelRig rig;
        pages_challenge(rig);
        rig.doc().map.desafio->objetivo = objective;
        const Entity root = pages_level(rig);
        const auto texts = rig.texts_under(root);
        const auto time = std::ranges::find(texts, "Time (s)");
        // Stops the test if the label is missing, since the next line steps back from its place in
        // the list.
        ASSERT_NE(time, texts.end());
        EXPECT_EQ(*(time - 1), "Escape") << "the last objective button comes just before";
    }
}

}  // namespace
}  // namespace dunavrel_client::editor
