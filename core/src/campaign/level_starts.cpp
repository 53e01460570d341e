// Starting the level of a campaign node, a catalogue level or a challenge map's level as a
// match, with the campaign's match rules and the group's lives.
#include "core/src/campaign/level_starts.hpp"

#include <algorithm>
#include <limits>

#include "core/src/campaign/campaign_source.hpp"
#include "core/src/campaign/level_start.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/state/hooks.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_core {
namespace {

// Humans and bots share these seats.
constexpr uint8_t MAX_LEVEL_PLAYERS = 4;
// The level index a level state records for a level that is no catalogue entry.
constexpr uint16_t NO_CATALOGUE_INDEX = 0xFFFF;

// Levels with these two goals run without sudden death; `campaign_level_rules` is the one place
// that asks.
bool survival_or_escape(const Objective& objective) {
    return std::holds_alternative<ObjSobreviver>(objective) ||
           std::holds_alternative<ObjFuga>(objective);
}

// The built-in arena of the level's first trick; Galeria without one.
ArenaIndex first_trick_arena(const CampaignLevel& level) {
    if (level.truques.empty()) return ArenaIndex::Galeria;
    // A trick is read as an arena by its number, so the two enumerations have to stay in step. A
    // number beyond the built-in arenas falls back to Galeria.
    const auto trick = static_cast<uint8_t>(level.truques.front());
    return trick < ARENA_COUNT ? static_cast<ArenaIndex>(trick) : ArenaIndex::Galeria;
}

// The common end of both starters. Seat counts must already be limited by the caller, since they
// are added here without a check.
GameState level_game(const CampaignHandle& campaign, const CampaignLevel& level,
                     Difficulty difficulty, uint8_t players, uint8_t bots, uint64_t seed,
                     const LevelStart& start,
                     std::shared_ptr<const CustomMap> custom_map = nullptr) {
    MatchSetup setup;
    setup.rules = campaign_level_rules(level, difficulty);
    setup.map_choice = MapChoice{MapChoiceTag::Fixed, first_trick_arena(level), {}};
    setup.mode = Mode::Campaign;
    setup.players = static_cast<uint8_t>(players + bots);
    setup.bots = bots;
    // The level state gets `players` without the bots, so boss health and the actors' minimum
    // player count ignore bots, while the match setup counts both. An empty campaign handle is
    // replaced by `no_campaign()`.
    LevelState state = instantiate_arena(campaign ? *campaign : no_campaign(), level, players,
                                         static_cast<uint8_t>(difficulty), start);
    return match_start_hooks.new_game(setup, seed, ModeState{std::move(state)},
                                      std::move(custom_map), campaign);
}

}  // namespace

// Nobody asked for still seats one player.
uint8_t seated_players(uint8_t asked) {
    return asked == 0 ? 1 : std::min(asked, MAX_LEVEL_PLAYERS);
}

uint8_t seated_bots(uint8_t asked, uint8_t players) {
    // Expects `players` to be at most 4, as `seated_players` gives; a larger number would make the
    // difference negative and wrap in the cast. Three players asking for four bots get one.
    return std::min<uint8_t>(asked, static_cast<uint8_t>(MAX_LEVEL_PLAYERS - players));
}

// Adjusts the run's lives by two for every player more or fewer than the run counts. With 5 lives
// and a run of two, three players start with 7. With 5 lives and a run of four, a lone player
// would reach -1 and starts with 1.
uint8_t level_start_lives(uint8_t run_lives, uint8_t run_people, uint8_t players) {
    const int32_t q = std::max<int32_t>(run_people, 1);
    const int32_t lives = run_lives + 2 * (players - q);
    if (lives <= 0) return 1;
    // The ceiling grows with the group, from 9 for one player to 15 for four, so the cast to a
    // byte cannot lose anything.
    return static_cast<uint8_t>(std::min<int32_t>(lives, 2 * players + 7));
}

Rules campaign_level_rules(const CampaignLevel& level, Difficulty difficulty) {
    Rules rules = CAMPAIGN_LEVEL_RULES;
    uint32_t secs = level.tempo;
    // Easy adds half the time, rounded down: 125 seconds become 187. The sum is made in 32 bits
    // and capped before it is narrowed, so a long level cannot wrap to a short one.
    if (difficulty == Difficulty::Easy) secs += level.tempo / 2;
    rules.time_secs = static_cast<uint16_t>(std::min<uint32_t>(secs, UINT16_MAX));
    // Sudden death is decided afresh for each level, replacing whatever the shared campaign rules
    // hold: a boss, a survival goal or an escape goal turns it off.
    rules.sudden_death = !level.boss && !survival_or_escape(level.objective);
    return rules;
}

std::optional<uint16_t> catalog_level_index(const CampaignSource& campaign, std::string_view id) {
    const std::optional<size_t> found = campaign.level_index(id);
    if (!found) return std::nullopt;
    const size_t index = *found;
    // 65535 stands for "no catalogue entry" in a level state.
    if (index >= NO_CATALOGUE_INDEX) return std::nullopt;
    // The check above leaves at most 65534, so the cast is exact and cannot collide with the
    // marker.
    return static_cast<uint16_t>(index);
}

std::optional<CatalogLevelRef> find_catalog_level(const CampaignSource& campaign,
                                                  std::string_view id) {
    const std::optional<uint16_t> index = catalog_level_index(campaign, id);
    if (!index) return std::nullopt;
    // The level pointer is passed on unchecked; `start_campaign_level` tests it before use.
    return CatalogLevelRef{*index, campaign.level(*index)};
}

// Only translates the node into a level id and hands over. An empty handle, a mine map that is not
// loaded or an unknown node each give no game.
std::optional<GameState> start_node_level(const CampaignHandle& campaign, const CampaignRun& run,
                                          std::string_view node_id, uint8_t players, uint8_t bots,
                                          uint64_t seed) {
    if (!campaign) return std::nullopt;
    const MineMap* map = loaded_mine_map(*campaign);
    if (!map) return std::nullopt;
    const Node* node = node_by_id(*map, node_id);
    if (!node) return std::nullopt;
    return start_campaign_level(campaign, run, node_level_id(*node), players, bots, seed);
}

std::optional<GameState> start_campaign_level(const CampaignHandle& campaign,
                                              const CampaignRun& run, std::string_view level_id,
                                              uint8_t players, uint8_t bots, uint64_t seed) {
    if (!campaign) return std::nullopt;
    const std::optional<CatalogLevelRef> found = find_catalog_level(*campaign, level_id);
    if (!found || !found->level) return std::nullopt;
    const CampaignLevel& level = *found->level;
    const uint8_t p = seated_players(players);
    // Players are seated first and bots take what is left, so bots never push a player out.
    const uint8_t h = seated_bots(bots, p);

    LevelStart start;
    start.level_index = found->index;
    start.lives = level_start_lives(run.lives, run.people, p);
    start.friendly_fire = run.friendly_fire ? 1 : 0;
    start.kits = run.kits;
    // A boss that plays the modules of the regions the group came through reads them here.
    if (level.boss && !level.boss->modules.empty()) {
        // The arenas are stored as bytes in the order the run gives them. Only a boss with modules
        // gets them; for other levels the run values stay empty.
        for (const ArenaIndex a : run_branch_arenas(*campaign, run)) {
            start.run_values.bytes.push_back(static_cast<uint8_t>(a));
        }
    }
    return level_game(campaign, level, run.difficulty, p, h, seed, start);
}

// Unlike the catalogue starters, this one accepts an empty campaign handle, because the level
// comes from the custom map.
std::optional<GameState> start_custom_campaign_level(const CampaignHandle& campaign,
                                                     const CampaignRun& run, const MapId& map,
                                                     std::shared_ptr<const CustomMap> custom,
                                                     uint8_t players, uint8_t bots, uint64_t seed) {
    // A missing map and a map that yields no level end the same way, with no game.
    const CampaignLevel* level = custom ? map_hooks.custom_level(*custom, map) : nullptr;
    if (!level) return std::nullopt;
    const uint8_t p = seated_players(players);
    const uint8_t h = seated_bots(bots, p);

    LevelStart start;
    start.level_index = NO_CATALOGUE_INDEX;
    start.custom_map = map;
    // Lives come from the difficulty alone, not from the run: one player gets exactly
    // `base_lives`, and each further player adds two. The run's kits are not passed on either, so
    // the level starts with default carried kits.
    start.lives = static_cast<uint8_t>(2 * p + base_lives(run.difficulty) - 2);
    start.friendly_fire = run.friendly_fire ? 1 : 0;
    return level_game(campaign, *level, run.difficulty, p, h, seed, start, std::move(custom));
}

}  // namespace dunavrel_core
