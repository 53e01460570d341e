// The drafts file editor.json: the loading at start with a copy kept of a file that does not
// read (the text's reader and writer are in drafts_text.cpp), and the draft operations: store, save
// (tried again later when it fails), create, remix and edit, opening a draft and installing a
// document.
#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>

#include <fmt/format.h>

#include "client/src/maps/editor/document.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "core/src/maps/custom/read.hpp"
#include "core/src/maps/custom/write.hpp"
#include "core/src/state/utf8.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace json = common::json;
namespace files = common::files;

// A save that failed is tried again this long after.
constexpr float SAVE_RETRY_SECS = 10.0f;

uint64_t clock_seconds() {
    return common::unix_secs();
}

// The failure reason is dropped here, since the note only needs the copy's path or nothing;
// keep_copy logs the reason itself.
std::string kept_note(const files::KeptCopy& kept) {
    return files::kept_copy_note(kept.copy ? std::optional(*kept.copy) : std::nullopt);
}

// Copies a file that will not be used beside itself; gives the note the warning ends with.
std::string keep_copy(const std::filesystem::path& path, std::optional<std::string_view> bytes,
                      Drafts& out) {
    // `bytes` is empty when the file could not be read, and holds the whole text when it was read
    // but did not parse.
    const files::KeptCopy kept = files::keep_bad_copy(path, bytes, files::Access::Default, 0);
    if (kept.copy) {
        out.bad_copy = *kept.copy;
    } else {
        inputs::drafts_log()->warn(
            "could not copy the drafts aside to {}: {}; {} stays as it is and is not saved over "
            "until a copy succeeds, the editor goes on with no drafts in memory",
            files::bad_copy_path(path).string(), kept.copy.error().reason, path.string());
    }
    return kept_note(kept);
}

// Both limits are inclusive and counted in bytes, each on its own: a body of exactly
// DRAFT_BODY_MAX_BYTES passes, and one byte more refuses the draft even with an empty tape.
// Loading and store_draft both ask this, so neither lets an oversized draft into the list.
bool oversized(const Draft& d) {
    return d.body.size() > DRAFT_BODY_MAX_BYTES || d.tape.size() > DRAFT_TAPE_MAX_BYTES;
}

void warn_oversized(const Draft& d) {
    inputs::drafts_log()->warn(
        "rascunho {} recusado: mapa de {} bytes (máximo {}), fita de {} bytes (máximo {})", d.id,
        d.body.size(), DRAFT_BODY_MAX_BYTES, d.tape.size(), DRAFT_TAPE_MAX_BYTES);
}

// A world without the Drafts resource counts as having none, so the limit check in new_draft_id
// works before the first save creates it.
size_t draft_count(const dunavrel_engine::World& world) {
    const auto* drafts = world.get_resource<Drafts>();
    return drafts != nullptr ? drafts->list.size() : 0;
}

// Steps shared by remix and edit: the map's text, parsed; none (with the opened map's notice)
// when it is missing or does not read.
std::optional<core::CustomMapDoc> shared_map_document(dunavrel_engine::World& world,
                                                      const SharedMap& shared) {
    const texts::Language lang = inputs::language(world);
    if (!shared.body) {
        inputs::set_map_notice(world, texts::maps_text(lang, texts::MapsText::MapIncomplete));
        return std::nullopt;
    }
    auto map = core::read_custom_map(*shared.body);
    if (!map) {
        inputs::set_map_notice(world, texts::maps_text(lang, texts::MapsText::MapNotPlayable));
        return std::nullopt;
    }
    return std::move(*map);
}

void limit_toast(dunavrel_engine::World& world) {
    editor_toast(world,
                 std::string(inputs::text(inputs::language(world), texts::EditorText::DraftLimit)));
}

// Opens a new draft of the map and saves it.
void open_new_draft(dunavrel_engine::World& world, EditorDocument doc) {
    // The view is fitted while the document is still a local; without a frame it keeps the zoom
    // and centre it came with.
    if (const auto* frame = world.get_resource<view::Frame>()) fit_editor_view(doc, *frame);
    // The document has to be installed before the save, because save_editor_draft takes its data
    // from the Editor resource and not from an argument.
    set_editor_document(world, std::move(doc));
    save_editor_draft(world);
}

}  // namespace

// Tries the candidate paths in order. A missing or unreadable file passes the search on to the
// next path, but the first file that can be read ends it, even when its text is invalid: the list
// is then empty and a legacy file further on is not loaded in its place.
Drafts load_editor_drafts(const core::env::Environment& env) {
    Drafts out;
    constexpr std::string_view FOLDERS[] = {common::paths::CLIENT_FOLDER,
                                            common::paths::LEGACY_FOLDER};
    const auto candidates = common::paths::candidate_paths(env, DRAFTS_FILE, FOLDERS);
    const auto log = inputs::drafts_log();
    for (size_t i = 0; i < candidates.size(); ++i) {
        const std::filesystem::path& path = candidates[i];
        // Only the client folder's file is replaced by the next save; a legacy one stays.
        const bool replaced_by_save = i == 0;
        auto bytes = files::read_file(path, DRAFTS_FILE_MAX_BYTES);
        if (!bytes) {
            // A file that does not exist is the normal case on a first start, so it is passed over
            // without a warning.
            if (bytes.error().kind == files::ReadFailure::Missing) continue;
            // Whatever can be read of it is kept before the next save replaces it.
            const std::string note =
                replaced_by_save ? keep_copy(path, std::nullopt, out) : std::string();
            log->warn("não foi possível ler os rascunhos em {}: {}{}", path.string(),
                      bytes.error().reason, note);
            continue;
        }
        auto read = read_editor_drafts(*bytes);
        if (!read) {
            const std::string note =
                replaced_by_save ? keep_copy(path, *bytes, out) : std::string();
            log->warn("rascunhos inválidos: {}{}", read.error(), note);
            return out;
        }
        for (Draft& d : *read) {
            // The check is on the drafts accepted so far, so oversized ones skipped below take up
            // no place. Drafts are kept in file order until DRAFT_LIMIT is reached.
            if (out.list.size() == DRAFT_LIMIT) break;
            if (oversized(d)) {
                warn_oversized(d);
                continue;
            }
            out.list.push_back(std::move(d));
        }
        return out;
    }
    return out;
}

// Writes the whole list anew each time, not just the draft that changed. False means that nothing
// was saved: saving is off, there is no path, the folder could not be made, or the write failed.
// The last two are logged here; telling the player is left to the caller.
bool write_editor_drafts(dunavrel_engine::World& world) {
    if (inputs::saving_off(world)) return false;
    const auto path = common::paths::data_file_path(inputs::environment(world), DRAFTS_FILE);
    if (!path) return false;
    const auto log = inputs::drafts_log();
    if (path->has_parent_path()) {
        if (auto made = files::ensure_directories(path->parent_path()); !made) {
            log->warn("não foi possível salvar os rascunhos em {}: {}", path->string(),
                      made.error().reason);
            return false;
        }
    }
    const auto* drafts = world.get_resource<Drafts>();
    // Without the Drafts resource an empty list is written.
    const std::string text = write_drafts_text(
        drafts != nullptr ? std::span<const Draft>(drafts->list) : std::span<const Draft>());
    if (auto written = files::write_file_atomic(*path, text, files::Access::Default); !written) {
        log->warn("não foi possível salvar os rascunhos em {}: {}", path->string(),
                  written.error().reason);
        return false;
    }
    return true;
}

// Puts the draft at the front, replacing the one with the same id. Storing id 1 into 3, 2, 1 gives
// 1, 3, 2. Both refusals come before the list is touched, so a false return leaves it as it was.
// The erase and insert move elements, so no pointer or iterator into the list may be kept across
// this call.
bool store_draft(Drafts& drafts, Draft draft) {
    if (oversized(draft)) {
        warn_oversized(draft);
        return false;
    }
    const auto same = std::ranges::find(drafts.list, draft.id, &Draft::id);
    if (same != drafts.list.end()) {
        drafts.list.erase(same);
    } else if (drafts.list.size() >= DRAFT_LIMIT) {
        return false;
    }
    drafts.list.insert(drafts.list.begin(), std::move(draft));
    return true;
}

// Copies the open document into the draft list, then writes the file. The early returns, for
// saving turned off and for no document or a read-only one, set no failure flag and show no toast;
// only a refused store or a failed write does.
bool save_editor_draft(dunavrel_engine::World& world) {
    if (inputs::saving_off(world)) return false;
    Draft draft;
    uint64_t revision = 0;
    {
        const auto* editor = world.get_resource<Editor>();
        if (editor == nullptr || !editor->doc || editor->doc->read_only) return false;
        const EditorDocument& doc = *editor->doc;
        // The values are matched to Draft's fields by position, so the order here must follow the
        // struct.
        draft = Draft{doc.draft_id,    doc.name, doc.description, core::write_custom_map(doc.map),
                      clock_seconds(), doc.code, doc.tape,        doc.base};
        // Taken together with the text, so that saved_revision names exactly the version that was
        // written.
        revision = doc.edit_revision;
    }
    if (!world.contains_resource<Drafts>()) world.insert_resource(Drafts{});
    // Measured before the move below, which may leave the body and tape empty; the choice of
    // message at the end needs the answer.
    const bool oversize = oversized(draft);
    const bool stored = store_draft(*world.resource_mut<Drafts>(), std::move(draft));
    // A refused draft does not cause a rewrite of the file. When only the write fails, the draft
    // stays in the list in memory.
    const bool written = stored && write_editor_drafts(world);
    if (written) {
        auto editor = world.resource_mut<Editor>();
        editor->saved_revision = revision;
        editor->save_failed = false;
        return true;
    }
    // The revision stays unsaved, so the upkeep tries again; the player hears of it once.
    const float now = inputs::frame_secs(world);
    // Read before the flag is set below; otherwise it would be true each time and the toast would
    // never show.
    const bool shown = world.resource<Editor>().save_failed;
    {
        auto editor = world.resource_mut<Editor>();
        editor->save_failed = true;
        editor->retry_save_at = now + SAVE_RETRY_SECS;
    }
    if (!shown) {
        const texts::Language lang = inputs::language(world);
        // store_draft refuses for two reasons only, so a refusal that is not about size means the
        // list is full. If the draft was stored, the file write is what failed.
        const texts::EditorText why = !stored && !oversize ? texts::EditorText::DraftLimit
                                      : oversize           ? texts::problem_title_key(6)
                                                           : texts::EditorText::FileNotWritten;
        editor_toast(world, std::string(inputs::text(lang, why)));
    }
    return false;
}

// Gives a free id, or shows the limit toast and gives none. Nothing is reserved: the id is taken
// only once store_draft has put a draft with it in the list, so two calls without a save between
// them give the same number.
std::optional<uint64_t> new_draft_id(dunavrel_engine::World& world) {
    if (draft_count(world) >= DRAFT_LIMIT) {
        limit_toast(world);
        return std::nullopt;
    }
    const auto* drafts = world.get_resource<Drafts>();
    return drafts != nullptr ? next_draft_id(*drafts) : 1;
}

// Goes by the highest id and not by the count, so that gaps left by removed drafts cannot cause a
// clash: ids 5 and 2 give 6, where the count would give 3. An empty list gives 1, which keeps 0
// free for documents without a draft.
uint64_t next_draft_id(const Drafts& drafts) {
    uint64_t highest = 0;
    for (const Draft& d : drafts.list) highest = std::max(highest, d.id);
    return highest + 1;
}

void create_editor_draft(dunavrel_engine::World& world, std::string name, std::string description,
                         core::CustomMapDoc map) {
    const auto id = new_draft_id(world);
    if (!id) return;
    open_new_draft(
        world, new_editor_document(*id, std::move(name), std::move(description), std::move(map)));
}

void copy_map_to_editor(dunavrel_engine::World& world) {
    if (const auto shared = inputs::opened_community_map(world)) copy_map_to_editor(world, *shared);
}

void edit_map_in_editor(dunavrel_engine::World& world) {
    if (const auto shared = inputs::opened_community_map(world)) edit_map_in_editor(world, *shared);
}

void copy_map_to_editor(dunavrel_engine::World& world, const SharedMap& shared) {
    // The map is parsed before an id is asked for, so a map that does not read gives its own
    // notice and not the limit toast.
    auto map = shared_map_document(world, shared);
    if (!map) return;
    const auto id = new_draft_id(world);
    if (!id) return;
    const std::string_view suffix =
        inputs::text(inputs::language(world), texts::EditorText::CopySuffix);
    EditorDocument doc = new_editor_document(*id, fmt::format("{} ({})", shared.name, suffix),
                                             shared.description, std::move(*map));
    // A remix records its source in `base` and leaves `code` alone. edit_map_in_editor looks
    // drafts up by `code`, so it does not take the remix for the source map's own draft.
    doc.base = shared.code;
    open_new_draft(world, std::move(doc));
}

void edit_map_in_editor(dunavrel_engine::World& world, const SharedMap& shared) {
    auto map = shared_map_document(world, shared);
    if (!map) return;
    // A draft that already carries this share code is opened as it stands, with its local changes,
    // and the shared text is not used.
    if (const auto* drafts = world.get_resource<Drafts>()) {
        const auto own = std::ranges::find(drafts->list, shared.code, &Draft::code);
        if (own != drafts->list.end()) {
            open_editor_draft(world, own->id);
            return;
        }
    }
    const auto id = new_draft_id(world);
    if (!id) return;
    EditorDocument doc = new_editor_document(*id, shared.name, shared.description, std::move(*map));
    // Saved with the draft, this code is what lets the next edit of the same map find it above and
    // open it again without making a second one.
    doc.code = shared.code;
    open_new_draft(world, std::move(doc));
}

void view_map_in_editor(dunavrel_engine::World& world, std::string name, std::string description,
                        core::CustomMapDoc map, float zoom, std::array<float, 2> centre) {
    EditorDocument doc =
        new_editor_document(0, std::move(name), std::move(description), std::move(map));
    // save_editor_draft returns early on this flag, so the viewed map never enters the draft list,
    // where its id 0 would not belong.
    doc.read_only = true;
    if (!(doc.actor_layer && doc.map.kind == core::CustomMapKind::Desafio)) {
        cancel_pending_edit(doc);
        clear_editor_overlay(doc);
        doc.tool = EditorTool::Select;
    }
    // fmax and fmin return the other operand when one is NaN, so a NaN zoom becomes MIN_ZOOM. A
    // zoom of 100 becomes 64, and 0.5 becomes 2.
    doc.zoom = std::fmin(std::fmax(zoom, MIN_ZOOM), MAX_ZOOM);
    doc.view_centre = centre;
    set_editor_document(world, std::move(doc));
}

// ---- Opening documents ---------------------------------------------------------------------

void editor_toast(dunavrel_engine::World& world, std::string text) {
    const float now = inputs::frame_secs(world);
    if (auto editor = world.get_resource_mut<Editor>())
        editor->toast = Toast{std::move(text), now + 3.5f};
}

// Replaces whatever document is open without saving it. The revisions are read before the document
// is moved away. saved_revision starts at 0, while a document's edit_revision starts at 1, so the
// new document counts as unsaved until save_editor_draft or open_editor_draft sets the matching
// number.
void set_editor_document(dunavrel_engine::World& world, EditorDocument doc) {
    auto editor = world.get_resource_mut<Editor>();
    if (!editor) return;
    editor->seen_revision = doc.edit_revision;
    editor->checks_revision = doc.edit_revision;
    editor->saved_revision = 0;
    editor->save_failed = false;
    editor->doc = std::move(doc);
    editor->editing = true;
    editor->modal = dialog::None{};
    editor->confirm_delete.reset();
}

// Picks the largest whole zoom at which the map fits the canvas less 8 units each way, and centres
// on the map. A canvas of 808 by 488 with a map of 40 by 30 gives 20 across and 16 down, so zoom
// 16 and centre 20, 15. Below MIN_ZOOM the clamp wins and the map is larger than the canvas.
void fit_editor_view(EditorDocument& doc, const view::Frame& frame) {
    const float canvas_w = frame.canvas.max_x - frame.canvas.min_x;
    const float canvas_h = frame.canvas.max_y - frame.canvas.min_y;
    const float across = (canvas_w - 8.0f) / static_cast<float>(doc.map.width);
    const float down = (canvas_h - 8.0f) / static_cast<float>(doc.map.height);
    const float fit = std::isnan(down) ? across : std::fmin(across, down);
    doc.zoom = std::fmin(std::fmax(std::floor(fit), MIN_ZOOM), MAX_ZOOM);
    doc.view_centre = {static_cast<float>(doc.map.width) * 0.5f,
                       static_cast<float>(doc.map.height) * 0.5f};
}

void open_editor_draft(dunavrel_engine::World& world, uint64_t id) {
    const auto* drafts = world.get_resource<Drafts>();
    if (drafts == nullptr) return;
    const auto found = std::ranges::find(drafts->list, id, &Draft::id);
    if (found == drafts->list.end()) return;
    // A copy, so that nothing below relies on the list staying in place while the world is
    // changed.
    const Draft draft = *found;
    auto map = core::read_custom_map(draft.body);
    // The open document and the stored draft are both left untouched when the body does not read.
    if (!map) {
        editor_toast(world, std::string(inputs::text(inputs::language(world),
                                                     texts::EditorText::DraftDidNotOpen)));
        return;
    }
    EditorDocument doc = new_editor_document(id, draft.name, draft.desc, std::move(*map));
    doc.code = draft.code;
    doc.tape = draft.tape;
    doc.base = draft.base;
    // Worked out only now, because it compares the tape with the map and the tape was not yet set
    // when the document was built.
    doc.tape_state = draft_publish_state(doc);
    if (const auto* frame = world.get_resource<view::Frame>()) fit_editor_view(doc, *frame);
    const uint64_t revision = doc.edit_revision;
    set_editor_document(world, std::move(doc));
    // Has to follow set_editor_document, which resets the number to 0. The document was just read
    // from its draft, so it starts as saved.
    if (auto editor = world.get_resource_mut<Editor>()) editor->saved_revision = revision;
}

}  // namespace dunavrel_client::editor
