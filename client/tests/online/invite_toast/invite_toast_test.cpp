// The toasts: the queue's rules, the intake into the friends' invitations, the timers, the keys
// and pads, accepting and dismissing, and the card.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/src/base/ui_kit/ui_kit.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/touch/touch.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"
#include "client/src/online/shop/shop.hpp"
#include "client/tests/online/friends_menu/rig.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/gamepad.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/ui/components.hpp"

namespace dunavrel_client::invite_toast {
namespace {

namespace engine = dunavrel_engine;
using dunavrel_core::Mode;
using friends_menu::testing::FriendsRig;
using Lang = texts::Language;
using KeyInput = engine::input::ButtonInput<engine::input::KeyCode>;

// Builds the queued form of an invitation directly, with no event and no intake behind it. The
// queue test passes its own serials and modes to tell a repeat from the toast it replaces.
Notice invite(std::string from, std::string code, uint32_t serial = 1, Mode mode = Mode::Classic) {
    return Notice{Notice::Invite{serial, std::move(from), std::move(code), mode}};
}
// The message takes the room code before the sender, the reverse of this helper's own order. Both
// are strings, so swapping them would compile and only show up as wrong texts and codes.
net::NetEvent invite_event(std::string from, std::string code, Mode mode = Mode::Deathmatch) {
    return net::NetEvent{net::NetEvent::Invite{
        dunavrel_protocol::ServerMsg::Invite{std::move(code), std::move(from), mode}}};
}
// One builder serves the different kinds of note: fields a kind has no use for stay empty or zero,
// as in the coins notes below, which pass an empty nick and skin.
net::NetEvent note_event(dunavrel_protocol::SocialNoteKind kind, std::string nick,
                         std::string skin = {}, uint32_t coins = 0) {
    return net::NetEvent{net::NetEvent::Request{
        dunavrel_protocol::SocialNote{kind, std::move(nick), std::move(skin), coins}}};
}

// Events have two ways in. receive() hands them straight to the intake, with no frame run, so the
// queue can be checked at once; send() posts them as messages, which the plugin picks up during
// the next frame().
struct ToastRig : FriendsRig {
    ToastRig() {
        // The keys, the pads, the state and the event message are set up before the plugin is
        // added. press() and frame() also fetch the first two without checking that they exist, so
        // leaving either out would break the helpers themselves.
        world().init_resource<KeyInput>();
        world().init_resource<engine::input::Gamepads>();
        app.init_state(common::AppState::Menu);
        app.add_message<net::NetEvent>();
        app.add_plugin(&plugin, "invite_toast");
    }
    Toasts& toasts() { return *world().resource_mut<Toasts>(); }
    void receive(std::vector<net::NetEvent> events) { receive_social_events(world(), events); }
    void send(net::NetEvent event) { world().send(std::move(event)); }
    // The press lasts for one frame(), which lets every key go at its end. A test that wants the
    // key again has to press it again.
    void press(engine::input::KeyCode key) {
        auto keys = world().resource_mut<KeyInput>();
        keys->clear();
        keys->press(key);
    }
    // A frame, then every key and button let go, as the input module's next frame would see.
    void frame() {
        app.update();
        auto keys = world().resource_mut<KeyInput>();
        keys->release_all();
        keys->clear();
        // The pads stay connected and lose only their buttons, so a test connects a pad once and
        // presses anew before each frame.
        for (auto& pad : world().resource_mut<engine::input::Gamepads>()->connected_mut()) {
            pad.buttons.release_all();
            pad.buttons.clear();
        }
    }
    // Writes the current state in place instead of asking for a transition, so the new state
    // already holds when the next frame begins.
    void enter(common::AppState state) {
        world().resource_mut<engine::State<common::AppState>>()->value = state;
    }
    // Texts come out front first and in English whatever the settings say, so the expected lists
    // show both the order and the wording.
    std::vector<std::string> queue_texts() {
        std::vector<std::string> out;
        for (const Notice& n : world().resource<Toasts>().queue)
            out.push_back(toast_message(Lang::En, n));
        return out;
    }
    std::size_t roots() {
        std::size_t n = 0;
        world().query<const ToastRoot>().each([&](engine::Entity, const ToastRoot&) { ++n; });
        return n;
    }
};

TEST(ToastQueue, SameRulesAndCap) {
    Toasts t;
    push_toast_once(t, Notice{Notice::Coins{50}});
    // No frame runs in this test, so the time is set by hand. It stands for the front toast being
    // on screen, and shows whether the next push restarts it.
    t.shown_since = 3.0f;
    push_toast_once(t, Notice{Notice::Coins{50}});
    EXPECT_EQ(t.queue.size(), 1u);
    EXPECT_FALSE(t.shown_since.has_value());  // the one on screen was replaced
    push_toast_once(t, Notice{Notice::Coins{60}});
    t.shown_since = 4.0f;
    // An invitation is the same by sender and room; serial and mode do not count.
    push_toast_once(t, invite("Lobo", "ABCD", 1, Mode::Classic));
    push_toast_once(t, invite("Lobo", "ABCD", 2, Mode::Paint));
    EXPECT_EQ(t.queue.size(), 3u);
    // The repeat replaces the older entry instead of being dropped: what stays is serial 2 with
    // Paint, not serial 1 with Classic.
    EXPECT_EQ(t.queue.back(), invite("Lobo", "ABCD", 2, Mode::Paint));
    EXPECT_EQ(t.shown_since, 4.0f);  // the front stayed
    // Two notices about the same person are different toasts when their kinds differ, so Ana's
    // request and her acceptance both stay and bring the queue to five.
    push_toast_once(t, Notice{Notice::Request{"Ana"}});
    push_toast_once(t, Notice{Notice::Accepted{"Ana"}});
    EXPECT_EQ(t.queue.size(), 5u);
    // The sixth toast pushes out the oldest. The queue was coins 60, Lobo, request, accepted; with
    // the coins at its front.
    push_toast_once(t, Notice{Notice::Gift{"Ana", "skin_x"}});
    ASSERT_EQ(t.queue.size(), 5u);
    EXPECT_EQ(t.queue.front(), Notice{Notice::Coins{60}});
    // The toast pushed out was the one being shown, so its time of 4.0 must not pass to the one
    // that follows, which would otherwise leave the screen early.
    EXPECT_FALSE(t.shown_since.has_value());
}

TEST(ToastIntake, RepeatedInvitationReplacesTheShownOneWithAFreshTimer) {
    ToastRig rig;
    rig.set_real_secs(10.0);
    rig.send(invite_event("Lobo", "ABCD"));
    rig.frame();  // each frame steps the clock by one frame's time
    EXPECT_NEAR(*rig.toasts().shown_since, 10.0f, 0.05f);
    // Fifteen seconds after the first showing the invitation is still inside its twenty, so the
    // repeat meets a toast that is on screen and not an empty queue.
    rig.set_real_secs(25.0);
    rig.send(invite_event("Lobo", "ABCD"));
    rig.frame();
    ASSERT_EQ(rig.toasts().queue.size(), 1u);
    EXPECT_NEAR(*rig.toasts().shown_since, 25.0f, 0.05f);
    const auto& kept = rig.online().social.invites;
    ASSERT_EQ(kept.size(), 1u);
    // The list entry and the toast are replaced together: both carry serial 2. If one of them were
    // left alone, the two serials would differ.
    EXPECT_EQ(kept[0].serial, 2u);
    EXPECT_EQ(rig.toasts().queue.front().invite()->serial, 2u);
    // With another toast behind it, the repeat waits at the back.
    rig.receive({note_event(dunavrel_protocol::SocialNoteKind::Request, "Ana"),
                 invite_event("Lobo", "ABCD")});
    // The repeat leaves its old place at the front and joins the back, so Ana's request comes
    // first. Replacing it where it stood would have listed Lobo first.
    EXPECT_EQ(rig.queue_texts(), (std::vector<std::string>{"Ana wants to be your friend",
                                                           "Lobo invited you: Deathmatch"}));
}

TEST(ToastIntake, NineFriendsKeepEightInvitationsAndFiveToasts) {
    ToastRig rig;
    std::vector<net::NetEvent> events;
    for (char c = 'A'; c < 'A' + 9; ++c) events.push_back(invite_event(std::string(1, c), "ROOM"));
    rig.receive(events);
    const auto& kept = rig.online().social.invites;
    ASSERT_EQ(kept.size(), 8u);
    EXPECT_EQ(kept.front().from, "I");
    EXPECT_EQ(kept.back().from, "B");
    ASSERT_EQ(rig.toasts().queue.size(), 5u);
    EXPECT_EQ(rig.toasts().queue.front().invite()->from, "E");
}

TEST(ToastIntake, NoticesAskForTheFriendsOrTheShop) {
    ToastRig rig;
    using dunavrel_protocol::SocialNoteKind;
    rig.receive({note_event(SocialNoteKind::Accepted, "Ana")});
    rig.receive({note_event(SocialNoteKind::Coins, "", "", 30),
                 note_event(SocialNoteKind::Coins, "", "", 30)});
    EXPECT_EQ(rig.queue_texts(), (std::vector<std::string>{"Ana accepted your friend request",
                                                           "+30 coins for the ad"}));
    // The two equal coin notes share one toast, yet both ask for the shop again. Merging toasts
    // must not swallow the refresh, since each note is a separate change to the balance.
    EXPECT_EQ(rig.targets(), (std::vector<std::string>{"/api/friends", "/api/shop", "/api/shop"}));
}

TEST(ToastTimers, RequestsLastSixSecondsInvitationsTwenty) {
    ToastRig rig;
    rig.set_real_secs(0.0);
    rig.receive({note_event(dunavrel_protocol::SocialNoteKind::Request, "Ana"),
                 invite_event("Lobo", "ABCD")});
    // This flag belongs to the shop and follows the toast in front, not the whole queue: it stays
    // off while an invitation waits behind a request.
    auto invitation_shown = [&] { return rig.world().resource<shop::InviteToastShown>().on; };
    rig.frame();  // shown from about 0
    rig.set_real_secs(5.8);
    rig.frame();
    EXPECT_EQ(rig.toasts().queue.size(), 2u);
    EXPECT_FALSE(invitation_shown());  // a request in front: a pad's gift need not wait
    rig.set_real_secs(6.1);
    rig.frame();
    ASSERT_EQ(rig.toasts().queue.size(), 1u);
    EXPECT_TRUE(invitation_shown());
    rig.frame();  // the invitation's time starts now, about 6.1
    // Waiting behind the request cost the invitation nothing. Its twenty seconds run from about
    // 6.1 to about 26.1, so 26.0 falls just inside and 26.3 just outside.
    rig.set_real_secs(26.0);
    rig.frame();
    EXPECT_EQ(rig.toasts().queue.size(), 1u);
    rig.set_real_secs(26.3);
    rig.frame();
    EXPECT_TRUE(rig.toasts().queue.empty());
    EXPECT_FALSE(invitation_shown());
    EXPECT_EQ(rig.online().social.invites.size(), 1u);  // still on the friends list
}

TEST(ToastKeys, F2AcceptsOnlyAnUnblockedInvitation) {
    ToastRig rig;
    // The setup is the one under which F2 does join in the accepting tests, so the refusals below
    // come from the toast, the match or the ranked room.
    rig.link_up();
    rig.receive({note_event(dunavrel_protocol::SocialNoteKind::Accepted, "Ana")});
    rig.press(engine::input::KeyCode::F2);
    rig.frame();
    EXPECT_EQ(rig.toasts().queue.size(), 1u);

    // F2 acts on the toast in front. Ana's notice would otherwise stay there and hide whether the
    // invitation itself is refused.
    rig.toasts().queue.clear();
    rig.receive({invite_event("Lobo", "ABCD")});
    rig.enter(common::AppState::InMatch);
    rig.press(engine::input::KeyCode::F2);
    rig.frame();
    EXPECT_EQ(rig.toasts().queue.size(), 1u);
    rig.enter(common::AppState::Menu);
    // An ordinary room does not stop F2, which leaves it and joins the other, as the accepting
    // test shows. Being ranked is what makes the difference here.
    rig.room("WXYZ", 2).ranked = true;
    rig.press(engine::input::KeyCode::F2);
    rig.frame();
    EXPECT_EQ(rig.toasts().queue.size(), 1u);
    // Accepting would have put ABCD here, so the empty code shows that no join was begun and then
    // merely left its toast behind.
    EXPECT_EQ(rig.online().room_code, "");
}

TEST(ToastKeys, PadButtonsAreTheMatchsButF3Dismisses) {
    ToastRig rig;
    rig.receive({invite_event("Lobo", "ABCD")});
    auto& pads = *rig.world().resource_mut<engine::input::Gamepads>();
    pads.connect(1, "pad");
    rig.enter(common::AppState::InMatch);
    // These are the pad's Y and X, which join and dismiss outside a match. During one they must
    // leave the toast alone, while F3 on the keyboard still dismisses it.
    for (const auto button :
         {engine::input::GamepadButton::North, engine::input::GamepadButton::West}) {
        rig.world().resource_mut<engine::input::Gamepads>()->connected_mut()[0].buttons.press(
            button);
        rig.frame();
        EXPECT_EQ(rig.toasts().queue.size(), 1u);
    }
    rig.press(engine::input::KeyCode::F3);
    rig.frame();
    EXPECT_TRUE(rig.toasts().queue.empty());
    EXPECT_TRUE(rig.online().social.invites.empty());  // dismissed with its invitation
    // Out of a match the pad's Y accepts.
    rig.link_up();
    rig.enter(common::AppState::Menu);
    // The earlier invitation went from both the queue and the friends list with F3, so accepting
    // needs a new one.
    rig.receive({invite_event("Lobo", "ABCD")});
    rig.world().resource_mut<engine::input::Gamepads>()->connected_mut()[0].buttons.press(
        engine::input::GamepadButton::North);
    rig.frame();
    EXPECT_TRUE(rig.toasts().queue.empty());
    EXPECT_EQ(rig.online().room_code, "ABCD");
}

struct AcceptCase {
    const char* name;
    std::vector<menu::ScreenKind> screens;  // the last one is current
    menu::ScreenKind after;
};

// Accepting from the friends screen ends in two ways, depending on what lies beneath it: opened
// from home it stays, opened over a room's lobby it gives way to the social screen.
TEST(ToastAccept, LeavesJoinsAndShowsTheSocialScreen) {
    using S = menu::ScreenKind;
    const AcceptCase cases[] = {
        {"from the shop", {S::ShopScreen}, S::PlayWithFriendsScreen},
        {"friends opened from home", {S::FriendsScreen}, S::FriendsScreen},
        {"friends opened from the lobby",
         {S::RoomLobbyScreen, S::FriendsScreen},
         S::PlayWithFriendsScreen},
        {"the social screen", {S::PlayWithFriendsScreen}, S::PlayWithFriendsScreen},
    };
    for (const AcceptCase& c : cases) {
        SCOPED_TRACE(c.name);
        ToastRig rig;
        rig.link_up();
        for (S s : c.screens) menu::push_menu_screen(rig.menu(), menu::screen_number(s), 0);
        rig.room("WXYZ", 2);
        // Set to a value other than zero so that the check below proves accepting resets it; left
        // at its default the check could pass with nothing done.
        rig.online().social.armed_flag = 1;
        rig.receive({invite_event("Lobo", "ABCD")});
        rig.press(engine::input::KeyCode::F2);
        rig.frame();
        EXPECT_TRUE(rig.toasts().queue.empty());
        EXPECT_TRUE(rig.online().social.invites.empty());
        EXPECT_EQ(rig.menu().screen.kind, menu::screen_number(c.after));
        EXPECT_EQ(rig.online().room_code, "ABCD");
        EXPECT_EQ(rig.online().social.armed_flag, 0);
        const auto& sent = net::pending(rig.net());
        // Asserted rather than expected, because front() on an empty container is undefined. The
        // leave has to be first in line, so that the old room is left before the new one is
        // joined.
        ASSERT_FALSE(sent.empty());
        EXPECT_TRUE(
            std::holds_alternative<dunavrel_protocol::ClientMsg::LeaveRoom>(sent.front().value));
    }
}

TEST(ToastView, TextsHintsAndLabels) {
    EXPECT_EQ(toast_message(Lang::En, invite("Lobo", "ABCD", 1, Mode::Deathmatch)),
              "Lobo invited you: Deathmatch");
    // An item id that the catalogue does not know still gives a whole sentence, with a question
    // mark where the name would be.
    EXPECT_EQ(toast_message(Lang::Pt, Notice{Notice::Gift{"Lobo", "no_such_item"}}),
              "Lobo te deu: ?");
    EXPECT_EQ(toast_message(Lang::Es, Notice{Notice::Coins{12}}), "+12 monedas por el anuncio");
    EXPECT_EQ(block_hint(Lang::En, JoinBlock::Queue), "Leave the queue to join");
    EXPECT_EQ(block_hint(Lang::En, JoinBlock::Match), "Finish the match to join");
    struct Label {
        uint8_t device;
        const char* join;
        const char* dismiss;
    };
    // The device number picks the hint: 0 names the keys, 1 the pad's buttons, and 2, for touch,
    // has nothing to name and leaves the brackets out.
    for (const Label& l : {Label{0, "Join [F2]", "Dismiss [F3]"},
                           Label{1, "Join [Y]", "Dismiss [X]"}, Label{2, "Join", "Dismiss"}}) {
        EXPECT_EQ(toast_button_label(Lang::En, true, l.device), l.join);
        EXPECT_EQ(toast_button_label(Lang::En, false, l.device), l.dismiss);
    }
    EXPECT_EQ(toast_card_width(640), 260.0f);
    // The card has a least width that wins even over the width it is given: 100 still yields 120.
    EXPECT_EQ(toast_card_width(100), 120.0f);
    EXPECT_EQ(toast_top(ToastPlace{false, 0}), 31.0f);
    EXPECT_EQ(toast_top(ToastPlace{true, 0, true}), 26.0f);
    EXPECT_EQ(toast_top(ToastPlace{true, 2, false}), 26.0f);
    // It takes both the nonzero second field and the true third one to lower the card. With just
    // one of them, as in the two checks above, it stays at 26; with both it drops by 19 to 45.
    EXPECT_EQ(toast_top(ToastPlace{true, 2, true, 13, false, 480, 270}), 45.0f);
}

// The buttons' labels and heights under the root, in order.
std::vector<std::pair<std::string, float>> buttons_of(engine::World& world) {
    // The query covers all buttons in the world, not those of one card, so the lists compared
    // below rely on the rig having no others.
    std::vector<std::pair<std::string, float>> out;
    world.query<const engine::ui::Button, const engine::ui::Node>().each(
        [&](engine::Entity e, const engine::ui::Button&, const engine::ui::Node& node) {
            std::string label;
            if (const auto* children = world.get<engine::Children>(e))
                for (engine::Entity c : children->entities)
                    if (const auto* text = world.get<engine::ui::Text>(c)) label = text->text;
            out.emplace_back(label, node.height.value);
        });
    return out;
}

TEST(ToastView, CardFollowsTheBlockAndTheDevice) {
    ToastRig rig;
    rig.receive({invite_event("Lobo", "ABCD")});
    rig.frame();
    ASSERT_EQ(rig.roots(), 1u);
    EXPECT_EQ(buttons_of(rig.world()), (std::vector<std::pair<std::string, float>>{
                                           {"Join [F2]", 15.0f}, {"Dismiss [F3]", 15.0f}}));
    engine::Entity first = engine::Entity{};
    rig.world().query<const ToastRoot>().each(
        [&](engine::Entity e, const ToastRoot&) { first = e; });
    // With nothing changed, a second frame must keep the same root entity. A card rebuilt on each
    // frame would look right but fail here.
    rig.frame();
    rig.world().query<const ToastRoot>().each(
        [&](engine::Entity e, const ToastRoot&) { EXPECT_EQ(e, first); });
    // A ranked search blocks joining, so the join button goes while the dismiss button stays. The
    // toast itself is untouched and gets its join back once the search ends.
    rig.online().ranked_search.emplace();
    rig.frame();
    EXPECT_EQ(buttons_of(rig.world()),
              (std::vector<std::pair<std::string, float>>{{"Dismiss [F3]", 15.0f}}));
    rig.online().ranked_search.reset();
    rig.world().insert_resource(input::InputMode::Touch);
    rig.frame();
    EXPECT_EQ(buttons_of(rig.world()),
              (std::vector<std::pair<std::string, float>>{{"Join", 24.0f}, {"Dismiss", 24.0f}}));
    // Called outside a frame, this empties the queue; the card's entities go when the next frame
    // finds nothing to show.
    dismiss_invite_toast(rig.world());
    rig.frame();
    EXPECT_EQ(rig.roots(), 0u);
    EXPECT_TRUE(buttons_of(rig.world()).empty());
}

// The card's top and its buttons' narrowest, with the toast in front unchanged.
TEST(ToastView, CardFollowsTheTouchLayoutAndTheMatchView) {
    ToastRig rig;
    rig.receive({invite_event("Lobo", "ABCD")});
    rig.frame();
    // Both values start at -1, which no expected value equals, so a missing card or button fails
    // the comparison instead of passing for a zero.
    const auto card = [&] {
        float top = -1.0f;
        rig.world().query<const ToastRoot, const engine::ui::Node>().each(
            [&](engine::Entity, const ToastRoot&, const engine::ui::Node& node) {
                top = node.top.value;
            });
        float narrowest = -1.0f;
        rig.world().query<const engine::ui::Button, const engine::ui::Node>().each(
            [&](engine::Entity, const engine::ui::Button&, const engine::ui::Node& node) {
                narrowest = node.min_width.value;
            });
        return std::pair{top, narrowest};
    };
    EXPECT_EQ(card(), std::pair(31.0f, 44.0f));
    // The layout alone widens the buttons from 44 to 56. The top stays at 31, as it moves with the
    // match and not with the layout.
    rig.world().insert_resource(ui_kit::TouchLayout{true});
    rig.frame();
    EXPECT_EQ(card(), std::pair(31.0f, 56.0f));

    rig.enter(common::AppState::InMatch);
    rig.world().insert_resource(input::InputMode::Touch);
    camera::View view;
    rig.world().insert_resource(view);
    rig.frame();
    EXPECT_EQ(card().first, 45.0f);
    view.rows = 11;
    // The changed view is inserted again to replace the one in the world. The toast in front is
    // the same as before, so the card has to notice the new view by itself.
    rig.world().insert_resource(view);
    rig.frame();
    const float lower = 26.0f + touch::arena_rect(15, 11, false, 480.0f, 270.0f).top;
    // Guards the check after it: if eleven rows gave 45 as well, a card that never moved would
    // pass.
    EXPECT_NE(lower, 45.0f);
    EXPECT_EQ(card().first, lower);
}

}  // namespace
}  // namespace dunavrel_client::invite_toast
