// The net module's plugin and its receive system.
#include "client/src/net/net.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::net {

void receive_server_messages(dunavrel_engine::SystemCtx& ctx) {
    const Net& idle = ctx.resource<Net>();
    // An idle link is left unmarked, so the screens that follow its changes see none.
    if (!idle.link && idle.link_state != LINK_RESUMING) return;
    const auto* clock = ctx.get_resource<dunavrel_engine::RealTime>();
    const double now = clock != nullptr ? clock->elapsed_secs_f64() : 0.0;
    std::vector<NetEvent> events;
    (void)pump_server_messages(*ctx.resource_mut<Net>(), now, events);
    for (NetEvent& event : events) ctx.send(std::move(event));
}

void plugin(dunavrel_engine::App& app) {
    app.init_resource<Net>();
    app.add_message<NetEvent>();
    app.add_systems(dunavrel_engine::PreUpdate,
                    dunavrel_engine::system<&receive_server_messages>().in_set<NetSet>());
}

}  // namespace dunavrel_client::net
