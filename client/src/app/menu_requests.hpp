// The shop's API requests, sent through the API's pipeline until the shop sends its own.
#pragma once

#include "client/src/api/api.hpp"
#include "client/src/menu/menu.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::app {

// Installs the menu's `shop_api_request` over `api::send_api_request`.
void install_menu_requests(dunavrel_engine::App& app);

}  // namespace dunavrel_client::app
