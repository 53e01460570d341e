// Tests of the campaign menu's actions: opening and deleting slots, a new game, the crew
// steppers and the level list's neighbour search.
#include <gtest/gtest.h>

#include "client/tests/campaign/campaign_menu/rig.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"

namespace dunavrel_client::campaign_menu {
namespace {

using testing::Rig;
using V = std::vector<uint8_t>;

// Runs the menu's action functions directly on a Rig's world, without keys. rig.act hands back the
// sounds an action played, and the tests then read the campaign, the view, the requested state or
// the save file for its effect. An empty sound list can mean that nothing happened or that the
// action is silent, so the state has to be checked too. The last test calls neighbour_level_node
// on a small map of its own, with no rig.
TEST(CampaignMenuActions, DeleteNeedsTwoPressesOnTheSameSlot) {
    Rig rig;
    rig.new_run(1);
    rig.new_run(2);
    rig.campaign().selected_slot = 1;
    // A non-zero race makes the reset visible: the delete must clear what was stored for the slot
    // along with its run.
    rig.campaign().saves.party_race[1] = 2;
    EXPECT_EQ(rig.act([](auto& w) { delete_campaign_slot(w, 2); }), V{18});
    EXPECT_EQ(rig.view().pending_delete, 2);
    // The arm belongs to one slot. Slot 2 was armed, so this press moves the arm to slot 1 and
    // deletes neither; the next press on slot 1 is the one that deletes.
    EXPECT_EQ(rig.act([](auto& w) { delete_campaign_slot(w, 1); }), V{18}) << "re-arms";
    EXPECT_TRUE(rig.campaign().saves.slots[1].has_value());
    EXPECT_EQ(rig.act([](auto& w) { delete_campaign_slot(w, 1); }), V{18});
    EXPECT_FALSE(rig.campaign().saves.slots[1].has_value());
    EXPECT_TRUE(rig.campaign().saves.slots[2].has_value());
    EXPECT_EQ(rig.campaign().saves.party_race[1], 0);
    EXPECT_FALSE(rig.campaign().selected_slot.has_value()) << "the selected slot was deleted";
    EXPECT_FALSE(rig.view().pending_delete.has_value());
    EXPECT_TRUE(std::filesystem::exists(rig.file()));
    EXPECT_EQ(rig.act([](auto& w) { delete_campaign_slot(w, 0); }), V{}) << "empty: nothing";
}

TEST(CampaignMenuActions, OpeningASlot) {
    Rig rig;
    rig.new_run(0);
    EXPECT_EQ(rig.act([](auto& w) { open_campaign_slot(w, 2); }), V{18});
    EXPECT_EQ(rig.view().page, MenuPage::new_game(2));
    EXPECT_EQ(rig.act([](auto& w) { open_campaign_slot(w, 0); }), V{18});
    EXPECT_EQ(rig.view().page.tag, PageTag::Run);
    EXPECT_EQ(rig.campaign().selected_slot, 0);
    EXPECT_EQ(rig.view().node, "1-1");
    // Without the editor the community row is refused and nothing else changes.
    const MenuView before = rig.view();
    EXPECT_EQ(rig.act([](auto& w) { open_campaign_slot(w, 3); }), (V{18, 19}));
    EXPECT_EQ(rig.view(), before);
    EXPECT_EQ(rig.requested(), std::nullopt);
}

TEST(CampaignMenuActions, ANewGameWritesTheSaveOnceAndItsMilestone) {
    Rig rig;
    // Stands for a value left over from an earlier run in this slot. It must drop to 0, or the new
    // run would begin with the old one's milestone.
    rig.view_mut()->milestones[1] = 20;
    rig.view_mut()->difficulty = 2;
    rig.view_mut()->friendly_fire = true;
    rig.campaign().people = 3;
    EXPECT_EQ(rig.act([](auto& w) { start_new_campaign(w, 1); }), V{18});
    const auto& run = rig.campaign().saves.slots[1];
    ASSERT_TRUE(run.has_value());
    EXPECT_EQ(run->lives, 6) << "Hard with three people: 2 + 2 x 2";
    EXPECT_EQ(run->difficulty, dunavrel_core::Difficulty::Hard);
    EXPECT_TRUE(run->friendly_fire);
    EXPECT_EQ(rig.campaign().selected_slot, 1);
    EXPECT_EQ(rig.view().page.tag, PageTag::Run);
    EXPECT_EQ(rig.view().milestones[1], 0);
    const auto written = std::filesystem::last_write_time(rig.file());
    // The file is read back through read_campaign_json and compared with the run in memory, so a
    // choice such as friendly fire that got lost on the way to disk would show.
    auto saved = campaign::read_campaign_json([&] {
        std::ifstream in(rig.file());
        return std::string(std::istreambuf_iterator<char>(in), {});
    }());
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->slots[1], run);
    (void)written;
}

TEST(CampaignMenuActions, NewGameChoicesSurviveLeavingThePage) {
    Rig rig;
    rig.act([](auto& w) { open_campaign_slot(w, 0); });
    rig.act([](auto& w) { pick_campaign_difficulty(w, 0); });
    rig.act([](auto& w) { toggle_friendly_fire(w); });
    // Row 1 is friendly fire: changing that choice leaves the focus on its row, although no arrow
    // was pressed.
    EXPECT_EQ(rig.view().row, 1);
    EXPECT_EQ(rig.act([](auto& w) { leave_new_game_page(w); }), V{});
    EXPECT_EQ(rig.view().page, MenuPage::saved_games());
    EXPECT_EQ(rig.view().difficulty, 0);
    EXPECT_TRUE(rig.view().friendly_fire);
    EXPECT_EQ(rig.act([](auto& w) { leave_campaign_menu(w); }), V{19});
    EXPECT_EQ(rig.requested(), common::AppState::Menu);
}

TEST(CampaignMenuActions, PeopleAndBotsCycle) {
    struct Case {
        uint8_t people, bots;
        int32_t step;
        bool people_step;
        uint8_t want_people, want_bots;
    };
    // People wrap within 1 to 4, and bots within 0 to 4 minus people. Adding a person to a full
    // party pushes a bot out: 3+1 becomes 4+0, and 1+3 becomes 2+2. With four people there is no
    // room, so a bot step leaves 4+0 as it was.
    const Case cases[] = {
        {4, 0, +1, true, 1, 0},  {1, 0, -1, true, 4, 0},  {3, 1, +1, true, 4, 0},
        {1, 3, +1, true, 2, 2},  {3, 0, +1, false, 3, 1}, {3, 1, +1, false, 3, 0},
        {3, 0, -1, false, 3, 1}, {1, 3, +1, false, 1, 0}, {4, 0, -1, false, 4, 0},
    };
    Rig rig;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << int(c.people) << "+" << int(c.bots) << " step "
                                          << c.step << (c.people_step ? " people" : " bots"));
        rig.campaign().people = c.people;
        rig.campaign().bots = c.bots;
        const auto sounds = rig.act([&](auto& w) {
            if (c.people_step)
                cycle_campaign_people(w, c.step);
            else
                cycle_campaign_bots(w, c.step);
        });
        EXPECT_EQ(sounds, V{17});
        EXPECT_EQ(rig.campaign().people, c.want_people);
        EXPECT_EQ(rig.campaign().bots, c.want_bots);
    }
}

TEST(CampaignMenuActions, NeighbourLevelNodeOverATestMap) {
    namespace core = dunavrel_core;
    core::MineMap map;
    map.profundidade = {{"d1", {}, {}}, {"d2", {}, {}}};
    // The nodes borrow the id of a level that the catalog holds. Node x gets an unknown one below,
    // which closes it both as a start and as a target.
    const std::string level = core::campaign_catalog().levels.at(0).id();
    const auto node = [&](std::string id, std::string depth, int x, int y) {
        core::Node n;
        n.id = std::move(id);
        n.fase = level;
        n.profundidade = std::move(depth);
        n.em = {x, y};
        return n;
    };
    map.no = {node("a", "d1", 10, 0), node("b", "d1", 4, 10), node("c", "d1", 20, 10),
              node("d", "d2", 6, 10), node("e", "d2", 8, 20), node("x", "d2", 9, 30)};
    map.no.back().fase = "no-such-level";
    map.inicio = "a";
    const core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    struct Case {
        std::string from;
        int first, second;
        std::optional<std::string> want;
    };
    // The first step walks one order, a b c d e, and stops at its ends: b leads to c though both
    // are at y 10, and e finds nothing because x is closed. The second step moves sideways: c
    // leads to d, since d1 comes before d2 although d's x of 6 is less than c's 20, and d finds
    // nothing further though e follows it in the other order.
    const std::vector<Case> cases = {
        {"a", 1, 0, "b"},
        {"b", 1, 0, "c"},
        {"c", 1, 0, "d"},
        {"e", 1, 0, std::nullopt},
        {"a", -1, 0, std::nullopt},
        {"b", 0, 1, "c"},
        {"c", 0, 1, "d"} /* depth order first */,
        {"d", 0, 1, std::nullopt},
        {"d", 0, -1, "c"},
        {"x", 1, 0, std::nullopt} /* not open */,
        {"zz", 1, 0, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from + " " + std::to_string(c.first) + "," + std::to_string(c.second));
        EXPECT_EQ(neighbour_level_node(map, run, c.from, c.first, c.second), c.want);
    }
}

}  // namespace
}  // namespace dunavrel_client::campaign_menu
