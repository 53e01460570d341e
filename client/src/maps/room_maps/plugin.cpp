// The room maps' plugin: the automatic draft's switch, the four systems, and the operations it
// installs for the menu's room map row, the community's room-map commands and the automatic join.
#include <utility>

#include "client/src/maps/room_maps/inputs.hpp"
#include "client/src/maps/room_maps/room_maps.hpp"

namespace dunavrel_client::room_maps {

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    using engine::system;
    engine::World& world = app.world();
    if (auto name =
            dunavrel_core::env::read_env_var(inputs::environment(world), ROOM_DRAFT_SWITCH)) {
        world.insert_resource(AutoDraft{std::move(*name)});
        app.add_systems(engine::Update, system<&apply_room_draft_env>().run_if(
                                            engine::resource_exists<AutoDraft>()));
    }
    app.add_systems(engine::Update,
                    system<&create_room_for_pending_map>().run_if(&room_needed_for_map));
    app.add_systems(engine::Update, system<&send_pending_room_map>().run_if(&pending_map_sendable));
    app.add_systems(engine::Update, system<&drop_failed_room_map>().run_if(&room_map_pending));
    app.add_systems(engine::Update, system<&cache_room_maps>());

    inputs::install_room_map_row(world, &apply_room_map_choice);
    inputs::install_editor_side(world, &send_room_custom_map, &pick_room_custom_map);
    inputs::install_pick_for_auto_join(app, &pick_room_custom_map);
}

}  // namespace dunavrel_client::room_maps
