// The sign-in form's and the account screen's records through the online menu's actions and
// replies, row by row: the event, then the record it leaves (against a recording API).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/tests/online/online_menu/account_rig.hpp"

namespace dunavrel_client::online_menu {
namespace {

using menu::ScreenKind;
using online_ui::Login;
using online_ui::LoginStep;
using testing::AccountRig;
using testing::refused;
using R = api::ApiRequest;
using Result = api::ApiResult;
using Code = api::ApiErrorCode;

// The verify reply for an address that has no account yet: it carries the ticket that the later
// sign-up must hand back.
Result need_nick(std::string ticket) {
    return Result{
        Result::VerifyReply{api::VerifyResponse{api::VerifyResponse::NeedNick{std::move(ticket)}}}};
}
// The reply that completes a sign-in. The nick set here is the one the welcome notice names.
Result signed_in() {
    api::Account account;
    account.nick = "Ana";
    return Result{Result::AuthReply{api::AuthResponse{"tok-new", account}}};
}
// Builds the whole record, so a comparison also catches a field that should have been emptied.
// What a row leaves out is expected to be empty, and the ticket absent.
Login login(LoginStep step, std::string email, std::string nick = "", std::string birth = "",
            std::optional<std::string> ticket = std::nullopt) {
    return Login{step, std::move(email), std::move(nick), std::move(birth), std::move(ticket)};
}

// The reply to the request in flight.
void answer(AccountRig& rig, R request, Result result) {
    // Uses the latest request number, so call it right after the request it answers; another
    // request sent in between would take the reply's number.
    rig.reply(std::move(request), std::move(result), rig.last_number());
}

// Each row sets the form, runs one event and compares the complete record, the pending request and
// the notice.
TEST(SignInForm, EachEventLeavesItsRecord) {
    struct Case {
        const char* event;
        Login before;
        std::function<void(AccountRig&)> act;
        Login after;
        bool request_in_flight;
        // "(none)" means that no notice may be left, while an empty string means that the row does
        // not check the notice.
        std::string notice;
    };
    // A filled-in sign-up. The birth year is text in the form and becomes the number 1990 in the
    // request.
    const Login nick_page = login(LoginStep::Nick, "ana@mina.test", "Ana", "1990", "bilhete");
    const std::vector<Case> cases = {
        {"the screen opens on the nickname page", nick_page,
         [](AccountRig& rig) { open_menu_screen(rig.world(), 5, 0); }, Login{}, false, "(none)"},
        {"Enter on the e-mail sends the trimmed address",
         login(LoginStep::Email, " ana@mina.test "),
         [](AccountRig& rig) { request_sign_in_code(rig.world()); },
         login(LoginStep::Email, " ana@mina.test "), true, "Sending…"},
        {"the code was sent", login(LoginStep::Email, " ana@mina.test "),
         [](AccountRig& rig) {
             // The trimmed address goes out with the request, but the form keeps the typed spaces
             // until the reply comes. The reply then moves to the code page and stores the trimmed
             // address.
             request_sign_in_code(rig.world());
             answer(rig, R::RequestSignInCode{"ana@mina.test"}, Result{Result::Done{}});
         },
         login(LoginStep::Code, "ana@mina.test"), false, "(none)"},
        {"no account has the address", login(LoginStep::Code, "ana@mina.test"),
         [](AccountRig& rig) {
             send_menu_request(rig.world(), R::VerifySignInCode{"ana@mina.test", "123456"});
             answer(rig, R::VerifySignInCode{"ana@mina.test", "123456"}, need_nick("bilhete"));
         },
         login(LoginStep::Nick, "ana@mina.test", "", "", "bilhete"), false, "(none)"},
        {"use another email", nick_page,
         [](AccountRig& rig) {
             // A made-up request in flight: leaving the nickname page must forget it, or the
             // one-at-a-time rule would block asking for a code for the other address.
             rig.online().pending_request = 9;
             (void)comp_menu_action(rig.world(), 4, 0, 0, true);
         },
         login(LoginStep::Email, "ana@mina.test"), false, "(none)"},
        {"the ticket is refused", nick_page,
         [](AccountRig& rig) {
             // A refused ticket cannot be used again, so the form returns to the e-mail page. The
             // address stays, while nick, birth year and ticket are cleared.
             submit_signup(rig.world());
             rig.fail(R::SignUp{"bilhete", "Ana", 1990}, refused(Code::TicketInvalid),
                      rig.last_number());
         },
         login(LoginStep::Email, "ana@mina.test"), false, ""},
        {"the sign-up succeeds", nick_page,
         [](AccountRig& rig) {
             submit_signup(rig.world());
             answer(rig, R::SignUp{"bilhete", "Ana", 1990}, signed_in());
         },
         Login{}, false, "Welcome, Ana!"},
        {"a local sign-out", nick_page,
         [](AccountRig& rig) {
             // Signs in first so that there is a session to end. The false in SignOut is the local
             // sign-out, which leaves an empty form.
             rig.sign_in_as();
             send_menu_request(rig.world(), R::SignOut{false});
             answer(rig, R::SignOut{false}, Result{Result::Done{}});
         },
         Login{}, false, "You signed out"},
    };
    for (const Case& c : cases) {
        AccountRig rig;
        rig.open(ScreenKind::SignInScreen);
        // Set after the screen is opened, because opening it resets the form, as the first row
        // shows.
        rig.online().login = c.before;
        // A leftover notice lets "(none)" prove that the event removed it, not merely that none
        // was ever shown.
        rig.online().notice = online_ui::Notice{"old", 1};
        // Cleared so that the row's own request is not dropped as a second one.
        rig.online().pending_request.reset();
        c.act(rig);
        EXPECT_EQ(rig.online().login, c.after) << c.event;
        EXPECT_EQ(rig.online().pending_request.has_value(), c.request_in_flight) << c.event;
        if (!c.notice.empty()) {
            EXPECT_EQ(testing::notice_text(rig.online()), c.notice) << c.event;
        }
        // The nickname page and the ticket go together.
        EXPECT_EQ(rig.online().login.ticket.has_value(), rig.online().login.step == LoginStep::Nick)
            << c.event;
    }
}

// Follows two sign-ups in one form: the first is abandoned while holding a ticket, and the second
// must send the ticket from its own verify reply.
TEST(SignInForm, AnOldTicketNeverReachesTheNicknamePage) {
    AccountRig rig;
    rig.open(ScreenKind::SignInScreen);
    rig.online().login = login(LoginStep::Nick, "ana@mina.test", "Ana", "", "velho");
    (void)comp_menu_action(rig.world(), 4, 0, 0, true);
    EXPECT_EQ(rig.online().login, login(LoginStep::Email, "ana@mina.test"))
        << "the e-mail page shows the address kept";
    rig.online().login.email = "bia@mina.test";
    request_sign_in_code(rig.world());
    answer(rig, R::RequestSignInCode{"bia@mina.test"}, Result{Result::Done{}});
    send_menu_request(rig.world(), R::VerifySignInCode{"bia@mina.test", "654321"});
    answer(rig, R::VerifySignInCode{"bia@mina.test", "654321"}, need_nick("novo"));
    // The ticket comes from the latest reply; "velho" was dropped on the way back to the e-mail
    // page.
    EXPECT_EQ(rig.online().login.ticket, "novo");
    // A nickname of two letters sends nothing and opens its field again.
    const size_t sent = rig.calls->size();
    rig.online().login.nick = "ab";
    rig.online().login.birth = "0";
    submit_signup(rig.world());
    EXPECT_EQ(rig.calls->size(), sent);
    ASSERT_TRUE(rig.menu().text_edit);
    EXPECT_EQ(rig.menu().text_edit->kind, menu::TextFieldKind::Nickname);
    // Closes the field that the refused attempt opened, so the second attempt starts with no edit
    // under way.
    rig.menu().text_edit.reset();
    rig.online().login.nick = "Bia";
    submit_signup(rig.world());
    // Stops here if nothing was sent, since back() on an empty list is undefined.
    ASSERT_FALSE(rig.calls->empty());
    EXPECT_EQ(rig.targets().back(), "/api/auth/signup");
    EXPECT_NE(rig.calls->back().body.find("\"novo\""), std::string::npos) << rig.calls->back().body;
    // A birth year typed as "0" is sent as the number 0, neither left out nor rejected as the
    // short nickname was.
    EXPECT_NE(rig.calls->back().body.find("\"birth_year\":0"), std::string::npos)
        << rig.calls->back().body;
}

// Covers the two confirmations by code, changing the address and deleting the account. Each row
// checks the flow left behind and the exact list of API paths called.
TEST(AccountConfirmations, EachEventLeavesItsFlow) {
    using online_ui::AccountDeleteCode;
    using online_ui::AccountEmailCode;
    using online_ui::AccountIdle;
    struct Case {
        const char* event;
        online_ui::AccountFlow before;
        std::function<void(AccountRig&)> act;
        online_ui::AccountFlow after;
        // The paths called during the row, in order. An empty list means the event must stay
        // within the client.
        std::vector<std::string> calls;
    };
    const std::vector<Case> cases = {
        {"the change request's reply",
         AccountIdle{},
         [](AccountRig& rig) {
             // The flow enters the code step on the reply, and takes with it the address that the
             // code was sent for.
             send_menu_request(rig.world(), R::ChangeEmail{"novo@mina.test"});
             answer(rig, R::ChangeEmail{"novo@mina.test"}, Result{Result::Done{}});
         },
         AccountEmailCode{"novo@mina.test"},
         {"/api/me/email"}},
        {"the confirmation succeeds",
         AccountEmailCode{"novo@mina.test"},
         [](AccountRig& rig) {
             verify_email_change(rig.world(), "111111");
             api::Account account;
             answer(rig, R::VerifyEmailChange{"novo@mina.test", "111111"},
                    Result{Result::AccountReply{account}});
         },
         AccountIdle{},
         {"/api/me/email/verify"}},
        {"the code expired",
         AccountEmailCode{"novo@mina.test"},
         [](AccountRig& rig) {
             // An expired code ends the confirmation, so the player has to ask for the change
             // again. The wrong code in the next row leaves the flow in place for another try.
             verify_email_change(rig.world(), "111111");
             rig.fail(R::VerifyEmailChange{"novo@mina.test", "111111"}, refused(Code::CodeExpired),
                      rig.last_number());
         },
         AccountIdle{},
         {"/api/me/email/verify"}},
        {"a wrong code keeps the confirmation",
         AccountEmailCode{"novo@mina.test"},
         [](AccountRig& rig) {
             verify_email_change(rig.world(), "111111");
             rig.fail(R::VerifyEmailChange{"novo@mina.test", "111111"}, refused(Code::CodeInvalid),
                      rig.last_number());
         },
         AccountEmailCode{"novo@mina.test"},
         {"/api/me/email/verify"}},
        {"a code typed with nothing pending",
         AccountIdle{},
         [](AccountRig& rig) { verify_email_change(rig.world(), "111111"); },
         AccountIdle{},
         {}},
        {"delete account asks for a code",
         AccountIdle{},
         [](AccountRig& rig) {
             (void)comp_menu_action(rig.world(), 26, 0, 0, true);
             // Deletion reuses the resend of a sign-in code, hence the /api/auth/code path. Since
             // the flow was idle, the reply has to be understood as the start of a deletion and
             // not as a step of the sign-in form.
             answer(rig, R::ResendSignInCode{"ana@mina.test"}, Result{Result::Done{}});
         },
         AccountDeleteCode{},
         {"/api/auth/code"}},
        {"cancel",
         AccountEmailCode{"novo@mina.test"},
         [](AccountRig& rig) { (void)comp_menu_action(rig.world(), 28, 0, 0, true); },
         AccountIdle{},
         {}},
    };
    for (const Case& c : cases) {
        AccountRig rig;
        rig.sign_in_as();
        rig.open(ScreenKind::AccountScreen);
        // Placed directly in the record, so a row can start in the middle of a confirmation
        // without the calls that lead there showing up in its list.
        rig.online().account_ui.flow = c.before;
        rig.online().account_ui.new_email = "novo@mina.test";
        c.act(rig);
        EXPECT_EQ(rig.online().account_ui.flow, c.after) << c.event;
        EXPECT_EQ(rig.targets(), c.calls) << c.event;
        // Holds for every row, including the refused ones: a request left pending would block the
        // next one.
        EXPECT_FALSE(rig.online().pending_request) << c.event;
    }

    AccountRig rig;
    rig.sign_in_as();
    // Both the flow and the typed address are filled, so the comparison with an empty AccountUi
    // shows that nothing of one account stays for the next to sign in.
    rig.online().account_ui = online_ui::AccountUi{AccountEmailCode{"x@y.z"}, "x@y.z"};
    send_menu_request(rig.world(), R::SignOut{false});
    answer(rig, R::SignOut{false}, Result{Result::Done{}});
    EXPECT_EQ(rig.online().account_ui, online_ui::AccountUi{}) << "a local sign-out";
}

}  // namespace
}  // namespace dunavrel_client::online_menu
