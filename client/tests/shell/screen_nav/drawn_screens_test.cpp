// The moves of the screens walked as they are drawn: the social screen's sides, the friends
// screen's sections, the lobby's lines, the trophy road, the shop's entries and the leaderboard.
#include <gtest/gtest.h>

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using input::NavAction;
using A = NavAction;
using K = menu::MenuRowKind;
using menu::row_of;

// Stands for any row of a friends list, with the tag alone deciding its role. The tests use 0 and
// 1 for headers, 2, 3 and 5 for friends and 4 for requests. Headers leave who at 0, and friends
// and requests pass distinct values.
MenuRow friend_row(uint8_t tag, uint64_t who = 0) {
    return row_of(K::FriendEntry, 0, tag, who);
}
// The add row shares its kind with other option rows, so its value, 29, is what tells it apart. It
// has to match the value the section rules look for, or the friends tests lose their first
// section.
MenuRow add_friend() {
    return row_of(K::OnlineOption, 0, 29);
}

// Focus values index into rows. Open room and join by code lie side by side with the guest name
// below, so the guest name goes up to row 0, while the right column runs 3, 5, 6 because row 4 is
// a header.
TEST(SocialFocusStep, WalksTheLeftSideAndTheRightColumn) {
    // 0 open room, 1 join by code, 2 guest name; right: 3 sign in, 4 a header, 5-6 friends.
    const std::vector<MenuRow> rows = {
        row_of(K::CreateRoom), row_of(K::RoomCodeField), row_of(K::NameField), row_of(K::SignIn),
        friend_row(0),         friend_row(2, 7),         friend_row(3, 8)};
    // With no actions there is nothing to step through, so right on a friend yields DoNothing
    // rather than a step.
    const FriendActions none{};
    // The first number is how many actions the friend has and the second is the selected one,
    // counted from 0. With {3, 0}, right steps to the next action, but left has none before it and
    // leaves the column for row 1.
    const FriendActions three_first{3, 0};
    // Index 2 is the last of three, so right stops here while left still gives StepRow{-1}.
    const FriendActions three_last{3, 2};
    const FriendActions three_past{3, 9};  // clamped to the last
    struct Case {
        std::string name;
        // The index of the focused row, not a row's value. One case passes 9 with seven rows to
        // pin down that a focus past the end does nothing.
        uint64_t focus;
        A code;
        FriendActions actions;
        // Exactly one outcome is expected: MoveFocus carries the target row index, StepRow a
        // signed step for the focused row, and ActivateRow and DoNothing carry no number.
        NavOutcome want;
    };
    const std::vector<Case> cases = {
        {"open room up", 0, A::Up, none, DoNothing{}},
        {"open room right to join by code", 0, A::Right, none, MoveFocus{1}},
        {"open room down to the guest name", 0, A::Down, none, MoveFocus{2}},
        {"open room left", 0, A::Left, none, DoNothing{}},
        {"join by code left to open room", 1, A::Left, none, MoveFocus{0}},
        {"join by code right to the column's first", 1, A::Right, none, MoveFocus{3}},
        {"guest name up to open room", 2, A::Up, none, MoveFocus{0}},
        {"guest name down", 2, A::Down, none, DoNothing{}},
        {"guest name right to the column", 2, A::Right, none, MoveFocus{3}},
        {"the column's first up", 3, A::Up, none, DoNothing{}},
        {"the column skips its header going down", 3, A::Down, none, MoveFocus{5}},
        {"and going up", 5, A::Up, none, MoveFocus{3}},
        {"the column's last down", 6, A::Down, none, DoNothing{}},
        {"a friend's action steps right", 5, A::Right, three_first, StepRow{1}},
        {"the last action selected: right does nothing", 5, A::Right, three_last, DoNothing{}},
        {"a selection past the list is its last", 5, A::Right, three_past, DoNothing{}},
        {"left steps the action back", 5, A::Left, three_last, StepRow{-1}},
        {"from the first action left goes to join by code", 5, A::Left, three_first, MoveFocus{1}},
        {"no actions step nothing", 5, A::Right, none, DoNothing{}},
        {"sign in left to join by code", 3, A::Left, none, MoveFocus{1}},
        {"confirm activates", 2, A::Confirm, none, ActivateRow{}},
        {"a focus past the rows", 9, A::Up, none, DoNothing{}},
    };
    for (const Case& c : cases) {
        // Puts the case's name into a failure message. EXPECT_EQ does not stop the loop, so one
        // run reports each failing case by name.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(social_focus_step(rows, c.focus, c.code, c.actions), c.want);
    }
    // Without a right column, right from join by code stays.
    const std::vector<MenuRow> left_only(rows.begin(), rows.begin() + 3);
    // The first three rows are the left side alone, so the column that row 1 would enter has no
    // row to receive the focus. The expected value is wrapped in NavOutcome to compare like with
    // like.
    EXPECT_EQ(social_focus_step(left_only, 1, A::Right, none), NavOutcome{DoNothing{}});
}

// Up and down stay inside a section, except between the add row and the rows under it. Row 2 going
// down does not jump the header to row 4; requests are reached sideways, from the add row or from
// a friend's last action.
TEST(FriendsFocusStep, KeepsToTheSections) {
    // 0 add friend; friends 1-2; a header 3; requests 4-5.
    const std::vector<MenuRow> rows = {add_friend(),  friend_row(2, 1), friend_row(5, 2),
                                       friend_row(1), friend_row(4, 3), friend_row(4, 4)};
    // Here the request sits at row 1 with no header before it, the same index a friend has in the
    // other list. The rules must therefore go by the row's tag and not by its position.
    const std::vector<MenuRow> no_friends = {add_friend(), friend_row(4, 3)};
    // Two actions with the first selected: right steps, while left either leaves a request for the
    // first friend or stays put on a friend.
    const FriendActions first{2, 0};
    // The second of two actions is selected, so right on a friend crosses to the first request,
    // row 4, but right on a request has nowhere to go.
    const FriendActions last{2, 1};
    struct Case {
        std::string name;
        std::vector<MenuRow> rows;
        uint64_t focus;
        A code;
        FriendActions actions;
        NavOutcome want;
    };
    const std::vector<Case> cases = {
        {"add row down to the first friend", rows, 0, A::Down, {}, MoveFocus{1}},
        {"add row down without friends to the requests", no_friends, 0, A::Down, {}, MoveFocus{1}},
        {"add row right to the requests", rows, 0, A::Right, {}, MoveFocus{4}},
        {"add row up", rows, 0, A::Up, {}, DoNothing{}},
        {"first friend up to the add row", rows, 1, A::Up, {}, MoveFocus{0}},
        {"a friend down", rows, 1, A::Down, {}, MoveFocus{2}},
        {"the last friend down stays", rows, 2, A::Down, {}, DoNothing{}},
        {"the first request up stays", rows, 4, A::Up, {}, DoNothing{}},
        {"a request up", rows, 5, A::Up, {}, MoveFocus{4}},
        {"request, action 0, left to the first friend", rows, 4, A::Left, first, MoveFocus{1}},
        {"request left without friends to the add row", no_friends, 1, A::Left, first,
         MoveFocus{0}},
        {"request, action 1, left steps", rows, 5, A::Left, last, StepRow{-1}},
        {"friend, last action, right to the requests", rows, 2, A::Right, last, MoveFocus{4}},
        {"friend right steps the action", rows, 2, A::Right, first, StepRow{1}},
        {"friend, action 0, left stays", rows, 1, A::Left, first, DoNothing{}},
        {"request, last action, right stays", rows, 4, A::Right, last, DoNothing{}},
        {"a header takes nothing", rows, 3, A::Down, {}, DoNothing{}},
        {"confirm activates", rows, 4, A::Confirm, {}, ActivateRow{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(friends_focus_step(c.rows, c.focus, c.code, c.actions), c.want);
    }
}

// The step moves between sections and lands on a section's first row. From the second friend, row
// 2, a step of -1 gives row 0 and not row 1, because the count starts from the friends section and
// not from the focused row.
TEST(FriendsTabFocus, CyclesTheSectionsPresent) {
    const std::vector<MenuRow> rows = {add_friend(), friend_row(2, 1), friend_row(3, 2),
                                       friend_row(4, 3)};
    // An absent section is left out of the cycle, so with two sections +1 from a friend wraps
    // straight to row 0.
    const std::vector<MenuRow> no_requests = {add_friend(), friend_row(2, 1), friend_row(3, 2)};
    // With a single section the cycle comes back to the row already focused, which is reported as
    // nullopt instead of a move to itself.
    const std::vector<MenuRow> only_add = {add_friend()};
    struct Case {
        std::string name;
        std::vector<MenuRow> rows;
        uint64_t focus;
        int step;
        // Empty means the focus does not change, either because the target is the focused row or
        // because the focus, such as 9, lies in no section.
        std::optional<uint64_t> want;
    };
    const std::vector<Case> cases = {
        {"add row +1 to the friends", rows, 0, 1, 1},
        {"a friend +1 to the requests", rows, 2, 1, 3},
        {"the requests +1 wrap to the add row", rows, 3, 1, 0},
        {"add row -1 to the requests", rows, 0, -1, 3},
        {"a later friend -1 to the add row", rows, 2, -1, 0},
        {"no requests: add row +1 to the first friend", no_requests, 0, 1, 1},
        {"no requests: a friend +1 back to the add row", no_requests, 2, 1, 0},
        {"one section: the focused row already", only_add, 0, 1, std::nullopt},
        {"off the sections", rows, 9, 1, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(friends_tab_focus(c.rows, c.focus, c.step), c.want);
    }
}

// Moves follow the drawn lines, not the list order. The host's row 6 goes left to row 7, since
// LeaveRoom is placed before StartRoomMatch, and entering that line from above lands on its last
// place, row 6.
TEST(LobbyFocusStep, FollowsTheLines) {
    // The rows as a host's lobby lists them, and a guest's with the guest name field.
    const std::vector<MenuRow> host = {row_of(K::ShareInvite),    row_of(K::InviteFriends),
                                       row_of(K::RoomMode),       row_of(K::RoomMap),
                                       row_of(K::RoomBots),       row_of(K::Rules),
                                       row_of(K::StartRoomMatch), row_of(K::LeaveRoom)};
    // The list order differs from the drawn order here: ShareInvite is row 2 but makes up the top
    // line, so up from RoomTeamChoice, row 1, gives a higher index, row 2.
    const std::vector<MenuRow> guest = {row_of(K::Ready),       row_of(K::RoomTeamChoice),
                                        row_of(K::ShareInvite), row_of(K::NameField),
                                        row_of(K::Rules),       row_of(K::LeaveRoom)};
    // StartRoomMatch and Ready have the same place on the bottom line, so their order in the list
    // decides between them: row 1 goes right to row 2, and row 2 goes left to row 1.
    const std::vector<MenuRow> both_ready = {row_of(K::LeaveRoom), row_of(K::StartRoomMatch),
                                             row_of(K::Ready)};
    struct Case {
        std::string name;
        std::vector<MenuRow> rows;
        uint64_t focus;
        A code;
        NavOutcome want;
    };
    // Left and right mean two things here. On the top and bottom lines they move the focus, while
    // on a middle row they step its value, and do nothing on Rules or NameField, which have no
    // value to step.
    const std::vector<Case> cases = {
        {"the top line right", host, 0, A::Right, MoveFocus{1}},
        {"the top line's end", host, 1, A::Right, DoNothing{}},
        {"the top line down enters the settings", host, 1, A::Down, MoveFocus{2}},
        {"the first setting up goes to the top line's first", host, 2, A::Up, MoveFocus{0}},
        {"a setting down", host, 2, A::Down, MoveFocus{3}},
        {"a setting steps its value left", host, 3, A::Left, StepRow{-1}},
        {"and right", host, 4, A::Right, StepRow{1}},
        {"the rules row has no value to step", host, 5, A::Right, DoNothing{}},
        {"the last setting down enters the bottom line at its last", host, 5, A::Down,
         MoveFocus{6}},
        {"the bottom line up to the last setting", host, 7, A::Up, MoveFocus{5}},
        {"the bottom line left", host, 6, A::Left, MoveFocus{7}},
        {"the bottom line down", host, 6, A::Down, DoNothing{}},
        {"the top line up", host, 0, A::Up, DoNothing{}},
        {"line 1, kind 3, down to line 2's first", guest, 3, A::Down, MoveFocus{4}},
        {"line 1 up enters line 0 at its first", guest, 1, A::Up, MoveFocus{2}},
        {"line 1 right on no value row", guest, 3, A::Right, DoNothing{}},
        {"line 1 left on a value row steps", guest, 1, A::Left, StepRow{-1}},
        {"kinds 22 and 23 share a place: right from the first", both_ready, 1, A::Right,
         MoveFocus{2}},
        {"and left back", both_ready, 2, A::Left, MoveFocus{1}},
        {"off the lines", host, 12, A::Down, DoNothing{}},
        {"confirm activates", host, 6, A::Confirm, ActivateRow{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(lobby_focus_step(c.rows, c.focus, c.code), c.want);
    }
}

// Builds a road from (reached, claimed) pairs in that order. The other milestone fields keep their
// defaults, so only these two flags can influence the choice under test.
api::TrophyRoadView road(std::vector<std::pair<bool, bool>> reached_claimed) {
    api::TrophyRoadView v;
    for (const auto& [reached, claimed] : reached_claimed) {
        api::MilestoneView m;
        m.reached = reached;
        m.claimed = claimed;
        v.milestones.push_back(m);
    }
    return v;
}

// The result is an index into the milestones, not a menu row. The order of choice is reached but
// unclaimed, then not reached, then the last one, with nullopt for an empty road.
TEST(TrophyFirstMilestone, PicksTheMilestoneToShow) {
    // One road gives two answers: signed in, index 2 is the first reached and unclaimed; signed
    // out, claiming is left out of account and index 3, the first not reached, is chosen.
    const auto mixed = road({{true, true}, {true, true}, {true, false}, {false, false}});
    struct Case {
        std::string name;
        api::TrophyRoadView road;
        bool signed_in;
        std::optional<uint64_t> want;
    };
    const std::vector<Case> cases = {
        {"signed in: the first reached and unclaimed", mixed, true, 2},
        {"signed out: the first not reached", mixed, false, 3},
        {"all claimed: the first not reached", road({{true, true}, {false, false}}), true, 1},
        {"all reached and claimed: the last", road({{true, true}, {true, true}}), true, 1},
        {"no milestones", road({}), true, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trophy_first_milestone(c.road, c.signed_in), c.want);
    }
}

// The head row, then `count` milestones.
std::vector<MenuRow> road_rows(uint64_t count, bool head = true) {
    std::vector<MenuRow> rows;
    // The head shifts the numbering: with it milestone i is row i + 1, without it row i. The focus
    // and expected values below depend on this.
    if (head) rows.push_back(row_of(K::Crates));
    for (uint64_t i = 0; i < count; ++i) rows.push_back(row_of(K::Milestone, 0, i));
    return rows;
}

// Wide, the milestones run left to right with the head above them; narrow, the same rows form one
// column, so up and down walk them and left and right do not.
TEST(TrophyFocusStep, AcrossTheRoadAndDownItsColumn) {
    const auto five = road_rows(5);
    struct Case {
        std::string name;
        std::vector<MenuRow> rows;
        uint64_t focus;
        A code;
        bool wide;
        // A milestone index, not a row: remembering 3 sends the head down to row 4. An index past
        // the road, such as 7 of five, falls back to the first milestone at row 1, and the narrow
        // layout ignores it.
        uint64_t remembered;
        NavOutcome want;
    };
    const std::vector<Case> cases = {
        {"head down to the remembered milestone", five, 0, A::Down, true, 3, MoveFocus{4}},
        {"a remembered milestone past the road: the first", five, 0, A::Down, true, 7,
         MoveFocus{1}},
        {"head left", five, 0, A::Left, true, 0, DoNothing{}},
        {"a milestone up to the head", five, 3, A::Up, true, 0, MoveFocus{0}},
        {"a milestone up without a head", road_rows(3, false), 1, A::Up, true, 0, DoNothing{}},
        {"right along the road", five, 3, A::Right, true, 0, MoveFocus{4}},
        {"the road's end", five, 5, A::Right, true, 0, DoNothing{}},
        {"left at the road's start", five, 1, A::Left, true, 0, DoNothing{}},
        {"a milestone down", five, 2, A::Down, true, 0, DoNothing{}},
        {"narrow: head down to the first milestone", five, 0, A::Down, false, 3, MoveFocus{1}},
        {"narrow: a milestone up", five, 2, A::Up, false, 0, MoveFocus{1}},
        {"narrow: right does nothing", five, 2, A::Right, false, 0, DoNothing{}},
        {"narrow: the last down", five, 5, A::Down, false, 0, DoNothing{}},
        {"confirm activates", five, 2, A::Confirm, true, 0, ActivateRow{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(trophy_focus_step(c.rows, c.focus, c.code, c.wide, c.remembered), c.want);
    }
    // The tab step: three milestones on, clamped at both ends; off the milestones from the first.
    EXPECT_EQ(trophy_tab_focus(five, 3, 1), 5u);   // the third of five lands on the fifth
    // Steps are counted in rows: 5 - 3 = 2. From row 3 forward, 3 + 3 = 6 passes the end and is
    // held at 5.
    EXPECT_EQ(trophy_tab_focus(five, 5, -1), 2u);  // the fifth back to the second
    // Here 2 - 3 would fall below zero, so the result is held at the first milestone, row 1, and
    // not at the head.
    EXPECT_EQ(trophy_tab_focus(five, 2, -1), 1u);
    // The head is not a milestone, so the step starts from the first one: 1 + 3 = 4.
    EXPECT_EQ(trophy_tab_focus(five, 0, 1), 4u);
    // A head with no milestones gives no row to land on, hence nullopt.
    EXPECT_EQ(trophy_tab_focus(road_rows(0), 0, 1), std::nullopt);
}

// Shop rows with these entry kinds (tag in the low byte), the payload as the cosmetic.
std::vector<MenuRow> shop_rows(std::vector<uint8_t> kinds) {
    std::vector<MenuRow> rows;
    // Each payload is 100 plus the row's index, so a returned cosmetic shows which row it came
    // from.
    for (std::size_t i = 0; i < kinds.size(); ++i)
        rows.push_back(row_of(K::ShopOption, 0, kinds[i], 100 + i));
    return rows;
}

// The fakes of the shop's neighbour checks: the neighbour when it exists and is of the kind.
template <bool (*Is)(uint8_t)>
std::optional<uint64_t> neighbour_of(bool exists, uint64_t at, std::span<const NavEntry> e) {
    // The order matters: exists and the bounds test come before e[at] is read, so an index outside
    // the entries, including one wrapped below zero, is refused without being used.
    if (exists && at < e.size() && Is(e[at].kind)) return at;
    return std::nullopt;
}
bool kind_5(uint8_t k) {
    return k == 5;
}
// Both ends are included. The pass list below uses 9 and 10 from this range.
bool kind_9_12(uint8_t k) {
    return k >= 9 && k <= 12;
}
// The slots are filled by position: the first two accept only kind 5 and the third only kinds 9 to
// 12. Reordering the members of ShopChecks would silently change which neighbour each test
// accepts.
const ShopChecks FAKE_CHECKS{&neighbour_of<&kind_5>, &neighbour_of<&kind_5>,
                             &neighbour_of<&kind_9_12>};

// In the looks list kinds 3 and 4 form the grid at rows 2 to 8, kind 5 the packs at 9 and 10, kind
// 6 the exchange at 11 and kind 7 the advert at 12.
TEST(ShopFocusStep, MovesByTheFocusedEntrysKind) {
    // 0 bar, 1 filter, 2-8 a grid of seven items (3 columns: rows 2-4, 5-7, 8), 9 a pack.
    const auto looks = shop_entries(shop_rows({0, 1, 3, 4, 4, 4, 4, 4, 4, 5, 5, 6, 7}));
    // Row 1 is the paid track, rows 2 and 3 are missions and rows 4 and 5 are tiers. Only
    // neighbouring missions pass the mission check, so wide, row 2 goes up to the bar and not to
    // row 1.
    const auto pass = shop_entries(shop_rows({0, 8, 9, 10, 13, 14}));
    // The grid starts at row 0, so its first row has no entry above it and up must do nothing.
    const auto grid_first = shop_entries(shop_rows({3, 4, 4, 4}));
    // The number of columns, then whether the layout is narrow. With three columns, row 7 is at
    // place 5 in the grid; 5 + 3 = 8 passes the last place, 6, but a further line exists, so down
    // lands on row 8.
    const ShopGridShape three{3, false};
    const ShopGridShape narrow{3, true};
    // Zero columns must act as one, so down from row 3 gives row 4. Taken literally, zero would
    // leave no row width to divide or step by.
    const ShopGridShape no_columns{0, false};
    struct Case {
        std::string name;
        std::vector<NavEntry> entries;
        uint64_t focus;
        A code;
        ShopGridShape shape;
        NavOutcome want;
    };
    const std::vector<Case> cases = {
        {"the bar steps its tab", looks, 0, A::Right, three, StepRow{1}},
        {"the bar up", looks, 0, A::Up, three, DoNothing{}},
        {"the filter up to the bar", looks, 1, A::Up, three, MoveFocus{0}},
        {"the filter down into the grid", looks, 1, A::Down, three, MoveFocus{2}},
        {"the grid's first row up to the entry before it", looks, 3, A::Up, three, MoveFocus{1}},
        {"a grid row down", looks, 3, A::Down, three, MoveFocus{6}},
        {"down over an empty column to the grid's last", looks, 7, A::Down, three, MoveFocus{8}},
        {"the grid's last row down does nothing", looks, 8, A::Down, three, DoNothing{}},
        {"a grid row up", looks, 6, A::Up, three, MoveFocus{3}},
        {"left at the grid's first", looks, 2, A::Left, three, DoNothing{}},
        {"right across a row end", looks, 4, A::Right, three, MoveFocus{5}},
        {"right at the grid's last", looks, 8, A::Right, three, DoNothing{}},
        {"no columns count as one", looks, 3, A::Down, no_columns, MoveFocus{4}},
        {"a grid at the list's start: up does nothing", grid_first, 1, A::Up, three, DoNothing{}},
        {"a pack up to the bar", looks, 9, A::Up, three, MoveFocus{0}},
        {"a pack down to the exchange", looks, 9, A::Down, three, MoveFocus{11}},
        {"a pack right to the next pack", looks, 9, A::Right, three, MoveFocus{10}},
        {"a pack left onto an item does nothing", looks, 9, A::Left, three, DoNothing{}},
        {"the exchange steps", looks, 11, A::Left, three, StepRow{-1}},
        {"the advert left", looks, 12, A::Left, three, MoveFocus{11}},
        {"the advert left, narrow", looks, 12, A::Left, narrow, DoNothing{}},
        {"the paid track right to the first mission", pass, 1, A::Right, three, MoveFocus{2}},
        {"the paid track right, narrow", pass, 1, A::Right, narrow, DoNothing{}},
        {"a mission left to the paid track", pass, 3, A::Left, three, MoveFocus{1}},
        {"a mission up after a mission", pass, 3, A::Up, three, MoveFocus{2}},
        {"the first mission up to the bar", pass, 2, A::Up, three, MoveFocus{0}},
        {"narrow: the first mission up to the previous", pass, 2, A::Up, narrow, MoveFocus{1}},
        {"a tier right", pass, 4, A::Right, three, MoveFocus{5}},
        {"the last tier down", pass, 5, A::Down, three, DoNothing{}},
        {"confirm activates", looks, 4, A::Confirm, three, ActivateRow{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(shop_focus_step(c.entries, c.focus, c.code, c.shape, FAKE_CHECKS), c.want);
    }
    // Without the shop's checks no neighbour counts: packs stay, a mission goes to the bar.
    EXPECT_EQ(shop_focus_step(looks, 9, A::Right, three, {}), NavOutcome{DoNothing{}});
    // The same mission goes up to row 2 when the fakes are supplied. With empty checks its
    // neighbour is not recognised, and the move falls through to the bar at row 0.
    EXPECT_EQ(shop_focus_step(pass, 3, A::Up, three, {}), NavOutcome{MoveFocus{0}});
}

TEST(GiftTarget, OnlyAnItemCardGifts) {
    const auto entries = shop_entries(shop_rows({0, 3, 4}));
    // Entry 2 is of kind 4 and carries 100 + 2, so the target is the entry's cosmetic and not its
    // index.
    EXPECT_EQ(gift_target(entries, 2), 102u);
    EXPECT_EQ(gift_target(entries, 1), std::nullopt);  // the worn look's card
    EXPECT_EQ(gift_target(entries, 0), std::nullopt);
    // Index 5 is past the three entries and must give nullopt instead of a read beyond the end.
    EXPECT_EQ(gift_target(entries, 5), std::nullopt);
}

// The leaderboard's entries: code and value.
std::vector<NavEntry> board(std::vector<std::pair<uint8_t, uint64_t>> codes) {
    std::vector<NavEntry> out;
    // Entries are built directly, without menu rows, so a case controls the code and value exactly
    // and the middle field stays 0.
    for (const auto& [code, value] : codes) out.push_back(NavEntry{code, 0, value});
    return out;
}

// The wide layout puts the tabs beside the list, so left and right cross between them and the head
// leads down to the list. The narrow one stacks them, so the head leads to the season and the
// list's first row goes up to a tab.
TEST(LeaderboardFocusStep, WalksTheHeadTabsListAndPages) {
    // 0 head, 1 season, 2-4 the tabs (1, 0, 2), 5-7 the list, 8 own row, 9 pages.
    const auto full = board(
        {{13, 0}, {14, 0}, {15, 1}, {15, 0}, {15, 2}, {16, 0}, {16, 1}, {16, 2}, {17, 0}, {18, 0}});
    // Without the list the own row becomes row 5 and the pages row 6, so targets have to be found
    // by code and not by fixed offsets.
    const auto no_list = board({{13, 0}, {14, 0}, {15, 1}, {15, 0}, {15, 2}, {17, 0}, {18, 0}});
    // The one tab has value 0 at row 2. The all tab is known by that value: it is the middle tab,
    // row 3, in the full board.
    const auto pages_only = board({{13, 0}, {14, 0}, {15, 0}, {18, 0}});
    struct Case {
        std::string name;
        std::vector<NavEntry> entries;
        uint64_t focus;
        A code;
        bool narrow;
        NavOutcome want;
    };
    // Vertical moves skip what is absent. Narrow, the all tab goes down to the own row when there
    // is no list, and to the pages when there is no own row either.
    const std::vector<Case> cases = {
        {"wide: a list entry left to the last tab", full, 6, A::Left, false, MoveFocus{4}},
        {"wide: the last tab right to the first list entry", full, 4, A::Right, false,
         MoveFocus{5}},
        {"narrow: the last tab right", full, 4, A::Right, true, DoNothing{}},
        {"a tab left", full, 3, A::Left, false, MoveFocus{2}},
        {"the first tab left", full, 2, A::Left, false, DoNothing{}},
        {"a tab up to the season", full, 3, A::Up, false, MoveFocus{1}},
        {"wide: a tab down", full, 3, A::Down, false, DoNothing{}},
        {"the head down, narrow, to the season", full, 0, A::Down, true, MoveFocus{1}},
        {"the head down, wide, to the list", full, 0, A::Down, false, MoveFocus{5}},
        {"the head steps", full, 0, A::Left, false, StepRow{-1}},
        {"the season down to the all tab", full, 1, A::Down, false, MoveFocus{3}},
        {"the list's first up, wide, to the head", full, 5, A::Up, false, MoveFocus{0}},
        {"the list's first up, narrow, to the all tab", full, 5, A::Up, true, MoveFocus{3}},
        {"the list's last down to the own row", full, 7, A::Down, false, MoveFocus{8}},
        {"narrow: a list entry left", full, 6, A::Left, true, DoNothing{}},
        {"the own row up to the list's last", full, 8, A::Up, false, MoveFocus{7}},
        {"the pages up to the own row", full, 9, A::Up, false, MoveFocus{8}},
        {"the pages step", full, 9, A::Right, false, StepRow{1}},
        {"the pages down", full, 9, A::Down, false, DoNothing{}},
        {"narrow, no list: the all tab down to the own row", no_list, 3, A::Down, true,
         MoveFocus{5}},
        {"narrow, no list, no own row: to the pages", pages_only, 2, A::Down, true, MoveFocus{3}},
        {"no list: the own row up, wide, to the head", no_list, 5, A::Up, false, MoveFocus{0}},
        {"no list: the own row up, narrow, to the all tab", no_list, 5, A::Up, true, MoveFocus{3}},
        {"only pages: up, wide, to the head", pages_only, 3, A::Up, false, MoveFocus{0}},
        {"confirm activates", full, 6, A::Confirm, false, ActivateRow{}},
        {"a focus past the entries", full, 12, A::Up, false, DoNothing{}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(leaderboard_focus_step(c.entries, c.focus, c.code, c.narrow), c.want);
    }
    // A board without tabs: left from the list leads nowhere.
    EXPECT_EQ(leaderboard_focus_step(board({{16, 0}}), 0, A::Left, false), NavOutcome{DoNothing{}});
}

TEST(BoardGeometry, TheLeaderboardsWidthsAndMargins) {
    struct Case {
        uint32_t width;
        bool large;
        float content;
        float margin;
        float list;
    };
    // The widths 399 and 400 straddle the narrow limit. At 399 the list takes the full content,
    // 399 - 2 * 5 = 389; at 400 it keeps 388 - 236 - 6 = 146. At 1440 the content stays at 560 and
    // is centred: (1440 - 560) / 2 = 440.
    const std::vector<Case> cases = {
        {399, false, 389.0f, 5.0f, 389.0f},
        {400, false, 388.0f, 6.0f, 388.0f - 236.0f - 6.0f},
        {1440, true, 560.0f, 440.0f, 560.0f - 252.0f - 6.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        const auto g = menu_screen::board_geometry({c.width, 600}, c.large);
        // Exact comparison of floats holds here because these whole numbers are represented
        // without rounding.
        EXPECT_EQ(g.content_width, c.content);
        EXPECT_EQ(g.x0, c.margin);
        EXPECT_EQ(g.board_width, c.list);
        // The limit is exclusive: a width of exactly 400 already counts as wide.
        EXPECT_EQ(g.narrow, c.width < 400);
    }
}

}  // namespace
}  // namespace dunavrel_client::screen_nav
