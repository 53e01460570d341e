// The toast queue: its duplicate and size rules, the intake of the server's notices, the display
// timer, the keys and pads, and accepting or dismissing an invitation.
#include <algorithm>
#include <utility>

#include "client/src/online/invite_toast/inputs.hpp"
#include "client/src/online/invite_toast/invite_toast.hpp"

namespace dunavrel_client::invite_toast {
namespace {

using dunavrel_engine::World;
using dunavrel_protocol::SocialNoteKind;

// The first three screens decide whether accepting an invitation moves the menu; the last one
// blocks accepting.
constexpr uint64_t SOCIAL_SCREEN = menu::screen_number(menu::ScreenKind::PlayWithFriendsScreen);
constexpr uint64_t FRIENDS_SCREEN = menu::screen_number(menu::ScreenKind::FriendsScreen);
constexpr uint64_t LOBBY_SCREEN = menu::screen_number(menu::ScreenKind::RoomLobbyScreen);
constexpr uint64_t QUEUE_SCREEN = menu::screen_number(menu::ScreenKind::RankedQueueScreen);

// Mutable access to the queue. expire_toasts and accept_invite_toast look through the read-only
// resource first and come here only once they are going to write.
Toasts& toasts_of(World& world) {
    return *menu::write_required<Toasts>(world, "invite_toast::Toasts");
}

// Files the invitation twice under one new serial: in the kept list for the friends screen and as
// a toast. The shared serial lets accepting or dismissing the toast take the matching kept entry
// too.
void receive_invite(World& world, const dunavrel_protocol::ServerMsg::Invite& invite) {
    const float now = inputs::real_now(world);
    uint32_t serial = 0;
    inputs::keep_rows_focus(world, [&] {
        auto& kept = inputs::kept_invites(world);
        // A repeat from the same sender for the same room replaces its old entry, so it moves to
        // the front with a fresh serial, mode and time.
        std::erase_if(kept, [&](const online_ui::KeptInvite& k) {
            return k.from == invite.from && k.code == invite.code;
        });
        Toasts& toasts = toasts_of(world);
        serial = ++toasts.invite_serial;
        kept.insert(kept.begin(),
                    online_ui::KeptInvite{serial, invite.from, invite.code, invite.mode, now});
        // New entries go in at the front, so shrinking from the back drops the oldest.
        if (kept.size() > friends_menu::KEPT_INVITES) kept.resize(friends_menu::KEPT_INVITES);
    });
    push_toast_once(toasts_of(world),
                    Notice{Notice::Invite{serial, invite.from, invite.code, invite.mode}});
}

// Friend notes ask for the friends data again and gift or coin notes for the shop's, because the
// toast itself only carries text and changes neither. A kind outside these four does nothing.
void receive_note(World& world, const dunavrel_protocol::SocialNote& note) {
    switch (note.kind) {
        case SocialNoteKind::Request:
            inputs::request_friends(world);
            return push_toast_once(toasts_of(world), Notice{Notice::Request{note.nick}});
        case SocialNoteKind::Accepted:
            inputs::request_friends(world);
            return push_toast_once(toasts_of(world), Notice{Notice::Accepted{note.nick}});
        case SocialNoteKind::Gift:
            inputs::request_shop(world);
            return push_toast_once(toasts_of(world), Notice{Notice::Gift{note.nick, note.skin}});
        case SocialNoteKind::Coins:
            inputs::request_shop(world);
            return push_toast_once(toasts_of(world), Notice{Notice::Coins{note.coins}});
    }
}

}  // namespace

// The last branch takes whatever is left, which is Coins. A new alternative of the variant needs
// its own branch before it.
void debug_text(const Notice& v, std::string& out) {
    using debug_text::Record;
    std::visit(
        [&](const auto& n) {
            using N = std::decay_t<decltype(n)>;
            if constexpr (std::is_same_v<N, Notice::Invite>)
                Record(out, "Invite")
                    .field("serial", n.serial)
                    .field("from", n.from)
                    .field("code", n.code)
                    .field("mode", n.mode)
                    .end();
            else if constexpr (std::is_same_v<N, Notice::Request>)
                Record(out, "Request").field("nick", n.nick).end();
            else if constexpr (std::is_same_v<N, Notice::Accepted>)
                Record(out, "Accepted").field("nick", n.nick).end();
            else if constexpr (std::is_same_v<N, Notice::Gift>)
                Record(out, "Gift").field("nick", n.nick).field("skin", n.skin).end();
            else
                Record(out, "Coins").field("coins", n.coins).end();
        },
        v.value);
}

// Serial and mode are left out for two invitations, since a repeated one gets a new serial and
// would never compare equal. Notices of different kinds differ by their variant alternative; two
// coin notices of the same amount count as the same.
bool same_toast(const Notice& a, const Notice& b) {
    const auto* x = a.invite();
    const auto* y = b.invite();
    if (x != nullptr && y != nullptr) return x->from == y->from && x->code == y->code;
    return a == b;
}

// Keeps the queue free of duplicates and at most QUEUE_CAP long, and clears the timer whenever the
// front changes. With A and B waiting, pushing A again gives B, A and B starts its full time;
// pushing B again leaves A in front with its timer running.
void push_toast_once(Toasts& toasts, Notice toast) {
    // Must run before the erase, while the front is still the toast that the timer belongs to.
    if (!toasts.queue.empty() && same_toast(toasts.queue.front(), toast))
        toasts.shown_since.reset();
    std::erase_if(toasts.queue, [&](const Notice& t) { return same_toast(t, toast); });
    // The new toast is about to become the front, so it must not inherit an earlier start time.
    if (toasts.queue.empty()) toasts.shown_since.reset();
    toasts.queue.push_back(std::move(toast));
    // With five waiting, a sixth different toast pushes out the one on screen, and the next in
    // line is timed anew.
    while (toasts.queue.size() > QUEUE_CAP) {
        toasts.queue.pop_front();
        toasts.shown_since.reset();
    }
}

// The match is tested first, so it wins when both reasons hold. An unranked room outside a match
// blocks nothing, while a ranked search blocks on whatever screen the player is.
std::optional<JoinBlock> join_block(const World& world) {
    const auto& room = net::room(inputs::net_of(world));
    if (inputs::in_match(world) || (room && room->ranked)) return JoinBlock::Match;
    if (inputs::menu_of(world).screen.kind == QUEUE_SCREEN ||
        inputs::online_of(world).ranked_search)
        return JoinBlock::Queue;
    return std::nullopt;
}

void read_invites(dunavrel_engine::SystemCtx& ctx) {
    std::vector<net::NetEvent> events;
    for (const net::NetEvent& event : ctx.read<net::NetEvent>())
        if (event.kind() == net::EVENT_INVITE || event.kind() == net::EVENT_REQUEST)
            events.push_back(event);
    if (events.empty()) return;
    // The events are moved into the command because the local vector is gone by the time it runs.
    // A single command keeps them in arrival order.
    ctx.commands().add([events = std::move(events)](World& world) {
        receive_social_events(world, events);
        world.flush();
    });
}

// Each event is pushed in turn, so when one batch holds more than five different notices the
// earlier ones fall out of the queue.
void receive_social_events(World& world, const std::vector<net::NetEvent>& events) {
    for (const net::NetEvent& event : events) {
        if (const auto* invite = std::get_if<net::NetEvent::Invite>(&event.value))
            receive_invite(world, invite->invite);
        else if (const auto* note = std::get_if<net::NetEvent::Request>(&event.value))
            receive_note(world, note->note);
    }
}

// Time counts from the first run that finds the toast in front, not from its arrival, so waiting
// toasts lose nothing. A front invitation first seen at 100 s goes at 120 s, any other notice at
// 106 s.
void expire_toasts(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const Toasts& seen = world.resource<Toasts>();
    if (seen.queue.empty()) return;
    const float now = inputs::real_now(world);
    if (!seen.shown_since) {
        toasts_of(world).shown_since = now;
        return;
    }
    const float limit = seen.queue.front().invite() != nullptr ? INVITE_SECS : NOTICE_SECS;
    if (now - *seen.shown_since < limit) return;
    Toasts& toasts = toasts_of(world);
    // An invitation that runs out only leaves the screen: its serial is not taken, so the kept
    // entry stays for the friends list.
    toasts.queue.pop_front();
    toasts.shown_since.reset();
}

void publish_invite_shown(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const Toasts& toasts = world.resource<Toasts>();
    const bool on = !toasts.queue.empty() && toasts.queue.front().invite() != nullptr;
    // Written only when the value flips, so the resource is left untouched on the other frames.
    if (world.resource<shop::InviteToastShown>().on != on)
        world.resource_mut<shop::InviteToastShown>()->on = on;
}

void read_toast_keys(dunavrel_engine::SystemCtx& ctx) {
    using dunavrel_engine::input::GamepadButton;
    using dunavrel_engine::input::KeyCode;
    const World& world = ctx.world();
    // Without a keyboard the pad buttons are not read either.
    if (!inputs::has_keyboard(world)) return;
    const Toasts& toasts = world.resource<Toasts>();
    if (toasts.queue.empty() || toasts.queue.front().invite() == nullptr) return;
    // In a match only F2 and F3 count. F2 still queues the accept there, but join_block refuses it
    // and the toast stays.
    const bool pads = !inputs::in_match(world);
    const bool accept = inputs::key_just_pressed(world, KeyCode::F2) ||
                        (pads && inputs::any_pad_just_pressed(world, GamepadButton::North));
    // When both are pressed in the same frame, accepting wins.
    const bool dismiss =
        !accept && (inputs::key_just_pressed(world, KeyCode::F3) ||
                    (pads && inputs::any_pad_just_pressed(world, GamepadButton::West)));
    if (accept)
        ctx.commands().add([](World& w) {
            accept_invite_toast(w);
            w.flush();
        });
    else if (dismiss)
        ctx.commands().add([](World& w) {
            dismiss_invite_toast(w);
            w.flush();
        });
}

// Reached from the keys and from the card's button, both later than the frame that drew the card,
// so the front and the block are checked again here. A refusal changes nothing.
void accept_invite_toast(World& world) {
    const Toasts& seen = world.resource<Toasts>();
    if (seen.queue.empty() || seen.queue.front().invite() == nullptr) return;
    if (join_block(world)) return;
    Toasts& toasts = toasts_of(world);
    toasts.shown_since.reset();
    // A copy, because pop_front destroys the toast and the serial and code are still needed below.
    const Notice::Invite invite = *toasts.queue.front().invite();
    toasts.queue.pop_front();
    inputs::take_invite(world, invite.serial);
    const menu::MenuState& state = inputs::menu_of(world);
    // The menu stays on the social screen, and on the friends screen unless that was opened from a
    // room lobby; from anywhere else it goes to the social screen. The choice is made before the
    // menu is changed.
    const bool stays =
        state.screen.kind == SOCIAL_SCREEN ||
        (state.screen.kind == FRIENDS_SCREEN &&
         (state.history.empty() || state.history.back().screen.kind != LOBBY_SCREEN));
    menu::MenuState& menu_state = inputs::menu_mut(world);
    menu_state.text_edit.reset();
    if (!stays) menu::go_to_screen(menu_state, SOCIAL_SCREEN);
    inputs::reset_friend_action(world);
    inputs::join_friend_room(world, invite.code);
}

// Works on whatever kind is in front and has no block check, so an invitation can be turned down
// during a match too. Only invitations have a kept entry to take.
void dismiss_invite_toast(World& world) {
    Toasts& toasts = toasts_of(world);
    toasts.shown_since.reset();
    if (toasts.queue.empty()) return;
    const Notice front = std::move(toasts.queue.front());
    toasts.queue.pop_front();
    if (const auto* invite = front.invite()) inputs::take_invite(world, invite->serial);
}

}  // namespace dunavrel_client::invite_toast
