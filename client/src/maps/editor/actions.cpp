// The editor's actions: the record and its builders, the handler, the actions menu, the notices
// and the toast, and the larger operations behind the menu: copy as text, export, save a copy,
// leave, create, duplicate and remove drafts.
#include <algorithm>
#include <cctype>
#include <chrono>

#include <fmt/format.h>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/maps/custom/new.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::editor {

namespace {

namespace core = dunavrel_core;
namespace files = common::files;
using dunavrel_engine::World;
using texts::EditorText;

constexpr float TOAST_SECS = 3.5f;
constexpr uint64_t SEED_STEP = 0x9E3779B9ULL;
constexpr uint64_t CLOCK_SEED_MIX = 0x6E4AB45E00000001ULL;
constexpr uint8_t HUB_PICK_SOUND = 17;

std::string text_of(const World& world, EditorText key) {
    return std::string(inputs::text(inputs::language(world), key));
}

Editor& editor_of(World& world) {
    return *world.resource_mut<Editor>();
}

// A world without Drafts counts as having 0, so save_draft_copy can compare before and after
// without a check of its own.
size_t draft_total(const World& world) {
    const auto* drafts = world.get_resource<Drafts>();
    return drafts != nullptr ? drafts->list.size() : 0;
}

// The flag alone is not enough: on a map of another kind it is ignored and the tiles are edited.
bool on_actor_layer(const EditorDocument& doc) {
    return doc.actor_layer && doc.map.kind == core::CustomMapKind::Desafio;
}

// Relies on the declaration order of EditorTool: a tool added between Fill and Select counts as a
// shape tool too.
bool shape_tool(uint8_t tool) {
    return tool >= std::to_underlying(EditorTool::Fill) &&
           tool <= std::to_underlying(EditorTool::Select);
}

// A new tool: the drag in progress and the previews go.
void switch_tool(EditorDocument& doc, EditorTool tool) {
    // Picking the current tool again leaves a drag in progress and the paste mode alone.
    if (doc.tool == tool) return;
    cancel_pending_edit(doc);
    doc.paste_mode = false;
    replace_editor_overlay(doc, Overlay{});
    doc.tool = tool;
}

// Steps the eraser's tile round a ring, # to . to _ and back to #. Any other tile enters the ring
// at _.
char32_t next_background(char32_t tile) {
    switch (tile) {
        case U'#':
            return U'.';
        case U'.':
            return U'_';
        default:
            return tile == U'_' ? U'#' : U'_';
    }
}

// The selected rectangle with its corners in order.
std::pair<CellXY, CellXY> ordered(const Selection& s) {
    // A drag may go in any direction: start (5,2) and end (3,7) give (3,2) and (5,7).
    return {CellXY{std::min(s.start.x, s.end.x), std::min(s.start.y, s.end.y)},
            CellXY{std::max(s.start.x, s.end.x), std::max(s.start.y, s.end.y)}};
}

// Like blank_selection, this needs a selection to be set; the callers check it and push
// NOTICE_NO_SELECTION otherwise. The clipboard is part of the document and goes with it.
void copy_selection(EditorDocument& doc) {
    const auto [a, b] = ordered(*doc.selection);
    doc.clipboard = core::copy_region(doc.map, a, b);
}

// Writes the eraser's tile over the whole selection as one undo step.
void blank_selection(EditorDocument& doc) {
    const auto [a, b] = ordered(*doc.selection);
    const std::vector<CellXY> cells = core::rect_cells(a, b, true);
    // Symmetry is off whatever the document's mode, so that only the selected cells change and not
    // their mirror images.
    record_cell_changes(doc,
                        core::paint_cells(doc.map, cells, doc.secondary, core::SymmetryMode::None));
}

void drop_crate_sample(EditorDocument& doc) {
    // The scene is marked dirty only if there was a sample to remove.
    if (!doc.crate_sample) return;
    doc.crate_sample.reset();
    doc.scene_dirty = true;
}

// Runs from 0 to 5 and back to 0, with 5 kept for square maps: 31 by 31 goes from 4 to 5, a map
// wider than high goes from 4 to 0.
uint8_t next_symmetry(const EditorDocument& doc) {
    const uint8_t mode = doc.symmetry;
    if (mode == 4 && doc.map.width != doc.map.height) return 0;
    return mode >= 5 ? 0 : static_cast<uint8_t>(mode + 1);
}

bool allowed_size(core::CustomMapKind kind, int32_t w, int32_t h) {
    const auto sizes = new_map_sizes(kind);
    return std::ranges::find(sizes, std::array<int32_t, 2>{w, h}) != sizes.end();
}

// Accepts only a size that new_map_sizes lists for the map's kind and that differs from the
// present one. Anything else is dropped without a notice.
void resize_document(EditorDocument& doc, int32_t w, int32_t h) {
    if (doc.read_only) return;
    if ((w == doc.map.width && h == doc.map.height) || !allowed_size(doc.map.kind, w, h)) return;
    // The pending edit is cancelled and the old map copied before the resize, because the undo
    // entry needs the map both before and after it.
    cancel_pending_edit(doc);
    core::CustomMapDoc old = doc.map;
    (void)core::resize_custom_map(doc.map, w, h);
    reset_after_reshape(doc);
    // The old centre could lie outside the new map. A 45 by 45 map is centred on 22.5, 22.5.
    doc.view_centre = {static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
    push_undo_entry(doc, MapEntry{std::move(old), doc.map});
}

// Removes the selected actor on the actor layer and blanks the selected tiles elsewhere. A
// read-only document ignores it without a notice.
void delete_selection(EditorDocument& doc) {
    if (doc.read_only) return;
    if (on_actor_layer(doc)) {
        if (doc.selected_actor && doc.map.desafio) {
            const CellXY at = *doc.selected_actor;
            commit_challenge_edit(doc, [&](core::DesafioPart& part) {
                // Takes out each actor standing on the cell, not just the first one found.
                std::erase_if(part.atores, [&](const auto& actor) {
                    return actor.x == at.x && actor.y == at.y;
                });
            });
        }
        // Cleared even if nothing was removed, so that no stale cell stays selected.
        doc.selected_actor.reset();
        return;
    }
    if (!doc.selection) {
        doc.notices.push_back(NOTICE_NO_SELECTION);
        return;
    }
    blank_selection(doc);
}

// The document actions; false for a code that is not one.
bool apply_document_action(EditorDocument& doc, const EditorAction& action) {
    switch (action.kind()) {
        case ActionCode::SetTool:
            // The shape tools are refused on the actor layer, and the current tool stays.
            if (on_actor_layer(doc) && shape_tool(action.small)) break;
            switch_tool(doc, static_cast<EditorTool>(action.small));
            break;
        case ActionCode::SetBrush:
            set_editor_brush(doc, action.tile());
            break;
        case ActionCode::CycleSymmetry:
            doc.symmetry = next_symmetry(doc);
            // The notice warns about modes 1 and 2 on an Arena map, but the mode is set all the
            // same.
            if ((doc.symmetry == 1 || doc.symmetry == 2) &&
                doc.map.kind == core::CustomMapKind::Arena)
                doc.notices.push_back(NOTICE_ONE_AXIS);
            break;
        case ActionCode::Undo:
            undo_edit(doc);
            break;
        case ActionCode::Redo:
            redo_edit(doc);
            break;
        case ActionCode::TogglePan:
            doc.pan_mode = !doc.pan_mode;
            break;
        case ActionCode::SetSecondary:
            doc.secondary = action.tile();
            // Choosing the eraser's tile also takes up the eraser, so the choice can be used at
            // once.
            switch_tool(doc, EditorTool::Eraser);
            break;
        case ActionCode::ToggleRectFilled:
            doc.rect_filled = !doc.rect_filled;
            break;
        case ActionCode::TurnBrush:
            turn_brush(doc);
            break;
        case ActionCode::CopySelection:
            if (!doc.selection) {
                doc.notices.push_back(NOTICE_NO_SELECTION);
                break;
            }
            copy_selection(doc);
            doc.notices.push_back(NOTICE_COPIED);
            break;
        case ActionCode::CutSelection:
            if (doc.read_only) break;
            if (!doc.selection) {
                doc.notices.push_back(NOTICE_NO_SELECTION);
                break;
            }
            // Copying has to come before blanking, or the clipboard would receive the eraser's
            // tiles.
            copy_selection(doc);
            blank_selection(doc);
            doc.notices.push_back(NOTICE_CUT);
            break;
        case ActionCode::Paste:
            if (doc.read_only) break;
            if (!doc.clipboard) {
                doc.notices.push_back(NOTICE_NOTHING_COPIED);
                break;
            }
            // switch_tool turns paste mode off, so the tool has to change before the mode is set
            // on the next line.
            if (!on_actor_layer(doc)) switch_tool(doc, EditorTool::Select);
            doc.paste_mode = true;
            // The hover cell is set at once, so paste mode has a place before the pointer moves;
            // without a hovered cell the cursor's is taken.
            set_hover_cell(doc, doc.hover ? doc.hover : std::optional<CellXY>(doc.cursor));
            break;
        case ActionCode::RotateSelection:
            transform_selection(doc, 0);
            break;
        case ActionCode::MirrorSelectionLeftRight:
            transform_selection(doc, 1);
            break;
        case ActionCode::MirrorSelectionUpDown:
            transform_selection(doc, 2);
            break;
        case ActionCode::DeleteSelection:
            delete_selection(doc);
            break;
        case ActionCode::SetTheme:
            // Picking the theme in use does nothing. A change raises edit_revision itself, since
            // it pushes no undo entry.
            if (doc.read_only || action.small == doc.map.tema) break;
            doc.map.tema = action.small;
            doc.scene_dirty = true;
            ++doc.edit_revision;
            break;
        case ActionCode::AdjustCrates: {
            // Worked out in signed 64 bits because the unsigned number would wrap below zero: 5
            // with a step of -10 gives -5, clamped to 0, and 95 with a step of 10 gives 100.
            const int64_t wanted = static_cast<int64_t>(doc.map.caixotes) + action.step;
            const auto next = static_cast<uint32_t>(std::clamp<int64_t>(wanted, 0, 100));
            if (!doc.read_only && next != doc.map.caixotes) {
                doc.map.caixotes = next;
                // The old sample was made for the previous number. The call after this block asks
                // for a new one even if the number stayed the same.
                doc.crate_sample.reset();
                doc.scene_dirty = true;
                ++doc.edit_revision;
            }
            (void)new_crate_sample(doc);
            break;
        }
        case ActionCode::NewCrateSample:
            (void)new_crate_sample(doc);
            break;
        case ActionCode::HideCrateSample:
            drop_crate_sample(doc);
            break;
        case ActionCode::ResizeMap:
            resize_document(doc, action.x, action.y);
            break;
        default:
            return false;
    }
    return true;
}

// Two ranges of ActionCode, so the declaration order matters: a code added inside either range
// goes to the document and does not reach apply_world_action.
bool is_document_code(ActionCode code) {
    const auto n = std::to_underlying(code);
    return (n >= std::to_underlying(ActionCode::SetTool) &&
            n <= std::to_underlying(ActionCode::DeleteSelection)) ||
           (n >= std::to_underlying(ActionCode::SetTheme) &&
            n <= std::to_underlying(ActionCode::ResizeMap));
}

// The lowest codes are the challenge actions and share their numbers with ChallengeTag;
// ToggleActorLayer is named on its own.
bool is_challenge_code(uint8_t code) {
    return code < CHALLENGE_ACTION_COUNT ||
           code == std::to_underlying(ActionCode::ToggleActorLayer);
}

// Does nothing while the hook for the text input is not installed.
void open_text_field(World& world, menu::TextFieldKind kind) {
    const auto* neighbours = world.get_resource<menu::Neighbours>();
    if (neighbours != nullptr && neighbours->open_text_input)
        neighbours->open_text_input(world, kind, menu::AfterCommit::Nothing);
}

// An installed hook takes over entirely; without one the editor's own dialog opens.
void open_test_run(World& world) {
    const auto* hooks = world.get_resource<TestRunHooks>();
    if (hooks != nullptr && hooks->open_dialog) {
        hooks->open_dialog(world);
        return;
    }
    editor_of(world).modal = dialog::TestRun{};
}

// Wraps round at both ends: with 7 entries, a step of -1 from 0 gives -1 and then 6. The count is
// held to at least 4, so the modulo cannot meet a zero.
void move_action_cursor(Editor& editor, int32_t step) {
    const auto n = static_cast<int32_t>(
        std::max<size_t>(available_editor_actions(editor.doc ? &*editor.doc : nullptr).size(), 4));
    // The list can be shorter than when the cursor was last moved, so a position past the end is
    // folded back first.
    const auto at = static_cast<int32_t>(editor.action_cursor % static_cast<uint64_t>(n));
    const int64_t moved = (static_cast<int64_t>(at) + step) % n;
    editor.action_cursor = static_cast<uint64_t>(moved < 0 ? moved + n : moved);
}

void run_action_at_cursor(World& world) {
    const Editor& editor = world.resource<Editor>();
    const auto entries = available_editor_actions(editor.doc ? &*editor.doc : nullptr);
    // The list is rebuilt for the document as it is now, and a cursor beyond it runs nothing.
    if (editor.action_cursor >= entries.size()) return;
    const EditorAction entry = entries[editor.action_cursor];
    apply_editor_action(world, entry);
    const auto code = std::to_underlying(entry.kind());
    // The selection's entries and the eraser's tile act on the map behind the menu, so the menu
    // closes after them. The other entries are left to deal with the dialog themselves.
    const bool selection_entry = code >= std::to_underlying(ActionCode::CopySelection) &&
                                 code <= std::to_underlying(ActionCode::DeleteSelection);
    if (selection_entry || entry.kind() == ActionCode::SetSecondary)
        editor_of(world).modal = dialog::None{};
}

// Works in steps: with a community map open the call closes only that, and the next one leaves the
// editor.
void leave_editor(World& world) {
    if (inputs::community_map_open(world)) {
        inputs::close_community_map(world);
        return;
    }
    save_editor_draft(world);
    Editor& editor = editor_of(world);
    // Read and cleared together, so that a later visit to the editor does not return to the
    // campaign by mistake.
    const bool campaign = editor.from_campaign;
    editor.from_campaign = false;
    inputs::request_state(world, campaign ? common::AppState::CampaignMap : common::AppState::Menu);
}

void set_hub_tab(World& world, uint8_t tab) {
    {
        Editor& editor = editor_of(world);
        editor.hub_tab = tab;
        // A pending question about deleting a draft does not carry over to another tab.
        editor.confirm_delete.reset();
    }
    // The opened map is dropped before the refresh, which may already request the new tab's
    // content.
    inputs::drop_community_map(world);
    inputs::reset_scroll_drag(world);
    inputs::refresh_community_tab(world);
}

// The first pick selects the entry with a sound, and a second pick of the same entry opens it.
// Kind 0 is a draft, any other kind a published map.
void pick_hub_entry(World& world, const EditorAction& action) {
    const HubEntry entry{action.first, action.second};
    if (world.resource<Editor>().selected == entry) {
        if (entry.kind == 0) {
            open_editor_draft(world, entry.id);
        } else {
            inputs::open_published_map(world, entry.id);
        }
        return;
    }
    editor_of(world).selected = entry;
    inputs::play_sound(world, HUB_PICK_SOUND);
}

// Makes sure a Drafts resource exists before using it. An unknown id removes nothing, but the
// drafts are still written and the question cleared.
void delete_draft(World& world, uint64_t id) {
    if (auto* drafts = world.get_resource<Drafts>(); drafts == nullptr)
        world.insert_resource(Drafts{});
    remove_draft(world.resource_mut<Drafts>()->list, id);
    write_editor_drafts(world);
    Editor& editor = editor_of(world);
    editor.confirm_delete.reset();
    // Compared with kind 0, so a published map that happens to have the same number stays
    // selected.
    if (editor.selected == HubEntry{0, id}) editor.selected.reset();
}

// The hub, dialog and settings actions.
void apply_world_action(World& world, const EditorAction& action) {
    switch (action.kind()) {
        case ActionCode::OpenActionsMenu: {
            Editor& editor = editor_of(world);
            editor.modal = dialog::ActionsMenu{};
            // The list depends on the document and its tool, so the cursor starts at the first
            // entry each time.
            editor.action_cursor = 0;
            break;
        }
        case ActionCode::OpenProblems:
            editor_of(world).modal = dialog::Problems{};
            break;
        case ActionCode::OpenProperties:
            editor_of(world).modal = dialog::Properties{};
            break;
        case ActionCode::CloseDialog:
            close_editor_dialog(world);
            break;
        case ActionCode::OpenTestRun:
            open_test_run(world);
            break;
        case ActionCode::FocusCell: {
            Editor& editor = editor_of(world);
            editor.modal = dialog::None{};
            if (!editor.doc) break;
            EditorDocument& doc = *editor.doc;
            // The half aims at the middle of the cell and not its corner: cell 3 gives 3.5. The
            // zoom below is raised to 16 if lower and otherwise kept.
            doc.view_centre = {static_cast<float>(action.x) + 0.5f,
                               static_cast<float>(action.y) + 0.5f};
            doc.zoom = std::max(doc.zoom, 16.0f);
            doc.cursor = CellXY{action.x, action.y};
            break;
        }
        case ActionCode::EditName:
            open_text_field(world, menu::TextFieldKind::MapName);
            break;
        case ActionCode::EditDescription:
            open_text_field(world, menu::TextFieldKind::MapDescription);
            break;
        case ActionCode::SaveCopy:
            save_draft_copy(world);
            break;
        case ActionCode::ExportFile:
            export_map_file(world);
            break;
        case ActionCode::CopyAsText:
            copy_map_as_text(world);
            break;
        case ActionCode::LeaveDocument:
            leave_editor_document(world);
            break;
        case ActionCode::MoveActionCursor:
            move_action_cursor(editor_of(world), action.step);
            break;
        case ActionCode::RunActionAtCursor:
            run_action_at_cursor(world);
            break;
        case ActionCode::Back:
            leave_editor(world);
            break;
        case ActionCode::SetHubTab:
            set_hub_tab(world, action.small);
            break;
        case ActionCode::SetNewKind: {
            // Choosing the kind already set keeps the seed, size and base picked so far.
            if (action.small == world.resource<Editor>().new_kind) break;
            const uint64_t seed = fresh_map_seed(world);
            Editor& editor = editor_of(world);
            editor.new_seed = seed;
            editor.new_kind = action.small;
            // Each kind has its own list of sizes, so the index goes back to the first. Kind 2
            // then starts from base 3, the generator, and the others from base 1, the template.
            editor.new_size = 0;
            editor.new_base = action.small == 2 ? 3 : 1;
            break;
        }
        case ActionCode::SetNewBase:
            // Only base 3 uses the seed in generate_starter_map, so the other bases leave it
            // alone.
            if (action.small == 3) {
                const uint64_t seed = fresh_map_seed(world);
                editor_of(world).new_seed = seed;
            }
            editor_of(world).new_base = action.small;
            break;
        case ActionCode::SetNewArena: {
            Editor& editor = editor_of(world);
            editor.new_arena = action.small;
            // Picking an arena implies base 2, the one that reads new_arena.
            editor.new_base = 2;
            break;
        }
        case ActionCode::SetNewSize:
            editor_of(world).new_size = action.first;
            break;
        case ActionCode::CreateMap:
            create_map_from_settings(world);
            break;
        case ActionCode::RerollNewSeed: {
            const uint64_t fresh = fresh_map_seed(world);
            Editor& editor = editor_of(world);
            // The old seed is mixed in because fresh_map_seed repeats itself while the frame time
            // is the same or KOVARN_SEED is set. With KOVARN_SEED at 5 and an old seed of 1 this
            // gives 5 + 0x9E3779B9. Overflow simply wraps, as the numbers are unsigned.
            editor.new_seed = fresh + editor.new_seed * SEED_STEP;
            break;
        }
        case ActionCode::OpenDraft:
            open_editor_draft(world, action.first);
            break;
        case ActionCode::DuplicateDraft:
            duplicate_editor_draft(world, action.first);
            break;
        case ActionCode::AskDeleteDraft:
            // Only puts up the question; the draft stays until DeleteDraft comes with its id.
            editor_of(world).confirm_delete = action.first;
            break;
        case ActionCode::DeleteDraft:
            delete_draft(world, action.first);
            break;
        case ActionCode::CancelDeleteDraft:
            editor_of(world).confirm_delete.reset();
            break;
        case ActionCode::PickHubEntry:
            pick_hub_entry(world, action);
            break;
        case ActionCode::SelectHubEntry:
            // Unlike PickHubEntry, this does not open an entry that is already selected, and it
            // makes no sound.
            editor_of(world).selected = HubEntry{action.first, action.second};
            break;
        case ActionCode::Community:
            community::community_action(world, action.community);
            break;
        case ActionCode::Rate:
            // EditorAction::rate widened the value from 8 bits into first, so casting it back
            // loses nothing.
            inputs::send_rating(world, action.small, static_cast<uint8_t>(action.first));
            break;
        default:
            break;
    }
}

uint64_t unix_now() {
    const auto since = std::chrono::system_clock::now().time_since_epoch();
    const auto secs = std::chrono::duration_cast<std::chrono::seconds>(since).count();
    // A clock set before 1970 gives 0, where the cast would produce a huge number.
    return secs > 0 ? static_cast<uint64_t>(secs) : 0;
}

std::string copy_name(const World& world, std::string_view name) {
    return fmt::format("{} ({})", name, text_of(world, EditorText::CopySuffix));
}

void toast_key(World& world, EditorText key) {
    editor_toast(world, text_of(world, key));
}

// Beyond ASCII: everything but the Latin-1 signs, the punctuation, symbol and space blocks, the
// private and special ranges and the pictographs counts as a letter or digit.
bool letter_or_digit(char32_t c) {
    struct Range {
        char32_t first;
        char32_t last;
    };
    static constexpr Range NOT_ALNUM[] = {
        {0x80, 0xA9},     {0xAB, 0xB1},     {0xB4, 0xB4},       {0xB6, 0xB8},
        {0xBB, 0xBB},     {0xBF, 0xBF},     {0xD7, 0xD7},       {0xF7, 0xF7},
        {0x2000, 0x206F}, {0x20A0, 0x20CF}, {0x2100, 0x214F},   {0x2190, 0x245F},
        {0x2500, 0x2775}, {0x2794, 0x2BFF}, {0x2E00, 0x2E7F},   {0x3000, 0x3004},
        {0x3008, 0x3020}, {0x3030, 0x3030}, {0xD800, 0xF8FF},   {0xFE30, 0xFE4F},
        {0xFE50, 0xFE6F}, {0xFF00, 0xFF0F}, {0xFF1A, 0xFF20},   {0xFF3B, 0xFF40},
        {0xFF5B, 0xFF65}, {0xFFF0, 0xFFFF}, {0x1F000, 0x1FBFF}, {0xE0000, 0x10FFFF},
    };
    // Both ends belong to a range. U+00E9 lies in none and counts as a letter, while U+2013 falls
    // within 0x2000 to 0x206F and does not.
    return std::ranges::none_of(NOT_ALNUM,
                                [c](const Range& r) { return c >= r.first && c <= r.last; });
}

// Keeps a letter or digit as it is (A to Z lowered); anything else becomes '-'.
void put_stem_char(std::string& out, char32_t c) {
    // Only ASCII goes through the C functions, which accept no negative char. Letters beyond it
    // keep their case.
    if (c < 0x80) {
        const auto b = static_cast<unsigned char>(c);
        if (std::isalnum(b) != 0) {
            out += static_cast<char>(std::tolower(b));
        } else {
            out += '-';
        }
        return;
    }
    if (letter_or_digit(c)) {
        core::append_utf8(out, c);
    } else {
        out += '-';
    }
}

}  // namespace

// The builders below start here, of_challenge apart, so fields that a code does not use keep their
// defaults.
EditorAction EditorAction::of(ActionCode code) {
    EditorAction a;
    a.code = std::to_underlying(code);
    return a;
}
EditorAction EditorAction::with_small(ActionCode code, uint8_t value) {
    EditorAction a = of(code);
    a.small = value;
    return a;
}
EditorAction EditorAction::with_step(ActionCode code, int32_t step) {
    EditorAction a = of(code);
    a.step = step;
    return a;
}
EditorAction EditorAction::with_id(ActionCode code, uint64_t id) {
    EditorAction a = of(code);
    a.first = id;
    return a;
}
EditorAction EditorAction::set_tool(EditorTool tool) {
    return with_small(ActionCode::SetTool, std::to_underlying(tool));
}
// The tile travels in step, and apply_document_action reads it back through tile().
EditorAction EditorAction::set_brush(char32_t tile) {
    return with_step(ActionCode::SetBrush, static_cast<int32_t>(tile));
}
EditorAction EditorAction::set_secondary(char32_t tile) {
    return with_step(ActionCode::SetSecondary, static_cast<int32_t>(tile));
}
EditorAction EditorAction::focus_cell(int32_t x, int32_t y) {
    EditorAction a = of(ActionCode::FocusCell);
    a.x = x;
    a.y = y;
    return a;
}
// Width and height use the same x and y as focus_cell, so what those fields mean depends on the
// code.
EditorAction EditorAction::resize_map(int32_t width, int32_t height) {
    EditorAction a = of(ActionCode::ResizeMap);
    a.x = width;
    a.y = height;
    return a;
}
// The kind goes into first and the id into second, the order in which HubEntry takes them. Draft
// actions built by with_id hold the id in first.
EditorAction EditorAction::hub_entry(ActionCode code, uint64_t kind, uint64_t id) {
    EditorAction a = of(code);
    a.first = kind;
    a.second = id;
    return a;
}
EditorAction EditorAction::rate(uint8_t op, uint8_t value) {
    EditorAction a = with_small(ActionCode::Rate, op);
    a.first = value;
    return a;
}
EditorAction EditorAction::of_community(community::CommunityAction action) {
    EditorAction a = of(ActionCode::Community);
    a.community = action;
    return a;
}
// The counterpart of challenge_action_of: the tag's number becomes the code, by which
// apply_editor_action recognises it.
EditorAction EditorAction::of_challenge(const ChallengeAction& action) {
    EditorAction a;
    a.code = std::to_underlying(action.tag);
    a.small = action.value;
    a.step = action.amount;
    a.first = action.first;
    a.second = action.second;
    return a;
}

// A cast turns the code into its tag, except for ToggleActorLayer, which is mapped by name.
ChallengeAction challenge_action_of(const EditorAction& action) {
    const bool layer = action.kind() == ActionCode::ToggleActorLayer;
    return ChallengeAction{
        layer ? ChallengeTag::ToggleActorLayer : static_cast<ChallengeTag>(action.code),
        action.small, action.step, static_cast<size_t>(action.first),
        static_cast<size_t>(action.second)};
}

// Tries the challenge codes first, then the document ones, and leaves the rest to
// apply_world_action. Notices are not shown here: they collect in the document until
// show_editor_notices runs.
void apply_editor_action(World& world, const EditorAction& action) {
    if (is_challenge_code(action.code)) {
        apply_challenge_action(world, challenge_action_of(action));
        return;
    }
    if (is_document_code(action.kind())) {
        Editor& editor = editor_of(world);
        // Without an open document these actions are dropped.
        if (editor.doc) apply_document_action(*editor.doc, action);
        return;
    }
    apply_world_action(world, action);
}

// action_cursor is an index into this list, so a change of its order changes what
// run_action_at_cursor runs. A null document gets the first three entries and the last four, 7 in
// all.
std::vector<EditorAction> available_editor_actions(const EditorDocument* doc) {
    using A = EditorAction;
    // Room for the longest list up front: the three first actions, the selection's and the
    // four last ones.
    constexpr std::size_t selection_actions = std::to_underlying(ActionCode::DeleteSelection) -
                                              std::to_underlying(ActionCode::CopySelection) + 1;
    std::vector<EditorAction> out;
    out.reserve(3 + selection_actions + 4);
    const auto tail = [&] {
        for (const ActionCode code : {ActionCode::SaveCopy, ActionCode::ExportFile,
                                      ActionCode::CopyAsText, ActionCode::LeaveDocument})
            out.push_back(A::of(code));
    };
    // A read-only document is offered copying, exporting and leaving, but nothing that edits it.
    if (doc != nullptr && doc->read_only) {
        tail();
        return out;
    }
    out.push_back(A::of(ActionCode::OpenTestRun));
    community::CommunityAction publish;
    // A share code means that the document is already published, so the entry updates that map and
    // does not publish another.
    publish.tag = doc != nullptr && !doc->code.empty()
                      ? community::CommunityCommand::UpdatePublished
                      : community::CommunityCommand::OpenPublish;
    out.push_back(A::of_community(publish));
    out.push_back(A::of(ActionCode::OpenProperties));
    if (doc != nullptr && !on_actor_layer(*doc)) {
        if (doc->tool == EditorTool::Select) {
            // Walks the codes by number, so a code declared between these two appears in the menu
            // as well.
            for (auto c = std::to_underlying(ActionCode::CopySelection);
                 c <= std::to_underlying(ActionCode::DeleteSelection); ++c)
                out.push_back(A::of(static_cast<ActionCode>(c)));
        } else if (doc->tool == EditorTool::Eraser) {
            // The entry carries the tile that comes next, so each run moves the eraser one step
            // round the ring.
            out.push_back(A::set_secondary(next_background(doc->secondary)));
        }
    }
    tail();
    return out;
}

std::string notice_text(texts::Language lang, uint8_t code) {
    const auto key = [&](EditorText k) { return std::string(texts::editor_text(lang, k)); };
    if (code < 8) {
        // The tricks are named after the arenas that bring them, Paiol first.
        core::MapChoice arena;
        // The arena with index 0 is skipped: code 0 names arena 1 and code 7 names arena 8.
        arena.builtin = static_cast<core::ArenaIndex>(code + 1);
        return key(EditorText::TwoTricks) + " " + std::string(texts::map_display_name(lang, arena));
    }
    switch (code) {
        case NOTICE_ONE_AXIS:
            return key(EditorText::MirrorOneAxis);
        case NOTICE_MIRROR:
            return key(EditorText::MirrorBreaks);
        case NOTICE_COPIED:
            return key(EditorText::Copied);
        case NOTICE_CUT:
            return key(EditorText::Cut);
        case NOTICE_NO_SELECTION:
            return key(EditorText::SelectFirst);
        case NOTICE_NOTHING_COPIED:
            return key(EditorText::NothingCopied);
        // An unknown code gives an empty text, which show_editor_notices passes over.
        default:
            return {};
    }
}

void show_editor_notices(World& world) {
    std::vector<uint8_t> notices;
    {
        const Editor& editor = world.resource<Editor>();
        if (!editor.doc || editor.doc->notices.empty()) return;
        // The list is emptied before the first toast, so each notice is shown once.
        notices = std::move(world.resource_mut<Editor>()->doc->notices);
        world.resource_mut<Editor>()->doc->notices.clear();
    }
    const texts::Language lang = inputs::language(world);
    for (const uint8_t code : notices) {
        std::string text = notice_text(lang, code);
        if (!text.empty()) editor_toast(world, std::move(text));
    }
}

void close_editor_dialog(World& world) {
    Editor& editor = editor_of(world);
    // Closing the properties also removes the crate sample from the map view; other dialogs leave
    // it.
    if (std::holds_alternative<dialog::Properties>(editor.modal) && editor.doc)
        drop_crate_sample(*editor.doc);
    editor.modal = dialog::None{};
}

void copy_map_as_text(World& world) {
    const Editor& editor = world.resource<Editor>();
    if (!editor.doc) return;
    std::string text = core::write_custom_map(editor.doc->map);
    // If the clipboard takes the text the dialog closes with a toast; otherwise the text is put
    // into a dialog of its own.
    if (inputs::put_on_clipboard(world, text)) {
        toast_key(world, EditorText::TextCopied);
        close_editor_dialog(world);
        return;
    }
    editor_of(world).modal = dialog::MapText{std::move(text)};
}

// Works in two passes: each character that is no letter or digit becomes a dash, then the runs
// between dashes are joined by a single one. Vale do Sol! becomes vale-do-sol- and then
// vale-do-sol.
std::string export_file_stem(std::string_view name) {
    // Blanks at either end become dashes, which the join drops like any other.
    std::string marked;
    // The loop head has no increment because decode_utf8_at moves i past the character it read.
    for (size_t i = 0; i < name.size();) put_stem_char(marked, core::decode_utf8_at(name, i));
    std::string stem;
    size_t start = 0;
    while (start <= marked.size()) {
        // Without a further dash find gives npos, which min turns into the end of the text. start
        // then passes the size and the loop ends.
        const size_t end = std::min(marked.find('-', start), marked.size());
        if (end > start) {
            if (!stem.empty()) stem += '-';
            stem.append(marked, start, end - start);
        }
        start = end + 1;
    }
    // An empty name, or one without a letter or digit, gives mapa.
    return stem.empty() ? std::string("mapa") : stem;
}

void export_map_file(World& world) {
    const Editor& editor = world.resource<Editor>();
    if (!editor.doc) return;
    const std::string stem = export_file_stem(editor.doc->name);
    const std::string text = core::write_custom_map(editor.doc->map);
    const auto folder = common::paths::data_file_path(inputs::environment(world), "mapas");
    std::optional<std::filesystem::path> written;
    if (folder) {
        // The file is named after the map alone, so exporting again under the same name replaces
        // it.
        const std::filesystem::path path = *folder / (stem + ".toml");
        const auto made = files::ensure_directories(*folder);
        // The folder has to exist before the write. If either step fails, written stays empty and
        // the toast says so.
        if (made && files::write_file_atomic(path, text, files::Access::Default)) {
            written = path;
        } else {
            inputs::drafts_log()->warn("não foi possível exportar o mapa para {}", path.string());
        }
    }
    if (written) {
        editor_toast(world, text_of(world, EditorText::FileWrittenTo) + " " + written->string());
    } else {
        toast_key(world, EditorText::FileNotWritten);
    }
    close_editor_dialog(world);
}

// Copies the draft as stored, so edits in the open document have to be saved first, as
// save_draft_copy does.
void duplicate_editor_draft(World& world, uint64_t id) {
    const auto* drafts = world.get_resource<Drafts>();
    if (drafts == nullptr) return;
    const auto found = std::ranges::find(drafts->list, id, &Draft::id);
    if (found == drafts->list.end()) return;
    Draft copy = *found;
    const auto new_id = new_draft_id(world);
    if (!new_id) return;
    copy.id = *new_id;
    copy.name = copy_name(world, found->name);
    // The share code and the tape stay with the original. Without a code, the copy is offered for
    // publishing as a map of its own.
    copy.code.clear();
    copy.tape.clear();
    copy.saved = unix_now();
    // The drafts are written out only if the list took the copy.
    if (store_draft(*world.resource_mut<Drafts>(), std::move(copy))) write_editor_drafts(world);
}

void remove_draft(std::vector<Draft>& list, uint64_t id) {
    std::erase_if(list, [id](const Draft& d) { return d.id == id; });
}

void save_draft_copy(World& world) {
    save_editor_draft(world);
    const Editor& editor = world.resource<Editor>();
    if (!editor.doc) return;
    // An editable document is copied through its stored draft. A read-only one is instead written
    // out as a new draft from the document itself.
    if (!editor.doc->read_only) {
        const size_t before = draft_total(world);
        duplicate_editor_draft(world, editor.doc->draft_id);
        // duplicate_editor_draft returns nothing, so a longer list is the sign that the copy was
        // stored.
        if (draft_total(world) > before) toast_key(world, EditorText::CopySaved);
        close_editor_dialog(world);
        return;
    }
    const auto new_id = new_draft_id(world);
    if (!new_id) return;
    if (!world.contains_resource<Drafts>()) world.insert_resource(Drafts{});
    // Looked up afresh, because the world may have gained a resource since the first lookup.
    const EditorDocument& doc = *world.resource<Editor>().doc;
    Draft draft{*new_id,
                copy_name(world, doc.name),
                doc.description,
                core::write_custom_map(doc.map),
                unix_now(),
                {},
                {},
                {}};
    if (store_draft(*world.resource_mut<Drafts>(), std::move(draft))) {
        write_editor_drafts(world);
        toast_key(world, EditorText::CopySaved);
    }
    close_editor_dialog(world);
}

void leave_editor_document(World& world) {
    // Has to come before the reset below, which destroys the document.
    save_editor_draft(world);
    bool read_only = false;
    {
        Editor& editor = editor_of(world);
        read_only = editor.doc && editor.doc->read_only;
        editor.doc.reset();
        editor.editing = false;
        // A read-only map leads back to tab 0, where the community pages are, and keeps the opened
        // map. A draft leads to tab 1, and the opened map is dropped.
        editor.hub_tab = read_only ? 0 : 1;
        editor.modal = dialog::None{};
    }
    if (!read_only) inputs::drop_community_map(world);
    inputs::refresh_community_tab(world);
}

void set_document_text(World& world, bool description, std::string value) {
    const Editor& editor = world.resource<Editor>();
    if (!editor.doc || editor.doc->read_only) return;
    const std::string& now = description ? editor.doc->description : editor.doc->name;
    // Equal text is dropped, so that edit_revision rises only for a real change.
    if (now == value) return;
    EditorDocument& doc = *world.resource_mut<Editor>()->doc;
    (description ? doc.description : doc.name) = std::move(value);
    ++doc.edit_revision;
}

std::string document_text(const World& world, bool description) {
    const Editor& editor = world.resource<Editor>();
    if (!editor.doc) return {};
    return description ? editor.doc->description : editor.doc->name;
}

void create_map_from_settings(World& world) {
    core::CustomMapDoc map = generate_starter_map(world.resource<Editor>());
    create_editor_draft(world, text_of(world, EditorText::UntitledMap), "", std::move(map));
}

// KOVARN_SEED fixes the seed for repeatable runs. Otherwise it comes from the elapsed frame time,
// so two calls with the same time give the same seed. Without a FrameTime the time counts as 0.
uint64_t fresh_map_seed(const World& world) {
    if (const auto seed = inputs::unsigned_switch(world, "KOVARN_SEED")) return *seed;
    const auto* time = world.get_resource<dunavrel_engine::FrameTime>();
    const uint64_t nanos =
        time != nullptr
            ? static_cast<uint64_t>(
                  std::chrono::duration_cast<std::chrono::nanoseconds>(time->elapsed).count())
            : 0;
    return nanos ^ CLOCK_SEED_MIX;
}

// The arrays are static, so the span stays valid after the call. allowed_size reads the same
// lists, so a size added here is open to new maps and to resizing.
std::span<const std::array<int32_t, 2>> new_map_sizes(core::CustomMapKind kind) {
    static constexpr std::array<std::array<int32_t, 2>, 1> ARENA = {
        {{core::ARENA_WIDTH, core::ARENA_HEIGHT}}};
    static constexpr std::array<std::array<int32_t, 2>, 2> CHALLENGE = {
        {{core::ARENA_WIDTH, core::ARENA_HEIGHT}, {core::WIDE_ARENA_WIDTH, core::ARENA_HEIGHT}}};
    static constexpr std::array<std::array<int32_t, 2>, 4> ROYALE = {
        {{31, 31}, {45, 45}, {55, 55}, {63, 63}}};
    switch (kind) {
        case core::CustomMapKind::Desafio:
            return CHALLENGE;
        case core::CustomMapKind::Br:
            return ROYALE;
        default:
            return ARENA;
    }
}

core::CustomMapDoc generate_starter_map(const Editor& editor) {
    // Kind and size index are capped before use: a kind of 7 becomes 2, and a size index of 9
    // among four sizes becomes 3.
    const auto kind = static_cast<core::CustomMapKind>(std::min<uint8_t>(editor.new_kind, 2));
    const auto sizes = new_map_sizes(kind);
    const auto [w, h] = sizes[std::min<uint64_t>(editor.new_size, sizes.size() - 1)];
    switch (editor.new_base) {
        case 0:
            return core::new_blank_custom_map(kind, w, h);
        case 2:
            // Neither the chosen kind nor the size is passed on; the arena alone decides the map.
            return core::custom_map_from_builtin(static_cast<core::ArenaIndex>(editor.new_arena));
        case 3:
            // One side is enough, since the royale sizes are all square.
            if (auto made = core::new_battle_royale_custom_map(w, editor.new_seed)) return *made;
            // A generator that gives up leaves the pillar template of the same size.
            inputs::drafts_log()->warn("o gerador não fez a base do mapa");
            return core::new_custom_map_template(kind, w, h);
        default:
            return core::new_custom_map_template(kind, w, h);
    }
}

// Notices are shown after the action because the action is what adds them. The flush comes last,
// so that it covers the toasts too.
void run_editor_action_command(World& world, const EditorAction& action) {
    apply_editor_action(world, action);
    show_editor_notices(world);
    world.flush();
}

void run_editor_leave_command(World& world) {
    run_editor_action_command(world, EditorAction::of(ActionCode::Back));
}

// An entry of None ends the list early and nothing after it runs. Notices follow each action,
// while the flush is done once at the end.
void run_editor_action_list_command(World& world, std::span<const EditorAction> actions) {
    for (const EditorAction& action : actions) {
        if (action.kind() == ActionCode::None) break;
        apply_editor_action(world, action);
        show_editor_notices(world);
    }
    world.flush();
}

void queue_editor_action(dunavrel_engine::Commands& commands, EditorAction action) {
    // The command keeps its own copy of the action, since it may run after the caller has
    // returned.
    commands.add([action](World& world) { run_editor_action_command(world, action); });
}

void queue_editor_actions(dunavrel_engine::Commands& commands, std::vector<EditorAction> actions) {
    commands.add(
        [list = std::move(actions)](World& world) { run_editor_action_list_command(world, list); });
}

}  // namespace dunavrel_client::editor
