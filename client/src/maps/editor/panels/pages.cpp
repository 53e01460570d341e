// The pages of the page sheet: the editor menu, the problems, the properties, the map text, the
// test setup and the publish page; and the wide tag chip they start and send with.
#include <algorithm>
#include <bit>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "core/src/maps/ground.hpp"
#include "protocol/src/catalogue/cosmetics_table.hpp"

namespace dunavrel_client::editor::panels {

namespace {

using namespace detail;
namespace core = dunavrel_core;
using community::CommunityAction;
using community::CommunityCommand;
using texts::EditorText;
using texts::MapsText;

// Kept as the plain number because EditorAction::code is compared with it directly. The chips use
// the comparison to decide whether they are inert.
constexpr uint8_t NO_ACTION_CODE = std::to_underlying(ActionCode::None);
constexpr uint64_t PLAY_SPRITE = 25;
constexpr uint64_t PUBLISH_SPRITE = 31;

EditorAction page_action(ActionCode code) {
    return EditorAction::of(code);
}
// Packs a community command with its small value `v` or its number `n`. SetTestPlayers with 3
// travels as v = 3, while TogglePublishTag leaves v at 0 and puts the tag's index in n.
EditorAction community_command(CommunityCommand tag, uint8_t v = 0, uint64_t n = 0) {
    CommunityAction action;
    action.tag = tag;
    action.v = v;
    action.n = n;
    return EditorAction::of_community(action);
}
// Stands in for a real action wherever a button should be seen but do nothing, such as undo with
// an empty history.
const EditorAction INERT = EditorAction::of(ActionCode::None);

std::string_view maps_words(const PanelContext& ctx, MapsText key) {
    return texts::maps_text(ctx.lang, key);
}
float tile_side(const PanelContext& ctx) {
    return std::max(ctx.frame->button, 22.0f);
}
// The width left inside the sheet: 8 is the padding of 4 that spawn_page_sheet puts on either
// side, so the two must change together. A sheet 220.8 wide leaves 212.8 for the rows.
float body_width(const PanelContext& ctx) {
    const ScreenRect rect = page_sheet_rect(*ctx.frame);
    return std::max(rect.max_x - rect.min_x - 8.0f, 0.0f);
}
ui_kit::Kit kit_of_panel(const PanelContext& ctx) {
    return ui_kit::Kit{ctx.large_text, ctx.assets};
}

// A wrapping row of chips with gaps of 3, centred or from the start.
ui::Node chip_row(bool centred) {
    ui::Node node;
    node.width = ui::Val::percent(100.0f);
    node.flex_wrap = ui::FlexWrap::Wrap;
    node.row_gap = ui::Val::px(3.0f);
    node.column_gap = ui::Val::px(3.0f);
    node.align_content = ui::AlignContent::Start;
    if (centred) {
        node.justify_content = ui::JustifyContent::Center;
        node.align_items = ui::AlignItems::Center;
    }
    // The sheet's body is a column of fixed height that scrolls. Without this a long page would
    // squeeze its rows to fit instead of running over and scrolling.
    node.flex_shrink = 0.0f;
    return node;
}
ui::Node plain_row() {
    ui::Node node;
    node.column_gap = ui::Val::px(3.0f);
    node.align_items = ui::AlignItems::Center;
    node.flex_shrink = 0.0f;
    return node;
}

// A label chip that runs `action`; inert (dimmed, out of the focus) with the no-action code.
void spawn_page_chip(ChildCommands& parent, const PanelContext& ctx, std::string label, float size,
                     float height, bool selected, const EditorAction& action) {
    ui_kit::LabelChip chip;
    chip.text = std::move(label);
    chip.size = size;
    chip.height = height;
    chip.selected = selected;
    chip.active = action.code != NO_ACTION_CODE;
    auto node = ui_kit::spawn_label_chip(parent, kit_of_panel(ctx), chip);
    // Leaving here keeps an inert chip without a Nav and without a press handler, so neither way
    // of using it has anything to run.
    if (!chip.active) return;
    // The focus and the press are given the same action, so that choosing the chip by either does
    // the same thing.
    node.insert(hub_nav::Nav{action});
    // The action is captured by copy: the press comes long after this call, when the caller's
    // reference may no longer be valid.
    ui_kit::queue_press(node, [action](dunavrel_engine::World& world) {
        run_editor_action_command(world, action);
    });
}

// ---- Page 1: the editor menu.

struct MenuRow {
    uint8_t icon;
    std::string label;
};

// Turns one available action into its icon and words. Most cases need the kind alone; the eraser
// entry also reads its tile and the community entry its command.
MenuRow menu_row(const PanelContext& ctx, const EditorAction& entry) {
    const auto label = [&](EditorText key) { return std::string(text(ctx, key)); };
    switch (entry.kind()) {
        case ActionCode::SetSecondary: {
            const std::string_view tile =
                core::legend_char_name(std::to_underlying(ctx.lang), entry.tile());
            return {1, fmt::format("{}: {}", text(ctx, EditorText::EraserBackground), tile)};
        }
        case ActionCode::CopySelection:
            return {17, label(EditorText::CopySelection)};
        case ActionCode::CutSelection:
            return {18, label(EditorText::CutSelection)};
        case ActionCode::Paste:
            return {19, label(EditorText::Paste)};
        case ActionCode::RotateSelection:
            return {20, label(EditorText::RotateSelection)};
        case ActionCode::MirrorSelectionLeftRight:
            return {21, label(EditorText::FlipHorizontally)};
        case ActionCode::MirrorSelectionUpDown:
            return {22, label(EditorText::FlipVertically)};
        case ActionCode::DeleteSelection:
            return {23, label(EditorText::DeleteSelection)};
        case ActionCode::OpenProperties:
            return {34, label(EditorText::Properties)};
        case ActionCode::OpenTestRun:
            return {25, label(EditorText::Test)};
        case ActionCode::SaveCopy:
            return {17, label(EditorText::SaveCopy)};
        case ActionCode::ExportFile:
            return {33, label(EditorText::Export)};
        case ActionCode::CopyAsText:
            return {19, label(EditorText::CopyAsText)};
        case ActionCode::Community:
            // Both forms share one action kind, so the command inside decides between the words
            // for updating a published map and those for publishing.
            return {31, std::string(
                            maps_words(ctx, entry.community.tag == CommunityCommand::UpdatePublished
                                                ? MapsText::UpdatePublished
                                                : MapsText::PublishEntry))};
        // Every kind without a case above appears as the entry for leaving. A new kind returned by
        // available_editor_actions therefore needs a case here, or it will carry the wrong words.
        default:
            return {32, label(EditorText::Leave)};
    }
}

// Puts undo and redo in a row at the top, then one full-width row for each action that
// available_editor_actions gives for this document.
void build_menu_page(ChildCommands& body, const PanelContext& ctx, const EditorDocument& doc) {
    const float side = tile_side(ctx);
    body.spawn(plain_row()).with_children([&](ChildCommands& row) {
        spawn_icon_tile(row, ctx, 14, false,
                        doc.undo.empty() ? INERT : page_action(ActionCode::Undo), side, side);
        spawn_icon_tile(row, ctx, 15, false,
                        doc.redo.empty() ? INERT : page_action(ActionCode::Redo), side, side);
        spawn_label(row, std::string(text(ctx, EditorText::UndoRedo)), muted(), sized(ctx, S5));
    });
    const std::vector<EditorAction> entries = available_editor_actions(&doc);
    const float width = body_width(ctx);
    for (size_t i = 0; i < entries.size(); ++i) {
        // The cursor is an index into the same list, so the rows must keep its order. Undo and
        // redo above are not counted by it. A cursor beyond the end marks no row.
        const bool selected = i == ctx.editor->action_cursor;
        const MenuRow row = menu_row(ctx, entries[i]);
        auto tile = spawn_tile_button(body, ctx, selected, entries[i], width, side);
        // An entity holds one Node, so the inserted one takes the place of any the tile already
        // has. That is why the size is given again along with the padding and the alignment to the
        // left.
        tile.insert(ui::Node{[&] {
            ui::Node node = ui_kit::fixed_node(width, side);
            node.padding = {ui::Val::px(5.0f), ui::Val::px(5.0f), ui::Val::px(1.0f),
                            ui::Val::px(3.0f)};
            node.column_gap = ui::Val::px(4.0f);
            node.justify_content = ui::JustifyContent::Start;
            node.align_items = ui::AlignItems::Center;
            return node;
        }()});
        const LinearColor colour = selected ? LinearColor::white() : text_colour();
        tile.with_children([&](ChildCommands& inside) {
            spawn_icon(inside, ctx, row.icon, 9.0f, colour);
            spawn_label(inside, row.label, colour, sized(ctx, S3));
        });
    }
}

// ---- Page 2: the problems.

void build_problems_page(ChildCommands& body, const PanelContext& ctx, const EditorDocument& doc) {
    // With no problems the page is a single line in the ok colour, and no rows are built.
    if (doc.problems.empty()) {
        spawn_label(body, std::string(text(ctx, EditorText::NoProblems)), ok_colour(),
                    sized(ctx, S3));
        return;
    }
    const float width = body_width(ctx);
    // Higher than a menu row to leave room for a message that wraps: a button of 26 or less gives
    // 36.4, one of 30 gives 42.
    const float height = 1.4f * std::max(ctx.frame->button, 26.0f);
    for (const core::MapIssue& issue : doc.problems) {
        // A problem tied to a cell takes the user to that cell. One about the map as a whole has
        // no place to show, so its row does nothing.
        const EditorAction action =
            issue.cell ? EditorAction::focus_cell(issue.cell->x, issue.cell->y) : INERT;
        auto tile = spawn_tile_button(body, ctx, false, action, width, height);
        std::string line = texts::issue_text(ctx.lang, issue);
        if (issue.warning) line += fmt::format(" ({})", text(ctx, EditorText::WarningLabel));
        tile.with_children([&](ChildCommands& inside) {
            ui::Node row = plain_row();
            // Gives the text a fixed width to wrap in, 8 less than the tile, and never a negative
            // one.
            row.width = ui::Val::px(std::max(width - 8.0f, 0.0f));
            inside.spawn(row, ui::Pickable::ignore()).with_children([&](ChildCommands& r) {
                spawn_icon(r, ctx, 24, 9.0f, issue.warning ? warning_colour() : error_colour());
                // `line` belongs to this turn of the loop and is moved from inside closures that
                // hold it by reference. That works because each closure runs once, before the turn
                // ends.
                ui::Text words = panel_text(std::move(line), text_colour(), sized(ctx, S4));
                r.spawn(ui::Node{}, std::move(words), ui::Pickable::ignore());
            });
        });
    }
}

// ---- Page 3: the properties.

constexpr std::array<uint8_t, 10> THEME_ORDER = {255, 0, 1, 2, 3, 4, 5, 6, 7, 8};

// Themes 255 and 8 have texts of their own. The others borrow the name of a built-in arena, whose
// index is one higher: theme 3 takes the name of arena 4. Only values from THEME_ORDER are passed
// in; a new one outside 0 to 7 needs its own line before the cast.
std::string theme_label(const PanelContext& ctx, uint8_t theme) {
    if (theme == 255) return std::string(text(ctx, EditorText::ThemeGallery));
    if (theme == 8) return std::string(text(ctx, EditorText::ThemeHeart));
    core::MapChoice choice;
    choice.builtin = static_cast<core::ArenaIndex>(theme + 1);
    return std::string(texts::map_display_name(ctx.lang, choice, ""));
}

struct SizeChoice {
    int32_t width;
    int32_t height;
    // Used only in the labels of the Br sizes; the challenge sizes leave it at 0.
    uint32_t slots;
};
constexpr std::array<SizeChoice, 2> CHALLENGE_SIZES = {
    {{core::ARENA_WIDTH, core::ARENA_HEIGHT, 0}, {core::WIDE_ARENA_WIDTH, core::ARENA_HEIGHT, 0}}};
constexpr std::array<SizeChoice, 4> BR_SIZES = {
    {{31, 31, 8}, {45, 45, 16}, {55, 55, 24}, {63, 63, 32}}};

// Shows the properties from the document and sends every change back as an action; nothing is
// edited here. The size row is left out for kinds other than challenge and Br, and the level panel
// is added for challenges alone.
void build_properties_page(ChildCommands& body, const PanelContext& ctx,
                           const EditorDocument& doc) {
    const float b = body_width(ctx);
    // Two chips and the gap of 3 between them fill the row exactly: a width of 212.8 gives 104.9
    // for each.
    const float half = (b - 3.0f) / 2.0f;
    const float side = tile_side(ctx);
    spawn_text_field_row(body, ctx, EditorText::NameLabel, doc.name, menu::TextFieldKind::MapName,
                         b, page_action(ActionCode::EditName));
    spawn_text_field_row(body, ctx, EditorText::DescriptionLabel, doc.description,
                         menu::TextFieldKind::MapDescription, b,
                         page_action(ActionCode::EditDescription));

    spawn_label(body, std::string(text(ctx, EditorText::SceneryTheme)), muted(), sized(ctx, S5));
    body.spawn(chip_row(false)).with_children([&](ChildCommands& row) {
        for (const uint8_t theme : THEME_ORDER)
            spawn_text_button(row, ctx, theme_label(ctx, theme), doc.map.tema == theme,
                              EditorAction::with_small(ActionCode::SetTheme, theme), half, side,
                              6.5f);
    });

    spawn_label(body, std::string(text(ctx, EditorText::CrateChance)), muted(), sized(ctx, S5));
    body.spawn(plain_row()).with_children([&](ChildCommands& row) {
        // The buttons send a step of 5 down or up, not a new value, so the number between them is
        // only read here.
        spawn_icon_tile(row, ctx, 28, false, EditorAction::with_step(ActionCode::AdjustCrates, -5),
                        side, side);
        spawn_label(row, fmt::format("{}%", doc.map.caixotes), gold(), sized(ctx, S1));
        spawn_icon_tile(row, ctx, 27, false, EditorAction::with_step(ActionCode::AdjustCrates, 5),
                        side, side);
    });

    const bool challenge = doc.map.kind == core::CustomMapKind::Desafio;
    body.spawn(plain_row()).with_children([&](ChildCommands& row) {
        ChallengeAction reseed;
        reseed.tag = ChallengeTag::Reseed;
        // The button looks the same for every kind, but a challenge sends Reseed as a challenge
        // action where other maps ask for a new crate sample.
        const EditorAction roll = challenge ? EditorAction::of_challenge(reseed)
                                            : page_action(ActionCode::NewCrateSample);
        auto button = spawn_tile_button(row, ctx, false, roll, half, side);
        button.with_children([&](ChildCommands& inside) {
            spawn_icon(inside, ctx, 29, 9.0f, text_colour());
            spawn_label(inside, std::string(text(ctx, EditorText::RollCrates)), text_colour(),
                        sized(ctx, S5));
        });
        // Has an action only while a sample is shown, as there is nothing to hide otherwise.
        spawn_text_button(row, ctx, text(ctx, EditorText::HideSample), false,
                          doc.crate_sample ? page_action(ActionCode::HideCrateSample) : INERT, half,
                          side, 6.0f);
    });
    spawn_label(body, std::string(text(ctx, EditorText::SampleHint)), muted(), sized(ctx, S6));

    const bool br = doc.map.kind == core::CustomMapKind::Br;
    if (challenge || br) {
        spawn_label(body, std::string(text(ctx, EditorText::PropertiesSize)), muted(),
                    sized(ctx, S5));
        body.spawn(chip_row(false)).with_children([&](ChildCommands& row) {
            const auto chip = [&](const SizeChoice& size, std::string label, float width,
                                  float font) {
                // Both sides must match. A map of a size outside the list leaves every chip
                // unselected.
                const bool on = doc.map.width == size.width && doc.map.height == size.height;
                spawn_text_button(row, ctx, label, on,
                                  EditorAction::resize_map(size.width, size.height), width, side,
                                  font);
            };
            if (challenge) {
                // Each chip takes a quarter of the row, counted as four chips with three gaps of
                // 3: a width of 212.8 gives 50.95. A square size is labelled with one number, any
                // other with width x height.
                for (const SizeChoice& size : CHALLENGE_SIZES)
                    chip(size,
                         size.width == size.height ? fmt::format("{}", size.width)
                                                   : fmt::format("{}x{}", size.width, size.height),
                         (b - 9.0f) / 4.0f, 7.0f);
            } else {
                // These sizes are all square, so the label gives the width once and then the
                // slots, as in 45 followed by 16 and the word for slots.
                for (const SizeChoice& size : BR_SIZES)
                    chip(size,
                         fmt::format("{} ({} {})", size.width, size.slots,
                                     text(ctx, EditorText::SlotsWord)),
                         half, 6.0f);
            }
        });
    }
    if (challenge) build_level_panel(body, ctx, doc, b);
}

// ---- Page 4: the map text.

void build_map_text_page(ChildCommands& body, const PanelContext& ctx,
                         const dialog::MapText& page) {
    spawn_label(body, std::string(text(ctx, EditorText::MapTextHint)), muted(), sized(ctx, S5));
    // The text is taken from the open dialog and not made anew from the document, so this page
    // shows what the dialog holds.
    body.spawn(ui::Node{}, panel_text(page.text, text_colour(), sized(ctx, S7)),
               ui::Pickable::ignore());
}

// ---- Page 5: the test setup.

void spawn_note(ChildCommands& body, const PanelContext& ctx, std::string_view words, float size) {
    // Takes its size as a number and passes it through ruled, where the other labels use one of
    // the named steps with sized.
    spawn_label(body, std::string(words), muted(), ruled(ctx, size));
}

// Compiles the map first, since the result decides whether a test can start and which modes can be
// offered. The choices shown then depend on the map's kind, and each chip sends a command that
// changes the setup instead of changing it here.
void build_test_page(ChildCommands& body, const PanelContext& ctx, const EditorDocument& doc,
                     const dialog::TestRun& setup) {
    const float b = body_width(ctx);
    // The chips are 2 lower than a tile, and the start button is 4 higher than the chips: a button
    // of 24 gives 22 and 26.
    const float t = tile_side(ctx) - 2.0f;
    const ui_kit::Kit kit = kit_of_panel(ctx);
    const std::string play = std::string(maps_words(ctx, MapsText::PlayTheTest));
    const auto playable = compile_map_for_play(doc.map);
    if (!playable) {
        std::string message;
        // A map that no mode accepts gets its own message. Any other failure is reported as errors
        // in the map, followed by the first real error when the document lists one.
        if (playable.error() == CompileFailure::NoMode) {
            message = std::string(maps_words(ctx, MapsText::NoModeAccepts));
        } else {
            message = fmt::format("{} ", maps_words(ctx, MapsText::MapHasErrors));
            // Warnings are passed over because they don't explain the failure. When the list holds
            // no error, the general words stand alone.
            const auto error = std::ranges::find_if(
                doc.problems, [](const core::MapIssue& issue) { return !issue.warning; });
            if (error != doc.problems.end()) message += texts::issue_text(ctx.lang, *error);
        }
        spawn_label(body, std::move(message), error_colour(), sized(ctx, S4));
        // The start button stays visible but inert, so the page keeps its shape and the message
        // above it gives the reason.
        spawn_tag_chip(body, ctx, PLAY_SPRITE, play, b, t + 4.0f, INERT);
        return;
    }
    const EditorAction start = community_command(CommunityCommand::StartTestRun);
    switch (doc.map.kind) {
        case core::CustomMapKind::Desafio:
            ui_kit::spawn_icon_caption(body, kit, std::nullopt,
                                       maps_words(ctx, MapsText::PeopleOnDevice), b);
            body.spawn(chip_row(true)).with_children([&](ChildCommands& row) {
                // One to four people; the chip whose number equals the setup's is selected. The
                // note below depends on the same value, with one text for a single player and
                // another for more.
                for (uint8_t n = 1; n <= 4; ++n)
                    spawn_page_chip(row, ctx, fmt::format("{}", n), 7.0f, t, setup.players == n,
                                    community_command(CommunityCommand::SetTestPlayers, n));
            });
            spawn_note(body, ctx,
                       maps_words(ctx, setup.players == 1 ? MapsText::SoloWinUnlocks
                                                          : MapsText::MorePeopleOnlyTest),
                       5.5f);
            break;
        // This kind has nothing to choose, so only a note stands above the start button.
        case core::CustomMapKind::Br:
            spawn_note(body, ctx, maps_words(ctx, MapsText::AtCapacity), 6.0f);
            break;
        default: {
            // A reference into `playable`, which lives until the function returns; the closures
            // that read it run before then.
            const std::vector<core::Mode>& modes = playable->modes;
            ui_kit::spawn_icon_caption(body, kit, std::nullopt, maps_words(ctx, MapsText::TestMode),
                                       b);
            body.spawn(chip_row(true)).with_children([&](ChildCommands& row) {
                // The setup stores a position in this list, not the mode itself. The list comes
                // from the compiled map, so the same number can mean another mode once the map
                // accepts different ones.
                for (size_t i = 0; i < modes.size(); ++i)
                    spawn_page_chip(
                        row, ctx, std::string(menu::mode_name(ctx.lang, modes[i])), 6.5f, t,
                        setup.mode_choice == i,
                        community_command(CommunityCommand::SetTestMode, static_cast<uint8_t>(i)));
            });
            ui_kit::spawn_icon_caption(body, kit, std::nullopt, maps_words(ctx, MapsText::TestBots),
                                       b);
            body.spawn(chip_row(true)).with_children([&](ChildCommands& row) {
                for (uint8_t n = 1; n <= 3; ++n)
                    spawn_page_chip(row, ctx, fmt::format("{}", n), 7.0f, t, setup.bots == n,
                                    community_command(CommunityCommand::SetTestBots, n));
            });
            // The bound is tested before the list is read. A choice beyond the end counts as not
            // timed and gets the note for a single round, as Classic does; any other mode gets the
            // note for the normal length.
            const bool timed =
                setup.mode_choice < modes.size() && modes[setup.mode_choice] != core::Mode::Classic;
            spawn_note(body, ctx,
                       maps_words(ctx, timed ? MapsText::NormalLength : MapsText::SingleRound),
                       5.5f);
            break;
        }
    }
    spawn_tag_chip(body, ctx, PLAY_SPRITE, play, b, t + 4.0f, start);
}

// ---- Page 6: publishing.

constexpr std::array<MapsText, 4> DIFFICULTIES = {MapsText::RateEasy, MapsText::RateMedium,
                                                  MapsText::RateHard, MapsText::RateVeryHard};

// Any kind other than challenge and Br is named as an arena.
EditorText kind_key(core::CustomMapKind kind) {
    switch (kind) {
        case core::CustomMapKind::Desafio:
            return EditorText::KindChallenge;
        case core::CustomMapKind::Br:
            return EditorText::KindBattleRoyale;
        default:
            return EditorText::KindArena;
    }
}

// Shows the name and description as they stand in the document, then the choices kept in the
// dialog, then whatever blocks publishing, and last the button that sends. The note under the name
// says where to change it.
void build_publish_page(ChildCommands& body, const PanelContext& ctx, const EditorDocument& doc,
                        const dialog::Publish& publish) {
    const float b = body_width(ctx);
    const float t = tile_side(ctx) - 2.0f;
    const ui_kit::Kit kit = kit_of_panel(ctx);
    spawn_label(body, fmt::format("{}  ({})", doc.name, text(ctx, kind_key(doc.map.kind))),
                LinearColor::white(), sized(ctx, S2));
    if (!doc.description.empty()) spawn_label(body, doc.description, muted(), sized(ctx, S5));
    spawn_note(body, ctx, maps_words(ctx, MapsText::NameFromProperties), 5.5f);

    ui_kit::spawn_icon_caption(body, kit, std::nullopt,
                               maps_words(ctx, MapsText::SuggestedDifficulty), b);
    body.spawn(chip_row(true)).with_children([&](ChildCommands& row) {
        // The values start at 1 and the texts at 0: value 3 takes DIFFICULTIES[2], which is
        // RateHard. A difficulty outside 1 to 4 leaves all four chips unselected.
        for (uint8_t value = 1; value <= 4; ++value)
            spawn_page_chip(row, ctx, std::string(maps_words(ctx, DIFFICULTIES[value - 1])), 6.5f,
                            t, publish.difficulty == value,
                            community_command(CommunityCommand::SetPublishDifficulty, value));
    });

    ui_kit::spawn_icon_caption(body, kit, std::nullopt, maps_words(ctx, MapsText::SuggestedTags),
                               b);
    // Each chosen tag is one bit, so the number of set bits is the number of tags. With bits 0, 1
    // and 4 set the count is 3 and the list is full.
    const bool full = std::popcount(publish.tags) >= 3;
    body.spawn(chip_row(true)).with_children([&](ChildCommands& row) {
        for (const uint8_t index :
             rate::rating_tag_keys(core::custom_map_kind_name(doc.map.kind))) {
            // The bound keeps the shift within the mask. Index 4 tests the bit worth 16.
            const bool chosen = index < 16 && (publish.tags & (1u << index)) != 0;
            // The index goes straight into the table, so rating_tag_keys must give positions that
            // exist in MAP_TAGS.
            const std::string_view key = dunavrel_protocol::MAP_TAGS[index].id;
            // With a full list the tags not yet chosen become inert, while the chosen ones keep
            // their action; otherwise nothing could be taken off to make room for another.
            spawn_page_chip(
                row, ctx, std::string(rate::rating_tag_label(ctx.lang, key)), 6.0f, t, chosen,
                !full || chosen ? community_command(CommunityCommand::TogglePublishTag, 0, index)
                                : INERT);
        }
    });

    // The same result feeds the message and the button below, so a button blocked by the gate has
    // its reason shown above it.
    const std::optional<MapsText> gate = publish_gate(doc);
    if (gate)
        spawn_label(body, std::string(maps_words(ctx, *gate)), error_colour(), sized(ctx, S4));
    // Independent of the gate, so both lines can appear at once.
    if (publish.message) spawn_label(body, *publish.message, error_colour(), sized(ctx, S4));
    // Tested before the gate: while a map is being sent the button is inert whatever the gate
    // says, so it can't start a second sending.
    if (publish.sending)
        spawn_tag_chip(body, ctx, PUBLISH_SPRITE, maps_words(ctx, MapsText::SendingDots), b,
                       t + 4.0f, INERT);
    else
        spawn_tag_chip(body, ctx, PUBLISH_SPRITE, maps_words(ctx, MapsText::PublishMap), b,
                       t + 4.0f, gate ? INERT : community_command(CommunityCommand::Publish));
}

// The menu page carries the map's own name. The last case serves page 6, because build_editor_page
// lets only 1 to 6 through.
std::string page_title(const PanelContext& ctx, const EditorDocument& doc, uint64_t page) {
    switch (page) {
        case 1:
            return doc.name;
        case 2:
            return std::string(text(ctx, EditorText::Problems));
        case 3:
            return std::string(text(ctx, EditorText::Properties));
        case 4:
            return std::string(text(ctx, EditorText::MapTextTitle));
        case 5:
            return std::string(text(ctx, EditorText::Test));
        default:
            return std::string(maps_words(ctx, MapsText::PublishEntry));
    }
}

}  // namespace

// Returns the first reason that stops publishing, or nothing when the map may go out. The order
// decides which reason is shown when several apply: errors, then the name, then the state of a
// challenge.
std::optional<texts::MapsText> publish_gate(const EditorDocument& doc) {
    if (doc.error_count > 0) return MapsText::FixBeforePublishing;
    if (!community::publish_name_fits(doc.name)) return MapsText::NameLength;
    if (doc.map.kind == core::CustomMapKind::Desafio) {
        // Only challenges depend on this state. 0 and 2 each block with their own words, and any
        // other value lets the map pass.
        const uint8_t state = draft_publish_state(doc);
        if (state == 0) return MapsText::ChallengeNeedsTape;
        if (state == 2) return MapsText::ChallengeChanged;
    }
    return std::nullopt;
}

// Draws a tile with a sprite fitted to its height and a label beside it, both dimmed when the
// action is the no-action code. The chip is returned so that the caller can add to it.
dunavrel_engine::EntityCommands spawn_tag_chip(ChildCommands& parent, const PanelContext& ctx,
                                               uint64_t sprite, std::string_view label, float width,
                                               float height, const EditorAction& action) {
    auto chip = spawn_tile_button(parent, ctx, false, action, width, height);
    const bool inert = action.code == NO_ACTION_CODE;
    const LinearColor tint = inert ? LinearColor{1.0f, 1.0f, 1.0f, 0.4f} : LinearColor::white();
    chip.with_children([&](ChildCommands& inside) {
        const auto [w, h] = assets::sprite_world_size(sprite);
        // Shrinks the sprite until its longer side fits into the height less 6, but never enlarges
        // it. In a chip 26 high a sprite of 40 by 16 gets 20 / 40 = 0.5 and is drawn 20 by 8. The
        // tiny third value avoids a division by zero for a sprite without a size.
        const float fit = std::min(1.0f, (height - 6.0f) / std::max({w, h, 1e-3f}));
        // A chip lower than 6 would make the factor negative, so it is raised to 0 before the size
        // is set.
        inside.spawn(ui_kit::fixed_node(w * std::max(fit, 0.0f), h * std::max(fit, 0.0f)),
                     picture(ctx, sprite, tint), ui::Pickable::ignore());
        spawn_label(inside, std::string(label), inert ? tint : text_colour(), sized(ctx, S3));
    });
    return chip;
}

// Opens the sheet for the current page and fills its scrolling body with one of the builders
// above. It does nothing without an editor, a frame or a document, or when the page number lies
// outside 1 to 6; the builders rely on these tests and don't repeat them.
void build_editor_page(ChildCommands& root, const PanelContext& ctx, float scroll) {
    if (ctx.editor == nullptr || ctx.frame == nullptr || !ctx.editor->doc) return;
    const EditorDocument& doc = *ctx.editor->doc;
    const uint64_t page = editor_page(*ctx.editor);
    if (page < 1 || page > 6) return;
    // The properties and the map text take up the given scroll when they are rebuilt; the other
    // pages start at the top each time.
    auto sheet =
        spawn_page_sheet(root, ctx, page_title(ctx, doc, page), scroll, page == 3 || page == 4);
    sheet.with_children([&](ChildCommands& body) {
        const EditorModal& modal = ctx.editor->modal;
        switch (page) {
            case 1:
                build_menu_page(body, ctx, doc);
                break;
            case 2:
                build_problems_page(body, ctx, doc);
                break;
            case 3:
                build_properties_page(body, ctx, doc);
                break;
            case 4:
                // std::get throws when the dialog holds another type. Pages 4, 5 and 6 thus need
                // editor_page to give their number only while the matching dialog is open; the
                // first three pages don't read the dialog here.
                build_map_text_page(body, ctx, std::get<dialog::MapText>(modal));
                break;
            case 5:
                build_test_page(body, ctx, doc, std::get<dialog::TestRun>(modal));
                break;
            default:
                build_publish_page(body, ctx, doc, std::get<dialog::Publish>(modal));
                break;
        }
    });
}

}  // namespace dunavrel_client::editor::panels
