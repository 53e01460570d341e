// A campaign walked node by node over a test map: each node's level started as a match, its
// summary booked, and the open, shown and suggested nodes after every booking.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/src/campaign/boss_rush.hpp"
#include "core/src/campaign/level_starts.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "core/src/campaign/run_progress.hpp"
#include "core/tests/support/campaign_folder.hpp"
#include "core/tests/support/campaign_levels.hpp"
#include "core/tests/support/walk_map.hpp"

namespace dunavrel_core {
namespace {

using testing::CampaignFolder;
using testing::walk_levels;
using testing::WALK_MAP;

// Plays one campaign run through eight wins in a fixed order and checks, around each, what the
// campaign rules make of the run. The helpers ask the node queries about each map node and gather
// the ids in sets, so a whole map state compares at once. One run object passes through the loop:
// a level is started from it, a made-up win is booked into it, and the node sets are read back.
// The rush checks at the end need the run as those bookings left it, so the steps cannot be
// reordered or run alone.
std::set<std::string> open_nodes(const CampaignSource& campaign, const CampaignRun& run,
                                 const MineMap& map) {
    std::set<std::string> out;
    for (const Node& n : map.no) {
        if (node_is_open(campaign, run, map, n.id)) out.insert(n.id);
    }
    return out;
}

// Differs from open_nodes in the question asked: a node can be shown long before it can be
// entered. On the new run eight nodes are shown while just 1-1 is open.
std::set<std::string> shown_nodes(const CampaignSource& campaign, const CampaignRun& run,
                                  const MineMap& map) {
    std::set<std::string> out;
    for (const Node& n : map.no) {
        if (node_record_is_open(campaign, run, map, n)) out.insert(n.id);
    }
    return out;
}

// Builds the result a played match would hand over, without simulating one. The fixed 1000 ticks
// make the run's total countable, and the alternative exit is left for the caller to set.
LevelEnd won_level(uint8_t lives, uint8_t people) {
    LevelEnd end;
    end.won = true;
    end.ticks = 1000;
    end.lives = lives;
    end.level_players = people;
    return end;
}

TEST(CampaignWalk, StartsBooksAndOpensNodeByNode) {
    const CampaignFolder folder(WALK_MAP, walk_levels());
    const MineMap& map = folder.map();

    CampaignRun run = new_campaign_run(*folder.handle(), Difficulty::Normal, false, 2);
    EXPECT_EQ(run.node, "1-1");
    EXPECT_EQ(run.lives, 5);

    // Leaves out 1-s, which appears once the alternative exit is found, and 1-3, whose level file
    // is missing. The loop below adds 1-s to this set after every step.
    const std::set<std::string> ALL_SHOWN = {"1-1",     "1-2",  "chefe-1", "2a-1",
                                             "estopim", "2b-1", "drusa",   "3-1"};
    EXPECT_EQ(open_nodes(*folder.handle(), run, map), (std::set<std::string>{"1-1"}));
    EXPECT_EQ(shown_nodes(*folder.handle(), run, map), ALL_SHOWN)
        << "the secret and the missing level are hidden";
    EXPECT_EQ(suggested_node(*folder.handle(), run), "1-1");

    // One win of the walk. alt_exit is fed into the booking, sudden_death is checked on the
    // started match before it, and open and suggested are what the run must answer after it.
    struct Step {
        const char* node;
        bool alt_exit;
        bool sudden_death;
        std::set<std::string> open;
        const char* suggested;
    };
    // Holds 1-s from the start because the first step reveals the alternative exit. Later steps
    // reveal none and still expect it, so the run has to remember the exit.
    const std::set<std::string> depth1 = {"1-1", "1-s", "1-2"};
    // Takes the set by value, so depth1 and ALL_SHOWN stay unchanged however often they are
    // extended.
    auto with = [](std::set<std::string> s, std::initializer_list<const char*> more) {
        for (const char* m : more) s.insert(m);
        return s;
    };
    // The open sets build up from row to row. Winning chefe-1 opens both 2a-1 and 2b-1, while 3-1
    // joins in the last row, once estopim and drusa are both won.
    const Step steps[] = {
        // The alternative exit of the start opens its exit b: the secret node appears.
        {"1-1", true, true, {"1-1", "1-s", "1-2"}, "1-2"},
        {"1-s", false, true, depth1, "1-2"},
        {"1-2", false, true, with(depth1, {"chefe-1"}), "chefe-1"},
        {"chefe-1", false, false, with(depth1, {"chefe-1", "2a-1", "2b-1"}), "2a-1"},
        // Escape levels have no sudden death.
        {"2a-1", false, false, with(depth1, {"chefe-1", "2a-1", "2b-1", "estopim"}), "estopim"},
        // The deep node needs the bosses of both branches: nothing to suggest past the ending.
        {"estopim", false, false, with(depth1, {"chefe-1", "2a-1", "2b-1", "estopim"}), "estopim"},
        // Nor do survival levels.
        {"2b-1", false, false, with(depth1, {"chefe-1", "2a-1", "2b-1", "estopim", "drusa"}),
         "drusa"},
        {"drusa", false, false,
         with(depth1, {"chefe-1", "2a-1", "2b-1", "estopim", "drusa", "3-1"}), "3-1"},
    };
    for (const Step& s : steps) {
        // The steps share the same assertions, so the node's name in the failure output tells
        // which step broke.
        SCOPED_TRACE(s.node);
        // The walk chooses its own node and does not follow the suggestion: after estopim the
        // suggestion is still estopim, yet the next step plays 2b-1.
        run.node = s.node;
        std::optional<GameState> game = start_node_level(folder.handle(), run, s.node, 2, 0, 7);
        ASSERT_TRUE(game.has_value());
        EXPECT_EQ(game->mode, Mode::Campaign);
        EXPECT_EQ(game->player_count, 2);
        EXPECT_EQ(game->rules.time_secs, 150);
        EXPECT_EQ(game->rules.sudden_death, s.sudden_death);
        const auto& level = std::get<LevelState>(game->mode_state);
        // Checked before the booking: the first match gets the 5 lives of a new run, the later
        // ones the 6 booked by the win before.
        EXPECT_EQ(level.lives, run.lives);
        EXPECT_EQ(level.level_players, 2);
        const Node* node = node_by_id(map, s.node);
        ASSERT_NE(node, nullptr);
        // Goes from the index stored in the match back to the campaign's level. The null check has
        // to stop the test, as the level is dereferenced next and again for the booking.
        const CampaignLevel* built = folder.handle()->level(level.level_index);
        ASSERT_NE(built, nullptr);
        EXPECT_EQ(built->id, node_level_id(*node));

        LevelEnd end = won_level(6, 2);
        end.alt_exit_revealed = s.alt_exit ? 1 : 0;
        record_level_outcome(*folder.handle(), run, s.node, *built, end);

        EXPECT_EQ(open_nodes(*folder.handle(), run, map), s.open);
        EXPECT_EQ(shown_nodes(*folder.handle(), run, map), with(ALL_SHOWN, {"1-s"}));
        EXPECT_EQ(suggested_node(*folder.handle(), run), s.suggested);
    }
    EXPECT_EQ(run.lives, 6) << "the lives the last level ended with";
    EXPECT_EQ(run.last_branch, (std::map<std::string, std::string>{{"2", "2b"}}))
        << "the later branch boss of a depth number replaces the earlier";
    EXPECT_EQ(run.endings, std::set<Ending>{Ending::Ouro});
    // Eight wins of 1000 ticks each.
    EXPECT_EQ(run.ticks_played, 8000u);

    // An ending opens the rush: the first boss, then the depth-2 branches in list order.
    const std::optional<BossRush> rush = new_rush_run(run, map, 2, 0);
    ASSERT_TRUE(rush.has_value());
    EXPECT_EQ(rush->bosses, (std::vector<std::string>{"chefe-1", "estopim", "drusa"}));
    EXPECT_EQ(rush->lives, 5) << "the difficulty's lives, not the run's";
    const std::optional<GameState> fight = start_rush_level(folder.handle(), *rush, 3);
    ASSERT_TRUE(fight.has_value());
    const auto& fight_level = std::get<LevelState>(fight->mode_state);
    EXPECT_TRUE(fight_level.boss.has_value());
    EXPECT_EQ(fight_level.lives, 5);
    EXPECT_EQ(fight_level.carried_kits, (std::array<Kit, 4>{})) << "a rush fights with empty kits";
    BossRush done = *rush;
    // Puts the position one past the last boss, as if all three were beaten, so there is no fight
    // left to start.
    done.next = done.bosses.size();
    EXPECT_FALSE(start_rush_level(folder.handle(), done, 3).has_value());

    CampaignRun easy = new_campaign_run(*folder.handle(), Difficulty::Easy, false, 1);
    const std::optional<GameState> easy_game =
        start_node_level(folder.handle(), easy, "1-1", 1, 0, 1);
    ASSERT_TRUE(easy_game.has_value());
    EXPECT_EQ(easy_game->rules.time_secs, 225) << "Easy gives half as long again";

    // The three refusals come back as an empty optional. The last one goes through
    // start_campaign_level, which takes a level id instead of a node id.
    EXPECT_FALSE(start_node_level(folder.handle(), run, "nenhum", 1, 0, 1).has_value())
        << "unknown node";
    EXPECT_FALSE(start_node_level(folder.handle(), run, "1-3", 1, 0, 1).has_value())
        << "level file missing";
    EXPECT_FALSE(start_campaign_level(folder.handle(), run, "nenhuma", 1, 0, 1).has_value())
        << "unknown level";
}

}  // namespace
}  // namespace dunavrel_core
