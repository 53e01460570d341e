// The game server's address for tests that never meet one: a loopback port nothing listens on,
// so a link a test opens by the way fails at once on this machine instead of looking up the
// configured host.
#pragma once

#include <string_view>

namespace dunavrel_client::testing {

inline constexpr std::string_view NOWHERE_SERVER = "ws://127.0.0.1:1/ws";

}  // namespace dunavrel_client::testing
