// The online screens as built, their nodes found by their roles: the chosen cards' outlines and
// ticks, the find button with nothing chosen, the missing faces, the narrow column, and the queue
// card searching and with the match found.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "client/src/base/editor_icons/editor_icons.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/tests/support/parts.hpp"
#include "client/tests/support/ui_app.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::online_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using R = OnlineRole;

// One screen in a world of its own. The context points at the online member of the same object, so
// a Screen must not be copied or moved: the copy would still read the first one's state. Set
// online and ctx before building, and build once; a second build adds another root to the same
// world and doubles the counts.
struct Screen {
    engine::World world;
    online_ui::OnlineUi online;
    OnlineScreenContext ctx;

    Screen(float width = 640, float height = 360, bool touch = false) {
        ctx.online = &online;
        ctx.geometry = online_panel_geometry(touch, width, height);
        for (uint64_t m = 0; m < 4; ++m) ctx.items.push_back({ITEM_CARD, 0, m});
        for (const uint8_t k : {ITEM_ANY, ITEM_FIND, ITEM_SQUADS}) ctx.items.push_back({k, 0, 0});
    }
    template <class Build>
    void build(Build b) {
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { b(parent, ctx); });
        // The nodes are spawned through the command queue, so it has to be flushed before the
        // queries below can find them.
        world.flush();
    }
    void online_screen() { build(&build_online_screen); }
    void queue_screen() { build(&build_ranked_queue_screen); }

    std::vector<engine::Entity> parts(R role, std::optional<uint64_t> value = std::nullopt) {
        return dunavrel_client::testing::parts_of<OnlinePart>(world, role, value);
    }
    // Gives the values of the parts with this role, sorted so that a comparison does not depend on
    // the order of the query. Repeated values stay in, so it also checks the number of parts.
    std::vector<uint64_t> values(R role) {
        std::vector<uint64_t> out;
        world.query<const OnlinePart>().each([&](engine::Entity, const OnlinePart& p) {
            if (p.role == role) out.push_back(p.value);
        });
        std::ranges::sort(out);
        return out;
    }
};

// With any mode on, all four cards get an outline and a tick, weaker than on a card picked by
// itself: alpha 0.4 against 0.85 for the outline and 0.25 against 0.45 for the tick. The find
// button shows one icon for each mode to be searched.
TEST(OnlineScreenTree, AnyModeMarksEveryCardFaintly) {
    Screen s;
    s.online.ranked_choice = {true, {}};
    s.online_screen();
    ASSERT_EQ(s.parts(R::Outline).size(), 4u);
    for (const engine::Entity e : s.parts(R::Outline))
        EXPECT_FLOAT_EQ(s.world.get<ui::BorderColor>(e)->top.a, 0.4f);
    ASSERT_EQ(s.parts(R::Tick).size(), 4u);
    for (const engine::Entity e : s.parts(R::Tick))
        EXPECT_FLOAT_EQ(s.world.get<ui::ImageNode>(e)->color.a, 0.25f);
    EXPECT_EQ(s.values(R::FindIcon), (std::vector<uint64_t>{0, 1, 2, 3}));

    // The first screen is not built again; its choice only feeds the second one.
    s.online.ranked_choice = {false, {false, false, true, false}};
    Screen only;
    only.online.ranked_choice = s.online.ranked_choice;
    only.online_screen();
    EXPECT_EQ(only.values(R::Outline), std::vector<uint64_t>{2});
    EXPECT_FLOAT_EQ(only.world.get<ui::BorderColor>(only.parts(R::Outline)[0])->top.a, 0.85f);
    EXPECT_FLOAT_EQ(only.world.get<ui::ImageNode>(only.parts(R::Tick)[0])->color.a, 0.45f);
}

// The find button and its label are still built when no mode is chosen; what goes missing is its
// mode icons and the cards' outlines.
TEST(OnlineScreenTree, NothingChosenDimsFind) {
    Screen s;
    s.online.ranked_choice = {false, {}};
    s.online_screen();
    EXPECT_EQ(s.values(R::Find), std::vector<uint64_t>{2467});
    EXPECT_EQ(s.values(R::FindLabel), std::vector<uint64_t>{55});
    EXPECT_TRUE(s.parts(R::FindIcon).empty());
    EXPECT_TRUE(s.parts(R::Outline).empty());
}

// The faces follow the entry list: with no entry for the switch or for squads neither is built, in
// both layouts. A card's value is its mode, 1 and 3 here, not its place in the list.
TEST(OnlineScreenTree, OnlyTheListedFacesAreBuilt) {
    for (const bool narrow : {false, true}) {
        Screen s(narrow ? 360.0f : 640.0f, narrow ? 640.0f : 360.0f);
        s.ctx.items = {{ITEM_CARD, 0, 1}, {ITEM_CARD, 0, 3}, {ITEM_FIND, 0, 0}};
        s.online_screen();
        EXPECT_EQ(s.values(R::Card), (std::vector<uint64_t>{1, 3})) << narrow;
        EXPECT_TRUE(s.parts(R::Squads).empty());
        EXPECT_TRUE(s.parts(R::Switch).empty());
        EXPECT_EQ(s.parts(R::Find).size(), 1u);
        EXPECT_EQ(s.parts(R::Column).size(), narrow ? 1u : 0u) << "the narrow column scrolls";
    }
}

TEST(OnlineScreenTree, PanelsFollowTheAccountAndThePass) {
    Screen s;
    s.ctx.pass_shown = true;
    s.online.account = api::Account{};
    s.online.shop.pass.view = api::PassView{};
    s.online.shop.pass.view->level = 49;
    s.online.shop.pass.view->xp = 2500;
    s.online_screen();
    EXPECT_EQ(s.parts(R::Summary).size(), 1u);
    EXPECT_EQ(s.values(R::PassBar), std::vector<uint64_t>{500});

    // The view and pass_shown are both set here too, so the unavailable flag has to win over them.
    Screen hidden;
    hidden.ctx.pass_shown = true;
    hidden.online.shop.pass.view = api::PassView{};
    hidden.online.shop.pass.unavailable = true;
    hidden.online_screen();
    EXPECT_TRUE(hidden.parts(R::Pass).empty());
}

// Shield and gate are two parts that stand together: the shield carries the 2 games left, the gate
// the league of the floor, 400 / 300 = 1.
TEST(OnlineScreenTree, TheBadgeShowsTheShieldAloneWithAGate) {
    Screen s;
    s.online.account = api::Account{};
    api::ModeRating r;
    r.mode = "classic";
    r.points = 500;
    r.games = 3;
    r.floor = 400;
    r.shield = 2;
    s.online.account->modes.push_back(r);
    // Entry 0 is the classic card, which gives the progress line a rating to speak of.
    s.ctx.focus = 0;
    s.online_screen();
    EXPECT_EQ(s.values(R::Shield), std::vector<uint64_t>{2});
    EXPECT_EQ(s.values(R::Gate), std::vector<uint64_t>{1}) << "the gate marker stays on the badge";
    EXPECT_EQ(s.values(R::Progress), std::vector<uint64_t>{2});
}

// The narrow layout of a portrait touch window (a phone's, 200 x 356 after the touch scale),
// laid out with the game's font: however far the progress line wraps, and as a notice or a
// banner, the action row stands clear above it and the column clear above the row; a line that
// fits moves nothing.
TEST(OnlineScreenLayout, TheActionRowStandsClearOfTheProgressLine) {
    const std::string two =
        "Tick the modes you are willing to play · Shield: 2 more games "
        "without dropping a league";
    // wraps says whether the text needs more than one line in a window 200 wide. Hint and status
    // are set by turns, since a link status takes the hint's place.
    const struct {
        const char* name;
        std::optional<std::string> hint;
        std::optional<std::pair<std::string, uint8_t>> status;
        bool wraps;
    } cases[] = {
        {"one line", "Tick the modes you are willing to play", std::nullopt, false},
        {"two lines", two, std::nullopt, true},
        {"three lines", two + " · " + two, std::nullopt, true},
        {"an error banner over two lines", std::nullopt,
         std::pair<std::string, uint8_t>{"The game server did not answer: check your link and "
                                         "try again in a moment, the queue keeps your place "
                                         "until then",
                                         1},
         true},
    };
    const editor::icons::Icons icons;
    for (const auto& c : cases) {
        test_support::UiApp u({200.0f, 356.0f});
        online_ui::OnlineUi online;
        OnlineScreenContext ctx;
        ctx.online = &online;
        ctx.icons = &icons;
        ctx.assets = &u.world().resource<assets::GameAssets>();
        ctx.geometry = online_panel_geometry(true, 200.0f, 356.0f);
        // The checks below look for the column, which is built only in the narrow layout, so
        // nothing after this makes sense in the wide one.
        ASSERT_TRUE(ctx.geometry.narrow);
        for (uint64_t m = 0; m < 4; ++m) ctx.items.push_back({ITEM_CARD, 0, m});
        for (const uint8_t k : {ITEM_ANY, ITEM_FIND, ITEM_SQUADS}) ctx.items.push_back({k, 0, 0});
        ctx.hint = c.hint;
        ctx.link_status = c.status;
        ui::Node root;
        root.width = ui::Val::px(200.0f);
        root.height = ui::Val::px(356.0f);
        u.build(root, [&](ChildCommands& parent) { build_online_screen(parent, ctx); });

        // Finds the part of a role. With several, the last one visited is returned; with none the
        // test is marked failed and goes on with an empty entity. EXPECT is needed here, as ASSERT
        // cannot be used in a lambda that returns a value.
        const auto only = [&](R role) {
            std::optional<engine::Entity> found;
            u.world().query<const OnlinePart>().each([&](engine::Entity e, const OnlinePart& p) {
                if (p.role == role) found = e;
            });
            EXPECT_TRUE(found) << c.name;
            return found.value_or(engine::Entity{});
        };
        const ui::ComputedNode& line = u.get<ui::ComputedNode>(u.child(only(R::Progress), 0));
        // The action row is reached from below, as the parent of the switch.
        const engine::Entity row_entity = u.get<engine::ChildOf>(only(R::Switch)).parent;
        const ui::ComputedNode& row = u.get<ui::ComputedNode>(row_entity);
        const ui::ComputedNode& column = u.get<ui::ComputedNode>(only(R::Column));
        const ui::ComputedNode& words =
            u.get<ui::ComputedNode>(u.child(u.child(only(R::Progress), 0), 0));
        // A height of 20 px tells one line from several; the text's own size serves only the
        // failure message.
        EXPECT_EQ(line.size.height > 20.0f, c.wraps)
            << c.name << ": " << line.size.width << " x " << line.size.height << ", its text "
            << words.size.width << " x " << words.size.height;
        // Positions are top edges with y growing downwards, so a box ends at position plus height.
        // The 0.01 allows for float rounding.
        EXPECT_LE(row.position.y + row.size.height, line.position.y + 0.01f) << c.name;
        EXPECT_LE(column.position.y + column.size.height, row.position.y) << c.name;
        // With a line that fits, the row keeps its resting place, its foot at the end of the
        // available height.
        if (!c.wraps) {
            EXPECT_FLOAT_EQ(row.position.y, ctx.geometry.avail - ctx.geometry.row_height) << c.name;
        }
        // Nor does the line leave more than a line's room between it and the row.
        EXPECT_LT(line.position.y - (row.position.y + row.size.height), 12.0f) << c.name;
    }
}

// The three screens take the local search alone, the server's status alone, and a found match over
// both. In the first the search began at 10 and the clock is at 70, hence a timer of 60.
TEST(QueueScreenTree, SearchingThenFound) {
    Screen s;
    s.ctx.items = {{ITEM_CANCEL, 0, 0}};
    s.online.ranked_search = online_ui::RankedSearch{{3, 5}, 10.0f};
    s.ctx.now = 70.0f;
    s.queue_screen();
    EXPECT_EQ(s.values(R::Chip), (std::vector<uint64_t>{3, 5}));
    EXPECT_EQ(s.values(R::Timer), std::vector<uint64_t>{60});
    EXPECT_TRUE(s.parts(R::Count).empty()) << "no queue status, no count";
    EXPECT_EQ(s.parts(R::Cancel).size(), 1u);

    Screen counted;
    counted.ctx.items = {};
    // 605 is the server's waiting time in seconds and 0 its count of people. The count is built
    // because there is a status, even when it is 0.
    counted.ctx.queue = dunavrel_protocol::QueueStatus{{}, 605, 0};
    counted.queue_screen();
    EXPECT_EQ(counted.values(R::Timer), std::vector<uint64_t>{605});
    EXPECT_EQ(counted.values(R::Count), std::vector<uint64_t>{0});
    EXPECT_TRUE(counted.parts(R::Cancel).empty()) << "no kind-12 entry, no Cancel";

    Screen found;
    found.ctx.items = {{ITEM_CANCEL, 0, 0}};
    found.online.ranked_search = online_ui::RankedSearch{{3}, 10.0f};
    found.ctx.queue = dunavrel_protocol::QueueStatus{{}, 4, 2};
    // The match replaces chips, timer and count although search and status are still set. Cancel
    // stays, as its entry is listed.
    found.ctx.found = Found{3, 12.0};
    found.queue_screen();
    EXPECT_TRUE(found.parts(R::Chip).empty());
    EXPECT_TRUE(found.parts(R::Timer).empty());
    EXPECT_TRUE(found.parts(R::Count).empty());
    EXPECT_EQ(found.values(R::FoundMode), std::vector<uint64_t>{3});
    EXPECT_EQ(found.parts(R::Cancel).size(), 1u);
}

}  // namespace
}  // namespace dunavrel_client::online_screen
