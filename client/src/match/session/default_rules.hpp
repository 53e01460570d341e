// The default rules of each mode: the record a mode plays when the setup holds none for it.
// Data only; the menu's rule rows start from the same table.
#pragma once

#include <array>

#include "core/src/state/match_setup.hpp"

namespace dunavrel_client::session {

// By mode byte: classic, deathmatch, gold rush, paint, battle royale, campaign.
inline constexpr std::array<dunavrel_core::Rules, dunavrel_core::MODE_COUNT> DEFAULT_RULES = [] {
    using dunavrel_core::BotLevel;
    using dunavrel_core::Items;
    dunavrel_core::Rules base;
    base.items_off = 0;
    base.wins_to_match = 3;
    base.respawn_secs = 3;
    base.slots = 32;
    base.team_size = 1;
    base.items = Items::Normal;
    base.bot_level = BotLevel::Normal;
    base.sudden_death = true;
    base.curses = true;
    base.arsenal = false;
    base.hide_score_at_end = false;
    std::array<dunavrel_core::Rules, dunavrel_core::MODE_COUNT> table{};
    table.fill(base);
    table[0].time_secs = 90;   // classic
    table[1].time_secs = 180;  // deathmatch
    table[2].time_secs = 180;  // gold rush
    table[3].time_secs = 120;  // paint
    table[3].hide_score_at_end = true;
    table[4].time_secs = 90;  // battle royale
    table[4].bot_level = BotLevel::Easy;
    table[5].time_secs = 90;  // campaign
    return table;
}();

}  // namespace dunavrel_client::session
