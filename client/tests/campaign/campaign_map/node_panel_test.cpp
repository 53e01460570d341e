// Tests of the node panel: its numbers (target and record times), the title and the medal
// chips of a level and of a boss, the locked objective and the defeat-first row, the Samples
// row's colour, the status line's order and the end of the mine, and the Boss Rush lines.
#include <gtest/gtest.h>

#include <algorithm>

#include "client/src/campaign/campaign/campaign.hpp"
#include "client/src/campaign/campaign_map/campaign_map.hpp"
#include "client/tests/support/ui_app.hpp"
#include "core/src/campaign/boss_rush.hpp"
#include "core/src/campaign/catalog.hpp"
#include "core/src/campaign/catalog_levels.hpp"
#include "core/src/campaign/node_queries.hpp"
#include "core/src/campaign/program_campaign.hpp"
#include "fmt/format.h"

namespace dunavrel_client::campaign_map {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;

// A reference into the shared catalog, so node pointers taken from it stay usable across several
// builds of a panel. The catalog must hold a map, since it is dereferenced without a check.
const core::MineMap& mine() {
    return *core::campaign_catalog().map;
}

// Null when the catalog has no level for the node's level id, which is the same value the panel
// receives for a missing level.
const core::CampaignLevel* level_of(const core::Node& node) {
    const auto level = core::campaign_level(core::campaign_catalog(), core::node_level_id(node));
    return level ? *level : nullptr;
}

// One panel built for a node of the built-in map.
struct Panel {
    test_support::UiApp ui;
    campaign::Campaign session;
    campaign_menu::MenuView view;
    core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    // Kept across builds together with `images`, so a second build can find the picture made by
    // the first.
    Thumbs thumbs;
    engine::render::Assets<engine::render::Image> images;
    std::vector<std::string> shown;
    std::vector<std::pair<std::string, engine::render::LinearColor>> coloured;
    std::optional<engine::Entity> root;

    // May be called again after changing `run`, `session` or `view`: it builds a new panel from
    // their current state. The open state is computed here from the run, while the medals come
    // from the argument and not from `run.medals`.
    void build(std::string_view node_id, core::Medals medals = {}, bool online = false,
               bool level_missing = false) {
        // The run is copied into the slot on each build, so tests must change `run` and not the
        // slot, whose contents are overwritten here.
        session.saves.slots[0] = run;
        session.selected_slot = 0;
        const core::Node* node = core::node_by_id(mine(), node_id);
        // A failed ASSERT returns from `build` alone. The calling test goes on with the texts of
        // the previous build.
        ASSERT_NE(node, nullptr) << node_id;
        NodePanelInputs in;
        in.level = level_missing ? nullptr : level_of(*node);
        in.thumbs = &thumbs;
        in.images = &images;
        in.assets = &ui.world().resource<assets::GameAssets>();
        in.node_open = core::node_is_open(*core::program_campaign(), run, mine(), node->id);
        in.language = 1;
        in.campaign = &session;
        in.menu_view = &view;
        in.online = online;
        in.run = &run;
        in.map = &mine();
        in.node = node;
        in.medals = medals;
        // The old panel has to go first, because the query below collects the texts of the whole
        // world and would mix both panels.
        if (root) ui.world().despawn(*root);
        root = ui.build(ui::Node{},
                        [&](engine::ChildCommands& c) { spawn_campaign_node_panel(c, in); });
        shown.clear();
        coloured.clear();
        for (auto [e, t] : ui.world().query<const ui::Text>()) {
            (void)e;
            shown.push_back(t.text);
            coloured.emplace_back(t.text, t.color);
        }
    }
    // Matches a whole text, not a part of one, so an empty string finds just a text node that is
    // itself empty.
    bool shows(std::string_view text) const {
        return std::find(shown.begin(), shown.end(), text) != shown.end();
    }
    engine::render::LinearColor colour_of(std::string_view text) const {
        // Takes the first text that matches. A missing text fails the test but still returns a
        // default colour, so the end iterator is not dereferenced.
        const auto at = std::find_if(coloured.begin(), coloured.end(),
                                     [&](const auto& p) { return p.first == text; });
        EXPECT_NE(at, coloured.end()) << text;
        return at != coloured.end() ? at->second : engine::render::LinearColor{};
    }
};

// Both colours go through the same sRGB conversion as a panel colour would, since the tests
// compare the results for exact equality.
const engine::render::LinearColor SUCCESS =
    engine::render::LinearColor::srgb(0.5f, 0.95f, 0.6f, 1.0f);
const engine::render::LinearColor MUTED =
    engine::render::LinearColor::srgb(0.769f, 0.729f, 0.824f, 1.0f);

TEST(NodePanel, TimesAsMinutesAndSeconds) {
    const std::pair<uint16_t, std::string_view> targets[] = {
        {75, "1:15"}, {5, "0:05"}, {600, "10:00"}, {0, "0:00"}};
    for (const auto& [secs, want] : targets) EXPECT_EQ(target_time_text(secs), want) << secs;
    // Records count 60 ticks a second and drop the remainder: 215,999 ticks are 3,599 full
    // seconds, so 59:59. The hours appear from 3,600 seconds on, and the minutes then get two
    // digits: 219,660 ticks are 3,661 seconds, 1:01:01.
    const std::pair<uint64_t, std::string_view> records[] = {
        {215'999, "59:59"}, {216'000, "1:00:00"}, {3'600, "1:00"}, {219'660, "1:01:01"}};
    for (const auto& [ticks, want] : records) EXPECT_EQ(rush_time_text(ticks), want) << ticks;
}

TEST(NodePanel, ALevelShowsItsThumbnailTitleObjectiveAndThreeMedals) {
    Panel p;
    // The first medal is the cleared one and the third is the Sample, so one chip must show as
    // earned and the other as muted.
    p.build("1-1", {true, false, false});
    const core::CampaignLevel& level = *level_of(*core::node_by_id(mine(), "1-1"));
    EXPECT_TRUE(p.shows(level.nome.en));
    EXPECT_TRUE(p.shows("cleared"));
    EXPECT_TRUE(p.shows(target_time_text(level.alvo)));
    EXPECT_TRUE(p.shows("Sample"));
    EXPECT_EQ(p.colour_of("cleared"), SUCCESS);
    EXPECT_EQ(p.colour_of("Sample"), MUTED);
    EXPECT_EQ(p.thumbs.by_level.count("1-1"), 1u);
    p.build("1-1");
    EXPECT_EQ(p.images.size(), 1u) << "the second showing reuses the picture";
}

TEST(NodePanel, ABossShowsTwoMedalsAndTheGoldenHeartUntilEarned) {
    const core::Node* final_boss = nullptr;
    for (const core::Node& n : mine().no)
        if (n.chefe == "falso-coracao") final_boss = &n;
    ASSERT_NE(final_boss, nullptr);
    Panel p;
    p.build(final_boss->id);
    EXPECT_TRUE(p.shows("Golden Heart"));
    EXPECT_TRUE(p.shows("still locked")) << "far from the start";
    EXPECT_TRUE(p.shows("cleared"));
    EXPECT_TRUE(p.shows("Sample"));
    // Recognises a target time by its shape: a colon in at most five characters, such as 1:15 or
    // 10:00. Longer texts that contain a colon are left out of the count.
    EXPECT_EQ(std::count_if(p.shown.begin(), p.shown.end(),
                            [](const std::string& t) {
                                return t.find(':') != std::string::npos && t.size() <= 5;
                            }),
              0)
        << "no target-time chip on a boss";
    // The story mark, not the cleared state, removes the Golden Heart line. It takes effect with
    // the next build, which copies the run.
    p.run.story_seen.insert("final-ouro");
    p.build(final_boss->id);
    EXPECT_FALSE(p.shows("Golden Heart"));
    EXPECT_TRUE(p.shows(level_of(*final_boss)->nome.en));
}

TEST(NodePanel, AMissingLevelLeavesOutTheThumbnailTitleAndTarget) {
    Panel p;
    p.build("1-1", {}, false, true);
    EXPECT_TRUE(p.thumbs.by_level.empty());
    EXPECT_TRUE(p.shows("")) << "the title node, empty";
    EXPECT_TRUE(p.shows("still locked"));
    EXPECT_TRUE(p.shows("cleared"));
    EXPECT_TRUE(p.shows("Sample"));
    // The exact count also rules out a target-time chip and any stray line that the checks above
    // do not name.
    EXPECT_EQ(p.shown.size(), 4u) << "title, locked line, two medals";
}

TEST(NodePanel, SamplesRowColouredByWhatTheRunHolds) {
    const core::Node* sampled = nullptr;
    for (const core::Node& n : mine().no)
        if (n.amostras) sampled = &n;
    ASSERT_NE(sampled, nullptr);
    // Read from the map, so the test follows the catalog. With a need of 3, the loop gives two
    // nodes a Sample medal and the row reads 2/3 in the muted colour; the one added later makes it
    // 3/3 and turns it to the success colour.
    const uint16_t need = *sampled->amostras;
    Panel p;
    // `need - 1` nodes with their Sample medal.
    for (uint16_t i = 0; i + 1 < need; ++i)
        p.run.medals["n" + std::to_string(i)] = {true, false, true};
    p.build(sampled->id);
    const std::string short_text = fmt::format("true exit {}/{}", need - 1, need);
    EXPECT_EQ(p.colour_of(short_text), MUTED);
    p.run.medals["last"] = {true, false, true};
    p.build(sampled->id);
    EXPECT_EQ(p.colour_of(fmt::format("true exit {}/{}", need, need)), SUCCESS);
}

TEST(NodePanel, StatusLineOrder) {
    Panel p;
    p.build("1-1");
    EXPECT_FALSE(p.shows("no Continues left: back to the start of the Depth"));
    // The session outlives a build, so notices stay set until a test clears them. That lets the
    // next step hold both notices at once and see which one wins.
    p.session.depth_reset_notice = true;
    p.build("1-1");
    EXPECT_TRUE(p.shows("no Continues left: back to the start of the Depth"));
    p.session.online_notice = 93;
    p.build("1-1");
    EXPECT_TRUE(p.shows("Could not connect.")) << "a notice wins";
    EXPECT_FALSE(p.shows("no Continues left: back to the start of the Depth"));
    p.session.online_notice = 250;
    // Cleared so that the reset line cannot stand in for the missing notice. The check then shows
    // that an unknown code adds no blank text node either.
    p.session.depth_reset_notice = false;
    p.build("1-1");
    EXPECT_FALSE(p.shows("")) << "a notice past the table shows nothing";
}

TEST(NodePanel, TheMineEndsAtAClearedBossWhoseExitsLeadNowhere) {
    core::MineMap map;
    map.inicio = "b";
    core::Node boss;
    boss.id = "b";
    boss.chefe = "perfuratriz";
    // The two exits are dead in different ways: "gone" names no node in the map, while "shut"
    // names a node whose level does not exist.
    boss.saidas.a = {"gone"};
    boss.saidas.b = {"shut"};
    core::Node shut;
    shut.id = "shut";
    shut.fase = "no-such-level";
    map.no = {boss, shut};
    core::CampaignRun run =
        core::new_campaign_run(*core::program_campaign(), core::Difficulty::Normal, false, 1);
    EXPECT_FALSE(mine_ends_at(run, map, map.no[0])) << "not cleared yet";
    run.cleared.insert("b");
    EXPECT_TRUE(mine_ends_at(run, map, map.no[0])) << "a missing node and a shut one without level";
    map.no[1].fase = "1-1";
    EXPECT_FALSE(mine_ends_at(run, map, map.no[0])) << "an exit whose node has a level";
    map.no[1].fase = "no-such-level";
    // The exits are dead again and the node is still cleared, so losing its boss is the one thing
    // left that can turn the answer to false.
    map.no[0].chefe.reset();
    map.no[0].fase = "1-1";
    EXPECT_FALSE(mine_ends_at(run, map, map.no[0])) << "only a boss ends the mine";
}

TEST(NodePanel, BossRushFocusShowsTheRushLinesOutsideACoop) {
    Panel p;
    p.view.focus = 6;
    p.build("1-1");
    EXPECT_TRUE(p.shows("Beat an ending to unlock the Boss Rush."));
    EXPECT_FALSE(p.shows("cleared"));
    // The ending unlocks the Boss Rush, and the cleared entry supplies a boss to fight. The
    // assertion on `bosses` below makes sure the record is not filed under zero.
    p.run.endings.insert(core::Ending::Ouro);
    p.run.cleared.insert("perfuratriz");
    // The record is looked up by bosses and people, so this has to match the 2 passed to
    // `rush_key` or the best time would not be found.
    p.session.people = 2;
    const std::size_t bosses = core::cleared_level_nodes(mine(), p.run).size();
    ASSERT_GE(bosses, 1u);
    p.session.saves.rush[0][campaign::rush_key(bosses, 2)] = {216'000, 0};
    p.build("1-1");
    EXPECT_TRUE(p.shows("Every boss you have beaten, back to back, with one shared life counter."));
    EXPECT_TRUE(p.shows(fmt::format("Best 1:00:00 · {} Bosses", bosses)));
    // The focus is still on the Boss Rush and the record is still there, so the online flag alone
    // brings the node's lines back.
    p.build("1-1", {}, true);
    EXPECT_TRUE(p.shows("cleared")) << "online: the node's own lines";
}

}  // namespace
}  // namespace dunavrel_client::campaign_map
