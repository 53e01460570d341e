// The start-up switches read into the app, and the systems of the link keeper and the joins.
#include "client/src/online/online_menu/inputs.hpp"
#include "client/src/online/online_menu/online_menu.hpp"

namespace dunavrel_client::online_menu {

// Reads the switches once, while the app is being built; later changes to the environment have no
// effect on the joins set up here.
void add_start_up_links(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    engine::World& world = app.world();
    const auto* shared = world.get_resource<common::env::SharedEnv>();
    // An environment shared through the world takes precedence over that of the process.
    const auto env = shared != nullptr ? shared->env : dunavrel_core::env::Environment::process();
    // Both resources must exist before the first update, because `join_room_from_env` reads them
    // without checking. An unset switch still inserts an empty `PendingRoomJoin`.
    world.insert_resource(PendingRoomJoin{room_code_switch(env, "KOVARN_JOIN")});
    world.insert_resource(RoomJoinWatch{});
    common::declare_seam<HostOnlineCampaign>(app, "online_menu");
    common::declare_seam<PickRoomCustomMap>(app, "online_menu");
    app.add_systems(engine::Update, engine::system<&keep_server_link>());
    app.add_systems(engine::Update, engine::system<&join_room_from_env>());
    // The automatic join costs nothing when its switch is off, as its system is then not added.
    if (const auto mode = auto_join_switch(env)) {
        world.insert_resource(AutoJoin{.mode = *mode});
        app.add_systems(engine::Update, engine::system<&auto_join_online>());
    }
}

}  // namespace dunavrel_client::online_menu
