// The menu's API requests, which it names by kind and a few values until the online menu and
// the shop send their own, turned into the API's requests and sent through its pipeline.
#pragma once

#include <optional>

#include "client/src/api/api.hpp"
#include "client/src/menu/menu.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::app {

// The API's request for the menu's, or none for a kind whose values the menu cannot hold.
[[nodiscard]] std::optional<api::ApiRequest> api_request_of(const menu::ApiRequest& request,
                                                            texts::Language lang);

// Installs the menu's `send_menu_request` and `shop_api_request` over `api::send_api_request`.
void install_menu_requests(dunavrel_engine::App& app);

}  // namespace dunavrel_client::app
