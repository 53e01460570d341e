// The shop's API requests into the API's pipeline.
#include "client/src/app/menu_requests.hpp"

#include "client/src/settings/settings.hpp"

namespace dunavrel_client::app {
namespace {

// The call's number; 0 when the API or the settings are absent.
uint64_t send_shop_api_request(dunavrel_engine::World& world, const api::ApiRequest& request) {
    const auto* settings = world.get_resource<settings::Settings>();
    auto api = world.get_resource_mut<api::Api>();
    if (settings == nullptr || !api) return 0;
    return api::send_api_request(*api, *settings, request);
}

}  // namespace

void install_menu_requests(dunavrel_engine::App& app) {
    app.world().resource_mut<menu::Neighbours>()->shop_api_request = &send_shop_api_request;
}

}  // namespace dunavrel_client::app
