// The online screens' rules: the layout numbers of a window, the focus steps of both layouts, the
// entries of the rows, the league texts of a rating, the side panels' and the queue's texts, and
// the progress line below the content.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/link/api/api.hpp"
#include "client/src/online/online_screen/online_screen.hpp"
#include "client/src/shell/menu/menu.hpp"

namespace dunavrel_client::online_screen {
namespace {

using L = settings::Language;

// The cases pin the switch at 400 and the cap at 560. At 399 the margin is 5, so the content is
// 399 - 2 * 5 = 389; at 400 the margin is 6, so 400 - 2 * 6 = 388. At 1280 the content stops at
// 560 and is centred, with its left edge at (1280 - 560) / 2 = 360, whether the large flag is set
// or not.
TEST(OnlinePanelGeometry, NarrowBelow400AndCappedWidth) {
    // The field h holds the expected content width, not a height, and margin the expected left
    // edge x0.
    struct Case {
        float width, height;
        bool large;
        bool narrow;
        float h, margin;
    };
    for (const Case& c :
         {Case{399, 700, false, true, 389, 5}, Case{400, 300, false, false, 388, 6},
          Case{1280, 720, false, false, 560, 360}, Case{1280, 720, true, false, 560, 360}}) {
        const OnlinePanelGeometry g = online_panel_geometry(c.large, c.width, c.height);
        EXPECT_EQ(g.narrow, c.narrow) << c.width;
        EXPECT_EQ(g.content_width, c.h) << c.width;
        EXPECT_EQ(g.x0, c.margin) << c.width;
        EXPECT_EQ(g.title_height, 31.0f);
        // Four cards and three gaps fill the row in the wide layout, the side column after 6 px.
        if (!c.narrow) {
            // An upper bound, not an equality: the cells may leave some width over but must not
            // run into the side column.
            EXPECT_LE(4 * g.cell_width + 3 * g.gap, g.list_width);
            EXPECT_EQ(g.list_width + 6 + g.side_width, g.content_width);
        }
    }
    // At a height of 720 the card height has met its limit, 214 - 24 - 4 = 186.
    const OnlinePanelGeometry tall = online_panel_geometry(false, 1280, 720);
    EXPECT_EQ(tall.card_height, 214.0f - 24.0f - 4.0f) << "capped";
}

TEST(OnlinePanelGeometry, AShortWindowGivesTheCardsNoHeight) {
    for (const float h : {40.0f, 80.0f, 0.0f}) {
        const OnlinePanelGeometry g = online_panel_geometry(false, 800, h);
        EXPECT_EQ(g.card_height, 0.0f) << h;
    }
}

// The full list in the order the tests rely on: the mode cards at 0 to 3, the switch at 4, the
// find button at 5, squads at 6. A focus is a position in this list, so ANY, FIND and SQUADS below
// hold only while the pushes keep this order.
std::vector<FocusItem> all_items() {
    std::vector<FocusItem> items;
    for (uint64_t m = 0; m < 4; ++m) items.push_back({ITEM_CARD, 0, m});
    for (const uint8_t k : {ITEM_ANY, ITEM_FIND, ITEM_SQUADS}) items.push_back({k, 0, 0});
    return items;
}
constexpr uint64_t ANY = 4, FIND = 5, SQUADS = 6;
constexpr std::optional<uint64_t> NOWHERE = std::nullopt;

// Each case gives a position in the list, a step and the position it must lead to. In the wide
// layout the cards stand in one row with the switch and the find button below and squads to the
// right. The way back need not mirror the way there: down from card 3 goes to find, but up from
// find goes to card 2. The last case starts at 9, past the seven entries, and must give no target.
TEST(OnlineFocusStep, MovesBetweenNeighboursInBothLayouts) {
    struct Case {
        uint64_t from;
        uint8_t direction;
        bool narrow;
        std::optional<uint64_t> to;
    };
    const std::vector<Case> cases{
        // Wide.
        {3, STEP_RIGHT, false, SQUADS},
        {0, STEP_DOWN, false, ANY},
        {1, STEP_DOWN, false, FIND},
        {3, STEP_DOWN, false, FIND},
        {FIND, STEP_UP, false, 2},
        {0, STEP_LEFT, false, NOWHERE},
        {2, STEP_LEFT, false, 1},
        {1, STEP_UP, false, NOWHERE},
        {ANY, STEP_UP, false, 0},
        {ANY, STEP_RIGHT, false, FIND},
        {FIND, STEP_LEFT, false, ANY},
        {FIND, STEP_RIGHT, false, SQUADS},
        {FIND, STEP_DOWN, false, NOWHERE},
        {SQUADS, STEP_LEFT, false, 3},
        {SQUADS, STEP_UP, false, NOWHERE},
        // Narrow: one column, cards then squads then the switch.
        {3, STEP_DOWN, true, SQUADS},
        {SQUADS, STEP_DOWN, true, ANY},
        {0, STEP_UP, true, NOWHERE},
        {2, STEP_UP, true, 1},
        {1, STEP_LEFT, true, NOWHERE},
        {1, STEP_RIGHT, true, NOWHERE},
        {ANY, STEP_UP, true, SQUADS},
        {ANY, STEP_RIGHT, true, FIND},
        {FIND, STEP_UP, true, SQUADS},
        {FIND, STEP_LEFT, true, ANY},
        {FIND, STEP_DOWN, true, NOWHERE},
        // Out of the list.
        {9, STEP_DOWN, false, NOWHERE},
    };
    const auto items = all_items();
    for (const Case& c : cases)
        EXPECT_EQ(online_focus_step(items, c.from, c.direction, c.narrow), c.to)
            << "from " << c.from << " dir " << int(c.direction) << (c.narrow ? " narrow" : " wide");
}

TEST(OnlineFocusStep, AMissingTargetLeadsNowhere) {
    auto items = all_items();
    items.pop_back();  // no squads card
    EXPECT_EQ(online_focus_step(items, 3, STEP_RIGHT, false), NOWHERE);
    // The step aims at squads and gives up when it is missing; it does not skip on to the switch,
    // which is still listed.
    EXPECT_EQ(online_focus_step(items, 3, STEP_DOWN, true), NOWHERE);
    EXPECT_EQ(online_focus_step(items, FIND, STEP_RIGHT, false), NOWHERE);
    // A card missing from the middle: its neighbour's step finds nothing, the others still do.
    std::vector<FocusItem> gap{{ITEM_CARD, 0, 0}, {ITEM_CARD, 0, 2}, {ITEM_FIND, 0, 0}};
    EXPECT_EQ(online_focus_step(gap, 0, STEP_RIGHT, false), NOWHERE);
    // Position 2 is the find button, and up from it looks for card 2. That card sits at position 1
    // here: the result is a place in the list, not a mode number.
    EXPECT_EQ(online_focus_step(gap, 2, STEP_UP, false), std::optional<uint64_t>{1});
}

// Of an online option row the second number gives the entry's kind (8 a card, 10 the find button)
// and the third its value, here mode 2. The room row is dropped, so places in the result differ
// from places in the rows: find is row 2 but entry 1.
TEST(CollectActionEntries, KeepsTheEntryRowsInOrder) {
    using menu::MenuRowKind;
    const std::vector<menu::MenuRow> rows{menu::row_of(MenuRowKind::OnlineOption, 0, 8, 2),
                                          menu::row_of(MenuRowKind::CreateRoom),
                                          menu::row_of(MenuRowKind::OnlineOption, 0, 10, 0)};
    EXPECT_EQ(collect_action_entries(rows),
              (std::vector<FocusItem>{{ITEM_CARD, 0, 2}, {ITEM_FIND, 0, 0}}));
    EXPECT_TRUE(collect_action_entries({}).empty());
}

TEST(RankedChoice, AnyChoosesEveryModeElseTheMarkedOnes) {
    online_ui::RankedChoice any;
    EXPECT_EQ(online_screen_ranked_modes(any), (std::vector<uint8_t>{0, 1, 2, 3}));
    online_ui::RankedChoice some{false, {false, true, false, true}};
    EXPECT_EQ(online_screen_ranked_modes(some), (std::vector<uint8_t>{1, 3}));
    EXPECT_TRUE(card_selected(some, 3));
    EXPECT_FALSE(card_selected(some, 0));
    // With any off and no flag set the list is empty; it does not fall back to all modes.
    EXPECT_TRUE(online_screen_ranked_modes(online_ui::RankedChoice{false, {}}).empty());
}

api::ModeRating rating(int32_t points, uint32_t games = 1, int32_t floor = 0, uint8_t shield = 0) {
    api::ModeRating r;
    r.mode = "classic";
    r.points = points;
    r.games = games;
    r.floor = floor;
    r.shield = shield;
    return r;
}

// A division spans 100 points and a league three divisions. For 299 points, 299 / 100 = 2 full
// divisions give III, the rest is 99 of 100, and 300 - 299 = 1 point is missing to the next
// league. From 1800 on there are no divisions: the line shows the points themselves and there is
// no progress text. Points below zero read as 0, so -40 gives the texts of Gravel I.
TEST(LeagueTexts, FollowThePointsOfARating) {
    struct Case {
        L lang;
        int32_t points;
        std::string league, first;
        std::optional<std::string> progress;
    };
    const std::vector<Case> cases{
        {L::En, 0, "Gravel I", "0/100", "300 points to Copper"},
        {L::En, 299, "Gravel III", "99/100", "1 point to Copper"},
        {L::Pt, 299, "Cascalho III", "99/100", "Falta 1 ponto para Cobre"},
        {L::Es, 299, "Grava III", "99/100", "Falta 1 punto para Cobre"},
        {L::Pt, 150, "Cascalho II", "50/100", "Faltam 150 pontos para Cobre"},
        {L::En, 1799, "Diamond III", "99/100", "1 point to Black Diamond"},
        {L::En, 1800, "Black Diamond", "1800 points", std::nullopt},
        {L::En, 2450, "Black Diamond", "2450 points", std::nullopt},
        {L::En, -40, "Gravel I", "0/100", "300 points to Copper"},
    };
    for (const Case& c : cases) {
        const api::ModeRating r = rating(c.points);
        const LeagueView v = league_view(&r);
        EXPECT_EQ(texts::league_name(c.lang, v.league, v.division), c.league) << c.points;
        EXPECT_EQ(rank_line_texts(c.lang, &r).first, c.first) << c.points;
        EXPECT_EQ(league_progress_text(c.lang, r), c.progress) << c.points;
    }
    EXPECT_TRUE(league_view(nullptr) == LeagueView{});
    EXPECT_EQ(rank_line_texts(L::En, nullptr), (RankLine{"Loading…", std::nullopt}));
    api::ModeRating placed = rating(47);
    placed.position = 12;
    EXPECT_EQ(rank_line_texts(L::En, &placed), (RankLine{"47/100", "#12"}));
}

// All the ratings have 599 points, one short of Iron, so only the floor and the shield change the
// text. The gate is floor / 300: 300 and 400 give 1, 1199 gives 3, while 299 and 1200 fall just
// outside and give none. The text takes the shield first, then the gate, then the missing points;
// the view reports the gate even under a shield.
TEST(LeagueTexts, TheShieldStandsOverTheGateAndTheGateHoldsFromCopperToSilver) {
    struct Case {
        int32_t floor;
        uint8_t shield;
        std::optional<std::string> text;
        std::optional<uint8_t> gate;
    };
    const std::vector<Case> cases{
        {400, 1, "Shield: 1 more game without dropping a league", 1},
        {0, 3, "Shield: 3 more games without dropping a league", std::nullopt},
        {300, 0, "Copper gate: you won't drop below it this season", 1},
        {1199, 0, "Silver gate: you won't drop below it this season", 3},
        {299, 0, "1 point to Iron", std::nullopt},
        {1200, 0, "1 point to Iron", std::nullopt},
    };
    for (const Case& c : cases) {
        const api::ModeRating r = rating(599, 4, c.floor, c.shield);
        EXPECT_EQ(league_progress_text(L::En, r), c.text) << c.floor << "/" << int(c.shield);
        EXPECT_EQ(league_view(&r).gate, c.gate) << c.floor;
    }
}

// The noun follows the wins, not the games, and 0 takes the plural. With 0 games the wins are
// ignored.
TEST(LeagueTexts, WinLine) {
    EXPECT_EQ(win_line(L::En, 1, 3), "1 win in 3");
    EXPECT_EQ(win_line(L::En, 2, 5), "2 wins in 5");
    EXPECT_EQ(win_line(L::En, 0, 5), "0 wins in 5");
    EXPECT_EQ(win_line(L::En, 4, 0), "no games yet");
    EXPECT_EQ(win_line(L::Pt, 1, 2), "1 vitória em 2");
    EXPECT_EQ(win_line(L::Es, 3, 7), "3 victorias en 7");
}

// The mode number is turned into a key that is looked for among the account's ratings; its place
// there does not count: paint comes first in the list but is mode 3.
TEST(ModeRatings, AreFoundByTheModesKey) {
    online_ui::OnlineUi online;
    EXPECT_EQ(mode_rating(&online, 0), nullptr) << "no account";
    online.account = api::Account{};
    for (const char* key : {"paint", "battle_royale", "campaign"}) {
        api::ModeRating r;
        r.mode = key;
        online.account->modes.push_back(r);
    }
    EXPECT_EQ(mode_rating(&online, 3)->mode, "paint");
    EXPECT_EQ(mode_rating(&online, 4)->mode, "battle_royale");
    EXPECT_EQ(mode_rating(&online, 5)->mode, "campaign");
    // Null stands for no account; a mode without an entry gives a rating with 0 games instead, so
    // the two can be told apart.
    ASSERT_NE(mode_rating(&online, 0), nullptr) << "a mode not played yet";
    EXPECT_EQ(mode_rating(&online, 0)->games, 0u);
    EXPECT_EQ(mode_rating(&online, 9)->mode, "campaign");
    EXPECT_EQ(mode_sprite(5), 2731u);
    EXPECT_EQ(mode_sprite(2), 2485u);
}

// A ranked card's rank and win lines show exactly one of: loading while the account is asked
// for, offline once it could not be had, a mode not played yet, or the mode's rating.
TEST(ModeRatings, ACardIsLoadingOfflineUnplayedOrRated) {
    api::ModeRating classic;
    classic.mode = "classic";
    classic.points = 47;
    classic.games = 3;
    classic.wins = 1;
    // The first two cases differ in the offline flag alone, so it decides between the two texts.
    // The third asks for mode 2 while the account holds just classic, which gives the zero rating.
    const struct {
        const char* what;
        bool account;
        bool offline;
        uint8_t mode;
        std::string rank;
        std::optional<std::string> wins;
    } cases[] = {
        {"the account asked for", false, false, 0, "Loading…", std::nullopt},
        {"the account did not come", false, true, 0, "Offline", std::nullopt},
        {"a mode not played yet", true, false, 2, "0/100", "no games yet"},
        {"a mode played", true, false, 0, "47/100", "1 win in 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        online_ui::OnlineUi online;
        online.account_offline = c.offline;
        if (c.account) {
            online.account = api::Account{};
            online.account->modes.push_back(classic);
        }
        const api::ModeRating* rating = mode_rating(&online, c.mode);
        EXPECT_EQ(rank_line_texts(L::En, rating, ratings_offline(&online)).first, c.rank);
        // win_line takes plain numbers, so a null rating has to be caught here, before it is read
        // through.
        const std::optional<std::string> wins =
            rating != nullptr ? std::optional(win_line(L::En, rating->wins, rating->games))
                              : std::nullopt;
        EXPECT_EQ(wins, c.wins);
    }
}

TEST(SidePanels, PlayerSummary) {
    online_ui::OnlineUi online;
    EXPECT_FALSE(player_summary(L::En, &online).loaded);
    online.account = api::Account{};
    online.account->nick = "Zé";
    // A total below zero keeps its sign, unlike the league texts, which count it as 0.
    for (const auto& [total, text] : {std::pair{0, "0"}, std::pair{-25, "-25"}}) {
        online.account->total = total;
        EXPECT_EQ(player_summary(L::En, &online).points, text);
    }
    EXPECT_FALSE(player_summary(L::En, &online).position) << "no position, no row";
    online.account->total_position = 3;
    EXPECT_EQ(player_summary(L::En, &online).position, "#3 overall");
    EXPECT_EQ(player_summary(L::Pt, &online).position, "#3 no ranking total");
}

// The panel is absent, present but not ready, or ready. One state is changed from step to step, so
// the order matters: loading is still set when the data comes, and the data must win over it.
TEST(SidePanels, PassPanel) {
    online_ui::OnlineUi online;
    EXPECT_FALSE(pass_panel(L::En, &online, true)) << "neither data nor a request";
    online.shop.pass.loading = true;
    ASSERT_TRUE(pass_panel(L::En, &online, true));
    EXPECT_FALSE(pass_panel(L::En, &online, true)->ready);

    online.shop.pass.view = api::PassView{};
    struct Case {
        uint8_t level;
        uint32_t xp, day;
        std::string shown;
        float fill;
        std::string today;
    };
    // At level 49, 2500 XP show as 500 of 1000, the rest after the full thousands, and fill 500 /
    // 1000 = 0.5 of the bar. At level 50 the bar is full and the text fixed. The day's XP is
    // capped: 1400 reads as 1000.
    for (const Case& c : {Case{49, 2500, 300, "500/1000 XP", 0.5f, "Today: 300/1000 match XP"},
                          Case{50, 50000, 1400, "Max level", 1.0f, "Today: 1000/1000 match XP"}}) {
        online.shop.pass.view->level = c.level;
        online.shop.pass.view->xp = c.xp;
        online.shop.pass.view->day_xp = c.day;
        const auto p = pass_panel(L::En, &online, true);
        ASSERT_TRUE(p && p->ready);
        EXPECT_EQ(p->xp, c.shown);
        EXPECT_FLOAT_EQ(p->fill, c.fill);
        EXPECT_EQ(p->today, c.today);
    }
    EXPECT_FALSE(pass_panel(L::En, &online, false)) << "not on this screen";
    online.shop.pass.unavailable = true;
    EXPECT_FALSE(pass_panel(L::En, &online, true)) << "hidden even with data";
}

// The waiting time is the larger of the server's and the local one, which is now minus start cut
// to whole seconds: 72.5 - 10 = 62.5 gives 62. A clock before the start counts as 0, since the
// result is unsigned. The timer pads the seconds but not the minutes.
TEST(QueueTexts, TimerCountAndSeconds) {
    for (const auto& [secs, text] :
         {std::pair{59u, "0:59"}, std::pair{60u, "1:00"}, std::pair{605u, "10:05"}})
        EXPECT_EQ(queue_timer(secs), text);
    EXPECT_EQ(queue_count_text(L::En, 0), "0 people in the queue");
    EXPECT_EQ(queue_count_text(L::En, 1), "1 person in the queue");
    EXPECT_EQ(queue_count_text(L::Pt, 1), "1 pessoa na fila");
    EXPECT_EQ(queue_count_text(L::Es, 7), "7 personas en la cola");
    EXPECT_EQ(queue_seconds(std::nullopt, 50.0f, std::nullopt), 0u);
    EXPECT_EQ(queue_seconds(10.0f, 72.5f, std::nullopt), 62u);
    EXPECT_EQ(queue_seconds(10.0f, 5.0f, std::nullopt), 0u) << "a clock behind the start";
    EXPECT_EQ(queue_seconds(10.0f, 20.0f, 40u), 40u) << "the server's count when longer";
    EXPECT_EQ(queue_seconds(std::nullopt, 0.0f, 7u), 7u) << "the server's without a search";
}

// One context is changed from step to step, so each check builds on the settings before it. Focus
// 0 is the classic card with 299 points, hence 1 point to Copper.
TEST(LeagueProgressLine, TheLinkOverTheHintAndTheFocusedCardsProgress) {
    online_ui::OnlineUi online;
    online.account = api::Account{};
    online.account->modes.push_back(rating(299));
    OnlineScreenContext ctx;
    ctx.online = &online;
    ctx.items = all_items();
    ctx.focus = 0;
    constexpr uint64_t KIND_6 = 6, KIND_7 = 7;
    EXPECT_EQ(league_progress_line(ctx, KIND_6), (ProgressLine{"1 point to Copper", 2}));
    ctx.hint = "Pick the modes";
    EXPECT_EQ(league_progress_line(ctx, KIND_6)->text, "Pick the modes · 1 point to Copper");
    EXPECT_FALSE(league_progress_line(ctx, KIND_7)) << "kind 7 shows only the link's line";
    ctx.focus = FIND;
    EXPECT_EQ(league_progress_line(ctx, KIND_6)->text, "Pick the modes");
    // 40 is past the seven entries. The hint is still set, yet a focus outside the list drops it
    // too.
    ctx.focus = 40;
    EXPECT_FALSE(league_progress_line(ctx, KIND_6));
    // The focus is still 40 and the hint still set: the link's line depends on neither, and its
    // number is passed on unchanged.
    ctx.link_status = std::pair<std::string, uint8_t>{"Lost the server", 1};
    EXPECT_EQ(league_progress_line(ctx, KIND_6), (ProgressLine{"Lost the server", 1}));
    EXPECT_EQ(league_progress_line(ctx, KIND_7), (ProgressLine{"Lost the server", 1}));
}

}  // namespace
}  // namespace dunavrel_client::online_screen
