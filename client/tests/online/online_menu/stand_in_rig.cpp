#include "client/tests/online/online_menu/stand_in_rig.hpp"

namespace dunavrel_client::online_menu::testing {

StandInOnline::StandInOnline(bool closed_port)
    : api(std::make_shared<dunavrel_stand_in::api::ApiStandIn>()) {
    stand_in = std::make_unique<dunavrel_stand_in::StandIn>(
        dunavrel_client::testing::tls_api_options(api));
    api::Api& hub = *rig.world().resource_mut<api::Api>();
    hub.timeout = std::chrono::seconds(5);
    hub.fetch = dunavrel_client::testing::counted_fetch(
        count, dunavrel_client::testing::trusted_fetch(*stand_in));
    // Replies are applied only by this system, so without it the calls would come back and change
    // nothing.
    rig.app.add_systems(dunavrel_engine::PreUpdate,
                        dunavrel_engine::system<&api::receive_api_replies>());
    rig.settings().server_url =
        closed_port ? "wss://127.0.0.1:1" : stand_in->game_address("127.0.0.1");
}

bool StandInOnline::settle(std::chrono::milliseconds deadline) {
    return dunavrel_client::testing::settle_calls(rig.app, *count, deadline);
}

}  // namespace dunavrel_client::online_menu::testing
