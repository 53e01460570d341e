// The home screen's arithmetic and texts: its sizes by window, the trophy goal, the play-mode
// cards' texts by kind, layout, account and rating, the count badge, the hero's name and the
// shortcut labels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/assets/assets.hpp"
#include "client/src/screens/home_screen/home_screen.hpp"

namespace dunavrel_client::home_screen {
namespace {

using K = MenuRowKind;

// The expected numbers hang together, so changing one usually moves others. The top fits half of
// the height beyond 286: (300 - 286) / 2 = 7, (400 - 286) / 2 = 57, and 0 for lower windows. The
// column top fits 40 + 0.35 * top - squeeze / 2, which gives 40 + 2.45 at 300 high and 40 - 6 = 34
// at 250 high.
TEST(HomeLayout, SizesByWindowLayoutAndCampaign) {
    struct Case {
        const char* name;
        float w, h;
        bool touch, campaign;
        // With a campaign the room card, the gap and the free-play card fill the tall card
        // exactly: 96 + 8 + 42 = 146, or 88 + 6 + 40 = 134 when squeezed. Without one the room
        // card takes the whole tall height, and the free-play height is still filled in.
        float top, squeeze, cw, column_top, button, side, gap, tall, room, free_play;
    };
    // Card widths stay within 118 to 136 and button widths within 124 to 174. The two reach their
    // lower limits at different windows: at 400 wide the card is already at 118 while the button
    // is still 136.
    const Case cases[] = {
        {"300 high", 480, 300, false, true, 7, 0, 136, 42.45f, 174, 10, 8, 146, 96, 42},
        {"the default 270", 480, 270, false, true, 0, 0, 136, 40, 174, 10, 8, 146, 96, 42},
        {"250 high is compact", 480, 250, false, true, 0, 12, 136, 34, 174, 8, 6, 134, 88, 40},
        {"very low stops at 16", 480, 200, false, false, 0, 16, 136, 32, 174, 8, 6, 134, 134, 40},
        {"no campaign: a tall room card", 480, 300, false, false, 7, 0, 136, 42.45f, 174, 10, 8,
         146, 146, 42},
        {"400 wide: the narrowest cards", 400, 270, false, true, 0, 0, 118, 40, 136, 10, 8, 146, 96,
         42},
        {"500 wide: the widest, a 174 button", 500, 270, false, true, 0, 0, 136, 40, 174, 10, 8,
         146, 96, 42},
        {"320 wide: the button at its least", 320, 270, false, true, 0, 0, 118, 40, 124, 10, 8, 146,
         96, 42},
        {"a tall landscape window", 480, 400, true, true, 57, 0, 136, 59.95f, 174, 10, 8, 146, 96,
         42},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const HomeLayout l = home_layout(c.w, c.h, c.touch, c.campaign);
        // The last case has touch on, but 480 by 400 is wider than tall, so it stays in landscape
        // too.
        EXPECT_FALSE(l.portrait);
        EXPECT_FLOAT_EQ(l.top, c.top);
        EXPECT_FLOAT_EQ(l.squeeze, c.squeeze);
        // Compact has no column of its own because it follows from the squeeze: 12 at 250 high
        // means compact, 0 at 270 high does not.
        EXPECT_EQ(l.compact, c.squeeze > 0);
        EXPECT_FLOAT_EQ(l.card_width, c.cw);
        EXPECT_FLOAT_EQ(l.column_top, c.column_top);
        EXPECT_FLOAT_EQ(l.button_width, c.button);
        EXPECT_FLOAT_EQ(l.side, c.side);
        EXPECT_FLOAT_EQ(l.stack_gap, c.gap);
        EXPECT_FLOAT_EQ(l.tall_card, c.tall);
        EXPECT_FLOAT_EQ(l.room_card, c.room);
        EXPECT_FLOAT_EQ(l.free_play_card, c.free_play);
    }
}

// Portrait needs both touch and a window taller than wide; the last two checks each take away one
// of these. The card is the window less 16 up to a limit: 240 - 16 = 224, while 400 wide stops at
// 296. The top is half of what is left over the stage and 16 more: (800 - 516 - 16) / 2 = 134, and
// 0 when nothing is left.
TEST(HomeLayout, PortraitOnlyWithTouchAndATallWindow) {
    const HomeLayout phone = home_layout(240, 427, true, true);
    EXPECT_TRUE(phone.portrait);
    EXPECT_FLOAT_EQ(phone.top, 0.0f) << "the portrait stage is 516 high";
    EXPECT_FLOAT_EQ(phone.portrait_card_width, 224.0f);
    EXPECT_FLOAT_EQ(home_layout(400, 800, true, true).top, 134.0f);
    EXPECT_FLOAT_EQ(home_layout(400, 800, true, true).portrait_card_width, 296.0f);
    EXPECT_FALSE(home_layout(240, 427, false, true).portrait) << "no touch, no portrait";
    EXPECT_FALSE(home_layout(480, 270, true, true).portrait) << "wider than tall";
}

// Progress is the share of the next milestone counted from zero, not from the previous one: 450 /
// 600 = 0.75. Standing exactly on a milestone already aims at the next, so 100 trophies give 200
// and 0.5. From 2400 on the goal stays 2400 and progress stops at 1; a negative count reads as 0
// of 100.
TEST(TrophyGoal, NextMilestoneAndProgress) {
    struct Case {
        int32_t trophies;
        uint32_t next;
        float progress;
    };
    const Case cases[] = {
        {0, 100, 0.0f},        {99, 100, 0.99f},        {100, 200, 0.5f},   {450, 600, 0.75f},
        {1999, 2000, 0.9995f}, {2399, 2400, 0.999583f}, {2400, 2400, 1.0f}, {2500, 2400, 1.0f},
        {3000, 2400, 1.0f},    {-40, 100, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trophies);
        EXPECT_EQ(next_milestone(c.trophies), c.next);
        // The tolerance covers expected values written with six decimals, such as 0.999583 for
        // 2399 / 2400.
        EXPECT_NEAR(trophy_progress(c.trophies), c.progress, 1e-5f);
    }
}

// A mode's rating: its points and games played.
struct Rating {
    int32_t points = 0;
    uint32_t games = 0;
};

online_ui::OnlineUi with_ratings(const std::vector<Rating>& ratings) {
    online_ui::OnlineUi online;
    // The account has to exist before the loop dereferences it. An empty list of ratings therefore
    // still gives an account, which is not the same state as having no account at all.
    online.account = api::Account{};
    for (const Rating& r : ratings) {
        api::ModeRating mode;
        mode.points = r.points;
        mode.games = r.games;
        online.account->modes.push_back(mode);
    }
    return online;
}

TEST(ModeCardTexts, ByKindLayoutAndAccount) {
    // No account and signed out for every case, so the texts can depend only on kind, touch and
    // language.
    const online_ui::OnlineUi none;
    struct Case {
        const char* name;
        K kind;
        bool touch;
        Lang lang;
        std::string title, subtitle, tag;
    };
    const Case cases[] = {
        {"play on a PC", K::Play, false, Lang::En, "Play", "Against bots or friends on one PC",
         "LOCAL"},
        {"play on touch", K::Play, true, Lang::En, "Play", "You against the bots", "LOCAL"},
        {"campaign", K::Campaign, false, Lang::Pt, "Campanha", "Local e online com amigos", ""},
        {"ranked", K::Ranked, false, Lang::Es, "Clasificatoria", "Sube de liga en 4 modos",
         "EN LÍNEA"},
        {"with friends", K::PlayWithFriends, false, Lang::En, "With friends",
         "Create a room, send the link", "ONLINE"},
        {"any other kind reads as the room", K::Shop, true, Lang::Pt, "Com amigos",
         "Crie uma sala e mande o link", "ONLINE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ModeCardTexts t = mode_card_texts(c.lang, none, false, c.touch, c.kind);
        EXPECT_EQ(t.title, c.title);
        EXPECT_EQ(t.subtitle, c.subtitle);
        EXPECT_EQ(t.tag, c.tag);
        // Only the ranked card carries a status; the other kinds must leave it empty rather than
        // set it to an empty string.
        EXPECT_EQ(t.status.has_value(), c.kind == K::Ranked);
    }
}

// The checks have an order: being signed out wins even over a rating of 900 with games played,
// then a missing account record reads as loading. After that only modes with games count, so {350,
// 10} beats {1200, 0}, and 1799 beats a 2500 that was never played.
TEST(ModeCardTexts, TheRankedStatusFollowsTheAccount) {
    struct Case {
        const char* name;
        bool signed_in;
        std::optional<std::vector<Rating>> ratings;  // none: no account record
        std::string status;
    };
    const Case cases[] = {
        {"signed out", false, std::vector<Rating>{{900, 3}}, "Sign in to play"},
        {"account not loaded", true, std::nullopt, "Loading…"},
        {"no games", true, std::vector<Rating>{{1200, 0}}, "no games yet"},
        {"the best played rating", true, std::vector<Rating>{{350, 10}, {1200, 0}}, "Copper I"},
        {"1800 is the top league", true, std::vector<Rating>{{1800, 1}}, "Black Diamond"},
        {"a negative best", true, std::vector<Rating>{{-40, 2}}, "Gravel I"},
        {"the best of several", true, std::vector<Rating>{{250, 4}, {1799, 9}, {2500, 0}},
         "Diamond III"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without ratings the default state is used, whose account is unset; this is how "signed
        // in but not loaded" is made.
        const online_ui::OnlineUi online =
            c.ratings ? with_ratings(*c.ratings) : online_ui::OnlineUi{};
        const ModeCardTexts t = mode_card_texts(Lang::En, online, c.signed_in, false, K::Ranked);
        EXPECT_EQ(t.status, c.status);
    }
}

// A league spans 300 points and a division 100, with divisions counted from 1. So 1750 = 5 * 300 +
// 250 is league 5, division 3, with 50 points into it. From 1800 there is one open league without
// divisions, and the third number is everything above 1800: 5000 - 1800 = 3200. Negative points
// count as 0.
TEST(LeagueRank, LeagueAndDivision) {
    struct Case {
        int32_t points;
        LeagueRank rank;
    };
    const Case cases[] = {{-40, {0, 1, 0}},  {0, {0, 1, 0}},      {299, {0, 3, 99}},
                          {350, {1, 1, 50}}, {1750, {5, 3, 50}},  {1799, {5, 3, 99}},
                          {1800, {6, 0, 0}}, {5000, {6, 0, 3200}}};
    for (const Case& c : cases) EXPECT_EQ(league_rank(c.points), c.rank) << c.points;
}

// Counts above 99 are cut to 99 with no plus sign, so the text never grows to three characters.
// The second argument changes the text size, from 7 to 8.5.
TEST(CountBadge, OneOrTwoDigitsAtMost99) {
    const std::pair<uint32_t, std::string> cases[] = {
        {3, "3"}, {10, "10"}, {99, "99"}, {150, "99"}, {120, "99"}};
    for (const auto& [count, text] : cases) EXPECT_EQ(count_badge(count, false).text.text, text);
    EXPECT_FLOAT_EQ(count_badge(3, false).text.size, 7.0f);
    EXPECT_FLOAT_EQ(count_badge(3, true).text.size, 8.5f);
}

// A chosen skin decides the name alone: an unknown one shows "?" and does not fall back to the
// race, although race 0 has a name.
TEST(HeroName, SkinRaceOrUnknown) {
    struct Case {
        const char* name;
        std::optional<std::string> skin;
        uint8_t race;
        Lang lang;
        std::string shown;
    };
    const Case cases[] = {
        {"a known skin", "lobisomem", 0, Lang::En, "Werewolf"},
        {"the skin wins over the race", "capivara", 3, Lang::Pt, "Capivara"},
        {"an unknown skin", "nao_existe", 0, Lang::En, "?"},
        {"race 0", std::nullopt, 0, Lang::Pt, "Zovuruz"},
        {"race 2", std::nullopt, 2, Lang::Es, "Enano"},
        {"race 3", std::nullopt, 3, Lang::En, "Skeleton"},
        {"a race past the four", std::nullopt, 7, Lang::En, "?"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings::Settings s;
        s.looks.skin = c.skin;
        // The cast lets a number outside the four races through, which is how 7 reaches the "?"
        // fallback.
        s.looks.race = static_cast<settings::Race>(c.race);
        EXPECT_EQ(hero_name(c.lang, s), c.shown);
    }
}

TEST(ClaimableRewards, ReachedAndUnclaimedWhenSignedIn) {
    online_ui::OnlineUi online;
    EXPECT_EQ(claimable_rewards(true, online), 0u) << "the road not loaded";
    online.trophy_road = api::TrophyRoadView{};
    // The pairs cover all four mixtures of flags needed here: two are reached and unclaimed, one
    // is already claimed, one is not reached. Only the first sort counts, hence 2.
    for (const auto& [reached, claimed] :
         {std::pair{true, false}, {true, true}, {true, false}, {false, false}}) {
        api::MilestoneView m;
        m.reached = reached;
        m.claimed = claimed;
        online.trophy_road->milestones.push_back(m);
    }
    EXPECT_EQ(claimable_rewards(true, online), 2u);
    // The same loaded road gives nothing once signed out, so the sign-in flag is checked apart
    // from the data.
    EXPECT_EQ(claimable_rewards(false, online), 0u);
}

// Portrait changes the leaderboard's label, "Ranks" to "Rank" in English. K::Quit ends up with the
// options label.
TEST(ShortcutLabels, ByKindLanguageAndLayout) {
    struct Case {
        K kind;
        Lang lang;
        bool portrait;
        std::string label;
    };
    const Case cases[] = {
        {K::Shop, Lang::Es, false, "Tienda"},        {K::TrophyRoad, Lang::Pt, false, "Trilha"},
        {K::Clan, Lang::Pt, false, "Clã"},           {K::Friends, Lang::En, true, "Friends"},
        {K::Leaderboard, Lang::En, false, "Ranks"},  {K::Leaderboard, Lang::En, true, "Rank"},
        {K::Leaderboard, Lang::Pt, true, "Ranking"}, {K::Maps, Lang::Es, false, "Mapas"},
        {K::SignIn, Lang::En, false, "Sign in"},     {K::Account, Lang::Es, false, "Cuenta"},
        {K::Quit, Lang::Pt, false, "Opções"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(home_shortcut_label(c.lang, c.kind, c.portrait), c.label)
            << static_cast<int>(c.kind);
}

// The first number of the emblem picks the plate, held to at most 7, so 9 shows plate 7. Without
// an emblem the clan shows plate 2, not plate 0.
TEST(ShortcutIcons, TheClanShowsItsEmblemOrTheBarePlate) {
    EXPECT_EQ(home_shortcut_icon(K::Clan, std::nullopt), assets::CLAN_PLATES[2]);
    EXPECT_EQ(home_shortcut_icon(K::Clan, ui_kit::ClanEmblem{3, 0}), assets::CLAN_PLATES[3]);
    EXPECT_EQ(home_shortcut_icon(K::Clan, ui_kit::ClanEmblem{9, 0}), assets::CLAN_PLATES[7])
        << "emblems past 7 show the last";
    EXPECT_EQ(home_shortcut_icon(K::Shop, std::nullopt), assets::HOME_SHOP[0]);
    EXPECT_EQ(home_shortcut_icon(K::Options, std::nullopt), assets::HOME_OPTIONS[0]);
}

}  // namespace
}  // namespace dunavrel_client::home_screen
