// What the community screens ask of the editor: whether a document is open and its share code,
// saving it, the drafts' codes and texts, the document's problems, the toast, the hub's tab, the
// canvas's size, and the maps they show or turn into drafts.
#include <cmath>
#include <type_traits>
#include <variant>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// Gives the community screens a set of functions for reading and changing the editor, so that they
// need not touch its resources themselves. fill_community_side installs the functions in the
// shared EditorSide resource. On a call, each function looks its resources up in the world passed
// to it, so nothing is held between calls. With no editor, draft list or open document, readers
// give an empty or default answer and writers do nothing. A share code lives both in the draft
// list and in the open document, and the two are kept in step here.
const EditorDocument* open_document(const engine::World& world) {
    const auto* editor = world.get_resource<Editor>();
    return editor != nullptr && editor->doc ? &*editor->doc : nullptr;
}

// The code is compared before it is assigned, so setting the code the document already has writes
// nothing. The draft list is left alone; saving is a separate call.
void set_document_code(engine::World& world, const std::string& code) {
    auto editor = world.get_resource_mut<Editor>();
    if (editor && editor.get().doc && editor.get().doc->code != code) editor->doc->code = code;
}

// The drafts published under the code are no longer published; the open one neither.
void clear_draft_codes(engine::World& world, const std::string& code) {
    // An unpublished draft has an empty code, so without this return an empty argument would match
    // all of those and cause a needless write.
    if (code.empty()) return;
    bool changed = false;
    if (auto drafts = world.get_resource_mut<Drafts>()) {
        // The list is walked through bypass and marked by hand below, so a code that matches no
        // draft does not flag the resource as changed.
        for (Draft& d : drafts.bypass().list) {
            if (d.code != code) continue;
            d.code.clear();
            changed = true;
        }
        if (changed) drafts.mark_changed();
    }
    // The open document keeps its own code and is checked even when no draft in the list matched.
    if (const EditorDocument* doc = open_document(world); doc != nullptr && doc->code == code)
        set_document_code(world, "");
    if (changed) write_editor_drafts(world);
}

// The list and its two counters go into the merge together. The added problems last only until
// refresh_document_checks next replaces the whole list.
void add_document_problems(engine::World& world, const std::vector<core::MapIssue>& added) {
    auto editor = world.get_resource_mut<Editor>();
    if (!editor || !editor.get().doc) return;
    EditorDocument& doc = *editor->doc;
    inputs::merge_problems(doc.problems, added, doc.error_count, doc.warning_count);
}

inputs::DraftText draft_text(const Draft& d) {
    return inputs::DraftText{d.name, d.body, d.desc, d.code, d.tape};
}

std::optional<inputs::DraftText> find_draft(const engine::World& world, uint64_t id) {
    const auto* drafts = world.get_resource<Drafts>();
    if (drafts == nullptr) return std::nullopt;
    for (const Draft& d : drafts->list)
        if (d.id == id) return draft_text(d);
    return std::nullopt;
}

std::optional<inputs::DraftText> find_published_draft(const engine::World& world,
                                                      const std::string& code) {
    const auto* drafts = world.get_resource<Drafts>();
    // Unpublished drafts have empty codes, so an empty argument would otherwise return the first
    // of them as published.
    if (drafts == nullptr || code.empty()) return std::nullopt;
    for (const Draft& d : drafts->list)
        if (d.code == code) return draft_text(d);
    return std::nullopt;
}

// The problems handed over are those of the last check; nothing is validated again here.
std::optional<inputs::OpenDocument> document_for_publishing(const engine::World& world) {
    const EditorDocument* doc = open_document(world);
    if (doc == nullptr) return std::nullopt;
    return inputs::OpenDocument{doc->name, doc->description, doc->map,  doc->problems,
                                doc->tape, doc->code,        doc->base, doc->read_only};
}

void toast_for(engine::World& world, const std::string& text, float secs) {
    const float now = inputs::frame_secs(world);
    // The end is an absolute time on the frame clock: a toast of 3 seconds set at 10 ends at 13.
    // It replaces a toast still showing.
    if (auto editor = world.get_resource_mut<Editor>()) editor->toast = Toast{text, now + secs};
}

// The community's records are the modal's own variants; the editor's other dialogs read as none.
inputs::EditorDialog community_dialog(const engine::World& world) {
    const auto* editor = world.get_resource<Editor>();
    if (editor == nullptr) return {};
    return std::visit(
        [](const auto& open) -> inputs::EditorDialog {
            using T = std::decay_t<decltype(open)>;
            // The choice is made at compile time by what EditorDialog can hold, so a record added
            // to both variants passes through without a change here. None is shut out by name and
            // reads as the empty state.
            if constexpr (std::is_constructible_v<inputs::EditorDialog, T> &&
                          !std::is_same_v<T, dialog::None>)
                return open;
            else
                return std::monostate{};
        },
        editor->modal);
}

void set_community_dialog(engine::World& world, inputs::EditorDialog value) {
    auto editor = world.get_resource_mut<Editor>();
    if (!editor) return;
    EditorModal next = std::visit(
        [](auto&& open) -> EditorModal {
            using T = std::decay_t<decltype(open)>;
            // The reverse of community_dialog: the empty state closes the modal. Each other
            // alternative must convert to EditorModal, or this does not compile.
            if constexpr (std::is_same_v<T, std::monostate>)
                return dialog::None{};
            else
                return std::forward<decltype(open)>(open);
        },
        std::move(value));
    editor.set_if_neq(&Editor::modal, std::move(next));
}

std::array<float, 2> canvas_size(const engine::World& world) {
    const auto* frame = world.get_resource<view::Frame>();
    // A named default stands in while there is no frame. As both branches are then existing
    // objects, the reference below does not point into a temporary.
    const view::Frame fallback;
    const ScreenRect& c = (frame != nullptr ? *frame : fallback).canvas;
    return {c.max_x - c.min_x, c.max_y - c.min_y};
}

}  // namespace

void fill_community_side(engine::World& world) {
    auto side = world.get_resource_mut<inputs::EditorSide>();
    // The resource must exist before this runs, or no function is installed.
    if (!side) return;
    inputs::EditorSide& s = side.bypass();
    s.document_open = [](const engine::World& w) { return open_document(w) != nullptr; };
    s.document_code = [](const engine::World& w) {
        const EditorDocument* doc = open_document(w);
        return doc != nullptr ? doc->code : std::string();
    };
    s.set_document_code = &set_document_code;
    s.save_editor_draft = [](engine::World& w) { save_editor_draft(w); };
    s.clear_draft_codes = &clear_draft_codes;
    s.add_document_problems = &add_document_problems;
    s.find_draft = &find_draft;
    s.find_published_draft = &find_published_draft;
    s.open_document = &document_for_publishing;
    s.editor_toast = &toast_for;
    s.hub_tab = [](const engine::World& w) -> uint8_t {
        const auto* editor = w.get_resource<Editor>();
        return editor != nullptr ? editor->hub_tab : 0;
    };
    s.canvas_size = &canvas_size;
    s.dialog = &community_dialog;
    s.set_dialog = &set_community_dialog;
    s.view_document = [](engine::World& w, inputs::ViewedMap map) {
        view_map_in_editor(w, std::move(map.name), std::move(map.description), std::move(map.doc),
                           static_cast<float>(map.cell), map.centre);
    };
    s.copy_map_to_editor = [](engine::World& w, const api::LevelDetail& detail) {
        copy_map_to_editor(w, inputs::shared_map_of(detail));
    };
    s.edit_map_in_editor = [](engine::World& w, const api::LevelDetail& detail) {
        edit_map_in_editor(w, inputs::shared_map_of(detail));
    };
}

}  // namespace dunavrel_client::editor
