// The menu side of online play.
#pragma once

#include "client/src/online_menu/startup.hpp"
#include "engine/src/app/app.hpp"

namespace dunavrel_client::online_menu {

void plugin(dunavrel_engine::App& app);

}  // namespace dunavrel_client::online_menu
