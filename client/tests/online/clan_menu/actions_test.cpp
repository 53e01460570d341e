// Performing clan rows: the create form's name rule and steppers, arming and confirming a
// removal or leaving, disarming when the focus leaves, join requests, and a press dropped while
// another clan request is in flight.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/tests/online/clan_menu/rig.hpp"

namespace dunavrel_client::clan_menu {
namespace {

using testing::Rig;
using Request = api::ApiRequest;

// Looks at the newest request alone, so an earlier one goes unnoticed here. Null also stands for
// "nothing was sent", which is why the tests check the pointer with ASSERT_NE before they read a
// field through it.
template <class R>
const R* last_request(Rig& rig) {
    const auto& sent = rig.asked().requests;
    return sent.empty() ? nullptr : sent.back().as<R>();
}

// The length is counted on the cleaned name, not on what was typed: ten letters, two spaces and
// nine letters are 21 typed characters, yet they clean to 10 + 1 + 9 = 20 and pass. With ten
// letters on both sides the cleaned name has 21 and is refused. Both outcomes count as a handled
// press.
TEST(CreateClan, SendsTheCleanedNameOnlyWhenTheRuleHoldsElseReopensTheField) {
    struct Case {
        const char* name;
        std::string typed;
        std::optional<std::string> sent;  // none: refused
    };
    const std::string ten = "Abcdefghij";
    const Case cases[] = {
        {"runs of spaces and both ends", "  Veio   Fundo ", "Veio Fundo"},
        {"10 + 10 letters count 21 with the space", ten + "   " + ten, std::nullopt},
        {"10 + 9 letters count 20", ten + "  " + ten.substr(0, 9), ten + " " + ten.substr(0, 9)},
        {"two letters", "Ab", std::nullopt},
        {"a mark the rule refuses", "Veio/Fundo", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh rig per case, because the recorded requests and fields pile up for as long as a
        // rig lives.
        Rig rig;
        // A MyClan with no clan inside is a player known to be in no clan, the state in which a
        // clan can be created.
        rig.online().my_clan = api::MyClan{};
        rig.online().clan_name = c.typed;
        // Emblem and colour differ from each other, so a request that swapped them would fail the
        // checks below.
        rig.online().clan_icon = 3;
        rig.online().clan_color = 5;
        EXPECT_TRUE(rig.enter(ClanRow::Create));
        if (c.sent) {
            const auto* create = last_request<Request::CreateClan>(rig);
            ASSERT_NE(create, nullptr);
            EXPECT_EQ(create->name, *c.sent);
            EXPECT_EQ(create->icon, 3);
            EXPECT_EQ(create->color, 5);
            EXPECT_TRUE(rig.asked().fields.empty());
        } else {
            EXPECT_TRUE(rig.asked().requests.empty()) << "nothing is sent";
            // A refused name opens exactly one field, and it is the name field, so the player
            // lands back where the text can be corrected.
            ASSERT_EQ(rig.asked().fields.size(), 1u);
            EXPECT_EQ(rig.asked().fields[0], menu::TextFieldKind::ClanName);
        }
    }
}

// Both steppers run over the eight values 0 to 7: Left from 0 gives 7 and Right from 7 gives 0.
// Enter moves one forward even when it comes with step 0, as in the case that goes from 2 to 3.
// Without a step and without Enter the press is left unhandled and the value stays.
TEST(ClanSteppers, WrapBothWaysAndEnterStepsRight) {
    struct Case {
        const char* name;
        ClanRow row;
        uint8_t before;
        int8_t step;
        bool enter;
        bool handled;
        uint8_t after;
    };
    const Case cases[] = {
        {"emblem 0, Left", ClanRow::Emblem, 0, -1, false, true, 7},
        {"colour 7, Right", ClanRow::Colour, 7, 1, false, true, 0},
        {"Enter on the emblem", ClanRow::Emblem, 4, 1, true, true, 5},
        {"a press without a step", ClanRow::Colour, 2, 0, true, true, 3},
        {"neither a step nor Enter", ClanRow::Emblem, 2, 0, false, false, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        uint8_t& value =
            c.row == ClanRow::Emblem ? rig.online().clan_icon : rig.online().clan_color;
        value = c.before;
        // Goes through perform() because enter() fixes the step at 1 and Enter at true, which
        // would leave Left and the unhandled press out of reach.
        EXPECT_EQ(rig.perform(c.row, 0, c.step, c.enter), c.handled);
        EXPECT_EQ(c.row == ClanRow::Emblem ? rig.online().clan_icon : rig.online().clan_color,
                  c.after);
    }
}

// Members have ids one above their index, so index 3 is player 4 on menu row 9. Keep the three
// numbers apart: the confirmation stores the index (3), the request carries the player's id (4),
// and the focus is the menu row (9).
TEST(ClanMembers, TheOwnerArmsAMemberThenRemovesItOnTheSameRow) {
    Rig rig;
    rig.in_clan(1, 1, 4);
    // Rows: header, goal, three tiers, joining, then members 0-3 at 6-9.
    EXPECT_TRUE(rig.enter(ClanRow::Member, 2, 8));
    // There is room for one confirmation at a time: arming index 3 replaces index 2, so this
    // second Enter must not count as the confirming one.
    EXPECT_TRUE(rig.enter(ClanRow::Member, 3, 9)) << "another row moves the confirmation";
    EXPECT_TRUE(rig.asked().requests.empty());
    ASSERT_TRUE(rig.online().clan_armed.has_value());
    EXPECT_EQ(rig.online().clan_armed->row, 3u);
    EXPECT_TRUE(rig.enter(ClanRow::Member, 3, 9));
    const auto* removed = last_request<Request::RemoveClanMember>(rig);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->id, 4);
    EXPECT_FALSE(rig.online().clan_armed.has_value()) << "a launched request disarms";
}

// The confirmation lives in the online record and the focus is a plain field, so writing the focus
// disarms nothing by itself. It is a frame run while the focus stands elsewhere that drops the
// confirmation.
TEST(ClanMembers, MovingTheFocusAwayDisarmsSoTheNextEnterOnlyArms) {
    Rig rig;
    rig.in_clan(1, 1, 3);
    EXPECT_TRUE(rig.enter(ClanRow::Member, 1, 7));
    rig.frame();
    EXPECT_TRUE(rig.online().clan_armed.has_value()) << "the focus stayed";
    rig.menu().focus = 8;
    // This frame has to run while the focus is on 8. Going from 7 to 8 and back with no frame
    // between would leave the move unseen.
    rig.frame();
    rig.menu().focus = 7;
    rig.frame();
    EXPECT_FALSE(rig.online().clan_armed.has_value());
    EXPECT_TRUE(rig.enter(ClanRow::Member, 1, 7));
    EXPECT_TRUE(rig.asked().requests.empty()) << "the Enter after coming back only arms";
    EXPECT_TRUE(rig.online().clan_armed.has_value());
}

// The signed-in id and the member index vary together: player 1 is the owner and index 0 is that
// same player, while player 2 presses on index 2, which is player 3, somebody else's row. Index 9
// lies past the three members.
TEST(ClanMembers, NothingForTheOwnersOwnRowOrForAPlayerWhoIsNotTheOwner) {
    struct Case {
        const char* name;
        int64_t me;
        uint64_t member;
    };
    const Case cases[] = {
        {"the owner's own row", 1, 0},
        {"not the owner", 2, 2},
        {"a row past the list", 1, 9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.in_clan(c.me, 1, 3);
        // Pressed twice because a first Enter on a removable row sends nothing either; only the
        // second one would show a removal getting through.
        for (int i = 0; i < 2; ++i) EXPECT_FALSE(rig.enter(ClanRow::Member, c.member, 6));
        EXPECT_TRUE(rig.asked().requests.empty());
        EXPECT_FALSE(rig.online().clan_armed.has_value());
    }
}

TEST(ClanLeave, TheFirstEnterArmsTheSecondLeaves) {
    Rig rig;
    // Player 2 is an ordinary member here, since the clan belongs to player 1.
    rig.in_clan(2, 1, 3);
    EXPECT_TRUE(rig.enter(ClanRow::Leave, 0, 8));
    EXPECT_TRUE(rig.asked().requests.empty());
    EXPECT_TRUE(row_armed(rig.online(), ClanRow::Leave, 0));
    // No frame runs between the two presses and the focus stays on 8, so the confirmation is still
    // there for this one.
    EXPECT_TRUE(rig.enter(ClanRow::Leave, 0, 8));
    EXPECT_NE(last_request<Request::LeaveClan>(rig), nullptr);
}

// Enter and Right both arrive with step 1, so the Enter flag alone tells accepting from doing
// nothing. Refusing sends the same kind of request as removing a member, but goes out on the first
// press, with no confirmation.
TEST(ClanJoinRequests, EnterAcceptsLeftRefusesRightDoesNothing) {
    struct Case {
        const char* name;
        int8_t step;
        bool enter;
        bool handled;
        std::optional<api::ApiKind> sent;
    };
    const Case cases[] = {
        {"Enter", 1, true, true, api::ApiKind::AcceptClanMember},
        {"Left", -1, false, true, api::ApiKind::RemoveClanMember},
        {"Right", 1, false, false, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Rig rig;
        rig.in_clan(1, 1, 2, 2);
        EXPECT_EQ(rig.perform(ClanRow::JoinRequest, 1, c.step, c.enter), c.handled);
        if (!c.sent) {
            EXPECT_TRUE(rig.asked().requests.empty());
            continue;
        }
        ASSERT_EQ(rig.asked().requests.size(), 1u);
        EXPECT_EQ(rig.asked().requests[0].kind(), *c.sent);
    }
}

// The pending flag is shared by the clan rows: a creation under way also blocks joining from the
// search results. Nothing in the rig answers a request, so the flag is still set for the later
// presses.
TEST(ClanRequests, APressWhileARequestIsOutIsNotHandledAndSendsNothing) {
    Rig rig;
    rig.online().my_clan = api::MyClan{};
    rig.online().clan_name = "Veio Fundo";
    // The result has to exist, otherwise the press on it below would be unhandled for lack of a
    // row and would prove nothing about the pending request.
    rig.online().clan_search_results.push_back(api::ClanBrief{9, "Fossa", 0, 0, true, 3});
    EXPECT_TRUE(rig.enter(ClanRow::Create));
    ASSERT_EQ(rig.asked().requests.size(), 1u);
    EXPECT_TRUE(rig.online().clan_pending);
    EXPECT_FALSE(rig.enter(ClanRow::Create));
    EXPECT_FALSE(rig.enter(ClanRow::SearchResult, 0));
    EXPECT_EQ(rig.asked().requests.size(), 1u);
}

TEST(ClanRequests, SearchResultsJoinByTheClansIdAndTheJoiningRowFlipsTheSetting) {
    Rig rig;
    rig.online().my_clan = api::MyClan{};
    rig.online().clan_search_results = {api::ClanBrief{9, "Fossa", 0, 0, true, 3},
                                        api::ClanBrief{11, "Veio", 0, 0, false, 30}};
    EXPECT_FALSE(rig.enter(ClanRow::SearchResult, 2)) << "past the list";
    // Index 1 is the clan with id 11, and it is closed; pressing it still sends a join request.
    EXPECT_TRUE(rig.enter(ClanRow::SearchResult, 1));
    ASSERT_NE(last_request<Request::JoinClan>(rig), nullptr);
    EXPECT_EQ(last_request<Request::JoinClan>(rig)->id, 11);

    // A separate rig, so that the join just sent is neither pending nor among the requests
    // recorded for the owner.
    Rig owner;
    // in_clan() returns a reference to the view stored in the world, so this changes the clan that
    // the row will read.
    owner.in_clan(1, 1, 2).open = true;
    EXPECT_TRUE(owner.perform(ClanRow::Joining, 0, -1, false));
    ASSERT_NE(last_request<Request::SetClanOpen>(owner), nullptr);
    // The request carries the setting to change to, not the current one: an open clan sends false.
    EXPECT_EQ(last_request<Request::SetClanOpen>(owner)->open, std::optional<bool>(false));

    Rig clanless;
    clanless.online().my_clan = api::MyClan{};
    EXPECT_FALSE(clanless.enter(ClanRow::Joining)) << "no clan to open or close";
    EXPECT_TRUE(clanless.asked().requests.empty());
}

}  // namespace
}  // namespace dunavrel_client::clan_menu
