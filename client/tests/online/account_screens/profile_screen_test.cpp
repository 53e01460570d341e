// The profile screen as built: the loading and empty states, the two layouts, the rating rule
// of a mode, the summary card's portrait, rate, rows and friend button, and the past seasons'
// table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/online/account_screens/account_screens.hpp"
#include "client/tests/online/account_screens/screen_rig.hpp"
#include "engine/src/ecs/world.hpp"

namespace dunavrel_client::account_screens {
namespace {

using namespace testing;

// The defaults stand for a player with no place and no recorded peak. A peak of 0 is not above the
// division reached, so it adds no text.
api::ModeRating profile_rating(std::string mode, int32_t points, uint32_t games,
                               std::optional<uint32_t> position = std::nullopt, int32_t peak = 0) {
    api::ModeRating r;
    r.mode = std::move(mode);
    r.points = points;
    r.games = games;
    r.position = position;
    r.peak_points = peak;
    return r;
}

// The ratings, past seasons and overall place stay empty. The first two stats are 9 games and 7
// wins, from which the 77% of the summary card comes.
api::Profile profile_of(std::string nick) {
    api::Profile p;
    p.nick = std::move(nick);
    p.season.name = "Veio de Ouro";
    p.total = 1'234;
    p.stats = {9, 7, 30, 4};
    return p;
}

// As constructed, no profile is held and none is being loaded, which is the state after a failed
// request. A test sets the loading flag or calls hold before build_at to get the other two states.
struct ProfileScreen : Screen {
    ProfileScreen() {
        ctx.screen = 9;
        ctx.lang = texts::Language::En;
    }
    void build_at(uint32_t ui_width) {
        lay_out(ui_width);
        build([&](ChildCommands& p) { build_profile_screen(p, ctx); });
    }
    // The nick is copied out before the profile is moved; in the other order it would be read from
    // a moved-from object.
    void hold(api::Profile p) {
        online.profile.nick = p.nick;
        online.profile.data = std::move(p);
    }
    // Looks at the node itself, then depth first through its children, and stops at the first
    // match. Only the atlas is compared, so the size and tint of the picture do not matter.
    bool has_picture(engine::Entity e, uint64_t index) {
        if (const auto* image = world.get<ui::ImageNode>(e); image && image->atlas == sprite(index))
            return true;
        for (const engine::Entity k : children(e))
            if (has_picture(k, index)) return true;
        return false;
    }
};

TEST(ModeRatingSummary, TheRatingsLeagueProgressPositionAndPeak) {
    const LinearColor none = LinearColor::srgb(0.478f, 0.525f, 0.62f);
    struct Case {
        std::string name;
        std::optional<api::ModeRating> rating;
        std::string text;
        uint8_t league, division;
        bool games;
        std::string peak;
    };
    // The league is points / 300, the division the rest / 100 + 1 and the progress points % 100:
    // 1'799 gives league 5, division 3 and 99/100. From 1'800 the division is 0 and the full
    // points are shown. A peak is named only when its division is higher than the present one:
    // beside 1'210, a peak of 1'250 is still league 4, division 1, while 1'350 is Gold II.
    const std::vector<Case> cases = {
        {"no rating", std::nullopt, "no games yet", 0, 1, false, ""},
        {"no games at 900", profile_rating("classic", 900, 0), "no games yet", 3, 1, false, ""},
        {"negative", profile_rating("classic", -5, 2), "0/100", 0, 1, true, ""},
        {"1799", profile_rating("classic", 1'799, 2), "99/100", 5, 3, true, ""},
        {"1800", profile_rating("classic", 1'800, 2), "1800 points", 6, 0, true, ""},
        {"a position", profile_rating("classic", 450, 2, 12), "50/100 · #12", 1, 2, true, ""},
        {"a peak in the same division", profile_rating("classic", 1'210, 2, std::nullopt, 1'250),
         "10/100", 4, 1, true, ""},
        {"a peak a division up", profile_rating("classic", 1'210, 2, std::nullopt, 1'350), "10/100",
         4, 1, true, "peak Gold II"},
        {"a peak below the points", profile_rating("classic", 1'210, 2, std::nullopt, 300),
         "10/100", 4, 1, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const RatingSummary s =
            mode_rating_summary(texts::Language::En, c.rating ? &*c.rating : nullptr);
        EXPECT_EQ(s.text, c.text);
        EXPECT_EQ(s.league, c.league);
        EXPECT_EQ(s.division, c.division);
        EXPECT_EQ(s.has_games, c.games);
        EXPECT_EQ(s.peak_text, c.peak);
        // Without games the colour is the neutral grey even where the points give a league: the
        // 900 points case still reports league 3.
        EXPECT_TRUE(
            same_colour(s.colour, c.games ? ui_kit::palette::league_colour(c.league) : none));
    }
}

TEST(ProfileScreen, LoadingThenTheThreeCardsAndADashWhenNothingCame) {
    const std::pair<std::string, uint8_t> status{"Cannot reach the server", 1};
    ProfileScreen loading;
    loading.online.profile.loading = true;
    loading.ctx.status = status;
    loading.build_at(400);
    EXPECT_EQ(loading.texts_of(R::ProfileMessage), std::vector<std::string>{"Loading…"});
    EXPECT_TRUE(loading.parts(R::SummaryCard).empty());
    EXPECT_TRUE(loading.shows(status.first)) << "the status line shows in every state";

    // Neither loading nor data: the dash tells a request that brought nothing from one still
    // running.
    ProfileScreen failed;
    failed.ctx.status = status;
    failed.build_at(400);
    EXPECT_EQ(failed.texts_of(R::ProfileMessage), std::vector<std::string>{"—"});
    EXPECT_TRUE(failed.shows(status.first));

    ProfileScreen loaded;
    loaded.hold(profile_of("Bia"));
    loaded.ctx.status = status;
    loaded.build_at(400);
    EXPECT_TRUE(loaded.shows(status.first));
    EXPECT_TRUE(loaded.parts(R::ProfileMessage).empty());
    for (const R card : {R::SummaryCard, R::RatingsCard, R::SeasonsCard})
        EXPECT_EQ(loaded.world.get<ui::Node>(loaded.one(card))->flex_direction,
                  ui::FlexDirection::Column)
            << "one card each, its rows stacked";
}

TEST(ProfileScreen, NarrowStacksTheCardsAndWideHasTheSummaryBeside) {
    ProfileScreen narrow;
    narrow.hold(profile_of("Bia"));
    narrow.build_at(399);
    const engine::Entity root = narrow.one(R::ContentRoot);
    std::vector<R> order;
    // The root's children are read in tree order, which is the order in which the column stacks
    // them.
    for (const engine::Entity k : narrow.children(root))
        if (const auto* p = narrow.world.get<AccountPart>(k)) order.push_back(p->role);
    EXPECT_EQ(order, (std::vector<R>{R::SummaryCard, R::RatingsCard, R::SeasonsCard}));
    // This profile has no ratings at all, yet there are five entries: the card has one for each
    // mode, played or not.
    EXPECT_EQ(narrow.parts(R::RatingEntry).size(), 5u);

    ProfileScreen wide;
    wide.hold(profile_of("Bia"));
    wide.build_at(400);
    const ui::Node& summary = *wide.world.get<ui::Node>(wide.one(R::SummaryCard));
    EXPECT_EQ(summary.width.value, 150.0f);
    EXPECT_EQ(summary.position_type, ui::PositionType::Absolute);
    const ui::Node& right = *wide.world.get<ui::Node>(wide.one(R::ContentRoot));
    EXPECT_EQ(right.left.value, 6.0f + 154.0f);
    EXPECT_EQ(right.width.value, 388.0f - 154.0f);
    // Five columns of floor((w - 12) / 5) across the card's inner width.
    const float w = 388.0f - 154.0f - 10.0f;
    for (const engine::Entity e : wide.parts(R::RatingEntry))
        EXPECT_EQ(wide.world.get<ui::Node>(e)->width.value, std::floor((w - 12.0f) / 5.0f));
}

TEST(ProfileSummaryCard, TheRateRowsPortraitAndFriendButton) {
    struct Case {
        std::string name;
        api::Profile profile;
        std::optional<std::string> own_nick;
        bool friend_row;
        std::optional<std::string> rate;
        bool position;
        bool worn_skin;
    };
    // With zero games there is nothing to divide by, so the rate is left out and not shown as 0%.
    api::Profile no_games = profile_of("Bia");
    no_games.stats = {};
    api::Profile placed = profile_of("Bia");
    placed.total_position = 4;
    // 7 of 9 is 77.8%, and the rate is cut to 77, not rounded. A profile counts as the player's
    // own when the nicks match without regard to case, and only then does the portrait wear the
    // skin from the settings. The last case is signed in but views someone else, so the plain
    // portrait stays.
    const std::vector<Case> cases = {
        {"7 of 9 wins", profile_of("Bia"), std::nullopt, true, "77%", false, false},
        {"no games", no_games, std::nullopt, true, std::nullopt, false, false},
        {"a place overall", placed, std::nullopt, true, "77%", true, false},
        {"the own nick in other case", profile_of("ANA"), "ana", false, "77%", false, true},
        {"another player", profile_of("Bia"), "ana", false, "77%", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileScreen s;
        s.settings.looks.skin = "explorador_trilha";
        if (c.own_nick) {
            s.online.account.emplace();
            s.online.account->nick = *c.own_nick;
        }
        // The friend button follows the menu's row and not the nick: the last case views another
        // player without that row and gets no button.
        if (c.friend_row) s.rows = {entry(I::FriendStatus)};
        s.hold(c.profile);
        s.build_at(400);
        const auto cells = s.parts(R::StatCell);
        ASSERT_EQ(cells.size(), 4u);
        // With a rate the first cell holds three texts, the rate in the middle; without one it
        // holds two. The count is checked first so that reading index 1 is meaningful.
        const std::vector<std::string> first = s.texts_under(cells[0]);
        EXPECT_EQ(first.size(), c.rate ? 3u : 2u);
        if (c.rate) {
            EXPECT_EQ(first[1], *c.rate);
        }
        EXPECT_EQ(s.texts_under(cells[2]).back(), "kos");
        EXPECT_EQ(s.parts(R::PositionRow).size(), c.position ? 1u : 0u);
        EXPECT_EQ(s.parts(R::ActionButton).size(), c.friend_row ? 1u : 0u);
        const uint64_t portrait = c.worn_skin ? 4963 + 68 * 67 : 4963;
        EXPECT_TRUE(s.has_picture(s.one(R::Figure), portrait));
        EXPECT_EQ(s.texts_under(s.one(R::TotalRow)),
                  (std::vector<std::string>{"Total", "1234", "points"}));
    }
}

TEST(ProfileSummaryCard, TheBestLeagueTintsThePortrait) {
    struct Case {
        std::string name;
        std::vector<api::ModeRating> modes;
        std::optional<LeagueStanding> best;
    };
    // The mode with the most points sets the standing, wherever it is in the list: 720 beats the
    // later 650, and 720 / 300 = 2 with 120 left over gives league 2, division 2. Modes without
    // games and ids that are no mode are ignored, and when none is left there is no standing to
    // tint with.
    const std::vector<Case> cases = {
        {"no games anywhere", {profile_rating("classic", 900, 0)}, std::nullopt},
        {"a tie goes to the later",
         {profile_rating("classic", 700, 3), profile_rating("paint", 700, 2)},
         LeagueStanding{2, 2}},
        {"more points earlier in the list",
         {profile_rating("paint", 720, 2), profile_rating("classic", 650, 3)},
         LeagueStanding{2, 2}},
        {"the most points",
         {profile_rating("gold", 1'900, 1), profile_rating("paint", 700, 2)},
         LeagueStanding{6, 0}},
        {"an unknown id", {profile_rating("total", 1'900, 1)}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(best_league(c.modes), c.best);
    }
}

TEST(ProfileSummaryCard, AFriendInOtherCaseMutesTheButton) {
    ProfileScreen s;
    s.rows = {entry(I::FriendStatus)};
    s.online.social.friends.emplace();
    api::Friend f;
    // Differs from the shown nick in case alone, so the friend is found only if the comparison
    // ignores case.
    f.nick = "bIA";
    s.online.social.friends->friends.push_back(f);
    s.hold(profile_of("Bia"));
    s.build_at(400);
    const engine::Entity button = s.one(R::ActionButton);
    EXPECT_EQ(s.frame_of(button).atlas, sprite(2467)) << "the muted look";
    EXPECT_EQ(s.texts_under(button).back(), "You are friends");
}

TEST(PastSeasonsCard, OneRowASeasonWithItsFiveModes) {
    ProfileScreen none;
    none.hold(profile_of("Bia"));
    none.build_at(400);
    EXPECT_EQ(none.texts_of(R::SeasonsCard),
              (std::vector<std::string>{"Past seasons", "No finished seasons yet"}));

    struct Case {
        std::string name;
        std::vector<api::PastBoard> boards;
        bool narrow;
        std::vector<std::string> cells;
    };
    // The place defaults to 3 and is expected in no cell below the top league; only the board of
    // 1'800 points shows its place, "#7".
    const auto board = [](std::string id, int32_t points, uint32_t position = 3) {
        api::PastBoard b;
        b.board = std::move(id);
        b.points = points;
        b.position = position;
        return b;
    };
    // The cells are the five modes in a fixed order, with classic first, gold third and paint
    // fourth, and a dash where no board exists. The wide table writes league and division, 450
    // being Copper II; the narrow one has only the numeral, so 1'799 is "III". Of two boards of
    // one mode the first counts, and points below zero read as 0, hence "I".
    const std::vector<Case> cases = {
        {"only paint", {board("paint", 450)}, false, {"—", "—", "—", "Copper II", "—"}},
        {"campaign is no column", {board("campaign", 450)}, false, {"—", "—", "—", "—", "—"}},
        {"the first board of a mode",
         {board("gold", 1'799), board("gold", 0)},
         true,
         {"—", "—", "III", "—", "—"}},
        {"the top league shows the place",
         {board("classic", 1'800, 7), board("paint", -3)},
         true,
         {"#7", "—", "—", "I", "—"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ProfileScreen s;
        api::Profile p = profile_of("Bia");
        api::PastSeason season;
        // Cut to 13 characters and an ellipsis in the wide and in the narrow table alike.
        season.season.name = "Temporada das Pedras";  // 20 characters
        season.boards = c.boards;
        p.past = {season};
        s.hold(p);
        s.build_at(c.narrow ? 399 : 400);
        const engine::Entity row = s.one(R::SeasonRow);
        std::vector<std::string> texts = s.texts_under(row);
        // The season's name and five cells. This has to hold before the name is split off below,
        // as the range from begin() + 1 needs at least one text.
        ASSERT_EQ(texts.size(), 6u);
        EXPECT_EQ(texts[0], "Temporada das…");
        EXPECT_EQ(std::vector<std::string>(texts.begin() + 1, texts.end()), c.cells);
    }
}

}  // namespace
}  // namespace dunavrel_client::account_screens
