// The screens' navigation rules: the tab step, the options page's columns, the home and clan
// screens' cards, the rules page's item grid and the sound test's grids.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using K = menu::MenuRowKind;
using menu::MenuState;
using menu::Net;
using menu::ScreenKind;
using menu::TextEdit;
using online_ui::OnlineUi;

// The cases show a sum reduced to its sign. Q, the left shoulder and phone code 6 each count -1;
// E, the right shoulder and codes from 7 up each count +1. Two 7s sum to 2 and give 1, while Q, E
// and a 6 sum to -1 + 1 - 1 = -1. A rule that asked just "any next?" and "any previous?" would
// give 0 there and fail.
TEST(TabStep, SumsQEShouldersAndPhoneCodesToASign) {
    struct Case {
        std::string name;
        // Positional flags: Q, E, left shoulder, right shoulder, as the case names spell out.
        // Reordering the struct's fields would silently change what the rows below press.
        TabPresses presses;
        // Codes received from phones in the same frame. Several may arrive together, and those
        // below 6 in the table add nothing.
        std::vector<uint8_t> phones;
        int step;
    };
    const std::vector<Case> cases = {
        {"nothing", {}, {}, 0},
        {"Q with E", {true, true, false, false}, {}, 0},
        {"Q with a phone's next tab", {true, false, false, false}, {7}, 0},
        {"two phone codes 7", {}, {7, 7}, 1},
        {"a phone code above 7 is next too", {}, {9}, 1},
        {"a left shoulder", {false, false, true, false}, {}, -1},
        {"E and a right shoulder count once", {false, true, false, true}, {}, 1},
        {"Q, E and a phone's previous tab", {true, true, false, false}, {6}, -1},
        {"navigation codes are no tab codes", {}, {0, 3, 5}, 0},
    };
    for (const Case& c : cases) {
        // The cases share one assertion line, so the trace is what names the failing row in the
        // test's output.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(tab_step(c.presses, c.phones), c.step);
    }
}

// Rows under the first two headers form the left column, those under the last two the right one.
// Right keeps the place within the column: row 3 is third on the left and lands on 13, third on
// the right. Row 9 is eighth, the right column has four rows, so it is clamped to 15.
TEST(OptionsColumnStep, CrossesBetweenTheColumnsOffValueRows) {
    using input::NavAction;
    using menu::row_of;
    // Headers at 0, 6, 10 and 14: left column 1-5 and 7-9, right column 11-13 and 15.
    const std::vector<MenuRow> rows = {
        row_of(K::Section, 0),  row_of(K::Language),    row_of(K::Controls),
        row_of(K::PhonePads),   row_of(K::UseAsPad),    row_of(K::OthersTaunts),
        row_of(K::Section, 1),  row_of(K::MusicVolume), row_of(K::SfxVolume),
        row_of(K::SoundTest),   row_of(K::Section, 2),  row_of(K::VisualEffects),
        row_of(K::ScreenShake), row_of(K::Flashes),     row_of(K::Section, 3),
        row_of(K::ServerField)};
    struct Case {
        std::string name;
        uint64_t focus;
        // Left and Right can cross, but on a value row such as 7 or 12 they must stay free to
        // change the value, so the rule declines them there.
        NavAction code;
        // True when the page shows two columns. With one column the same press that moves 3 to 13
        // is declined.
        bool wide;
        // An empty optional means this rule does not handle the code and it goes on to the list's
        // own rule. That differs from DoNothing, which is an answer.
        std::optional<NavOutcome> want;
    };
    // Crossing back is not the mirror of crossing over by place: 15 is the fourth row on the
    // right, yet Left goes to 9, the left column's last, and not to 4, its fourth.
    const std::vector<Case> cases = {
        {"right from the third row", 3, NavAction::Right, true, MoveFocus{13}},
        {"right from the eighth, clamped", 9, NavAction::Right, true, MoveFocus{15}},
        {"left from the server field to the left's last", 15, NavAction::Left, true, MoveFocus{9}},
        {"right on a value row steps it", 7, NavAction::Right, true, std::nullopt},
        {"left on a value row steps it", 12, NavAction::Left, true, std::nullopt},
        {"right in the right column", 15, NavAction::Right, true, std::nullopt},
        {"left in the left column", 2, NavAction::Left, true, std::nullopt},
        {"up and down are the list's", 3, NavAction::Down, true, std::nullopt},
        {"a header is in no column", 6, NavAction::Right, true, std::nullopt},
        {"one column", 3, NavAction::Right, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(options_column_step(rows, c.focus, c.code, c.wide), c.want);
    }
    // Without a right column the code goes on.
    const std::vector<MenuRow> left_only(rows.begin(), rows.begin() + 10);
    // The first ten rows stop just before the header at 10, so the right column is empty. The
    // press that moved 3 to 13 above now has no target, and clamping into an empty column must not
    // be tried.
    EXPECT_EQ(options_column_step(left_only, 3, NavAction::Right, true), std::nullopt);
}

// The home rows as the screen lists them, with or without the campaign entry.
std::vector<MenuRow> home_rows(bool campaign) {
    // Default-constructed state is enough here: the campaign flag is the one input that varies
    // between the two row lists the cases use.
    const Net net;
    const OnlineUi online;
    const settings::Settings settings;
    const std::optional<TextEdit> edit;
    const menu::RowContext ctx{net, online, settings, edit, 0.0, false, false, false, campaign};
    // The rows come from the screen's own builder, so a change in the order of the home rows
    // reaches these tests without an index having to be edited.
    return menu::menu_screen_rows(0, 0, dunavrel_core::Mode::Classic, ctx, false);
}

// Moves are checked by row kind, since the same kind sits in different places per layout. Without
// a campaign the play row runs friends, Play, ranked. With one, the campaign takes the middle, and
// Play sits to its left with friends above it. In the compact layout the play rows form a column
// between the hero and the bottom line.
TEST(HomeFocusStep, FollowsTheCardsOfBothLayouts) {
    using input::NavAction;
    using A = NavAction;
    // One outcome in a short form. The fields are read in order: a target wins over a step, a step
    // over an activation, and all defaults mean DoNothing. So {K::Play} is a move and
    // {std::nullopt, -1} a step.
    struct Expect {
        // The target is a kind and not an index, because its index depends on whether the campaign
        // row is in the list.
        std::optional<K> to;
        int8_t step = 0;
        bool activate = false;
    };
    struct Case {
        std::string name;
        // Chooses the row list, while compact below is passed to the step itself. The two are
        // independent, so all four combinations can be written.
        bool campaign;
        bool compact;
        K from;
        A code;
        Expect expect;
    };
    const Expect nothing{};
    // Pairs worth keeping together: Shop up goes to friends without a campaign but to Play with
    // one, and Play down goes to the middle card in the regular layout but to ranked in the
    // compact one. SignIn is the last card in the regular layout and part of the top bar in the
    // compact one.
    const std::vector<Case> cases = {
        // Regular, no campaign: the play row is Play.
        {"play left goes to friends", false, false, K::Play, A::Left, {K::PlayWithFriends}},
        {"play right goes to ranked", false, false, K::Play, A::Right, {K::Ranked}},
        {"play up goes to the hero", false, false, K::Play, A::Up, {K::Race}},
        {"play down goes to the middle card", false, false, K::Play, A::Down, {K::Clan}},
        {"the top bar down goes to ranked", false, false, K::Options, A::Down, {K::Ranked}},
        {"the top bar up does nothing", false, false, K::Options, A::Up, nothing},
        {"the top bar's first left does nothing", false, false, K::Options, A::Left, nothing},
        {"the top bar right", false, false, K::Options, A::Right, {K::PhonePads}},
        {"a card down does nothing", false, false, K::Friends, A::Down, nothing},
        {"a card up goes to play", false, false, K::Friends, A::Up, {K::Play}},
        {"the shop up without a campaign goes to friends",
         false,
         false,
         K::Shop,
         A::Up,
         {K::PlayWithFriends}},
        {"the sign-in card up goes to ranked", false, false, K::SignIn, A::Up, {K::Ranked}},
        {"a card right", false, false, K::Shop, A::Right, {K::TrophyRoad}},
        {"the hero left steps", false, false, K::Race, A::Left, {std::nullopt, -1}},
        {"the hero right steps", false, false, K::Race, A::Right, {std::nullopt, 1}},
        {"the hero up goes to the top bar", false, false, K::Race, A::Up, {K::Options}},
        {"friends down goes to the first card",
         false,
         false,
         K::PlayWithFriends,
         A::Down,
         {K::Shop}},
        {"friends right goes to play", false, false, K::PlayWithFriends, A::Right, {K::Play}},
        {"ranked down goes to the last card", false, false, K::Ranked, A::Down, {K::SignIn}},
        {"ranked left goes to play", false, false, K::Ranked, A::Left, {K::Play}},
        {"ranked right does nothing", false, false, K::Ranked, A::Right, nothing},
        {"confirm activates", false, false, K::Quit, A::Confirm, {std::nullopt, 0, true}},
        // Regular with a campaign row: the play row is the campaign.
        {"campaign left goes to play", true, false, K::Campaign, A::Left, {K::Play}},
        {"the shop up with a campaign goes to play", true, false, K::Shop, A::Up, {K::Play}},
        {"play up goes to friends", true, false, K::Play, A::Up, {K::PlayWithFriends}},
        {"play right goes to the campaign", true, false, K::Play, A::Right, {K::Campaign}},
        {"friends down goes to play", true, false, K::PlayWithFriends, A::Down, {K::Play}},
        // Compact.
        {"compact: the top bar down goes to the hero", false, true, K::SignIn, A::Down, {K::Race}},
        {"compact: the hero down", false, true, K::Race, A::Down, {K::Play}},
        {"compact: the column's top up goes to the hero", false, true, K::Play, A::Up, {K::Race}},
        {"compact: down the column", false, true, K::Play, A::Down, {K::Ranked}},
        {"compact: the column's end down", false, true, K::PlayWithFriends, A::Down, {K::Shop}},
        {"compact: the column left does nothing", false, true, K::Ranked, A::Left, nothing},
        {"compact: the bottom line up", false, true, K::Leaderboard, A::Up, {K::PlayWithFriends}},
        {"compact: the bottom line down does nothing", false, true, K::Leaderboard, A::Down,
         nothing},
        {"compact with a campaign: play ends the column", true, true, K::Play, A::Down, {K::Shop}},
        {"compact with a campaign: the campaign heads it",
         true,
         true,
         K::Campaign,
         A::Up,
         {K::Race}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Built anew per case, since a campaign entry shifts the rows after it. Both the start and
        // the expected target must be looked up in this same list.
        const std::vector<MenuRow> rows = home_rows(c.campaign);
        // Finds the first row of a kind, which is enough as long as the kinds used in the table
        // appear once on the home screen.
        auto pos = [&](K kind) -> uint64_t {
            for (std::size_t i = 0; i < rows.size(); ++i)
                if (rows[i].kind == kind) return i;
            // A missing kind is a fault in the table or the row builder, so it is reported here. A
            // fatal assertion cannot be used: it returns without a value, and this lambda must
            // return one.
            ADD_FAILURE() << "no row of kind " << static_cast<int>(kind);
            // Lets the case finish after the failure was recorded; a comparison that happens to
            // match row 0 still leaves the test failed.
            return 0;
        };
        // Stands when none of the Expect fields is set, which is how the shared "nothing" value is
        // turned into an outcome.
        NavOutcome expected = DoNothing{};
        if (c.expect.to)
            expected = MoveFocus{pos(*c.expect.to)};
        else if (c.expect.step != 0)
            expected = StepRow{c.expect.step};
        else if (c.expect.activate)
            expected = ActivateRow{};
        // The start row is looked up by kind as well, so from and to are indexes into one list.
        EXPECT_EQ(home_focus_step(rows, pos(c.from), c.code, c.compact), expected);
    }
}

// In the full list the column's end goes down to the shop. Here the list ends with the column, so
// the step must answer DoNothing and not an index past the last row.
TEST(HomeFocusStep, CompactColumnEndWithNoBottomLineDoesNothing) {
    using menu::row_of;
    // A list made by hand, because the home screen's builder used above lists cards as well.
    const std::vector<MenuRow> rows = {row_of(K::Play), row_of(K::Ranked),
                                       row_of(K::PlayWithFriends)};
    EXPECT_EQ(home_focus_step(rows, 2, input::NavAction::Down, true), NavOutcome{DoNothing{}});
    // The row before the end still moves, which shows that the missing bottom line affects the end
    // alone and not the whole column.
    EXPECT_EQ(home_focus_step(rows, 1, input::NavAction::Down, true), NavOutcome{MoveFocus{2}});
}

// The head is rows 0, 1 and 3, the members are 4, 5 and 6; the label and the section belong to
// neither. Regular keeps the two as separate columns joined by Left and Right. Compact runs them
// as one list, 0, 1, 3, 4, 5, 6, so Down on 3 gives 4. Neither layout wraps at its ends.
TEST(ClanFocusStep, HeadAndMembersInBothLayouts) {
    using menu::row_of;
    using A = input::NavAction;
    // 0 crates, 1 the clan's name (12), 2 a label (9), 3 the clan's chat (15), 4 a member of 13,
    // 5 a member of 14, 6 another member of 13, 7 a section.
    const std::vector<MenuRow> rows = {row_of(K::Crates),
                                       row_of(K::ClanOption, 0, 12),
                                       row_of(K::ClanOption, 0, 9),
                                       row_of(K::ClanOption, 0, 15),
                                       row_of(K::ClanOption, 0, 13),
                                       row_of(K::ClanOption, 0, 14),
                                       row_of(K::ClanOption, 0, 13),
                                       row_of(K::Section)};
    struct Case {
        const char* name;
        bool compact;
        // An index into the rows above. 7 is used for a focus that is in neither list: it can
        // still be confirmed, and an arrow brings it back to the head.
        uint64_t from;
        A code;
        NavOutcome expect;
    };
    // Left on a member depends on the option: a member of 13 has a value to step and answers
    // StepRow{-1}, a member of 14 has none and goes to the head's first row. Testing for 13 first
    // is what keeps its value reachable.
    const Case cases[] = {
        {"confirm activates anywhere", false, 7, A::Confirm, ActivateRow{}},
        {"head down skips the label", false, 1, A::Down, MoveFocus{3}},
        {"head up from its first does nothing", false, 0, A::Up, DoNothing{}},
        {"head down from its last does nothing", false, 3, A::Down, DoNothing{}},
        {"head right goes to the first member", false, 1, A::Right, MoveFocus{4}},
        {"head left does nothing", false, 3, A::Left, DoNothing{}},
        {"members down", false, 4, A::Down, MoveFocus{5}},
        {"members up from the first does nothing", false, 4, A::Up, DoNothing{}},
        {"left on a member of 13 steps down", false, 6, A::Left, StepRow{-1}},
        {"left on a member of 14 goes to the head", false, 5, A::Left, MoveFocus{0}},
        {"members right does nothing", false, 5, A::Right, DoNothing{}},
        {"outside both lists goes to the head", false, 7, A::Down, MoveFocus{0}},
        {"compact: down runs from the head into the members", true, 3, A::Down, MoveFocus{4}},
        {"compact: up runs from the members into the head", true, 4, A::Up, MoveFocus{3}},
        {"compact: the last member down does nothing", true, 6, A::Down, DoNothing{}},
        {"compact: left on a member of 13 steps down", true, 4, A::Left, StepRow{-1}},
        {"compact: left on the head does nothing", true, 1, A::Left, DoNothing{}},
        {"compact: right does nothing", true, 4, A::Right, DoNothing{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(clan_focus_step(rows, c.from, c.code, c.compact), c.expect);
    }
}

// Right from the head normally goes to the first member, and a stray focus to the head's first
// row. Both targets can be absent, and the step must check for an empty list before taking its
// first entry.
TEST(ClanFocusStep, WithoutMembersRightFromTheHeadDoesNothing) {
    using menu::row_of;
    // The same head rows as above with no member after them, so the Right that gave row 4 there
    // has no target.
    const std::vector<MenuRow> head = {row_of(K::Crates), row_of(K::ClanOption, 0, 12)};
    EXPECT_EQ(clan_focus_step(head, 1, input::NavAction::Right, false), NavOutcome{DoNothing{}});
    // With neither list, a stray focus has nowhere to go.
    const std::vector<MenuRow> bare = {row_of(K::Section)};
    // A lone section belongs to neither list. With a head present this Up would go to its first
    // row; without one the answer is DoNothing, not row 0.
    EXPECT_EQ(clan_focus_step(bare, 0, input::NavAction::Up, false), NavOutcome{DoNothing{}});
}

// With five columns the 13 toggles fill rows of 5, 5 and 3. Down adds the column count and is cut
// to the last toggle: 9 + 5 = 14 becomes 12. From the last grid row Down leaves to the row after
// the run, and Up from there returns to the last row's first toggle, 10.
TEST(ItemToggleRule, WalksTheGridByRowsAndColumns) {
    // The rules page: item list, 13 toggles, then the arsenal row; 5 columns.
    std::vector<menu::MenuRow> rows = {menu::row_of(K::ItemAmount), menu::row_of(K::ItemPreset)};
    // The toggles must be one unbroken run, since the step counts rows and columns from the run's
    // first entry.
    for (uint8_t k = 0; k < 13; ++k) rows.push_back(menu::row_of(K::Item, k));
    rows.push_back(menu::row_of(K::Arsenal));
    // g is the index of the first toggle, after the amount and item list rows. The cases write g +
    // n for toggle n, so g - 1 is the item list and g + 13 the arsenal row.
    constexpr uint64_t g = 2, cols = 5;
    struct Case {
        std::string name;
        uint64_t focus;
        NavAction code;
        // Empty hands the code to the list rule, as for Up on the item list. DoNothing instead
        // uses the code up, as at the first and last toggle, so the list rule cannot move the
        // focus from there.
        std::optional<NavOutcome> out;
    };
    const Case cases[] = {
        {"down from the item list enters the grid", 1, NavAction::Down, MoveFocus{g}},
        {"confirm on the item list enters it too", 1, NavAction::Confirm, MoveFocus{g}},
        {"up on the item list is the list rule's", 1, NavAction::Up, std::nullopt},
        {"down a row", g + 2, NavAction::Down, MoveFocus{g + 7}},
        {"down from 9 to the run's last toggle", g + 9, NavAction::Down, MoveFocus{g + 12}},
        {"down from the last row leaves the run", g + 12, NavAction::Down, MoveFocus{g + 13}},
        {"up a row", g + 7, NavAction::Up, MoveFocus{g + 2}},
        {"up from the first row to the item list", g + 3, NavAction::Up, MoveFocus{g - 1}},
        {"left", g + 3, NavAction::Left, MoveFocus{g + 2}},
        {"left on the first toggle stays", g, NavAction::Left, NavOutcome{DoNothing{}}},
        {"right on the last toggle stays", g + 12, NavAction::Right, NavOutcome{DoNothing{}}},
        {"confirm flips the toggle", g + 4, NavAction::Confirm, NavOutcome{ActivateRow{}}},
        {"up from the arsenal row to the last row's first toggle", g + 13, NavAction::Up,
         MoveFocus{g + 10}},
        {"down from the arsenal row is the list rule's", g + 13, NavAction::Down, std::nullopt},
        {"the amount row is the list rule's", 0, NavAction::Right, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(item_toggle_step(rows, c.focus, c.code, cols), c.out);
    }
    // The count does not simply grow with the width: 399 gives more columns than 480, so the
    // layout changes somewhere between them. At 480 the flag alone takes the count from 9 to 7.
    EXPECT_EQ(item_columns(480, false), 9u);
    EXPECT_EQ(item_columns(399, false), 15u);
    EXPECT_EQ(item_columns(480, true), 7u);
}

// The sound test's grids at two widths: 300 pixels hold two entries to a row, 1000 pixels four
// (the content width capped at 560).
TEST(SoundTestRule, MovesThroughBothGridsByRowsAndAcrossThem) {
    // These counts fix the row arithmetic of the cases below, which are written for two and four
    // columns. A change here would make their targets wrong as well.
    EXPECT_EQ(sound_test_columns(300.0f), 2u);
    EXPECT_EQ(sound_test_columns(1000.0f), 4u);
    EXPECT_EQ(sound_test_columns(399.0f), 3u);
    // The music is entries 0 to 26 and the sounds 27 to 159, and the sounds begin a new row. With
    // four columns the last music row is 24 to 26 and the first sound row 27 to 30, so columns in
    // the sounds are counted from 27: entry 29 is in column 2.
    struct Case {
        std::string name;
        float width;
        // One index runs through both grids. Left and Right are therefore plain steps of one, from
        // 27 to 26 across the border, and stop at 0 and 159.
        uint64_t focus;
        NavAction code;
        std::optional<NavOutcome> out;
    };
    // Vertical moves keep the column and are cut to a short row's end. Up from 30 is column 3,
    // which would be 27 in the last music row, so it gives 26. Down from 23 would be 27 too, but
    // stays in the music at 26. Down from 156 would be 160 and gives 159.
    const Case cases[] = {
        {"300: down from the last music row to the first sound", 300, 26, NavAction::Down,
         MoveFocus{27}},
        {"300: down a row", 300, 3, NavAction::Down, MoveFocus{5}},
        {"300: up from the first sound row to the music's last row", 300, 28, NavAction::Up,
         MoveFocus{26}},
        {"1000: up from 29 to 26, the same column", 1000, 29, NavAction::Up, MoveFocus{26}},
        {"1000: up from 30, past the music's last entry, to 26", 1000, 30, NavAction::Up,
         MoveFocus{26}},
        {"1000: up from 27 to 24", 1000, 27, NavAction::Up, MoveFocus{24}},
        {"1000: up a row in the sounds", 1000, 35, NavAction::Up, MoveFocus{31}},
        {"1000: up in the music's first row stays", 1000, 2, NavAction::Up,
         NavOutcome{DoNothing{}}},
        {"1000: down to the short last music row's end", 1000, 23, NavAction::Down, MoveFocus{26}},
        {"1000: down from the last music row to the sounds", 1000, 25, NavAction::Down,
         MoveFocus{28}},
        {"1000: down to the sounds' last entry", 1000, 156, NavAction::Down, MoveFocus{159}},
        {"1000: down on the sounds' last row stays", 1000, 159, NavAction::Down,
         NavOutcome{DoNothing{}}},
        {"1000: left across the grids", 1000, 27, NavAction::Left, MoveFocus{26}},
        {"1000: right across the grids", 1000, 26, NavAction::Right, MoveFocus{27}},
        {"1000: left on the first entry stays", 1000, 0, NavAction::Left, NavOutcome{DoNothing{}}},
        {"1000: right on the last entry stays", 1000, 159, NavAction::Right,
         NavOutcome{DoNothing{}}},
        {"1000: confirm is the list rule's", 1000, 40, NavAction::Confirm, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The step gets no row list, just the focus and the column count, so the grid sizes in
        // these cases must match the ones the step itself uses.
        EXPECT_EQ(sound_test_step(c.focus, c.code, sound_test_columns(c.width)), c.out);
    }
}

}  // namespace
}  // namespace dunavrel_client::screen_nav
