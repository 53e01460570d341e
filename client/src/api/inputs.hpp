// What the API's calls read of other modules: the settings (the server's address, the token,
// the language), and the game link's reading of a server address.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "client/src/settings/settings.hpp"
#include "client/src/texts/texts.hpp"
#include "client/src/ws_link/ws_link.hpp"

namespace dunavrel_client::api::inputs {

// The address as the game link completes it ("ws://" before, "/ws" after where missing).
std::string normalize_server_address(std::string_view address);
// The host of a complete ws:// or wss:// address, as the one address parser reads it; empty
// when no server is named.
std::expected<std::string, std::string> server_host(std::string_view address);

}  // namespace dunavrel_client::api::inputs
