// The problems of a compiled custom map, as the editor lists them, in a fixed order.
#pragma once

#include <string_view>
#include <vector>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/maps/custom/issue.hpp"
#include "core/src/maps/custom/registry.hpp"

namespace dunavrel_core {

// Border issues stop being added once this many are in the list.
inline constexpr size_t BORDER_ISSUE_CAP = 32;
inline constexpr size_t MIN_FLOOR_CELLS = 50;
inline constexpr size_t MAX_CHALLENGE_ENEMIES = 24;

// The map's problems: border, spawns, reach, cages, rails, levers, tricks, official copies, gold
// rush; for a challenge its level's checks (a game of it is started on this thread when nothing
// so far is an error); for battle royale its wells and final zones. Changes nothing.
// `campaign` gives the enemies and the official levels; without one neither is known.
[[nodiscard]] std::vector<MapIssue> validate_custom_map(const CampaignHandle& campaign,
                                                        const CustomMap& map);

// Whether a map or level may name the music track.
[[nodiscard]] bool known_music_track(std::string_view name);

// The cells of the document's grid holding `c`, row by row from the top, each from the left.
[[nodiscard]] std::vector<CellXY> cells_with_char(const CustomMapDoc& doc, char32_t c);

// The challenge could not be started as a game.
[[nodiscard]] MapIssue challenge_build_failed();

}  // namespace dunavrel_core
