// The campaign run: new runs, lives at level starts, booking results, game overs, Samples,
// completion, branch arenas and saved attempts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/src/maps/custom/registry.hpp"
#include "core/tests/support/campaign_folder.hpp"
#include "core/tests/support/walk_map.hpp"

namespace dunavrel_core {
namespace {

using testing::CampaignFolder;
using testing::map_node;
using testing::run_level;

// The walk map, its gold boss playing modules.
std::vector<std::pair<std::string, std::optional<CampaignLevel>>> run_levels() {
    auto levels = testing::walk_levels();
    for (auto& [path, level] : levels) {
        // The optional is dereferenced without a check, so the entry for this path must hold a
        // level with a boss. One default `ModuleDef` is enough to make this boss count as having
        // modules, which the `run_values` checks further down rely on.
        if (path == "chefes/estopim.toml") level->boss->modules.push_back(ModuleDef{});
    }
    return levels;
}

// "prefix" followed by the number.
std::string numbered(const char* prefix, int i) {
    std::string s(prefix);
    s += std::to_string(i);
    return s;
}

// Baseline for the booking tests: a win by one player with 3 lives left. Tests change single
// fields afterwards, and the lost case is this same end with `won` cleared, so a difference in the
// run comes from that one field.
LevelEnd won_in(uint32_t ticks) {
    LevelEnd end;
    end.won = true;
    end.ticks = ticks;
    end.lives = 3;
    end.level_players = 1;
    return end;
}

// The expected lives follow a base of 3 on Normal, 2 on Hard and 5 on Easy, plus 2 for each person
// after the first. Easy with 4 people gives 5 + 2 x 3 = 11. Zero people count as one, so Hard
// gives 2. Normal with 200 people would give 3 + 398 = 401, which has to stop at 255 to fit the
// `uint8_t` instead of wrapping.
TEST(CampaignRunStart, NewRunLives) {
    const CampaignFolder folder(testing::WALK_MAP, run_levels());
    const struct {
        Difficulty difficulty;
        uint8_t people;
        uint8_t lives;
    } cases[] = {
        {Difficulty::Normal, 2, 5}, {Difficulty::Hard, 0, 2}, {Difficulty::Easy, 1, 5},
        {Difficulty::Easy, 4, 11},  {Difficulty::Hard, 4, 8}, {Difficulty::Normal, 200, 255},
    };
    for (const auto& c : cases) {
        const CampaignRun run = new_campaign_run(*folder.handle(), c.difficulty, true, c.people);
        EXPECT_EQ(run.lives, c.lives) << int(c.people);
        EXPECT_EQ(run.people, c.people) << "people are kept as given";
        EXPECT_EQ(run.node, "1-1");
        EXPECT_TRUE(run.friendly_fire);
        EXPECT_TRUE(run.cleared.empty() && run.medals.empty() && run.endings.empty());
    }
}

// Lives at a level start are the run's lives plus 2 for each person gained or minus 2 for each one
// lost, held between 1 and 2 x players + 7. Going from 1 person to 4 with 3 lives gives 3 + 2 x 3
// = 9; going from 4 to 1 with 1 life gives 1 - 6 = -5, raised to 1. People take the four seats
// first and bots get what is left, so 3 players with 3 bots seat one bot.
TEST(CampaignRunStart, LevelLivesAndSeats) {
    const CampaignFolder folder(testing::WALK_MAP, run_levels());
    const struct {
        const char* name;
        uint8_t run_lives, run_people, players, bots;
        uint8_t lives, seated, seated_bots;
    } cases[] = {
        {"more people than the run had", 3, 1, 4, 0, 9, 4, 0},
        {"fewer: the computed value is negative", 1, 4, 1, 0, 1, 1, 0},
        {"at most 2 x players + 7", 20, 1, 1, 0, 9, 1, 0},
        {"no players play one", 3, 0, 0, 0, 3, 1, 0},
        {"bots fill the seats left", 3, 1, 3, 3, 7, 3, 1},
        {"four players leave no seat", 3, 1, 4, 2, 9, 4, 0},
    };
    for (const auto& c : cases) {
        CampaignRun run =
            new_campaign_run(*folder.handle(), Difficulty::Normal, false, c.run_people);
        // Replaces the lives worked out from `run_people`, so that a case can pair any number of
        // lives with any number of people.
        run.lives = c.run_lives;
        run.kits[0].bombs = 4;
        const std::optional<GameState> game =
            start_node_level(folder.handle(), run, "1-1", c.players, c.bots, 9);
        ASSERT_TRUE(game.has_value()) << c.name;
        const auto& level = std::get<LevelState>(game->mode_state);
        EXPECT_EQ(level.lives, c.lives) << c.name;
        // `level_players` counts people alone, while `player_count` below also includes the seated
        // bots.
        EXPECT_EQ(level.level_players, c.seated) << c.name;
        EXPECT_EQ(game->player_count, c.seated + c.seated_bots) << c.name;
        EXPECT_EQ(game->bot_count, c.seated_bots) << c.name;
        EXPECT_EQ(level.carried_kits[0].bombs, 4) << c.name;
    }
}

TEST(CampaignRunStart, MapOfTheFirstTrickAndBranchArenasForModules) {
    const CampaignFolder folder(testing::WALK_MAP, run_levels());
    CampaignRun run = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
    const std::optional<GameState> deep = start_node_level(folder.handle(), run, "3-1", 1, 0, 1);
    ASSERT_TRUE(deep.has_value());
    EXPECT_EQ(deep->arena, ArenaIndex::Paiol) << "the arena of the level's first trick";
    EXPECT_EQ(start_node_level(folder.handle(), run, "1-1", 1, 0, 1)->arena, ArenaIndex::Galeria);

    EXPECT_EQ(run_branch_arenas(*folder.handle(), run), (std::array<ArenaIndex, 4>{}));
    // Keys are the depth's number and values its full name with the branch letter. Depth 2 fills
    // the first slot of the result; a name that matches no depth leaves its slot at the enum's
    // zero value rather than failing.
    run.last_branch["2"] = "2b";
    run.last_branch["3"] = "9z";  // no such depth
    EXPECT_EQ(run_branch_arenas(*folder.handle(), run),
              (std::array<ArenaIndex, 4>{ArenaIndex::Cristal}));

    // This boss was given a module in `run_levels`, so the level start hands it the branch arenas
    // as one byte each. The bytes must agree with what `run_branch_arenas` returned for the same
    // run just above.
    const std::optional<GameState> modules =
        start_node_level(folder.handle(), run, "estopim", 1, 0, 1);
    ASSERT_TRUE(modules.has_value());
    EXPECT_EQ(std::get<LevelState>(modules->mode_state).run_values.bytes,
              (std::vector<uint8_t>{static_cast<uint8_t>(ArenaIndex::Cristal), 0, 0, 0}));
    const std::optional<GameState> plain_boss =
        start_node_level(folder.handle(), run, "drusa", 1, 0, 1);
    EXPECT_TRUE(std::get<LevelState>(plain_boss->mode_state).run_values.bytes.empty())
        << "a boss without modules is handed nothing";
}

TEST(CampaignRunStart, ChallengeMapLevel) {
    CustomMap map;
    map.id.bytes = {0x43, 0x43, 1};
    map.kind = CustomMapKind::Desafio;
    // The map's layout and its level's layout come from the same helper, so the two agree.
    map.layout = run_level().layout;
    map.level = run_level(90, ObjFuga{});
    const auto registered = std::make_shared<const CustomMap>(map);

    const struct {
        Difficulty difficulty;
        uint8_t players;
        uint8_t lives;
    } cases[] = {{Difficulty::Normal, 1, 3}, {Difficulty::Hard, 2, 4}, {Difficulty::Easy, 4, 11}};
    // Lives here equal those of a fresh run for the number of players: Hard with 2 gives 2 + 2 =
    // 4, not a value derived from the 40 set on the run. The filled kit in slot 1 shows in the
    // same way that carried kits start empty.
    for (const auto& c : cases) {
        CampaignRun run = new_campaign_run(*program_campaign(), c.difficulty, true, 1);
        run.lives = 40;  // the run's own lives and kits are not used
        run.kits[1].fire = 5;
        const std::optional<GameState> game = start_custom_campaign_level(
            program_campaign(), run, map.id, registered, c.players, 0, 1);
        ASSERT_TRUE(game.has_value());
        const auto& level = std::get<LevelState>(game->mode_state);
        EXPECT_EQ(level.lives, c.lives) << int(c.players);
        EXPECT_EQ(level.carried_kits, (std::array<Kit, 4>{}));
        EXPECT_EQ(level.is_custom_level, 1);
        EXPECT_EQ(level.custom_map_id, map.id);
        EXPECT_EQ(game->custom_map, registered);
        EXPECT_EQ(level.level_index, 0xFFFF);
        EXPECT_EQ(level.friendly_fire, 1);
        EXPECT_FALSE(game->rules.sudden_death);
    }
    // Two refusals are covered: a registered map whose id is not the one asked for, and a null
    // map. Both must give an empty optional instead of a game.
    MapId missing;
    missing.bytes = {0x43, 0x43, 2};
    for (const auto& given : {registered, std::shared_ptr<const CustomMap>()}) {
        EXPECT_FALSE(start_custom_campaign_level(
                         program_campaign(),
                         new_campaign_run(*program_campaign(), Difficulty::Normal, false, 1),
                         missing, given, 1, 0, 1)
                         .has_value());
    }
}

TEST(CampaignRunBooking, MedalsBranchesAndEndings) {
    const CampaignFolder folder(testing::WALK_MAP, run_levels());
    const CampaignLevel& plain = folder.level("1-1");  // alvo 60
    const CampaignLevel& boss = folder.level("estopim");

    CampaignRun run = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
    const CampaignRun before = run;
    // A long time is booked on the loss so that the ticks visibly reach `ticks_played`, while
    // comparing the whole run shows that no medal, cleared node, life or kit changed with them.
    LevelEnd lost = won_in(5000);
    lost.won = false;
    record_level_outcome(*folder.handle(), run, "1-1", plain, lost);
    CampaignRun expected = before;
    expected.ticks_played = 5000;
    EXPECT_EQ(run, expected) << "a lost level only adds its ticks";

    const struct {
        const char* name;
        const char* node;
        bool boss;
        uint32_t ticks;
        bool target;
    } medals[] = {
        {"exactly alvo x 60", "1-1", false, 3600, true},
        {"one tick later", "1-2", false, 3601, false},
        {"a boss never", "estopim", true, 1, false},
    };
    for (const auto& m : medals) {
        CampaignRun r = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
        LevelEnd end = won_in(m.ticks);
        end.sample_taken = 1;
        // Node 1-2 is booked with the level of 1-1, so both plain cases are measured against the
        // same target: 60 x 60 = 3600 ticks, with the bound itself included. The boss misses the
        // target medal even at 1 tick.
        record_level_outcome(*folder.handle(), r, m.node, m.boss ? boss : plain, end);
        EXPECT_EQ(r.medals[m.node], (Medals{true, m.target, true})) << m.name;
        EXPECT_TRUE(r.cleared.contains(m.node)) << m.name;
    }

    CampaignRun branches = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
    // The level passed is the one of estopim, yet no ending is recorded: the ending and the branch
    // follow the node id, not the level.
    record_level_outcome(*folder.handle(), branches, "chefe-1", boss, won_in(10));
    EXPECT_TRUE(branches.last_branch.empty()) << "depth 1 has no letter";
    EXPECT_TRUE(branches.endings.empty());
    record_level_outcome(*folder.handle(), branches, "estopim", boss, won_in(10));
    record_level_outcome(*folder.handle(), branches, "estopim", boss, won_in(10));
    EXPECT_EQ(branches.last_branch, (std::map<std::string, std::string>{{"2", "2a"}}));
    EXPECT_EQ(branches.endings, std::set<Ending>{Ending::Ouro}) << "endings are a set";

    // After a win the run takes over the kits, lives and number of people the level ended with;
    // the next level start computes its lives from these.
    LevelEnd carried = won_in(10);
    carried.kits[2].glove = 1;
    carried.lives = 7;
    carried.level_players = 3;
    record_level_outcome(*folder.handle(), branches, "1-1", plain, carried);
    EXPECT_EQ(branches.kits, carried.kits);
    EXPECT_EQ(branches.lives, 7);
    EXPECT_EQ(branches.people, 3);
}

// Exit b needs two things: the alternative exit revealed, which holds in all the cases here, and
// 30 Samples in the run. The level's own Sample has to be booked before the exits are judged,
// otherwise 29 + 1 would not open the exit it completes.
TEST(CampaignRunBooking, ExitBWaitsForTheSamples) {
    const CampaignFolder folder(testing::WALK_MAP, run_levels());
    const CampaignLevel& level = folder.level("2a-1");  // amostras 30, exits b: 2b-1
    const struct {
        const char* name;
        int samples_before;
        bool own_sample;
        bool opens;
    } cases[] = {
        {"29 Samples", 29, false, false},
        {"29 and its own", 29, true, true},
        {"30 Samples", 30, false, true},
    };
    for (const auto& c : cases) {
        CampaignRun run = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
        for (int i = 0; i < c.samples_before; ++i) {
            // The third medal flag is the Sample. These ids are made up, which works because
            // Samples are counted over all of the run's medals.
            set_run_medals(run, numbered("amostra-", i), Medals{true, false, true});
        }
        LevelEnd end = won_in(100);
        end.alt_exit_revealed = 1;
        end.sample_taken = c.own_sample ? 1 : 0;
        record_level_outcome(*folder.handle(), run, "2a-1", level, end);
        EXPECT_EQ(run.unlocked.contains("2b-1"), c.opens) << c.name;

        CampaignRun by_hand = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
        for (int i = 0; i < c.samples_before; ++i) {
            set_run_medals(by_hand, numbered("amostra-", i), Medals{true, false, true});
        }
        // Called directly, without booking a result, so the level's own Sample is not in the
        // count: the case "29 and its own" stays at 29 here and the exit remains closed.
        unlock_node_exits(*folder.handle(), by_hand, "2a-1");
        EXPECT_EQ(by_hand.unlocked.contains("2b-1"), c.samples_before >= 30) << c.name;
    }
}

// Hard allows three restarts at the current node for each depth. The fourth returns true, moves
// the run to the depth's entry and sets that depth's count back to 0, so the allowance begins
// anew.
TEST(CampaignRunRestart, HardContinuesPerDepth) {
    const CampaignFolder folder(testing::WALK_MAP, run_levels());
    CampaignRun hard = new_campaign_run(*folder.handle(), Difficulty::Hard, false, 1);
    hard.node = "1-2";
    hard.kits[0].bombs = 3;
    hard.cleared = {"1-1"};
    for (const uint8_t count : {1, 2, 3}) {
        EXPECT_FALSE(restart_campaign_run(*folder.handle(), hard, 2));
        EXPECT_EQ(hard.continues_used["1"], count);
        EXPECT_EQ(hard.node, "1-2");
    }
    EXPECT_TRUE(restart_campaign_run(*folder.handle(), hard, 2));
    EXPECT_EQ(hard.continues_used["1"], 0);
    EXPECT_EQ(hard.node, "1-1") << "back to the depth's entry";
    // Fresh Hard lives for the two people passed in: 2 + 2 x 1 = 4.
    EXPECT_EQ(hard.lives, 4);
    EXPECT_EQ(hard.people, 2);
    EXPECT_EQ(hard.kits, (std::array<Kit, 4>{}));
    EXPECT_EQ(hard.cleared, std::set<std::string>{"1-1"}) << "cleared nodes stay";

    // Normal has no limit: five restarts in a row never send the run back, and no count is stored
    // for the depth.
    CampaignRun normal = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
    normal.node = "1-2";
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(restart_campaign_run(*folder.handle(), normal, 1));
    EXPECT_TRUE(normal.continues_used.empty());
}

// The result tells what became of the run: 0 when it restarts at its node, 1 when it is sent back
// to the depth's entry, 2 when the attempt goes on with its own lives, people and kits.
TEST(CampaignRunRestart, SavedAttempts) {
    const CampaignFolder folder(testing::WALK_MAP, run_levels());
    CampaignRun run = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 1);
    run.node = "1-2";
    Attempt lost;
    lost.lives = 0;
    lost.people = 2;
    EXPECT_EQ(apply_level_result(*folder.handle(), run, lost), 0);
    EXPECT_EQ(run.node, "1-2") << "an empty node keeps the run's";
    EXPECT_EQ(run.lives, 5) << "restarted for two people";

    Attempt going;
    going.node = "2a-1";
    going.lives = 4;
    going.people = 1;
    going.ticks = 300;
    going.kits[0].kick = 1;
    // A revealed exit in a saved attempt passes through the same Sample count as a won level, so
    // it opens nothing by itself.
    going.alt_revealed = true;
    set_run_medals(run, "x", Medals{true, false, true});
    EXPECT_EQ(apply_level_result(*folder.handle(), run, going), 2);
    EXPECT_EQ(run.lives, 4);
    EXPECT_EQ(run.people, 1);
    EXPECT_EQ(run.kits, going.kits);
    EXPECT_EQ(run.ticks_played, 300u);
    EXPECT_FALSE(run.unlocked.contains("2b-1")) << "1 Sample of 30";

    // All three continues of depth 1 are already used, so this loss is the one that sends the run
    // back. `failed` alone makes it a loss, as 2 lives are still left.
    CampaignRun hard = new_campaign_run(*folder.handle(), Difficulty::Hard, false, 1);
    hard.continues_used["1"] = 3;
    Attempt failed;
    failed.node = "1-2";
    failed.lives = 2;
    failed.failed = true;
    EXPECT_EQ(apply_level_result(*folder.handle(), hard, failed), 1);
    EXPECT_EQ(hard.node, "1-1");
}

// A plain level is worth 3 points, a boss 2 and each ending 1: 96 x 3 + 11 x 2 + 2 = 312. The loop
// sets the target flag on bosses too, but it earns them no point. Percentages are rounded down, so
// 311 of 312, about 99.7, shows as 99 and 100 needs every point.
TEST(CampaignRunProgress, CompletionOfNinetySixLevelsAndElevenBosses) {
    MineMap map;
    for (int i = 0; i < 96; ++i) map.no.push_back(map_node(numbered("f", i), "1", false));
    for (int i = 0; i < 11; ++i) map.no.push_back(map_node(numbered("c", i), "1", true));
    CampaignRun run;
    EXPECT_EQ(run_completion_percent(run, map), 0u);
    for (const Node& n : map.no) set_run_medals(run, n.id, Medals{true, true, true});
    run.endings = {Ending::Ouro, Ending::Verdadeiro};
    EXPECT_EQ(run_completion_percent(run, map), 100u) << "312 points of 312";
    run.endings = {Ending::Ouro};
    EXPECT_EQ(run_completion_percent(run, map), 99u) << "311 points of 312";
    set_run_medals(run, "fora-do-mapa", Medals{true, true, true});
    EXPECT_EQ(run_completion_percent(run, map), 99u) << "medals off the map do not count";

    EXPECT_EQ(run_completion_percent(run, MineMap{}), 50u) << "no nodes: one ending of two";
    // Unlike completion, the Sample count includes medals off the map: 96 + 11 + 1 = 108.
    EXPECT_EQ(run_sample_count(run), 108);
    // The requirement is the largest one on the map, not the sum of 30 and 12, and it is 0 when
    // there are no nodes.
    map.no[3].amostras = 30;
    map.no[7].amostras = 12;
    EXPECT_EQ(samples_required(map), 30);
    EXPECT_EQ(samples_required(MineMap{}), 0);
}

// Names are matched with their case, so "Ouro" is no ending. An unknown name is treated like an
// absent one and gives an empty optional.
TEST(CampaignRunProgress, EndingsByName) {
    const struct {
        std::optional<std::string> fim;
        std::optional<Ending> ending;
    } cases[] = {{"ouro", Ending::Ouro},
                 {"verdadeiro", Ending::Verdadeiro},
                 {"Ouro", std::nullopt},
                 {std::nullopt, std::nullopt}};
    for (const auto& c : cases) {
        Node n;
        n.fim = c.fim;
        EXPECT_EQ(ending_by_name(n), c.ending) << c.fim.value_or("(none)");
    }
}

}  // namespace
}  // namespace dunavrel_core
