// A drawn layout played as a campaign level: the layout is also the level the catalogue holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/tests/support/trick_arena.hpp"

namespace dunavrel_core::testing {

// A drawn 15 x 13 layout whose row 6 is given; the rest is open floor inside the walls.
std::string layout_with_row(std::string_view row6);

struct CampaignScene {
    explicit CampaignScene(std::string_view text, ArenaIndex trick);
    // Call before play_level: the catalogue must not change while the state plays it.
    void give_level_a_boss(BossKind kind);
    void play_level(LevelState level);
    DrawnArena arena;
    TestCampaign campaign;
    std::optional<InstalledCampaign> installed;
};

}  // namespace dunavrel_core::testing
