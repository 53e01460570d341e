// The account screen's columns in the wide layout: the moves inside each column, the crossings
// at the same place, clamped, and what goes on to the list rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/src/shell/screen_nav/screen_nav.hpp"

namespace dunavrel_client::screen_nav {
namespace {

using input::NavAction;
using K = menu::MenuRowKind;

MenuRow item(uint64_t value) {
    return menu::row_of(K::OnlineOption, 0, value);
}

TEST(AccountColumnStep, MovesWithinAndAcrossTheColumns) {
    // Items 19 to 26 with the birth year present, then a row of another kind.
    const std::vector<MenuRow> rows = {item(19), item(20), item(21),
                                       item(22), item(23), item(24),
                                       item(25), item(26), menu::row_of(K::Leaderboard)};
    // Without the birth year the card is four rows long.
    const std::vector<MenuRow> short_card = {item(19), item(20), item(22), item(23),
                                             item(24), item(25), item(26)};
    struct Case {
        std::string name;
        const std::vector<MenuRow>* rows;
        uint64_t focus;
        NavAction code;
        bool wide;
        std::optional<NavOutcome> want;
    };
    const std::vector<Case> cases = {
        {"left from the profile link to the block's last, clamped", &rows, 3, NavAction::Left, true,
         MoveFocus{7}},
        {"left from the nickname to sign-out", &rows, 0, NavAction::Left, true, MoveFocus{5}},
        {"right from sign-out to the nickname", &rows, 5, NavAction::Right, true, MoveFocus{0}},
        {"right from delete to the birth year", &rows, 7, NavAction::Right, true, MoveFocus{2}},
        {"left on the block stays", &rows, 6, NavAction::Left, true, DoNothing{}},
        {"right on the card stays", &rows, 1, NavAction::Right, true, DoNothing{}},
        {"down the card", &rows, 1, NavAction::Down, true, MoveFocus{2}},
        {"down stops at the card's end", &rows, 4, NavAction::Down, true, DoNothing{}},
        {"up stops at the block's top", &rows, 5, NavAction::Up, true, DoNothing{}},
        {"up the block", &rows, 7, NavAction::Up, true, MoveFocus{6}},
        {"confirm is the list's", &rows, 3, NavAction::Confirm, true, std::nullopt},
        {"a row in no column is the list's", &rows, 8, NavAction::Up, true, std::nullopt},
        {"narrow is the list's", &rows, 3, NavAction::Left, false, std::nullopt},
        {"without the birth year, down from the e-mail to the profile link", &short_card, 1,
         NavAction::Down, true, MoveFocus{2}},
        {"without the birth year, right from delete to the profile link", &short_card, 6,
         NavAction::Right, true, MoveFocus{2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(account_column_step(*c.rows, c.focus, c.code, c.wide), c.want);
    }
}

TEST(AccountColumnStep, TheCodePanelsRowsAreTheLists) {
    // While a code is awaited the screen shows items 27 and 28 only.
    const std::vector<MenuRow> rows = {item(27), item(28)};
    for (const NavAction code : {NavAction::Up, NavAction::Down, NavAction::Left, NavAction::Right})
        EXPECT_EQ(account_column_step(rows, 0, code, true), std::nullopt);
}

}  // namespace
}  // namespace dunavrel_client::screen_nav
