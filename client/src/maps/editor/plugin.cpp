// The editor's plugin: its resources, the drafts read once at start, the entry and exit
// systems, the upkeep of toasts, checks and saves, and the chain of sixteen in Update while the
// editor state lasts, before the camera's follow. The systems whose screens are not drawn yet stand
// in the chain doing nothing, so that the order is fixed from the start.
#include "client/src/maps/editor/actions.hpp"
#include "client/src/maps/editor/canvas/canvas.hpp"
#include "client/src/maps/editor/chain.hpp"
#include "client/src/maps/editor/drafts.hpp"
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/entry.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub_nav/nav.hpp"
#include "client/src/maps/editor/inputs.hpp"
#include "client/src/maps/editor/panels/panels.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"

namespace dunavrel_client::editor {
namespace {

namespace engine = dunavrel_engine;

// A check runs this long after the last change, a save this long after it.
constexpr float CHECK_DELAY = 0.3f;
constexpr float SAVE_DELAY = 2.0f;

template <class T>
void insert_missing(engine::App& app, T value) {
    if (!app.world().contains_resource<T>()) app.insert_resource(std::move(value));
}

// The program ends at the end of the frame that asked for it (the window closed, the quit
// button, Ctrl+C or SIGTERM, which the window layer turns into a close): a change still waiting
// for its save delay is written now, so the last strokes are not lost.
void save_draft_at_program_end(engine::SystemCtx& ctx) {
    if (ctx.read<engine::AppExit>().empty()) return;
    engine::World& world = ctx.world();
    if (const Editor* editor = world.get_resource<Editor>();
        editor != nullptr && editor->doc && editor->doc->edit_revision != editor->saved_revision)
        save_editor_draft(world);
}

}  // namespace

// Expires the toast, shows the queued notices, and keeps the save bookkeeping: the checks 0.3 s
// after the last change, the draft saved 2 s after it (a failed save waits for its retry time),
// never for a read-only document or while saving is off.
void editor_upkeep(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const float now = inputs::frame_secs(world);
    if (const Editor& editor = world.resource<Editor>();
        editor.toast && now >= editor.toast->expires)
        world.resource_mut<Editor>()->toast.reset();
    show_editor_notices(world);
    const Editor& editor = world.resource<Editor>();
    if (editor.doc && editor.editing) {
        const uint64_t revision = editor.doc->edit_revision;
        if (revision != editor.seen_revision) {
            auto e = world.resource_mut<Editor>();
            e->seen_revision = revision;
            e->changed_at = now;
        }
        const Editor& seen = world.resource<Editor>();
        if (revision != seen.checks_revision && now - seen.changed_at >= CHECK_DELAY) {
            auto e = world.resource_mut<Editor>();
            refresh_document_checks(*e->doc);
            e->checks_revision = e->doc->edit_revision;
        }
        const Editor& checked = world.resource<Editor>();
        const bool due = now - checked.changed_at >= SAVE_DELAY &&
                         (!checked.save_failed || now >= checked.retry_save_at);
        if (revision != checked.saved_revision && due && !checked.doc->read_only &&
            !inputs::saving_off(world))
            save_editor_draft(world);
    }
    world.flush();
}

// Leaving the editor keeps a changed document; one that is as saved is not written again, so
// it keeps its place in the list.
void save_draft_on_exit(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    if (const Editor* editor = world.get_resource<Editor>();
        editor != nullptr && editor->doc && editor->doc->edit_revision != editor->saved_revision)
        save_editor_draft(world);
    // A finger or pointer left over the canvas would still mark it when the editor opens again.
    if (auto editor = world.get_resource_mut<Editor>();
        editor && (editor.get().hover_cell || editor.get().touch_drawing)) {
        editor->hover_cell.reset();
        editor->touch_drawing.reset();
    }
}

void plugin(engine::App& app) {
    using engine::system;
    insert_missing(app, Editor{});
    const auto env = inputs::environment(app.world());
    app.insert_resource(load_editor_drafts(env));
    insert_missing(app, view::Frame{});
    insert_missing(app, view::SceneState{});
    if (!app.world().contains_resource<icons::Icons>()) {
        if (app.world().contains_resource<engine::render::Assets<engine::render::Image>>())
            app.insert_resource(icons::build_editor_icons(app.world()));
        else {
            engine::logger("dunavrel_client::editor::icons")
                ->error("no image store: the editor's icons are not drawn");
            app.insert_resource(icons::Icons{});
        }
    }
    insert_missing(app, input::Pointer{});
    insert_missing(app, hub_art::Thumbs{});
    insert_missing(app, hub_nav::HubFocus{});
    insert_missing(app, panels::PanelParts{});
    // The pages of the page sheet are the panels' own.
    app.world().resource_mut<panels::PanelParts>()->page = &panels::build_editor_page;
    insert_missing(app, EditorClipboard{&inputs::system_clipboard_put});
    inputs::install_entries(
        app, {&enter_editor, &enter_editor_from_campaign, &apply_editor_env_options});
    fill_community_side(app.world());
    common::declare_seam<TestRunHooks>(app, "editor");

    app.add_systems(engine::on_enter(common::AppState::Editor), system<&reset_editor_scene>(),
                    system<&spawn_magnifier>());
    app.add_systems(engine::on_exit(common::AppState::Editor), system<&save_draft_on_exit>());
    app.add_systems(engine::Last, system<&save_draft_at_program_end>());
    app.add_systems(
        engine::Update,
        engine::chain(system<&layout_editor_frame>(), system<&run_editor_document>(),
                      // The rating question reads the same keys: it sees them once the hub has
                      // stood back for it.
                      system<&navigate_editor_hub>().before<&rate::rate_input_in_editor>(),
                      system<&keep_menu_selection_in_view>(), system<&editor_upkeep>(),
                      system<&prefetch_map_details>(), system<&sync_editor_view>(),
                      system<&sync_editor_overlay>(), system<&neutral_editor_lighting>(),
                      system<&park_editor_camera>(), system<&build_editor_panels>(),
                      system<&update_nav_rings>(), system<&update_magnifier>(),
                      system<&text_input::text_input_typing>(),
                      system<&text_input::watch_touch_text_entry>(),
                      system<&text_input::blink_text_cursor>())
            .before<&camera::follow_camera_target>()
            .run_if(engine::in_state(common::AppState::Editor)));
}

}  // namespace dunavrel_client::editor
