// The friends rows: presence texts, order, rows and their texts, buttons and what they do, the
// kept invitations' expiry with the focus kept.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/tests/online/friends_menu/rig.hpp"

namespace dunavrel_client::friends_menu {
namespace {

using namespace testing;
using dunavrel_core::Mode;
using K = FriendActionKind;
using Lang = texts::Language;

// The label is the full text of a friend's row. The detail drops the part that names the room, so
// the two differ only for a friend in a lobby. An empty own_room means the player is in no room.
struct PresenceCase {
    const char* name;
    api::Presence presence;
    std::optional<std::string_view> own_room;
    Lang lang;
    const char* label;
    const char* detail;
};

// Room codes are compared with their case: "abcd" does not match "ABCD", so that friend is shown
// in another room. The full mark comes only when the members reach the slots, at 4/4 and not at
// 3/4.
TEST(PresenceTexts, LabelsAndLobbyDetails) {
    const PresenceCase cases[] = {
        {"offline in Spanish", offline(), std::nullopt, Lang::Es, "Desconectado", "Desconectado"},
        {"online", online_now(), std::nullopt, Lang::En, "Online", "Online"},
        {"playing", playing(Mode::GoldRush), std::nullopt, Lang::Pt, "Jogando Garimpo",
         "Jogando Garimpo"},
        {"own room", lobby("ABCD", 2, 4, Mode::Deathmatch), "ABCD", Lang::En, "In your room",
         "Deathmatch \u00B7 2/4"},
        {"code in another case", lobby("ABCD", 2, 4), "abcd", Lang::En,
         "In room ABCD \u00B7 Classic \u00B7 2/4", "Classic \u00B7 2/4"},
        {"one seat left", lobby("WXYZ", 3, 4, Mode::Paint), std::nullopt, Lang::En,
         "In room WXYZ \u00B7 Paint \u00B7 3/4", "Paint \u00B7 3/4"},
        {"full", lobby("WXYZ", 4, 4, Mode::Paint), std::nullopt, Lang::Pt,
         "Na sala WXYZ \u00B7 Pintura \u00B7 4/4 (cheia)", "Pintura \u00B7 4/4 (cheia)"},
    };
    for (const PresenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(presence_label(c.lang, c.presence, c.own_room), c.label);
        EXPECT_EQ(lobby_detail_text(c.lang, c.presence), c.detail);
    }
}

// The order is lobby, online, playing, offline. D and E are both online and keep the order they
// came in.
TEST(SortFriends, ByPresenceKeepingTheServersOrderAmongEquals) {
    const std::vector<api::Friend> friends = {
        friend_of(1, "A", offline()),
        friend_of(2, "B", lobby("ROOM", 1, 4)),
        friend_of(3, "C", playing(Mode::Classic)),
        friend_of(4, "D", online_now()),
        friend_of(5, "E", online_now()),
    };
    std::vector<std::string> order;
    // The result holds pointers to the given friends, so the list must outlive it.
    for (const api::Friend* f : sort_friends(friends)) order.push_back(f->nick);
    EXPECT_EQ(order, (std::vector<std::string>{"B", "D", "E", "C", "A"}));
}

TEST(FriendsRows, EmptyListsAndInvitations) {
    FriendsRig rig;
    // These references are kept for the whole test, so changes made through the rig show up in the
    // next texts_of() call.
    const auto& online = rig.world().resource<online_ui::OnlineUi>();
    const auto& net = rig.world().resource<net::Net>();
    auto texts_of = [&] {
        std::vector<std::string> out;
        for (const menu::MenuRow& row :
             friends_menu_rows(online.social.friends, online.social.invites)) {
            const auto item = social_item(row);
            out.push_back(item ? friend_prompt_text(*item, Lang::En, net, online).main : "field");
        }
        return out;
    };
    // The friends list has not arrived yet, which is a different state from an arrived list with
    // nobody in it.
    EXPECT_EQ(texts_of(), (std::vector<std::string>{"field", "Loading…"}));
    rig.friends();
    EXPECT_EQ(texts_of(),
              (std::vector<std::string>{
                  "field",
                  "You have no friends yet. Type someone's nickname above and send a request."}));
    // One invitation is enough to take the hint about having no friends off the screen, though the
    // list is still empty.
    rig.online().social.invites.push_back(
        online_ui::KeptInvite{7, "Lobo", "ABCD", Mode::Deathmatch, 0});
    EXPECT_EQ(texts_of(),
              (std::vector<std::string>{"field", "Invites (1)", "Lobo invited you: Deathmatch"}));
}

TEST(FriendsRows, SectionsInOrderWithTheirTexts) {
    FriendsRig rig;
    // The view is filled through a reference to the stored one. Bia is added after Ana but shown
    // first, because a friend in a lobby sorts before an offline one.
    auto& view = rig.friends();
    view.incoming = {{8, "Rui"}};
    view.friends = {friend_of(1, "Ana", offline()), friend_of(2, "Bia", lobby("QRST", 1, 4))};
    view.outgoing = {{9, "Zé"}};
    const auto& online = rig.world().resource<online_ui::OnlineUi>();
    std::vector<PromptText> texts;
    // The nickname field has no social item and is skipped, so the expected list starts with the
    // first section's header.
    for (const menu::MenuRow& row : friends_menu_rows(online.social.friends, online.social.invites))
        if (const auto item = social_item(row))
            texts.push_back(
                friend_prompt_text(*item, Lang::En, rig.world().resource<net::Net>(), online));
    const std::vector<PromptText> expected = {
        {"Friend requests (1)", std::nullopt},
        {"Rui", "wants to be friends"},
        {"Friends (2)", std::nullopt},
        {"Bia", "In room QRST \u00B7 Classic \u00B7 1/4"},
        {"Ana", "Offline"},
        {"Sent requests (1)", std::nullopt},
        {"Zé", "request sent"},
    };
    EXPECT_EQ(texts, expected);
}

// Describes the player's own room and the friend's presence. The flags apply only when
// room_members is set, as no room is made otherwise.
struct ActionCase {
    const char* name;
    std::optional<std::size_t> room_members;  // none: not in a room
    bool ranked;
    bool playing;
    bool royale_of_six;
    api::Presence presence;
    std::vector<K> buttons;
};

// Join needs the player to be in no room and a free seat in the friend's lobby: 3/4 gives it, 4/4
// does not. Invite needs an unranked room that is not playing and has a seat, and a friend who is
// not offline nor already in it. Remove is there in every case.
TEST(FriendButtons, JoinOrInviteByRoomAndPresence) {
    // Four members fill an ordinary room, but a battle royale goes by its slots: with six, a fifth
    // member leaves a seat and a sixth does not. A room that is playing offers no Join either,
    // even for a friend in an open lobby.
    const ActionCase cases[] = {
        {"ranked room", 2, true, false, false, online_now(), {K::Remove}},
        {"room playing", 2, false, true, false, lobby("QRST", 1, 4), {K::Remove}},
        {"room of four", 4, false, false, false, online_now(), {K::Remove}},
        {"battle royale at its slots", 6, false, false, true, online_now(), {K::Remove}},
        {"battle royale below its slots",
         5,
         false,
         false,
         true,
         online_now(),
         {K::Invite, K::Remove}},
        {"room with a seat",
         2,
         false,
         false,
         false,
         playing(Mode::Classic),
         {K::Invite, K::Remove}},
        {"offline friend", 2, false, false, false, offline(), {K::Remove}},
        {"no room, full lobby",
         std::nullopt,
         false,
         false,
         false,
         lobby("QRST", 4, 4),
         {K::Remove}},
        {"no room, open lobby",
         std::nullopt,
         false,
         false,
         false,
         lobby("QRST", 3, 4),
         {K::Join, K::Remove}},
        {"no room, online", std::nullopt, false, false, false, online_now(), {K::Remove}},
        {"friend in my lobby", 2, false, false, false, lobby("WXYZ", 2, 4), {K::Remove}},
        {"my code in another case",
         2,
         false,
         false,
         false,
         lobby("wxyz", 2, 4),
         {K::Invite, K::Remove}},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new rig for each case, so neither a room nor a selected button carries over to the
        // next.
        FriendsRig rig;
        rig.friends().friends = {friend_of(5, "Lobo", c.presence)};
        if (c.room_members) {
            auto& room = rig.room("WXYZ", *c.room_members);
            room.ranked = c.ranked;
            if (c.playing) room.status = dunavrel_protocol::RoomStatus::Playing;
            if (c.royale_of_six) {
                room.settings.mode = Mode::BattleRoyale;
                room.settings.rules.slots = 6;
            }
        }
        // The last value is the friend's id. It has to match the 5 given above, since the row
        // finds its friend by it.
        const SocialItem item{ItemKind::Friend, 0, 0, 5};
        EXPECT_EQ(kinds_of(friend_row_actions(rig.context(), item)), c.buttons);
    }
}

TEST(FriendButtons, FriendInMyLobbyReadsInYourRoom) {
    FriendsRig rig;
    rig.friends().friends = {friend_of(5, "Lobo", lobby("WXYZ", 2, 4))};
    rig.room("WXYZ", 2);
    const auto& online = rig.world().resource<online_ui::OnlineUi>();
    EXPECT_EQ(friend_prompt_text(SocialItem{ItemKind::Friend, 0, 0, 5}, Lang::En,
                                 rig.world().resource<net::Net>(), online)
                  .second,
              "In your room");
    // A ranked room is never the player's own for the texts.
    rig.net().rules.room->ranked = true;
    // Nothing is rebuilt after this change: the text is worked out from the current room at each
    // call, so the same friend now reads as being in another room.
    EXPECT_EQ(friend_prompt_text(SocialItem{ItemKind::Friend, 0, 0, 5}, Lang::En,
                                 rig.world().resource<net::Net>(), online)
                  .second,
              "In room WXYZ \u00B7 Classic \u00B7 2/4");
}

// With no room and an offline friend, Remove is the only button, so the first press lands on it.
// It sends nothing and swaps the row's buttons for the question's two, starting on the second,
// which keeps the friend.
TEST(FriendActions, RemoveAsksWithCancelSelectedAndTwoButtonsWrap) {
    FriendsRig rig;
    rig.friends().friends = {friend_of(5, "Lobo", offline())};
    const SocialItem item{ItemKind::Friend, 0, 0, 5};
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, true));
    const auto& online = rig.world().resource<online_ui::OnlineUi>();
    EXPECT_EQ(friend_prompt_text(item, Lang::En, rig.world().resource<net::Net>(), online).main,
              "Remove Lobo from friends?");
    EXPECT_EQ(kinds_of(friend_row_actions(rig.context(), item)),
              (std::vector<K>{K::ConfirmRemove, K::KeepFriend}));
    EXPECT_EQ(online.social.armed_flag, 1);
    // With two buttons a step in either direction changes the selection: +1 from 1 wraps to 0, and
    // -1 from 0 wraps to 1.
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, false));
    EXPECT_EQ(online.social.armed_flag, 0);
    EXPECT_TRUE(friends_menu_action(rig.world(), item, -1, false));
    EXPECT_EQ(online.social.armed_flag, 1);
    // Cancel keeps the friend; Remove then confirms and asks the server.
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, true));
    EXPECT_FALSE(online.social.armed_action.has_value());
    // The question has to be asked again, and it starts on Cancel again. One step is needed to
    // reach the confirming button before the last press.
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, true));
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, false));
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, true));
    // The friend leaves the local list at the press, before a reply has come. The single target
    // shows that asking and cancelling sent nothing.
    EXPECT_TRUE(online.social.friends->friends.empty());
    EXPECT_EQ(rig.targets(), (std::vector<std::string>{"/api/friends/5"}));
}

// With fewer than two buttons there is nothing to step to. The call reports the step as not
// handled and leaves the selection at 0.
TEST(FriendActions, StepsOnRowsOfOneButtonOrNoneAreNotHandled) {
    FriendsRig rig;
    rig.friends().outgoing = {{9, "Zé"}};
    rig.friends().friends = {friend_of(5, "Lobo", offline())};
    for (const SocialItem& item :
         {SocialItem{ItemKind::Sent, 0, 0, 9}, SocialItem{ItemKind::Friend, 0, 0, 5},
          SocialItem{ItemKind::Header, 1}, SocialItem{ItemKind::Hint, 0}}) {
        EXPECT_FALSE(friends_menu_action(rig.world(), item, 1, false));
        EXPECT_EQ(rig.world().resource<online_ui::OnlineUi>().social.armed_flag, 0);
    }
    // Pressing a header is not handled either, as it has no buttons.
    EXPECT_FALSE(friends_menu_action(rig.world(), SocialItem{ItemKind::Header, 1}, 1, true));
}

TEST(FriendActions, AcceptDropsTheRequestAndAsksTheServer) {
    FriendsRig rig;
    rig.friends().incoming = {{8, "Rui"}};
    // Accept is the row's first button and is selected from the start, so no step comes before the
    // press.
    EXPECT_TRUE(friends_menu_action(rig.world(), SocialItem{ItemKind::Request, 0, 0, 8}, 1, true));
    EXPECT_TRUE(rig.online().social.friends->incoming.empty());
    EXPECT_EQ(rig.targets(), (std::vector<std::string>{"/api/friends/8/accept"}));
}

TEST(FriendActions, InvitedForTenSecondsThenInviteAgain) {
    FriendsRig rig;
    // Invitations go out as messages on the game connection, not as API calls, so the link has to
    // be up before the press.
    rig.link_up();
    rig.friends().friends = {friend_of(5, "Lobo", online_now())};
    rig.room("WXYZ", 2);
    rig.set_real_secs(100.0);
    const SocialItem item{ItemKind::Friend, 0, 0, 5};
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, true));
    const auto& sent = net::pending(rig.net());
    ASSERT_EQ(sent.size(), 1u);
    const auto* invite = std::get_if<dunavrel_protocol::ClientMsg::InviteFriend>(&sent[0].value);
    ASSERT_NE(invite, nullptr);
    EXPECT_EQ(invite->friend_id, 5);
    EXPECT_EQ(rig.online().notice->text, "Invite sent to Lobo");
    // The invitation went out at second 100. At 109.5 it is 9.5 seconds old, so the button still
    // reads as invited, and pressing it is not handled and queues no second message. At 110.0,
    // exactly ten seconds later, Invite is back.
    rig.set_real_secs(109.5);
    EXPECT_EQ(kinds_of(friend_row_actions(rig.context(), item)),
              (std::vector<K>{K::Invited, K::Remove}));
    EXPECT_FALSE(friends_menu_action(rig.world(), item, 1, true));
    EXPECT_EQ(net::pending(rig.net()).size(), 1u);
    rig.set_real_secs(110.0);
    EXPECT_EQ(kinds_of(friend_row_actions(rig.context(), item)),
              (std::vector<K>{K::Invite, K::Remove}));
}

TEST(KeptInvites, OldOnesGoAndTheFocusStaysOnItsRow) {
    FriendsRig rig;
    rig.friends().friends = {friend_of(5, "Lobo", offline())};
    auto& invites = rig.online().social.invites;
    // The last value is the time each one arrived. At second 130 they are 40, 120 and 125 seconds
    // old, and only the first is young enough to stay.
    invites = {{3, "Cid", "AAAA", Mode::Classic, 90.0f},
               {2, "Dan", "BBBB", Mode::Classic, 10.0f},
               {1, "Eva", "CCCC", Mode::Classic, 5.0f}};
    rig.open_friends_screen();
    // field, header, 3 invitations, header, Lobo: the focus on Lobo.
    rig.menu().focus = 6;
    rig.set_real_secs(130.0);
    // Old invitations are dropped while a frame runs, so the new time has no effect until this
    // update.
    rig.app.update();
    EXPECT_EQ(rig.online().social.invites.size(), 1u);
    // Two rows above Lobo went away, so the focus moves from 6 to 4 and is still on him.
    EXPECT_EQ(rig.menu().focus, 4u);
    // A focused invitation that expires leaves the index as it was.
    rig.menu().focus = 2;
    // The last invitation is now 215 - 90 = 125 seconds old. Its section header goes with it,
    // which leaves the field, the friends header and Lobo, so index 2 is a valid row and now means
    // Lobo.
    rig.set_real_secs(215.0);
    rig.app.update();
    EXPECT_TRUE(rig.online().social.invites.empty());
    EXPECT_EQ(rig.menu().focus, 2u);
}

TEST(KeptInvites, JoinTakesTheInvitationAndEntersItsRoom) {
    FriendsRig rig;
    rig.link_up();
    rig.online().social.invites = {{4, "Lobo", "QRST", Mode::Deathmatch, 0.0f}};
    // The third value is the invitation's id, 4, the same as in the kept one. Invitations are
    // found by that id and not by their place in the list.
    const SocialItem item{ItemKind::Invite, 0, 4, 0};
    EXPECT_EQ(kinds_of(friend_row_actions(rig.context(), item)),
              (std::vector<K>{K::JoinInvite, K::DismissInvite}));
    // The first press takes the invitation off the list and sets the room code from it. The second
    // press uses the same item when nothing is left to find.
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, true));
    EXPECT_TRUE(rig.online().social.invites.empty());
    EXPECT_EQ(rig.online().room_code, "QRST");
    // An invitation already gone still resets and is handled.
    EXPECT_TRUE(friends_menu_action(rig.world(), item, 1, true));
}

// Goes through the hooks in Neighbours and the menu's own entry point instead of calling the
// friends functions directly.
TEST(FriendRowsInTheMenu, RowsTextsAndActionsReachTheMenu) {
    FriendsRig rig;
    rig.friends().incoming = {{8, "Rui"}};
    const auto& neighbours = rig.world().resource<menu::Neighbours>();
    // Checked before the calls below, which need both hooks to be set.
    ASSERT_TRUE(neighbours.friends_screen_rows && neighbours.friend_row_texts);
    const auto rows = neighbours.friends_screen_rows(rig.world().resource<online_ui::OnlineUi>());
    // The nickname field, the requests header and Rui. Empty friends and sent lists add no headers
    // and no hint, so Rui is at index 2.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(neighbours
                  .friend_row_texts(rows[2], Lang::Pt, rig.world().resource<net::Net>(),
                                    rig.world().resource<online_ui::OnlineUi>())
                  .value,
              "quer sua amizade");
    // A step without a press. A request row has two buttons, so the selection moves from 0 to 1
    // and the step counts as handled.
    EXPECT_TRUE(menu::friend_row_action(rig.world(), rows[2], 1, false));
    EXPECT_EQ(rig.online().social.armed_flag, 1);
}

}  // namespace
}  // namespace dunavrel_client::friends_menu
