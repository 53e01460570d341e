// The leaderboard as built, its nodes found by their roles: which tab is selected and what the
// battle royale's tab reads, the season and page selectors, which rows have cards and which is
// "me", the podium's places, pedestals, medals and emblems, and the focus rule of its scrolling.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "client/src/link/net/net.hpp"
#include "client/src/online/board_screen/board_screen.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/tests/support/parts.hpp"
#include "engine/src/ecs/hierarchy.hpp"
#include "engine/src/ecs/world.hpp"
#include "engine/src/ui/picking.hpp"

namespace dunavrel_client::board_screen {
namespace {

namespace engine = dunavrel_engine;
namespace ui = dunavrel_engine::ui;
using R = BoardRole;

// Builds the leaderboard from hand-made data and checks both the functions behind its texts and
// scrolling and the nodes that end up in the world. The screen tests put their data into the
// fixture first; its build then takes the entries from the menu, stores them as actions, builds
// the screen from them and flushes, and the nodes are read back by role and value. Focus is an
// index into those entries, so what a number points at depends on the data loaded. A row card's
// value is the row's index within its page, not its position on the board.
api::BoardRow row(uint32_t position, std::string nick, int32_t points) {
    api::BoardRow r;
    r.position = position;
    r.nick = std::move(nick);
    r.points = points;
    return r;
}

// A page of `count` rows from position `first`, 50 points apart from 1500 down.
api::LeaderboardPage page_of(uint32_t page, uint32_t pages, uint32_t count, uint32_t first = 1) {
    api::LeaderboardPage p;
    p.page = page;
    p.pages = pages;
    p.season.name = "Coal";
    // The points follow from the position, not from the index in the page: position 1 gets 1450,
    // position 6 gets 1200 and position 21 gets 450. The cast keeps the sum signed, so positions
    // past 30 go below zero.
    for (uint32_t i = 0; i < count; ++i)
        p.rows.push_back(row(first + i, "Miner " + std::to_string(first + i),
                             1500 - 50 * static_cast<int32_t>(first + i)));
    return p;
}

// Holds one world together with the state a board is built from. A test sets online and net before
// calling build, which derives the entries and the nodes from them. The inputs point back into
// this same object, so it must not be copied or moved after a build and then used through the
// copy.
struct Board {
    engine::World world;
    online_ui::OnlineUi online;
    net::Net net;
    menu_screen::ScreenInputs in;

    // The entries the menu lists for the board as it stands, focus on `focus`.
    void build(uint64_t focus = 0, uint32_t w = 480, uint32_t h = 270, bool touch = false) {
        const settings::Settings settings;
        const std::optional<menu::TextEdit> edit;
        const menu::RowContext ctx{net, online, settings, edit};
        // Clearing first keeps a second build from adding to the entries of the first. Focus
        // counts through this list: 0 is the tabs, 1 the season, and then come the podium places
        // that hold a player.
        in.actions.clear();
        for (const menu::MenuRow& r :
             menu::menu_screen_rows(8, 0, dunavrel_core::Mode::Classic, ctx, false))
            in.actions.push_back({static_cast<uint8_t>(r.value), 0, r.value2});
        in.focus = focus;
        in.viewport = {w, h};
        in.touch_layout = touch;
        // The geometry is worked out from the viewport and the touch flag, so it has to follow the
        // viewport's assignment. Building with an older geometry would lay the screen out for
        // another size.
        in.board_geometry = menu_screen::board_geometry(in.viewport, touch);
        in.view.online = &online;
        in.view.net = &net;
        in.language = settings::Language::En;
        auto root = world.commands().spawn(ui::Node{});
        root.with_children([&](ChildCommands& parent) { build_leaderboard_screen(parent, in); });
        // The spawns above are queued as commands; the flush applies them, and the lookups by role
        // need it to find the nodes.
        world.flush();
    }

    std::vector<engine::Entity> parts(R role, std::optional<uint64_t> value = std::nullopt) {
        return dunavrel_client::testing::parts_of<BoardPart>(world, role, value);
    }
    engine::Entity one(R role, std::optional<uint64_t> value = std::nullopt) {
        return dunavrel_client::testing::one_part_of<BoardPart>(world, role, value);
    }
    // Walks depth first and takes a node's own text before those of its children, so front() is
    // the first text in tree order. The pointers lead into the world's components and hold only as
    // long as the world is not changed. A node without text or children simply adds nothing.
    std::vector<const ui::Text*> text_nodes(engine::Entity e) {
        std::vector<const ui::Text*> out;
        if (const auto* t = world.get<ui::Text>(e)) out.push_back(t);
        if (const auto* kids = world.get<engine::Children>(e))
            for (const engine::Entity k : *kids)
                for (const ui::Text* t : text_nodes(k)) out.push_back(t);
        return out;
    }
    std::vector<std::string> texts(engine::Entity e) {
        std::vector<std::string> out;
        for (const ui::Text* t : text_nodes(e)) out.push_back(t->text);
        return out;
    }
    std::vector<std::string> all_texts() {
        std::vector<std::string> out;
        world.query<const ui::Text>().each(
            [&](engine::Entity, const ui::Text& t) { out.push_back(t.text); });
        return out;
    }
    // The row cards' values (the row index, or 17 for the own row), in the order built.
    std::vector<uint64_t> cards() {
        std::vector<uint64_t> out;
        for (const engine::Entity e : parts(R::RowCard))
            out.push_back(world.get<BoardPart>(e)->value);
        // Sorting makes the result independent of the order in which the cards are found, so the
        // tests can compare it with an ascending list. The own row's 17 then stands behind the row
        // indices used here.
        std::sort(out.begin(), out.end());
        return out;
    }
    size_t images_under(engine::Entity e) {
        // The node itself counts too, not just what lies below it, so a picture on the card's own
        // node is included.
        size_t n = world.get<ui::ImageNode>(e) != nullptr ? 1 : 0;
        if (const auto* kids = world.get<engine::Children>(e))
            for (const engine::Entity k : *kids) n += images_under(k);
        return n;
    }
};

// Compares whole texts, so searching for "5" does not find "-5", and a cut name matches only with
// its ellipsis.
bool has(const std::vector<std::string>& texts, std::string_view text) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

// ---- Tabs.

TEST(BoardTabs, TheBoardSelectsItsTabAndTheStripFramesItWhenFocused) {
    // The tabs are not in the order of the board numbers. The total board comes first and a mode
    // board stands one tab after its number: board 0 is tab 1 and board 3 is tab 4.
    const struct {
        uint8_t board;
        uint64_t tab;
        const char* label;
    } cases[] = {{online_ui::BOARD_TOTAL, 0, "Total"}, {3, 4, "Paint"}, {0, 1, "Classic"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        Board b;
        b.online.board.board = c.board;
        b.build(0);  // the focus on the tabs
        EXPECT_EQ(b.parts(R::Tab).size(), 6u);
        // Going through all six tabs also catches a second one that looks selected. The frame is
        // read by its alpha, because an unselected tab still has a BorderColor, only a fully
        // transparent one.
        for (uint64_t t = 0; t < 6; ++t) {
            const engine::Entity tab = b.one(R::Tab, t);
            const auto* edge = b.world.get<ui::BorderColor>(tab);
            ASSERT_NE(edge, nullptr);
            EXPECT_EQ(edge->top.a > 0.0f, t == c.tab) << "tab " << t;
            const ui::Text* label = b.text_nodes(tab).front();
            EXPECT_EQ(label->color == ui_kit::LinearColor::white(), t == c.tab) << "tab " << t;
        }
        EXPECT_EQ(b.texts(b.one(R::Tab, c.tab)), std::vector<std::string>{c.label});
    }
    // Off the tabs the selected tab keeps its white label but loses the gold frame.
    Board b;
    b.build(1);
    EXPECT_FLOAT_EQ(b.world.get<ui::BorderColor>(b.one(R::Tab, 0))->top.a, 0.0f);
}

TEST(BoardTabs, BattleRoyaleShortensWhereItsLabelHasNoRoom) {
    const struct {
        uint32_t w, h;
        bool touch;
        const char* label;
    } cases[] = {{480, 270, false, "Battle Royale"},
                 {300, 400, false, "BR"},  // room 42 < 13 x 0.55 x 6
                 {240, 427, true, "BR"},
                 {640, 360, true, "Battle Royale"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both the room and the font size come from the layout, and the label is chosen by
        // comparing them with the text's estimated width. At 300 by 400 the 13 characters need 13
        // x 0.55 x 6 = 42.9, just over the room of 42, so the short label is used.
        const TabLayout t = tab_layout(menu_screen::board_geometry({c.w, c.h}, c.touch));
        EXPECT_EQ(board_tab_label(settings::Language::En, 5, t.label_room, t.label_size), c.label);
    }
    // A room of 100 is ample at size 7: "A muerte" has 8 characters and needs 8 x 0.55 x 7 = 30.8.
    // Only the language decides these texts.
    EXPECT_EQ(board_tab_label(settings::Language::Pt, 3, 100.0f, 7.0f), "Garimpo");
    EXPECT_EQ(board_tab_label(settings::Language::Es, 2, 100.0f, 7.0f), "A muerte");
}

TEST(BoardTabs, WithoutATabEntryNoStripIsDrawn) {
    Board b;
    b.build();
    // Calling build again would list the entries afresh and bring this one back, so the inputs are
    // edited and the screen is built by hand. The strip of the first build has to be despawned
    // beforehand or it would be found below. The rest of that first screen stays in the world, so
    // other roles would turn up twice.
    b.in.actions.erase(b.in.actions.begin());  // the tabs' entry
    for (const engine::Entity e : b.parts(R::TabStrip)) b.world.despawn(e);
    auto root = b.world.commands().spawn(ui::Node{});
    root.with_children([&](ChildCommands& parent) { build_leaderboard_screen(parent, b.in); });
    b.world.flush();
    EXPECT_TRUE(b.parts(R::TabStrip).empty());
}

// ---- Selectors.

TEST(BoardSelectors, TheSeasonReadsItsLabelOrTheBoardsSeason) {
    api::SeasonInfo coal, copper;
    coal.name = "Coal";
    copper.name = "Copper";
    const auto with_page = [](uint64_t season) {
        online_ui::BoardUi b;
        b.season = season;
        b.data = page_of(1, 1, 1);
        return b;
    };
    const auto listed = [&](size_t count, uint64_t season) {
        online_ui::BoardUi b;
        b.seasons = {coal, copper};
        // The list is filled first and then cut, so season 0 is Coal and season 1, where it is
        // kept, is Copper. The selected season is an index into this list.
        b.seasons.resize(count);
        b.season = season;
        return b;
    };
    // Season 0 is the running one and gets the suffix. Without a list the name comes from the
    // loaded page, still with the suffix only for season 0, and without a page a dash is left.
    // Both flags stay set at either end of a list of two, so the season stepper does not stop at
    // its ends; fewer than two seasons clear both.
    const struct {
        const char* what;
        online_ui::BoardUi board;
        SelectorText want;
    } cases[] = {
        {"the running season", listed(2, 0), {"Coal (current)", true, true}},
        {"a finished season", listed(2, 1), {"Copper", true, true}},
        {"one season", listed(1, 0), {"Coal (current)", false, false}},
        {"no list, a current board", with_page(0), {"Coal (current)", false, false}},
        {"no list, a past board", with_page(2), {"Coal", false, false}},
        {"no list, no board", online_ui::BoardUi{}, {"—", false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(season_selector(settings::Language::En, c.board), c.want);
    }
    EXPECT_EQ(season_selector(settings::Language::Pt, cases[0].board).label, "Coal (atual)");
}

TEST(BoardSelectors, APageStepperOnlySteppingWhereThereIsAPage) {
    const auto board = [](std::optional<api::LeaderboardPage> data, uint32_t page) {
        online_ui::BoardUi b;
        b.data = std::move(data);
        b.page = page;
        return b;
    };
    // The first flag allows a step back and the second a step forward, so page 5 of 5 keeps only
    // the first. A missing page and a page count of 0 both read "Page 1/1", so the text never
    // shows a total of zero.
    const struct {
        const char* what;
        online_ui::BoardUi board;
        SelectorText want;
    } cases[] = {
        {"no board", board(std::nullopt, 1), {"Page 1/1", false, false}},
        {"no pages", board(page_of(1, 0, 0), 1), {"Page 1/1", false, false}},
        {"a middle page", board(page_of(2, 5, 3), 2), {"Page 2/5", true, true}},
        {"the last page", board(page_of(5, 5, 3), 5), {"Page 5/5", true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(page_selector(settings::Language::En, c.board), c.want);
    }
    EXPECT_EQ(page_selector(settings::Language::Es, cases[2].board).label, "Página 2/5");
}

TEST(BoardSelectors, OneSeasonDrawsSpacersForItsArrows) {
    for (const size_t seasons : {size_t{1}, size_t{2}}) {
        Board b;
        b.online.board.seasons.resize(seasons);
        b.build();
        // The value picks out the season's stepper among the nodes of that role. Only its direct
        // children are counted: with one season none of them carries a Button, with two both
        // arrows do.
        const engine::Entity stepper = b.one(R::Stepper, ENTRY_SEASON);
        size_t buttons = 0;
        for (const engine::Entity k : *b.world.get<engine::Children>(stepper))
            if (b.world.get<ui::Button>(k) != nullptr) ++buttons;
        EXPECT_EQ(buttons, seasons == 1 ? 0u : 2u) << seasons << " seasons";
    }
}

// ---- Rows.

TEST(BoardRows, APodiumPageLeavesItsFirstThreeToThePodium) {
    // The podium takes rows 0 to 2 of page 1, so five rows leave the cards 3 and 4, and two rows
    // leave none. Page 2 has no places to give away and shows its rows from index 0, although they
    // stand at positions 21 to 23.
    const struct {
        const char* what;
        api::LeaderboardPage page;
        std::vector<uint64_t> cards;
    } cases[] = {
        {"page 1 of two rows", page_of(1, 1, 2), {}},
        {"page 1 of five rows", page_of(1, 3, 5), {3, 4}},
        {"page 2 of three rows", page_of(2, 3, 3, 21), {0, 1, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.online.board.data = c.page;
        b.online.board.page = c.page.page;
        b.build();
        EXPECT_EQ(b.cards(), c.cards);
    }
}

// The board shows exactly one of: "Loading…" while a page is asked for, the error of a page
// that did not come, "Nobody here yet", or its rows; the message stands once, on the empty
// podium or, while the podium holds the kept top three, in the rows' place.
TEST(BoardRows, ExactlyOneOfLoadingEmptyErrorOrRows) {
    using S = online_ui::ListState;
    // Loading and an error each outrank a page that is still held: the second case has six rows in
    // hand and shows none of them. Without either, a missing page and a page with no rows both
    // count as empty.
    const struct {
        const char* what;
        bool loading;
        std::optional<std::string> error;
        std::optional<api::LeaderboardPage> page;
        bool top_kept;
        S state;
        std::vector<std::string> messages;
        std::vector<uint64_t> cards;
    } cases[] = {
        {"the first page asked for", true, {}, std::nullopt, false, S::Loading, {"Loading…"}, {}},
        {"the next page asked for", true, {}, page_of(1, 3, 6), true, S::Loading, {"Loading…"}, {}},
        {"a page that did not come",
         false,
         "Cannot reach the server",
         std::nullopt,
         false,
         S::Error,
         {"Cannot reach the server"},
         {}},
        {"a second page that did not come",
         false,
         "Cannot reach the server",
         page_of(2, 3, 6, 7),
         true,
         S::Error,
         {"Cannot reach the server"},
         {}},
        {"nothing asked for", false, {}, std::nullopt, false, S::Empty, {"Nobody here yet"}, {}},
        {"an empty page", false, {}, page_of(1, 1, 0), false, S::Empty, {"Nobody here yet"}, {}},
        {"a page of rows", false, {}, page_of(1, 3, 6), false, S::Rows, {}, {3, 4, 5}},
        {"a second page of rows",
         false,
         {},
         page_of(2, 3, 6, 7),
         true,
         S::Rows,
         {},
         {0, 1, 2, 3, 4, 5}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.online.board.loading = c.loading;
        b.online.board.error = c.error;
        b.online.board.data = c.page;
        if (c.page) b.online.board.page = c.page->page;
        // The kept top three come from a first page, so the podium can be filled while another
        // page is loading or failed. The message then moves from the podium to the rows' place.
        if (c.top_kept) b.online.board.top = page_of(1, 3, 3).rows;
        EXPECT_EQ(online_ui::board_list_state(b.online.board), c.state);
        b.build(1);  // the focus on the season, away from the rows
        std::vector<std::string> messages;
        // Collecting by role finds the message in either spot, and comparing the whole list fails
        // when it is drawn twice.
        for (const engine::Entity e : b.parts(R::Message))
            for (std::string& t : b.texts(e)) messages.push_back(std::move(t));
        EXPECT_EQ(messages, c.messages);
        EXPECT_EQ(b.cards(), c.cards);
    }
}

TEST(BoardRows, MeIsTheOwnRowOrTheRowOfTheNickThePlayerGoesBy) {
    // An account's nick outranks the link's name: with both set, Miner 5 is marked and Miner 4 is
    // not. The expected values are row indices, one less than the position on this first page, so
    // Miner 5 is 4 and Miner 4 is 3. The own row, 17, is marked in each case.
    const struct {
        const char* what;
        std::optional<std::string> account;
        std::string link_name;
        std::vector<uint64_t> gold;  // the cards framed as "me"
    } cases[] = {
        {"the account's nick", "Miner 5", "Miner 4", {4, 17}},
        {"the link's name", std::nullopt, "Miner 4", {3, 17}},
        {"no name at all", std::nullopt, "", {17}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.online.board.data = page_of(1, 3, 6);
        // This nick appears in none of the six rows, so the own row is drawn below the list and
        // adds its card to the result.
        b.online.board.data->me = row(40, "Somebody", 700);
        if (c.account) {
            b.online.account.emplace();
            b.online.account->nick = *c.account;
        }
        b.net.rules.config.name = c.link_name;
        b.build(1);  // the focus on the season, away from the rows
        std::vector<uint64_t> gold;
        // A card counts as "me" by its "you" text, so the check does not depend on the frame's
        // colour.
        for (const engine::Entity card : b.parts(R::RowCard))
            if (has(b.texts(card), "you")) gold.push_back(b.world.get<BoardPart>(card)->value);
        std::sort(gold.begin(), gold.end());
        EXPECT_EQ(gold, c.gold);
    }
}

TEST(BoardRows, ALongNameIsCutAndNegativePointsShowTheirSign) {
    Board b;
    b.online.board.board = 2;
    // The second page is used because its first two rows become cards; on page 1 they would stand
    // on the podium and have no card to read.
    b.online.board.data = page_of(2, 2, 2, 21);
    b.online.board.data->rows[0].nick = "Abcdefghijklmnopqrs";  // 19 characters
    b.online.board.data->rows[1].points = -5;
    b.build();
    const auto first = b.texts(b.one(R::RowCard, 0));
    EXPECT_TRUE(has(first, "Abcdefghijklmnopq…")) << "cut to 18 characters";
    const engine::Entity second = b.one(R::RowCard, 1);
    EXPECT_TRUE(has(b.texts(second), "-5"));
    // A mode board's row: two frames, the tier-0 badge, then the texts.
    EXPECT_EQ(b.images_under(second), 2u);
}

TEST(BoardRows, TheOwnRowShowsBelowTheListOnlyWhenNoShownRowHoldsIt) {
    // The own row is left out when its nick is already visible, be it on the podium, in the list
    // or in the top three kept from page 1. Drawing it regardless would show the player twice.
    const struct {
        const char* what;
        uint32_t page;
        std::string me;
        bool shown;
    } cases[] = {
        {"on the podium", 1, "Miner 2", false},
        {"on the page", 1, "Miner 5", false},
        {"elsewhere", 1, "Somebody", true},
        {"on page 2, kept on the podium", 2, "Top", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.online.board.data = page_of(c.page, 3, 5, c.page == 1 ? 1 : 21);
        // Position 99 lies outside both pages, so a match can come only from the nick. Page 1
        // holds Miner 1 to Miner 5 and page 2 starts at Miner 21.
        b.online.board.data->me = row(99, c.me, 300);
        b.online.board.page = c.page;
        b.online.board.top = {row(1, "Top", 2000)};
        b.build();
        EXPECT_EQ(b.parts(R::Divider).size(), c.shown ? 1u : 0u);
        EXPECT_EQ(b.parts(R::RowCard, ENTRY_OWN_ROW).size(), c.shown ? 1u : 0u);
    }
}

// ---- Podium.

TEST(BoardPodium, TheMessageAndTheEmptyPlaces) {
    // On page 1 the places are filled from the page's own rows, on later pages from the kept top.
    // Page 2 with two kept rows therefore has two occupied places, and with none kept it has no
    // places filled and no message.
    const struct {
        const char* what;
        std::optional<api::LeaderboardPage> page;
        std::vector<api::BoardRow> top;
        std::optional<std::string> message;
        size_t occupied;
    } cases[] = {
        {"nothing asked for yet", std::nullopt, {}, "Nobody here yet", 0},
        {"an empty first page", page_of(1, 1, 0), {}, "Nobody here yet", 0},
        {"one row", page_of(1, 1, 1), {}, std::nullopt, 1},
        {"two rows", page_of(1, 1, 2), {}, std::nullopt, 2},
        {"page 2 with the kept top",
         page_of(2, 3, 3, 21),
         {row(1, "A", 9), row(2, "B", 8)},
         std::nullopt,
         2},
        // The page's rows show below: the empty podium has nothing more to say.
        {"page 2 with no top kept", page_of(2, 3, 3, 21), {}, std::nullopt, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Board b;
        b.online.board.data = c.page;
        b.online.board.top = c.top;
        b.build();
        const auto messages = b.texts(b.one(R::Podium));
        // Looks for either message before the exact one, so a case that expects none fails on a
        // stray "Loading…" as well.
        EXPECT_EQ(has(messages, "Loading…") || has(messages, "Nobody here yet"),
                  c.message.has_value());
        if (c.message) {
            EXPECT_TRUE(has(messages, *c.message));
        }
        EXPECT_EQ(b.parts(R::PlaceCard).size(), c.occupied);
        // The three pedestals are drawn even when nobody stands on them; an empty one only has a
        // fainter edge, 0.35 instead of 0.9. Places fill from 0 upwards, so comparing the index
        // with the number of occupied places tells which is which.
        for (uint64_t p = 0; p < 3; ++p) {
            const auto* edge = b.world.get<ui::BorderColor>(b.one(R::Pedestal, p));
            EXPECT_FLOAT_EQ(edge->top.a, p < c.occupied ? 0.9f : 0.35f) << "place " << p;
            // A place without its entry is not a button.
            EXPECT_EQ(b.world.get<ui::Button>(b.one(R::Place, p)) != nullptr, p < c.occupied);
        }
        // The page's own first row is Miner 21, so finding "A" in the first place shows that the
        // podium did not take its rows from page 2.
        if (c.page && c.page->page == 2 && !c.top.empty()) {
            EXPECT_TRUE(has(b.texts(b.one(R::Place, 0)), "A")) << "the kept top";
        }
    }
}

TEST(BoardPodium, TheOwnNickIsGoldEvenFocusedAndLongNicksAreCut) {
    Board b;
    b.online.board.data = page_of(1, 1, 3);
    b.online.board.data->rows[0].nick = "Abcdefghijklm";  // 13 characters
    b.online.account.emplace();
    b.online.account->nick = "Miner 2";
    b.build(2);  // the first podium place (entries: tabs, season, place 0)
    // Finds the nick among a card's texts by its beginning, since the card also holds other texts
    // and a long nick no longer matches as a whole. The cast gives both returns the same type,
    // which the lambda's deduced return type requires.
    const auto name_of = [&](uint64_t place) {
        for (const ui::Text* t : b.text_nodes(b.one(R::PlaceCard, place)))
            if (t->text.rfind("Miner", 0) == 0 || t->text.rfind("Abc", 0) == 0) return t;
        return static_cast<const ui::Text*>(nullptr);
    };
    ASSERT_NE(name_of(0), nullptr);
    // The 13 letters are cut to 11 and the ellipsis, 12 characters in all. That is shorter than
    // the 18 a row card allows.
    EXPECT_EQ(name_of(0)->text, "Abcdefghijk…");
    EXPECT_EQ(name_of(0)->color, ui_kit::LinearColor::white()) << "focused";
    // The player's nick stands in the second place, which is not focused here, and is gold. The
    // focused first place has a white nick and is raised by 2.
    EXPECT_EQ(name_of(1)->color, ui_kit::kit_gold());
    EXPECT_NE(name_of(2)->color, ui_kit::LinearColor::white());
    EXPECT_FLOAT_EQ(b.world.get<ui::UiTransform>(b.one(R::Place, 0))->translation.y, -2.0f);
}

TEST(BoardPodium, MedalsOnTheOverallBoardAndLeagueEmblemsOnModeBoards) {
    {
        Board b;
        b.online.board.data = page_of(1, 1, 3);
        b.build();
        const ui_kit::LinearColor medals[] = {ui_kit::LinearColor::srgb(1.0f, 0.82f, 0.3f),
                                              ui_kit::LinearColor::srgb(0.82f, 0.86f, 0.94f),
                                              ui_kit::LinearColor::srgb(0.86f, 0.55f, 0.32f)};
        const auto emblems = b.parts(R::Emblem);
        ASSERT_EQ(emblems.size(), 3u);
        for (uint64_t p = 0; p < 3; ++p) {
            const engine::Entity card = b.one(R::PlaceCard, p);
            // The medal has to stay the card's first child, since it is found by position and not
            // by a role. The colours are listed in the order of the places, first to third.
            const engine::Entity medal = (*b.world.get<engine::Children>(card))[0];
            EXPECT_EQ(b.world.get<ui::ImageNode>(medal)->color, medals[p]) << p;
            EXPECT_FLOAT_EQ(b.world.get<ui::Node>(medal)->width.value, 36.0f);
        }
    }
    // Each case puts a single player on a mode board, so the points alone choose the emblem.
    // Negative points still give league 0 instead of falling outside the range: -40 shows one pip.
    // League 6 has a larger picture, 64 instead of 48, and no pips at all.
    const struct {
        int32_t points;
        uint64_t league;
        float side;
        std::optional<uint64_t> pips;
    } cases[] = {{1800, 6, 64.0f, std::nullopt}, {-40, 0, 48.0f, 1}, {1350, 4, 48.0f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        Board b;
        b.online.board.board = 1;
        b.online.board.data = page_of(1, 1, 1);
        b.online.board.data->rows[0].points = c.points;
        b.build();
        const engine::Entity emblem = b.one(R::Emblem, c.league);
        const engine::Entity picture = (*b.world.get<engine::Children>(emblem))[0];
        EXPECT_FLOAT_EQ(b.world.get<ui::Node>(picture)->width.value, c.side);
        const auto pips = b.parts(R::Pips);
        ASSERT_EQ(pips.size(), c.pips ? 1u : 0u);
        // Without pips there is no node to look into, and pips[0] below would read past the end of
        // an empty vector.
        if (!c.pips) continue;
        EXPECT_EQ(b.world.get<BoardPart>(pips[0])->value, *c.pips);
        const auto* kids = b.world.get<engine::Children>(pips[0]);
        ASSERT_NE(kids, nullptr);
        // The count is kept twice, as the node's value and as its number of children, and the two
        // have to agree: 1350 points give 2 for both.
        EXPECT_EQ(kids->size(), *c.pips);
        EXPECT_FLOAT_EQ(b.world.get<ui::Node>((*kids)[0])->width.value, 8.0f);
        EXPECT_FLOAT_EQ(b.world.get<ui::Node>(pips[0])->column_gap.value, 2.0f);
    }
}

TEST(BoardPodium, TheLargeLayoutRaisesThePedestalsAndTheDigits) {
    // The large layout raises each pedestal by 6 (44 to 50, 32 to 38, 24 to 30). The first digit
    // stays at 14 while the other two grow from 11 to 12. No page is loaded, since the pedestals
    // and their digits are there on an empty podium too.
    const struct {
        bool touch;
        float pedestals[3];
        float digits[3];
    } cases[] = {{false, {44, 32, 24}, {14, 11, 11}}, {true, {50, 38, 30}, {14, 12, 12}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.touch ? "large" : "normal");
        Board b;
        b.build(0, c.touch ? 640 : 480, c.touch ? 360 : 270, c.touch);
        for (uint64_t p = 0; p < 3; ++p) {
            const engine::Entity pedestal = b.one(R::Pedestal, p);
            EXPECT_FLOAT_EQ(b.world.get<ui::Node>(pedestal)->height.value, c.pedestals[p]);
            const auto digits = b.text_nodes(pedestal);
            ASSERT_EQ(digits.size(), 1u);
            EXPECT_EQ(digits[0]->text, std::to_string(p + 1));
            EXPECT_FLOAT_EQ(digits[0]->size, c.digits[p]);
        }
    }
}

// ---- The board's scrolling.

TEST(BoardScroll, TheFocusedEntryComesIntoView) {
    online_ui::BoardUi board;
    board.data = page_of(1, 3, 20);
    board.data->me = row(99, "Somebody", 100);
    std::vector<FocusEntry> entries = {{13, 0, 0}, {14, 0, 0}};
    for (uint64_t p = 0; p < 3; ++p) entries.push_back({15, 0, p});
    // Rows start at 3 because the first three are the podium's entries above. That puts row k at
    // list index k + 2: focus 20 is row 18 and focus 7 is row 5, while the own row comes at 22.
    for (uint64_t k = 3; k < 20; ++k) entries.push_back({16, 0, k});
    entries.push_back({17, 0, 0});
    entries.push_back({18, 0, 0});
    const BoardGeometry narrow = menu_screen::board_geometry({240, 400}, false);
    const BoardGeometry wide = menu_screen::board_geometry({480, 270}, false);
    // Narrow: list font 14, podium block 146, so the rows start at 172, 14 apart.
    const float visible = narrow.avail - narrow.column_head;
    // An entry below the view is brought in by its bottom edge plus 3, one above the view by its
    // top edge less 3. Row 18 has 15 rows between itself and the podium, so its bottom is 172 +
    // 210 + 13 = 395 and the offset is 398 less the visible height. In the wide layout the podium
    // adds nothing: row 5 starts at 14 x 2 + 2 = 30, so the list scrolls back from 100 to 27.
    const struct {
        const char* what;
        const BoardGeometry& g;
        uint64_t focus;
        float from, want;
    } cases[] = {
        {"the tabs go back to the top", narrow, 0, 80.0f, 0.0f},
        {"a row far down", narrow, 20, 0.0f, 172.0f + 14.0f * 15 + 13.0f + 3.0f - visible},
        {"the own row", narrow, 22, 0.0f, 172.0f + 17 * 14.0f + 4.0f + 13.0f + 3.0f - visible},
        {"wide: the tabs keep the offset", wide, 0, 30.0f, 30.0f},
        {"wide: a row above the view", wide, 7, 100.0f, 14.0f * 2 + 2.0f - 3.0f},
    };
    // The wanted offset is held at zero or above, because a target that already fits into the view
    // from the top would otherwise come out negative.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_FLOAT_EQ(
            menu_screen::leaderboard_scroll_offset(c.g, &board, entries, c.focus, c.from),
            std::max(c.want, 0.0f));
    }
}

}  // namespace
}  // namespace dunavrel_client::board_screen
