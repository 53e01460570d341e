// The application state: which part of the game is on screen.
#pragma once

#include <cstdint>

namespace dunavrel_client::common {

// Each value gates its modules' systems; modules change it through `NextState<AppState>`.
enum class AppState : std::uint8_t {
    Menu = 0,         // main menu, options, shop, social and community screens (the first screen)
    InMatch = 1,      // a local, online or campaign match with its pause menu and results
    CampaignMap = 2,  // campaign map, campaign menu and story
    Editor = 3,       // map editor
};

}  // namespace dunavrel_client::common
