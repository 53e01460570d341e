// A drawn layout played as a campaign level: the layout is also the level the catalogue holds.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "core/tests/support/trick_arena.hpp"

namespace dunavrel_core::testing {

// A drawn 15 x 13 layout whose row 6 is given; the rest is open floor inside the walls.
inline std::string layout_with_row(std::string_view row6) {
    std::string text = "###############\n#1___________3#\n";
    for (int r = 2; r < 11; ++r) text += r == 6 ? std::string(row6) + "\n" : "#_____________#\n";
    text += "#4___________2#\n###############\n";
    return text;
}

struct CampaignScene {
    explicit CampaignScene(std::string_view text, ArenaIndex trick) : arena(text, trick) {
        CampaignLevel level;
        level.layout = test_layout(text);
        campaign.levels.push_back(level);
        installed.emplace(campaign);
    }
    // Call before play_level: the catalogue must not change while the state plays it.
    void give_level_a_boss(BossKind kind) {
        BossDef def;
        def.kind = kind;
        campaign.levels[0].boss = def;
    }
    void play_level(LevelState level) {
        level.level_index = 0;
        level.is_custom_level = false;
        arena.game.mode_state = std::move(level);
        installed->attach(arena.game);
    }
    DrawnArena arena;
    TestCampaign campaign;
    std::optional<InstalledCampaign> installed;
};

}  // namespace dunavrel_core::testing
