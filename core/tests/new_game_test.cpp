// Match creation: clamping, teams, slots, map choice and its draw, mode states.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "core/src/campaign/level_start.hpp"
#include "core/src/maps/builtin.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/src/modes/item_tables.hpp"
#include "core/src/modes/items.hpp"
#include "core/src/state/arena.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/rng.hpp"
#include "core/tests/support/builders.hpp"
#include "core/tests/support/setup_maps.hpp"

using namespace dunavrel_core;
using namespace dunavrel_core::testing;
using namespace dunavrel_core::testing::setup_maps;

namespace {

std::vector<uint8_t> teams_of(const GameState& g) {
    std::vector<uint8_t> t;
    for (const PlayerState& p : g.players) t.push_back(p.team);
    return t;
}

// Humans come first; gives their number, failing when a bot sits among them.
int humans_first(const GameState& g) {
    // Counted here instead of read from player_count - bot_count, so callers can hold the two
    // figures against each other.
    int humans = 0;
    // Set at the first bot and not cleared again, so one later human fails the test; a plain count
    // would not show the mixed order.
    bool bot_seen = false;
    for (const PlayerState& p : g.players) {
        if (p.is_human()) {
            EXPECT_FALSE(bot_seen) << "a human after a bot";
            ++humans;
        } else {
            // A bot must leave match creation with no goal, since nothing has been stepped yet.
            EXPECT_EQ(p.control(), GOAL_NONE);
            bot_seen = true;
        }
    }
    return humans;
}

}  // namespace

// Each row pairs a request with what new_game must turn it into. The request goes in unclamped, so
// the clamping shown here belongs to new_game and not to its callers.
TEST(NewGame, ClampsPlayersTeamsSlotsAndRules) {
    struct Case {
        const char* name;
        Mode mode;
        // As asked; players includes the bots, so 5 players with 1 bot means 4 humans.
        uint8_t players, bots, team_size, slots;
        uint16_t time_secs;
        uint8_t wins, respawn;
        // expected
        uint8_t e_players, e_bots, e_team_size, e_slots;
        // Team by slot order. An empty list skips the team check, as the row with 32 players does.
        std::vector<uint8_t> e_teams;
    };
    // Team sizes come out as 1, 2 or 4: 0 becomes 1, 3 becomes 2, 5 becomes 4. With 0 slots asked,
    // the slots are twice that size. They follow the size asked for, before the mode replaces it:
    // classic asked for 2 keeps 4 slots though its team size ends as 1, and campaign asked for 1
    // keeps 2 slots though its team size ends as 4. Five slots for teams of 2 round up to 6.
    const Case cases[] = {
        {"no player asked", Mode::Classic, 0, 0, 1, 0, 120, 3, 3, 1, 0, 1, 2, {0}},
        {"more bots than slots", Mode::Classic, 3, 9, 1, 0, 120, 3, 3, 3, 3, 1, 2, {0, 1, 2}},
        {"arena modes hold four",
         Mode::Deathmatch,
         9,
         1,
         1,
         0,
         120,
         3,
         3,
         4,
         1,
         1,
         2,
         {0, 1, 2, 3}},
        {"zero times become one", Mode::Classic, 2, 0, 1, 0, 0, 0, 0, 2, 0, 1, 2, {0, 1}},
        {"team size 0", Mode::BattleRoyale, 4, 0, 0, 0, 120, 3, 3, 4, 0, 1, 2, {0, 1, 2, 3}},
        {"team size 1", Mode::BattleRoyale, 4, 0, 1, 0, 120, 3, 3, 4, 0, 1, 2, {0, 1, 2, 3}},
        {"team size 2", Mode::BattleRoyale, 4, 0, 2, 0, 120, 3, 3, 4, 0, 2, 4, {0, 0, 1, 1}},
        {"team size 3", Mode::BattleRoyale, 4, 0, 3, 0, 120, 3, 3, 4, 0, 2, 4, {0, 0, 1, 1}},
        {"team size 4", Mode::BattleRoyale, 4, 0, 4, 0, 120, 3, 3, 4, 0, 4, 8, {0, 0, 0, 0}},
        {"team size 5", Mode::BattleRoyale, 4, 0, 5, 0, 120, 3, 3, 4, 0, 4, 8, {0, 0, 0, 0}},
        {"slots rounded up to the team",
         Mode::BattleRoyale,
         2,
         0,
         2,
         5,
         120,
         3,
         3,
         2,
         0,
         2,
         6,
         {0, 0}},
        {"slots capped at 32", Mode::BattleRoyale, 2, 0, 1, 40, 120, 3, 3, 2, 0, 1, 32, {0, 1}},
        {"battle royale holds 32", Mode::BattleRoyale, 40, 0, 1, 0, 120, 3, 3, 32, 0, 1, 2, {}},
        {"battle royale fills the last team with a bot",
         Mode::BattleRoyale,
         5,
         1,
         2,
         0,
         120,
         3,
         3,
         6,
         2,
         2,
         4,
         {0, 0, 1, 1, 2, 2}},
        {"classic has no teams", Mode::Classic, 4, 0, 2, 0, 120, 3, 3, 4, 0, 1, 4, {0, 1, 2, 3}},
        {"campaign is one team", Mode::Campaign, 3, 1, 1, 0, 120, 3, 3, 3, 1, 4, 2, {0, 0, 0}},
    };
    for (const Case& c : cases) {
        MatchSetup s = setup_of(c.mode, c.players, c.bots);
        // These assignments replace whatever setup_of put in the rules, so a row states each rule
        // that it tests.
        s.rules.team_size = c.team_size;
        s.rules.slots = c.slots;
        s.rules.time_secs = c.time_secs;
        s.rules.wins_to_match = c.wins;
        s.rules.respawn_secs = c.respawn;
        const GameState g = new_game(s, 7);
        // The slots rule does not cap the players: battle royale with team size 1 ends with 4
        // players and 2 slots.
        EXPECT_EQ(g.player_count, c.e_players) << c.name;
        EXPECT_EQ(g.players.size(), c.e_players) << c.name;
        EXPECT_EQ(g.bot_count, c.e_bots) << c.name;
        // Filling a team adds bots and leaves the humans alone: 5 players with 1 bot become 6 with
        // 2, still 4 humans.
        EXPECT_EQ(humans_first(g), c.e_players - c.e_bots) << c.name;
        EXPECT_EQ(g.rules.team_size, c.e_team_size) << c.name;
        EXPECT_EQ(g.rules.slots, c.e_slots) << c.name;
        // Zero is raised to 1 and other values pass unchanged, so the expected value is worked out
        // from the request instead of being stored in the row.
        EXPECT_EQ(g.rules.time_secs, std::max<uint16_t>(c.time_secs, 1)) << c.name;
        EXPECT_EQ(g.rules.wins_to_match, std::max<uint8_t>(c.wins, 1)) << c.name;
        EXPECT_EQ(g.rules.respawn_secs, std::max<uint8_t>(c.respawn, 1)) << c.name;
        if (!c.e_teams.empty()) {
            EXPECT_EQ(teams_of(g), c.e_teams) << c.name;
        }
        // The slot must equal the index in players, because code that is given a slot uses it to
        // index the list directly.
        for (size_t i = 0; i < g.players.size(); ++i) {
            EXPECT_EQ(g.players[i].slot, i) << c.name;
        }
        EXPECT_EQ(g.round, 1) << c.name;
        // The same countdown holds for each mode in the table, clamped or not.
        EXPECT_EQ(g.phase, MatchPhase::countdown(180)) << c.name;
    }
}

// The custom map's own size decides the match here: 16 slots, with bots filling what the humans
// leave free.
TEST(NewGame, BattleRoyaleMapSetsTheSlots) {
    const auto given = std::make_shared<const CustomMap>(br_map(map_id(1), 45, 16));
    // Only a reference into the shared map, so given has to stay alive as long as map is used.
    const CustomMap& map = *given;
    struct Case {
        const char* name;
        uint8_t players, bots, team_size;
        uint8_t e_players, e_bots;
    };
    // The bots asked for matter only for telling how many humans there are: 4 players with 1 bot
    // is 3 humans, so 13 bots join, the same as for 3 players with none. Twenty humans are cut to
    // 16 and leave no room for a bot.
    const Case cases[] = {
        {"three humans", 3, 0, 1, 16, 13},
        {"three humans and a bot asked", 4, 1, 2, 16, 13},
        {"more humans than the map holds", 20, 0, 1, 16, 0},
    };
    for (const Case& c : cases) {
        MatchSetup s = setup_of(Mode::BattleRoyale, c.players, c.bots, custom(map.id));
        // The slots rule stays as setup_of gives it; the 16 checked below is the size handed to
        // br_map.
        s.rules.team_size = c.team_size;
        const GameState g = new_game(s, 3, std::nullopt, given);
        EXPECT_EQ(g.map_choice, custom(map.id)) << c.name;
        EXPECT_EQ(g.player_count, c.e_players) << c.name;
        EXPECT_EQ(g.bot_count, c.e_bots) << c.name;
        EXPECT_EQ(g.rules.slots, 16) << c.name;
        EXPECT_EQ(humans_first(g), c.e_players - c.e_bots) << c.name;
    }
}

// The seed is the generator's starting state, and a SplitMix64 draw moves the state on by one
// fixed increment. A match that spends one draw on its map must therefore equal one with a fixed
// map whose seed is one increment further on.
TEST(NewGame, RandomMapTakesExactlyOneDraw) {
    // The first SplitMix64 draw from state 0 is 0xE220A8397B1DCDAF, which is 7 modulo 9.
    const GameState g = new_game(setup_of(Mode::Classic, 2, 0, random_choice()), 0);
    EXPECT_EQ(g.arena, ArenaIndex::Termal);
    // The choice stays as it was asked for, even though the arena has been settled.
    EXPECT_EQ(g.map_choice.tag, MapChoiceTag::Random);
    // With one draw taken first, the round is the one a Fixed choice builds from the next state.
    const GameState same =
        new_game(setup_of(Mode::Classic, 2, 0, fixed(ArenaIndex::Termal)), SPLITMIX_INCREMENT);
    EXPECT_EQ(g.cells, same.cells);
    // Equal cells alone could hide an extra draw made after the grid was built; the end state
    // would show it.
    EXPECT_EQ(g.rng, same.rng);

    // Battle royale offers one arena and still draws once for it.
    const GameState br = new_game(setup_of(Mode::BattleRoyale, 4, 0, random_choice()), 99);
    const GameState br_fixed = new_game(setup_of(Mode::BattleRoyale, 4), 99 + SPLITMIX_INCREMENT);
    EXPECT_EQ(br.arena, ArenaIndex::Galeria);
    EXPECT_EQ(br.cells, br_fixed.cells);
    EXPECT_EQ(br.rng, br_fixed.rng);
}

// The expected grid is built by calling build_round_grid directly, from the bare seed. A draw
// spent before the round would leave different cells or a different end state.
TEST(NewGame, FixedAndCustomChoicesDrawNothingBeforeTheRound) {
    const Rules rules = TestMatch::default_rules();
    // Must be the same pool that new_game fills crates from, or the expected grid would hold other
    // items.
    const std::vector<ItemKind> bag = item_pool(item_tables::COMMON, rules);
    const auto given = std::make_shared<const CustomMap>(arena_map(map_id(2), 40, 5));
    const CustomMap& map = *given;
    struct Case {
        const char* name;
        MapChoice choice;
        // Not owned: it points into the builtin arenas or into the map held by given.
        const Layout* layout;
        // The crate share: 78 for the builtin arena, and for the custom map the 40 that arena_map
        // was given.
        uint8_t percent;
        ArenaIndex arena;
    };
    // A custom map has no arena of its own, so the state is expected to name Ramal.
    const Case cases[] = {
        {"fixed paiol", fixed(ArenaIndex::Paiol), &builtin_arenas()[1].layout, 78,
         ArenaIndex::Paiol},
        {"custom map, its own crate share", custom(map.id), &map.layout, 40, ArenaIndex::Ramal},
    };
    for (const Case& c : cases) {
        // The custom map is passed in both rows, so the fixed row also shows that a map is left
        // unused unless the choice names it.
        const GameState g =
            new_game(setup_of(Mode::Classic, 2, 0, c.choice), 1234, std::nullopt, given);
        uint64_t rng = 1234;
        EXPECT_EQ(g.cells, build_round_grid(*c.layout, c.percent, rng, bag)) << c.name;
        EXPECT_EQ(g.rng, rng) << c.name;
        EXPECT_EQ(g.arena, c.arena) << c.name;
    }
}

// In battle royale the rule is a ceiling and not the level itself: in these rows no slot gets a
// level above it, and many get a lower one. With Hard, seeds 0 and 12345 give different lists.
TEST(NewGame, BattleRoyaleBotLevelsHashTheSlotAndSeed) {
    using enum BotLevel;
    struct Case {
        BotLevel rule;
        uint64_t seed;
        std::vector<BotLevel> levels;  // slots 0-7
    };
    const Case cases[] = {
        {Rookie, 0, {Rookie, Rookie, Rookie, Rookie, Rookie, Rookie, Rookie, Rookie}},
        {Easy, 0, {Rookie, Easy, Rookie, Rookie, Easy, Easy, Easy, Easy}},
        {Normal, 0, {Rookie, Easy, Easy, Easy, Normal, Normal, Normal, Easy}},
        {Hard, 0, {Easy, Hard, Normal, Normal, Hard, Hard, Hard, Hard}},
        {Hard, 12345, {Hard, Normal, Hard, Normal, Normal, Normal, Normal, Easy}},
    };
    for (const Case& c : cases) {
        // Slots 0 and 1 are humans, yet they are given a level too, so the lists cover all eight
        // slots.
        MatchSetup s = setup_of(Mode::BattleRoyale, 8, 6);
        s.rules.bot_level = c.rule;
        const GameState g = new_game(s, c.seed);
        std::vector<BotLevel> levels;
        for (const PlayerState& p : g.players) levels.push_back(p.bot_level);
        EXPECT_EQ(levels, c.levels) << static_cast<int>(c.rule) << " seed " << c.seed;
    }
    // Outside battle royale the rule is taken as it stands, with no spread by slot.
    MatchSetup s = setup_of(Mode::Classic, 4, 3);
    s.rules.bot_level = Hard;
    // Looping over a member of the temporary keeps the whole GameState alive until the loop ends.
    for (const PlayerState& p : new_game(s, 0).players) EXPECT_EQ(p.bot_level, Hard);
}

TEST(NewGame, ModeStateByMode) {
    // The index check ties the order of the alternatives in mode_state to the numbers of Mode.
    // Reordering either one alone fails here.
    for (uint8_t m = 0; m <= 5; ++m) {
        const auto mode = static_cast<Mode>(m);
        MatchSetup s = setup_of(mode, 6, 2);
        s.rules.team_size = 2;
        const GameState g = new_game(s, 5);
        EXPECT_EQ(g.mode_state.index(), m) << "mode " << int{m};
        EXPECT_EQ(g.module, NO_MODULE) << "mode " << int{m};
        EXPECT_FALSE(g.module_map.has_value()) << "mode " << int{m};
    }
    const GameState br = new_game(setup_of(Mode::BattleRoyale, 6), 5);
    // One elimination record per player, so a slot can index the list.
    EXPECT_EQ(std::get<BattleRoyaleState>(br.mode_state).eliminations.size(), 6u);

    // With a catalogue of no levels, the level state is empty.
    const TestCampaign no_levels;
    const InstalledCampaign empty(no_levels);
    const GameState camp =
        new_game(setup_of(Mode::Campaign, 3, 1), 5, std::nullopt, nullptr, empty.handle());
    const auto& level = std::get<LevelState>(camp.mode_state);
    EXPECT_EQ(level.level_index, 0);
    EXPECT_EQ(level.difficulty, 1);
    EXPECT_EQ(level.outcome, LevelOutcome::None);
    EXPECT_EQ(level.level_players, 3);
    // Three lives for the first player and two for each further one. The bot counts as a level
    // player, so three players give 7.
    EXPECT_EQ(level.lives, 3 + 2 * 2);
    EXPECT_FALSE(level.boss.has_value());
}

TEST(NewGame, CampaignStartsTheCatalogueFirstLevel) {
    TestCampaign source;
    CampaignLevel level = plain_level();
    // Two arenas are listed, and the module expected below is the second, Britagem, whose map
    // state is belts.
    level.truques = {ArenaIndex::Paiol, ArenaIndex::Britagem};
    level.boss = BossDef{};
    level.boss->life = 4;
    level.boss->start = {7, 6};
    // The list gets a copy, so level can be used again for the prepared state below.
    source.levels.push_back(level);
    const InstalledCampaign installed(source);

    const GameState g =
        new_game(setup_of(Mode::Campaign, 2), 5, std::nullopt, nullptr, installed.handle());
    const auto& state = std::get<LevelState>(g.mode_state);
    EXPECT_EQ(state.level_players, 2);
    EXPECT_EQ(state.lives, 5);
    // Has to be an ASSERT: reading through an empty optional on the next line would be undefined.
    ASSERT_TRUE(state.boss.has_value());
    EXPECT_EQ(state.boss->health, 5) << "life 4, normal, two players";
    EXPECT_EQ(g.module, ArenaIndex::Britagem);
    ASSERT_TRUE(g.module_map.has_value());
    EXPECT_TRUE(std::holds_alternative<BeltsState>(*g.module_map));

    // A prepared level state is the match's; one of another mode is not.
    LevelStart start;
    // Nine lives and difficulty 2 differ from what a fresh one-player level would get (3 and 1),
    // so finding them proves that the prepared state was kept.
    start.lives = 9;
    const LevelState prepared = instantiate_arena(no_campaign(), level, 1, 2, start);
    const GameState p =
        new_game(setup_of(Mode::Campaign, 1), 5, ModeState{prepared}, nullptr, installed.handle());
    EXPECT_EQ(std::get<LevelState>(p.mode_state).lives, 9);
    EXPECT_EQ(std::get<LevelState>(p.mode_state).difficulty, 2);
    // The prepared state holds a level, which does not fit deathmatch, so new_game must build its
    // own state for the mode.
    const GameState other = new_game(setup_of(Mode::Deathmatch, 2), 5, ModeState{prepared});
    EXPECT_TRUE(std::holds_alternative<DeathmatchState>(other.mode_state));
}
