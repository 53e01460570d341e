// What the API reads of other modules: the one-line forms its records print with, the settings
// (the server's address, the token, the language), and the game link's one reading of a server
// address.
#pragma once

#include <expected>
#include <string>
#include <string_view>

#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/base/texts/texts.hpp"
#include "client/src/link/ws_link/ws_link.hpp"

namespace dunavrel_client::api::inputs {

// The address as the game link completes it ("ws://" before, "/ws" after where missing).
std::string normalize_server_address(std::string_view address);
// The server address as typed, read once by the one address parser: what the link opens.
std::expected<ws_link::Request, std::string> server_request(std::string_view address);

}  // namespace dunavrel_client::api::inputs
