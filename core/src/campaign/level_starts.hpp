// Starting the level of a campaign node, a catalogue level or a challenge map's level as a
// match, with the campaign's match rules and the group's lives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "core/src/campaign/campaign_run.hpp"
#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/files/campaign_map.hpp"
#include "core/src/campaign/level.hpp"
#include "core/src/state/game.hpp"
#include "core/src/state/match_setup.hpp"

namespace dunavrel_core {

// The match rules of every campaign level; the level start fills `time_secs` and
// `sudden_death` from the level.
inline constexpr Rules CAMPAIGN_LEVEL_RULES{
    .items_off = 0,
    .time_secs = 0,
    .wins_to_match = 3,
    .respawn_secs = 3,
    .slots = 32,
    .team_size = 4,
    .items = Items::Normal,
    .bot_level = BotLevel::Normal,
    .sudden_death = false,
    .curses = true,
    .arsenal = false,
    .hide_score_at_end = false,
};

// The level players seated for a request: none asked counts as one, at most four.
[[nodiscard]] uint8_t seated_players(uint8_t asked);
// The bots beside `players` level players: at most the seats left of four.
[[nodiscard]] uint8_t seated_bots(uint8_t asked, uint8_t players);

// The group's lives in a level of `players` players: the run's lives, two more or fewer for
// each person more or fewer than the run last had; at least 1, at most 2 x players + 7.
[[nodiscard]] uint8_t level_start_lives(uint8_t run_lives, uint8_t run_people, uint8_t players);

// The rules of a level: the table's, with its time limit (half as long again on Easy, held at
// 65535) and sudden death on plain levels that are neither survival nor escape.
[[nodiscard]] Rules campaign_level_rules(const CampaignLevel& level, Difficulty difficulty);

// A level of a campaign found by id: its index in the level list and the built level (nullptr
// when it does not build).
struct CatalogLevelRef {
    uint16_t index = 0;
    const CampaignLevel* level = nullptr;
};
// The index of the first level entry with exactly `id`, without building it; none when no
// entry has it (or it lies past the indexes a level state can name).
[[nodiscard]] std::optional<uint16_t> catalog_level_index(const CampaignSource& campaign,
                                                          std::string_view id);
// That entry with its level.
[[nodiscard]] std::optional<CatalogLevelRef> find_catalog_level(const CampaignSource& campaign,
                                                                std::string_view id);

// The campaign's map; nullptr while the catalogue holds a map error.
[[nodiscard]] inline const MineMap* loaded_mine_map(const CampaignSource& campaign) {
    return campaign.mine_map();
}

// The game of the node's level (its `fase`, else its `chefe`); none when the map is not loaded,
// no node has the id or its level cannot be started. Every level start hands the campaign to the
// state it makes (`GameState::campaign`).
[[nodiscard]] std::optional<GameState> start_node_level(const CampaignHandle& campaign,
                                                        const CampaignRun& run,
                                                        std::string_view node_id, uint8_t players,
                                                        uint8_t bots, uint64_t seed);

// The game of a catalogue level with the run's difficulty, friendly fire, kits and the lives of
// level_start_lives; a boss arena with modules is handed the run's branch arenas. None when no
// entry has the id or the level does not build.
[[nodiscard]] std::optional<GameState> start_campaign_level(const CampaignHandle& campaign,
                                                            const CampaignRun& run,
                                                            std::string_view level_id,
                                                            uint8_t players, uint8_t bots,
                                                            uint64_t seed);

// The game of challenge map `map`'s campaign level, the state carrying the map (`custom`, the
// map of that identity): the run's difficulty and friendly fire, empty kits and 2 x players +
// base lives - 2. None when `custom` is not that map or has no campaign level.
[[nodiscard]] std::optional<GameState> start_custom_campaign_level(
    const CampaignHandle& campaign, const CampaignRun& run, const MapId& map,
    std::shared_ptr<const CustomMap> custom, uint8_t players, uint8_t bots, uint64_t seed);

}  // namespace dunavrel_core
