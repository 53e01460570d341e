// The one-line forms of the screens' records of the online menu.
#include <gtest/gtest.h>

#include <string>

#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/link/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {
namespace {

using debug_text::form;

TEST(OnlineUiForms, RecordsAndVariantsPrintTheirFieldsInOrder) {
    // The default choice is "any" with its four mode flags off, so no mode has to be set for it to
    // mean something.
    EXPECT_EQ(form(RankedChoice{}),
              "RankedChoice { any: true, modes: [false, false, false, false] }");
    Login login;
    login.step = LoginStep::Code;
    login.email = "a@b.c";
    // The form prints whether a ticket is held, as `ticket: true`, and not its text. A change that
    // printed the string itself would fail here.
    login.ticket = "t";
    EXPECT_EQ(form(login),
              "Login { step: Code, email: \"a@b.c\", nick: \"\", birth: \"\", ticket: true }");
    AccountUi account;
    EXPECT_EQ(form(account), "AccountUi { flow: Idle, new_email: \"\" }");
    // The flow is a variant: its form is that of the alternative held, under a name without the
    // `Account` prefix. An alternative with fields prints them in braces, and one without fields,
    // such as the delete code below, prints its bare name.
    account.flow = AccountEmailCode{"x@y.z"};
    EXPECT_EQ(form(account.flow), "EmailCode { email: \"x@y.z\" }");
    account.flow = AccountDeleteCode{};
    EXPECT_EQ(form(account.flow), "DeleteCode");
    EXPECT_EQ(form(std::optional<PassConfirm>(PassConfirm::Buy)), "Some(Buy)");
    // 0.1f has no exact binary value, so the expected `at: 0.1` also checks that floats print in
    // their short form and not with the digits of the nearest float.
    const KeptInvite invite{7, "Ana", "ABCD", dunavrel_core::Mode::GoldRush, 0.1f};
    EXPECT_EQ(form(invite),
              "KeptInvite { serial: 7, from: \"Ana\", code: \"ABCD\", mode: GoldRush, at: 0.1 }");
}

TEST(OnlineUiForms, TheScreensStatesPrintTheirLoadedRecords) {
    // A fresh board shows `page: 1` while `season` and `req` start at 0, so pages count from one.
    BoardUi board;
    EXPECT_EQ(form(board),
              "BoardUi { board: Total, seasons: [], season: 0, page: 1, data: None, top: [], "
              "loading: false, req: 0 }");
    // The board is stored as a number but printed by meaning: 0 reads as `Total` and 3 as
    // `Mode(Paint)`. The nested rows and seasons print in full, with a missing clan or end date as
    // `None`.
    board.board = 3;
    board.top.push_back(api::BoardRow{1, "Ana", 950, std::nullopt});
    board.seasons.push_back(api::SeasonInfo{2, "S2", 100, std::nullopt});
    EXPECT_EQ(form(board),
              "BoardUi { board: Mode(Paint), seasons: [SeasonInfo { id: 2, name: \"S2\", "
              "starts_at: 100, ends_at: None }], season: 0, page: 1, data: None, top: [BoardRow "
              "{ position: 1, nick: \"Ana\", points: 950, clan: None }], loading: false, req: 0 }");
    EXPECT_EQ(form(ProfileUi{}), "ProfileUi { nick: \"\", data: None, loading: false, req: 0 }");
    PassUi pass;
    pass.view = api::PassView{};
    pass.view->missions.push_back(api::MissionView{});
    // The mission is a tag with its value beside it. The tag decides what the form shows, so both
    // must be set to get `PlayMode(GoldRush)`.
    pass.view->missions.back().mission.tag = dunavrel_protocol::MissionKindWireTag::PlayMode;
    pass.view->missions.back().mission.mode = dunavrel_core::Mode::GoldRush;
    // A whole float keeps its decimal, `Some(3.0)`, which tells it apart from an integer field.
    pass.fetched = 3.0f;
    EXPECT_EQ(form(pass),
              "PassUi { view: Some(PassView { season: 0, xp: 0, level: 0, premium: false, "
              "day_xp: 0, missions: [MissionView { period: Daily, slot: 0, mission: "
              "PlayMode(GoldRush), goal: 0, progress: 0, done: false }], coins: 0, diamonds: 0 "
              "}), unavailable: false, failed: false, loading: false, req: 0, buying: None, "
              "confirm: None, show_past: false, fetched: Some(3.0) }");
}

TEST(Forms, TheShopsDialogRecords) {
    // These records are filled by position, so a reordered field would either fail to compile or
    // show up as a value under the wrong name in the expected text.
    EXPECT_EQ(form(ShopDialog{ShopDialogKind::Exchange, api::Currency::Diamonds, 30, 0}),
              "ShopDialog { kind: Exchange, currency: Diamonds, amount: 30, item: 0 }");
    EXPECT_EQ(form(TopUpTarget{TopUpKind::PaidTrack, api::Currency::Diamonds, 500, 0}),
              "TopUpTarget { kind: PaidTrack, currency: Diamonds, price: 500, item: 0 }");
    EXPECT_EQ(form(TopUpTarget{TopUpKind::Item, api::Currency::Coins, 80, 3}),
              "TopUpTarget { kind: Item, currency: Coins, price: 80, item: 3 }");
    EXPECT_EQ(form(Checkout{"entrada_40", "o1", "https://pay.test/o1"}),
              "Checkout { pack: \"entrada_40\", order: \"o1\", link: \"https://pay.test/o1\" }");
}

}  // namespace
}  // namespace dunavrel_client::online_ui
