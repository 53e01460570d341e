// The one system that owns the editor's panel tree: a fingerprint of what the panels show keeps
// the full rebuilds to the frames where it changed; and the top bar's back.
#include <bit>
#include <charconv>

#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/panels/detail.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::editor::panels {

namespace {

using namespace detail;
namespace engine = dunavrel_engine;

// Environment variable that page_scroll_start reads for the scroll offset a newly opened page
// starts with.
constexpr std::string_view SCROLL_SWITCH = "KOVARN_EDITOR_SCROLL";

// FNV-1a over the inputs: texts as their bytes and a 0xFF, numbers as 64-bit values.
struct Fingerprint {
    // The FNV-1a 64-bit starting value. The hash depends on order, so the same inputs must be fed
    // in the same sequence on every run or unchanged panels would look changed.
    uint64_t value = 0xcbf29ce484222325ull;
    void byte(uint8_t b) {
        value ^= b;
        value *= 0x100000001b3ull;
    }
    // Eight bytes every time, low byte first, whatever the size of the source type. The fixed
    // width keeps neighbouring numbers from running together: 1 then 23 cannot read like 12 then
    // 3.
    void number(uint64_t n) {
        for (int i = 0; i < 8; ++i) byte(static_cast<uint8_t>(n >> (8 * i)));
    }
    // Hashes the bit pattern rather than a rounded value, so the smallest change of a float
    // counts. 0.0 and -0.0 differ too, which costs no more than one extra rebuild.
    void real(float f) { number(std::bit_cast<uint32_t>(f)); }
    void text(std::string_view t) {
        for (const char c : t) byte(static_cast<uint8_t>(c));
        // The byte 0xFF never occurs in valid UTF-8, so it marks where a text ends: "ab" followed
        // by "c" hashes differently from "a" followed by "bc".
        byte(0xff);
    }
    void maybe(const std::optional<uint64_t>& n) {
        // The presence flag goes in first, which keeps an empty optional apart from one that holds
        // 0.
        number(n.has_value());
        if (n) number(*n);
    }
    void cell(const std::optional<CellXY>& c) {
        number(c.has_value());
        if (c) {
            // Negative coordinates wrap to large unsigned values, so -1 goes in as 4294967295 and
            // stays distinct from 1.
            number(static_cast<uint32_t>(c->x));
            number(static_cast<uint32_t>(c->y));
        }
    }
};

// Feeds the document's share of the fingerprint. Whatever a panel draws from the document has to
// be fed here or compared separately in build_editor_panels; otherwise its change leaves the old
// panels standing.
void feed_document(Fingerprint& f, const EditorDocument& doc) {
    f.number(std::to_underlying(doc.tool));
    f.number(doc.brush);
    f.number(doc.secondary);
    f.number(doc.symmetry);
    f.number(doc.rect_filled);
    f.number(doc.pan_mode);
    // Only the presence of a selection counts, not its bounds, so resizing one does not by itself
    // rebuild the panels. The clipboard below is treated the same way.
    f.number(doc.selection.has_value());
    f.number(doc.paste_mode);
    f.number(doc.clipboard.has_value());
    // Only empty or not matters for the undo and redo stacks: going from 0 to 1 entries changes
    // the hash, going from 5 to 6 does not.
    f.number(!doc.undo.empty());
    f.number(!doc.redo.empty());
    f.number(doc.error_count);
    f.number(doc.warning_count);
    f.number(doc.symmetric_badge);
    for (const dunavrel_core::TrickKind trick : doc.tricks_in_use)
        f.number(std::to_underlying(trick));
    // The tricks are fed without a count, so this byte closes their list before the next field.
    f.byte(0xff);
    f.number(doc.tape_state);
    f.number(doc.read_only);
    f.text(doc.name);
    f.text(doc.description);
    f.number(doc.map.caixotes);
    f.number(static_cast<uint32_t>(doc.map.width));
    f.number(static_cast<uint32_t>(doc.map.height));
    f.number(doc.crate_sample.has_value());
    f.number(std::to_underlying(doc.map.kind));
    // The count goes first, so the variable-length list of problems cannot be confused with what
    // follows it.
    f.number(doc.problems.size());
    for (const dunavrel_core::MapIssue& issue : doc.problems) {
        f.number(std::to_underlying(issue.kind));
        f.text(issue.own_code);
        f.cell(issue.cell);
    }
    f.number(doc.map.tema);
    // The actor fields below are hashed for a challenge alone; on other map kinds a change to them
    // triggers no rebuild.
    if (doc.map.kind != dunavrel_core::CustomMapKind::Desafio) return;
    f.number(doc.actor_layer);
    f.number(doc.actor_kind);
    f.cell(doc.selected_actor);
    f.maybe(doc.pending_item ? std::optional<uint64_t>(*doc.pending_item) : std::nullopt);
    f.number(doc.wave_enemy_kind);
    f.number(doc.actor_min_players);
    f.number(doc.actor_hard_only);
}

struct Gathered {
    PanelContext ctx;
    const Drafts* drafts = nullptr;
    uint8_t input_mode = 0;
};

}  // namespace

// Gives the position of the alternative the modal variant holds, not its contents. Two dialogs of
// the same type with different data give the same number; build_editor_panels tells those apart by
// comparing the whole modal.
uint64_t editor_page(const Editor& editor) {
    return editor.modal.index();
}

// Reduces what the panels show to one 64-bit value. ctx.frame and ctx.editor must be set, as they
// are dereferenced without a test; ctx.text_edit may be null.
uint64_t panel_fingerprint(const PanelContext& ctx, const Drafts& drafts, uint8_t input_mode) {
    Fingerprint f;
    const view::Frame& frame = *ctx.frame;
    const Editor& editor = *ctx.editor;
    f.real(frame.screen[0]);
    f.real(frame.screen[1]);
    f.number(frame.touch);
    f.number(std::to_underlying(ctx.lang));
    f.number(input_mode);
    f.number(editor.editing);
    f.number(editor.hub_tab);
    f.number(editor_page(editor));
    f.number(editor.action_cursor);
    f.maybe(editor.confirm_delete);
    f.number(editor.selected.has_value());
    if (editor.selected) {
        f.number(editor.selected->kind);
        f.number(editor.selected->id);
    }
    f.number(editor.view_revision);
    f.number(editor.new_size);
    f.number(editor.new_seed);
    f.number(editor.new_arena);
    f.number(editor.new_base);
    f.number(editor.new_kind);
    f.number(editor.toast.has_value());
    if (editor.toast) f.text(editor.toast->text);
    f.number(ctx.text_edit != nullptr);
    if (ctx.text_edit != nullptr) {
        f.number(std::to_underlying(ctx.text_edit->kind));
        // The text being typed is part of the value, so each typed character leads to a rebuild
        // that shows it.
        f.text(ctx.text_edit->text);
    }
    f.byte(0);
    // The order of the drafts counts as well as their contents: moving one up the list changes the
    // value.
    for (const Draft& draft : drafts.list) {
        f.number(draft.id);
        f.number(draft.saved);
        f.text(draft.name);
    }
    f.byte(0xff);
    // A document that is still held while the hub is shown is left out, so its changes do not
    // rebuild the hub.
    if (editor.editing && editor.doc) feed_document(f, *editor.doc);
    return f.value;
}

// Reads the starting offset strictly: "120" and "+120" give 120, while an unset variable, an empty
// text, "120px" or a number out of range gives 0.
float page_scroll_start(const dunavrel_core::env::Environment& env) {
    const std::optional<std::string> value = dunavrel_core::env::read_env_var(env, SCROLL_SWITCH);
    if (!value) return 0.0f;
    std::string_view digits = *value;
    // std::from_chars does not accept a leading plus, so one is removed first. "+-5" keeps its
    // plus and is therefore rejected instead of being read as -5.
    if (digits.starts_with('+') && !digits.starts_with("+-")) digits.remove_prefix(1);
    float parsed = 0.0f;
    const char* end = digits.data() + digits.size();
    const auto [at, error] = std::from_chars(digits.data(), end, parsed);
    if (error != std::errc{} || at != end || digits.empty()) return 0.0f;
    return parsed;
}

void editor_back_action(engine::World& world) {
    const Editor* editor = world.get_resource<Editor>();
    if (editor == nullptr) return;
    // Decided before the action is applied, since the action may change the editor. With a
    // document open, back opens the actions menu; over the hub it is a plain back.
    const bool editing = editor->editing && editor->doc.has_value();
    apply_editor_action(world,
                        EditorAction::of(editing ? ActionCode::OpenActionsMenu : ActionCode::Back));
    show_editor_notices(world);
    world.flush();
}

}  // namespace dunavrel_client::editor::panels

namespace dunavrel_client::editor {

// Gathers the context, compares it with the PanelBuildKey of the last build, and returns early
// when nothing differs. Otherwise it settles the scroll, stores the new key, removes the old root
// and spawns either the main panel or the hub.
void build_editor_panels(dunavrel_engine::SystemCtx& system) {
    using namespace panels;
    using namespace panels::detail;
    namespace engine = dunavrel_engine;
    engine::World& world = system.world();
    const Editor* editor = world.get_resource<Editor>();
    const view::Frame* frame = world.get_resource<view::Frame>();
    const icons::Icons* icons = world.get_resource<icons::Icons>();
    const Drafts* drafts = world.get_resource<Drafts>();
    // If one of the four resources is missing nothing is built and the key stays untouched, so a
    // later run tries again.
    if (editor == nullptr || frame == nullptr || icons == nullptr || drafts == nullptr) return;
    if (!world.contains_resource<PanelBuildKey>()) world.insert_resource(PanelBuildKey{});
    if (!world.contains_resource<PanelParts>()) world.insert_resource(PanelParts{});

    PanelContext ctx;
    const auto* menu_state = world.get_resource<menu::MenuState>();
    // Points into the menu state itself, so the context is good only for the length of this call.
    if (menu_state != nullptr && menu_state->text_edit) ctx.text_edit = &*menu_state->text_edit;
    ctx.assets = world.get_resource<assets::GameAssets>();
    ctx.icons = icons;
    ctx.frame = frame;
    ctx.editor = editor;
    ctx.lang = inputs::language(world);
    const auto* mode = world.get_resource<dunavrel_client::input::InputMode>();
    // Without an InputMode resource the mode is 0, which gives pointer on and gamepad off below.
    const uint8_t input_mode = mode != nullptr ? std::to_underlying(*mode) : 0;
    ctx.gamepad = input_mode == 1;
    ctx.pointer = input_mode != 2;
    const auto* layout = world.get_resource<ui_kit::TouchLayout>();
    ctx.large_text = layout != nullptr && layout->on;
    ctx.parts = world.get_resource<PanelParts>();

    uint64_t fingerprint = panel_fingerprint(ctx, *drafts, input_mode);
    // The hub also shows the community's pages, which change under it as answers arrive.
    if (const auto* community = world.get_resource<community::CommunityState>();
        community != nullptr && !editor->editing)
        fingerprint = (fingerprint ^ community->view_revision) * 1099511628211ULL;
    const PanelBuildKey& key = world.resource<PanelBuildKey>();
    const bool challenge = editor->editing && editor->doc && editor->doc->map.desafio;
    // The challenge is compared by value, so edits inside it that the fingerprint omits still
    // rebuild. Without a challenge the key must hold none, so switching away from one counts as a
    // change.
    const bool same_challenge =
        challenge ? key.challenge == editor->doc->map.desafio : !key.challenge.has_value();
    // Over the hub a dialog is an overlay: opening or changing it keeps the hub's scroll.
    const bool same_page = key.page == editor->modal;
    // An empty stored fingerprint means nothing was built yet, which counts as a new place. While
    // editing, another modal is a new place as well.
    const bool same_place =
        key.fingerprint && key.editing == editor->editing && (same_page || !editor->editing);
    // same_page is tested again because same_place lets a changed dialog through over the hub. The
    // root is looked for too: it is despawned on leaving the editor state while the key remains,
    // so an unchanged fingerprint alone would leave the screen empty.
    if (same_place && same_page && *key.fingerprint == fingerprint && same_challenge &&
        !world.query<const UiRoot>().empty())
        return;

    if (!same_place) {
        // A new place drops the drag in progress and takes the configured offset; a rebuild in the
        // same place leaves both alone, so the page does not jump.
        if (auto drag = world.get_resource_mut<touch::ScrollDrag>()) {
            *drag = touch::ScrollDrag{};
            drag->offset = page_scroll_start(inputs::environment(world));
        }
    }
    {
        auto stored = world.resource_mut<PanelBuildKey>();
        stored->fingerprint = fingerprint;
        stored->editing = editor->editing;
        stored->page = editor->modal;
        // Cleared first, so a challenge from an earlier document does not linger in the key when
        // the current one has none.
        stored->challenge.reset();
        if (challenge) stored->challenge = editor->doc->map.desafio;
    }

    // The roots are collected before the first despawn, because removing entities during the query
    // would change what it is walking over.
    std::vector<engine::Entity> old;
    world.query<const UiRoot>().each([&](engine::Entity e, const UiRoot&) { old.push_back(e); });
    for (const engine::Entity e : old) world.despawn(e);

    // Read after the reset above, so a new page gets its starting offset and a rebuilt one its
    // current offset.
    const auto* drag = world.get_resource<touch::ScrollDrag>();
    const float scroll = drag != nullptr ? drag->offset : 0.0f;
    if (auto thumbs = world.get_resource_mut<hub_art::Thumbs>()) thumbs.mark_changed();
    if (auto images = world.get_resource_mut<engine::render::Assets<engine::render::Image>>())
        images.mark_changed();
    engine::Commands commands = world.commands();
    ui::Node node;
    node.width = ui::Val::percent(100.0f);
    node.height = ui::Val::percent(100.0f);
    node.flex_direction = ui::FlexDirection::Row;
    // The root covers the whole screen, so it ignores picking and leaves the pointer to what lies
    // beneath it.
    auto root = commands.spawn(node, ui::Pickable::ignore(), UiRoot{},
                               engine::DespawnOnExit<common::AppState>{common::AppState::Editor});
    root.with_children([&](ChildCommands& inside) {
        if (editor->editing)
            build_editor_main_panel(inside, ctx, scroll);
        else
            hub::spawn_editor_hub(world, inside, ctx.gamepad);
    });
    // Applies the queued spawns now, so the root exists when the next run looks for it.
    world.flush();
}

}  // namespace dunavrel_client::editor
