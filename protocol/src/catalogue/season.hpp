// The season pass's mission pick for a day or a week, and the string ids of the match modes
// that the API records, leaderboards and settings use.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/src/state/kinds.hpp"

namespace dunavrel_protocol {

// The match modes by the names the API's records write them with, in mode order.
inline constexpr std::array<std::string_view, 6> API_MODE_NAMES = {
    "Classic", "Deathmatch", "GoldRush", "Paint", "BattleRoyale", "Campaign"};

// The season's mission byte: 0-5 play a round of that mode, then the four kinds below.
using MissionKind = uint8_t;
inline constexpr MissionKind MISSION_PLAY = 6;
inline constexpr MissionKind MISSION_WIN = 7;
inline constexpr MissionKind MISSION_TOP3 = 8;
inline constexpr MissionKind MISSION_KILLS = 9;

// The leaderboard bytes of `ranked_mode_from_id` that are no mode.
inline constexpr uint8_t RANKED_TOTAL = 255;
inline constexpr uint8_t RANKED_NONE = 254;

// Three distinct kinds drawn from the period key ("d:2026-11-10" for a day, "w:2026-W46" for a
// week); a weekly key always gives `MISSION_PLAY` first. Campaign (5) is never drawn.
[[nodiscard]] std::array<MissionKind, 3> season_shuffle(std::string_view key);

// "classic", "deathmatch", "gold", "paint", "battle_royale", "campaign"; exact match only.
[[nodiscard]] std::optional<dunavrel_core::Mode> mode_from_id(std::string_view id);

// "total" is 255 (the overall board), a mode below campaign its number, anything else 254.
[[nodiscard]] uint8_t ranked_mode_from_id(std::string_view id);

}  // namespace dunavrel_protocol
