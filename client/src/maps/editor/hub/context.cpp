// What one build of the hub reads of the world, and the hub built under the editor's panel root
// once its pictures are worked out.
#include "client/src/maps/editor/editor.hpp"
#include "client/src/maps/editor/hub/art.hpp"
#include "client/src/maps/editor/hub/hub.hpp"
#include "client/src/maps/editor/inputs.hpp"

namespace dunavrel_client::editor::hub {

HubContext hub_context(const dunavrel_engine::World& world, bool gamepad) {
    HubContext ctx;
    ctx.editor = world.get_resource<Editor>();
    ctx.community = world.get_resource<community::CommunityState>();
    ctx.drafts = world.get_resource<Drafts>();
    ctx.thumbs = world.get_resource<hub_art::Thumbs>();
    ctx.map_thumbs = world.get_resource<map_thumb::MapThumbs>();
    ctx.known_maps = &session::known_maps(world);
    ctx.assets = world.get_resource<assets::GameAssets>();
    ctx.icons = world.get_resource<icons::Icons>();
    ctx.lang = inputs::language(world);
    const auto* frame = world.get_resource<view::Frame>();
    const view::Frame standing = frame != nullptr ? *frame : view::Frame{};
    ctx.grid = hub_grid_metrics(standing.screen[0], standing.screen[1], standing.touch);
    ctx.top_bar = standing.top_bar;
    ctx.control_h = standing.button;
    ctx.portrait = standing.portrait;
    if (const auto* menu_state = world.get_resource<menu::MenuState>();
        menu_state != nullptr && menu_state->text_edit)
        ctx.text_edit = &*menu_state->text_edit;
    ctx.gamepad = gamepad;
    ctx.drafts_file_broken = ctx.drafts != nullptr && ctx.drafts->bad_copy.has_value();
    return ctx;
}

void spawn_editor_hub(dunavrel_engine::World& world, dunavrel_engine::ChildCommands& root,
                      bool gamepad) {
    hub_art::prepare_hub_art(world);
    build_map_browser(root, hub_context(world, gamepad));
}

}  // namespace dunavrel_client::editor::hub
