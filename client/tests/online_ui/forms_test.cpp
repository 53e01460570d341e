// The one-line forms of the screens' records of the online menu.
#include <gtest/gtest.h>

#include <string>

#include "client/src/debug_text/debug_text.hpp"
#include "client/src/online_ui/online_ui.hpp"

namespace dunavrel_client::online_ui {
namespace {

using debug_text::form;

// Builds the menu's records by hand and compares the exact text form() gives for each, so a
// renamed, added or reordered field shows up here as a changed line.
TEST(OnlineUiForms, RecordsAndVariantsPrintTheirFieldsInOrder) {
    EXPECT_EQ(form(RankedChoice{}),
              "RankedChoice { any: true, modes: [false, false, false, false] }");
    Login login;
    login.step = LoginStep::Code;
    login.email = "a@b.c";
    login.ticket = "t";
    EXPECT_EQ(
        form(login),
        "Login { step: Code, email: \"a@b.c\", nick: \"\", birth: \"\", ticket: Some(\"t\") }");
    AccountUi account;
    EXPECT_EQ(form(account), "AccountUi { flow: Idle, new_email: \"\" }");
    account.flow = AccountEmailCode{"x@y.z"};
    EXPECT_EQ(form(account.flow), "EmailCode { email: \"x@y.z\" }");
    // The printed name lacks the type's Account prefix, and a state without fields gets no braces.
    account.flow = AccountDeleteCode{};
    EXPECT_EQ(form(account.flow), "DeleteCode");
    EXPECT_EQ(form(std::optional<PassConfirm>(PassConfirm::Buy)), "Some(Buy)");
    // The float prints as 0.1, not as the longer digits it has once widened to double.
    const KeptInvite invite{7, "Ana", "ABCD", dunavrel_core::Mode::GoldRush, 0.1f};
    EXPECT_EQ(form(invite),
              "KeptInvite { serial: 7, from: \"Ana\", code: \"ABCD\", mode: GoldRush, at: 0.1 }");
}

}  // namespace
}  // namespace dunavrel_client::online_ui
