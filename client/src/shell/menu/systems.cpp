// The menu chain's input systems: the binding being captured, the keys, pads and phones on the
// screens (through the seam), and the game-server link's room, queue and error events with the
// expiry of its status notice.
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/systems.hpp"
#include "engine/src/input/button_input.hpp"
#include "engine/src/input/key_code.hpp"
#include "engine/src/input/mouse.hpp"

namespace dunavrel_client::menu {
namespace {

using dunavrel_engine::World;
using dunavrel_engine::input::ButtonInput;
using dunavrel_engine::input::GamepadButton;
using dunavrel_engine::input::KeyCode;
using dunavrel_engine::input::MouseButton;

// A capture ends only once more than this many seconds have passed: started at 10.0, it still
// listens at 15.0 and is dropped on the first frame after.
constexpr float CAPTURE_SECONDS = 5.0f;
// As the reason of an ended event, this code clears `left_room` even while `link_state` is not 0.
constexpr uint16_t NOT_IN_ROOM = 8;
// As the reason of an ended event, this code drops the stored token and the account's data in
// `follow_event`.
constexpr uint16_t BAD_TOKEN = 14;

// The buttons a capture listens to, in the order it takes them.
constexpr std::array<GamepadButton, 12> CAPTURE_BUTTONS = {
    GamepadButton::South,        GamepadButton::East,          GamepadButton::West,
    GamepadButton::North,        GamepadButton::LeftTrigger,   GamepadButton::RightTrigger,
    GamepadButton::LeftTrigger2, GamepadButton::RightTrigger2, GamepadButton::Select,
    GamepadButton::Start,        GamepadButton::LeftThumb,     GamepadButton::RightThumb,
};

// Gives the first fresh press, going pad by pad and then by the order of `CAPTURE_BUTTONS`. It
// indexes `players` unchecked, so the caller must have checked `capture.player` first.
std::optional<GamepadButton> captured_button(const World& world, const BindingCapture& capture,
                                             const settings::Settings& settings) {
    const std::vector<const dunavrel_engine::input::Gamepad*> pads =
        input::connected_gamepads(world);
    std::vector<const dunavrel_engine::input::Gamepad*> heard;
    // The assigned pad is an index among the connected ones. With index 2 and two pads connected,
    // `heard` stays empty and no button is taken; only a player without an assignment listens to
    // all pads.
    if (const auto& assigned = settings.players[capture.player].gamepad) {
        if (*assigned < pads.size()) heard.push_back(pads[*assigned]);
    } else {
        heard = pads;
    }
    for (const auto* pad : heard) {
        for (const GamepadButton button : CAPTURE_BUTTONS)
            if (pad->buttons.just_pressed(button)) return button;
    }
    return std::nullopt;
}

// A key without a name in the settings is passed over, so pressing one leaves the capture waiting.
std::optional<KeyCode> captured_key(const World& world) {
    const auto* keys = world.get_resource<ButtonInput<KeyCode>>();
    if (keys == nullptr) return std::nullopt;
    for (const KeyCode key : keys->get_just_pressed())
        if (settings::find_key_name(key) != nullptr) return key;
    return std::nullopt;
}

bool mouse_pressed(const World& world) {
    const auto* mouse = world.get_resource<ButtonInput<MouseButton>>();
    return mouse != nullptr && !mouse->get_just_pressed().empty();
}

// Looks at the screen directly under the current one, not at the current one; a lobby deeper in
// the history does not count.
bool lobby_on_top(const MenuState& state) {
    return !state.history.empty() &&
           state.history.back().screen.kind == screen_number(ScreenKind::RoomLobbyScreen);
}

// Removes lobby marks at every depth and leaves the current screen alone, so going back can no
// longer reach a room that has ended.
void drop_lobby_marks(MenuState& state) {
    std::erase_if(state.history, [](const ScreenMark& mark) {
        return mark.screen.kind == screen_number(ScreenKind::RoomLobbyScreen);
    });
}

// On the lobby, or on the rules page over it.
bool in_lobby_pages(const MenuState& state) {
    const uint64_t kind = state.screen.kind;
    return kind == screen_number(ScreenKind::RoomLobbyScreen) ||
           (kind == screen_number(ScreenKind::RulesScreen) && lobby_on_top(state));
}

// The link's notice: the status code of its last error, none without one.
StatusNotice link_notice(const Net& net) {
    if (!net.last_error) return StatusNotice{};
    const net::StatusCode code = net::status_code(*net.last_error);
    return StatusNotice{code.code, code.payload};
}

// What one event does to the menu; gives the sound it sends, if any.
std::optional<uint8_t> follow_event(const NetEvent& event, MenuState& state, Net& net,
                                    OnlineUi& online, settings::Settings& settings) {
    // The screen before the event. The ended case reads `state.screen.kind` again instead, because
    // its own earlier steps may have changed the screen.
    const uint64_t screen = state.screen.kind;
    auto open_lobby = [&]() -> std::optional<uint8_t> {
        state.text_edit.reset();
        // The queue screen is replaced rather than covered: with home and ranked in the history,
        // back from the lobby leads to ranked, not to a queue that is over.
        if (screen != screen_number(ScreenKind::RankedQueueScreen))
            state.history.push_back(ScreenMark{state.screen, state.focus});
        state.screen = MenuScreen{screen_number(ScreenKind::RoomLobbyScreen), 0};
        state.focus = 0;
        return audio::MENU_CONFIRM;
    };
    switch (event.kind()) {
        case net::EVENT_ROOM_UPDATE: {
            const RoomView& room = std::get<NetEvent::RoomUpdate>(event.value).room;
            online.awaiting_room = false;
            // A campaign room ends the wait but opens no lobby and leaves the ranked flags as they
            // are.
            if (room.settings.mode == dunavrel_core::Mode::Campaign) return std::nullopt;
            // The player has already left, so this update must not bring the room back. The flag
            // stays set until a room-left event, or an ended event that clears it.
            if (online.left_room) {
                net.rules.room.reset();
                return std::nullopt;
            }
            if (room.ranked) {
                online.ranked_search.reset();
                online.ranked_lobby = true;
                // Opens from the social screen (3), the ranked screen (6) or the queue (7).
                // Elsewhere only the flags change, so updates that arrive on the lobby itself do
                // not stack a second one.
                if (screen == 3 || screen == 6 || screen == 7) return open_lobby();
            } else {
                online.ranked_lobby = false;
                // The friends screen (11) opens the lobby only when none lies directly under it;
                // otherwise the history would hold the same lobby twice.
                if (screen == 3 || (screen == 11 && !lobby_on_top(state))) return open_lobby();
            }
            return std::nullopt;
        }
        case net::EVENT_ROOM_LEFT:
            online.awaiting_room = false;
            online.left_room = false;
            // The base screen depends on `ranked_lobby`, so that flag is cleared only after this
            // step. A friends screen over the lobby stays open and just loses the lobby beneath
            // it.
            if (in_lobby_pages(state))
                go_to_screen(state, lobby_base_screen(online.ranked_lobby));
            else if (screen == 11 && lobby_on_top(state))
                drop_lobby_marks(state);
            online.ranked_lobby = false;
            return std::nullopt;
        case net::EVENT_QUEUE:
            if (!std::get<NetEvent::Queue>(event.value).status && net.matched_mode == 255) {
                // Noted before the reset: the queue screen closes only if a search was really set.
                const bool was_set = online.ranked_search.has_value();
                online.ranked_search.reset();
                if (was_set && screen == screen_number(ScreenKind::RankedQueueScreen))
                    pop_screen(state);
            }
            return std::nullopt;
        case net::EVENT_MATCHED:
            online.found_from_room = net.rules.room.has_value() && !net.rules.room->ranked;
            online.ranked_lobby = true;
            return audio::MENU_CONFIRM;
        case net::EVENT_ENDED: {
            const uint16_t code =
                net::status_code(std::get<NetEvent::Ended>(event.value).reason).code;
            std::optional<uint8_t> sound;
            online.awaiting_room = false;
            online.room_map_pick = online_ui::RoomMapPick{};
            online.pending_room_map.reset();
            // While the link is up and the code is another one, the flag stays, so a late update
            // of the room just left is still discarded.
            if (net.link_state == 0 || code == NOT_IN_ROOM) online.left_room = false;
            if (code == BAD_TOKEN) {
                settings.account_token.reset();
                online.account.reset();
                online.login = online_ui::Login{};
                online.social = online_ui::SocialUi{};
                online.rewarded = online_ui::RewardedAd{};
            }
            // Kept before the reset, as the queue screen's step further down needs to know whether
            // a search was running.
            const bool queued = online.ranked_search.has_value();
            online.ranked_search.reset();
            if (code == BAD_TOKEN &&
                state.screen.kind == screen_number(ScreenKind::FriendsScreen)) {
                // Back to the lobby if it lies directly below, else home. If the room is gone too,
                // the lobby reached here is left again below for its base screen, with the notice
                // set.
                if (lobby_on_top(state))
                    pop_screen(state);
                else
                    go_to_screen(state, screen_number(ScreenKind::HomeScreen));
            }
            if (queued && state.screen.kind == screen_number(ScreenKind::RankedQueueScreen)) {
                pop_screen(state);
                sound = audio::MENU_BACK;
            }
            // With a room still held, the lobby pages stay as they are.
            if (!net.rules.room) {
                if (in_lobby_pages(state)) {
                    // The room is gone with the link: the screen it falls back to says why.
                    online.notice = online_ui::Notice{
                        online_error_text(settings.lang,
                                          std::get<NetEvent::Ended>(event.value).reason),
                        online_ui::NOTICE_WARNING};
                    go_to_screen(state, lobby_base_screen(online.ranked_lobby));
                    online.ranked_lobby = false;
                    sound = audio::MENU_BACK;
                } else if (state.screen.kind == screen_number(ScreenKind::FriendsScreen) &&
                           lobby_on_top(state)) {
                    drop_lobby_marks(state);
                    online.ranked_lobby = false;
                }
            }
            return sound;
        }
        default:
            break;
    }
    return std::nullopt;
}

}  // namespace

// A capture spans several frames: the first one only arms it, later ones cancel it, bind a press
// and end it, or return and leave it waiting.
void capture_binding_input(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    const auto& held = read_required<MenuState>(world, "menu::MenuState").capture;
    if (!held) return;
    // Copied, since `held` refers into the `MenuState` that the steps below write to.
    const BindingCapture capture = *held;
    // The press that opened the capture can still read as just pressed on this frame; skipping the
    // frame keeps it from being bound or from cancelling at once.
    if (capture.armed == 0) {
        write_required<MenuState>(world, "menu::MenuState")->capture->armed = 1;
        return;
    }
    const double now = inputs::real_secs(world);
    // Tested before keys and buttons, so a mouse click cancels even when a key goes down on the
    // same frame.
    if (mouse_pressed(world) || now - double{capture.started} > double{CAPTURE_SECONDS}) {
        write_required<MenuState>(world, "menu::MenuState")->capture.reset();
        inputs::play_sfx(world, audio::MENU_BACK);
        return;
    }
    // Guards the `players` index used here and in `captured_button`.
    DUNAVREL_ENGINE_CHECK(capture.player < settings::LOCAL_PLAYERS,
                          "a binding capture for player {} (0-3 only)", capture.player);
    const auto& settings = read_required<settings::Settings>(world, "Settings");
    if (capture.device == 1) {
        const auto button = captured_button(world, capture, settings);
        if (!button || capture.action >= settings::PAD_SLOTS) return;
        auto writable = write_required<settings::Settings>(world, "Settings");
        auto& pad = writable->players[capture.player].pad;
        // The slots swap, so no button serves two actions: with South, East, West, North and West
        // pressed for slot 0, slot 2 takes South and the result is West, East, South, North.
        // Pressing the slot's own button changes nothing.
        const GamepadButton old = pad[capture.action];
        for (GamepadButton& slot : pad)
            if (slot == *button) slot = old;
        pad[capture.action] = *button;
    } else {
        const auto key = captured_key(world);
        if (!key || capture.action >= settings::KEY_SLOTS) return;
        settings::clear_binding_conflicts(*write_required<settings::Settings>(world, "Settings"),
                                          capture.player, capture.action, *key);
    }
    write_required<MenuState>(world, "menu::MenuState")->capture.reset();
    inputs::play_sfx(world, audio::MENU_CONFIRM);
}

void run_options_screen(dunavrel_engine::SystemCtx& ctx) {
    run_options_input(ctx);
}

void follow_room_events(dunavrel_engine::SystemCtx& ctx) {
    World& world = ctx.world();
    // Copied out first, so the events are no longer being read when the resources are taken for
    // writing.
    std::vector<NetEvent> events;
    for (const NetEvent& event : ctx.read<NetEvent>()) events.push_back(event);
    if (!events.empty()) {
        auto state = write_required<MenuState>(world, "menu::MenuState");
        auto net = write_required<Net>(world, "net::Net");
        auto online = write_required<OnlineUi>(world, "online_menu::OnlineUi");
        auto settings = write_required<settings::Settings>(world, "Settings");
        std::vector<uint8_t> sounds;
        // Events apply in order to the same state, each seeing the screen the one before left;
        // their sounds are sent after the last.
        for (const NetEvent& event : events)
            if (const auto sound = follow_event(event, *state, *net, *online, *settings))
                sounds.push_back(*sound);
        for (const uint8_t sound : sounds) inputs::play_sfx(world, sound);
    }

    // The link's status notice: shown from when it is first seen, cleared on both sides once it
    // has stood unchanged for the notice time.
    const double now = inputs::real_secs(world);
    const StatusNotice link = link_notice(read_required<Net>(world, "net::Net"));
    const auto& shown = read_required<OnlineUi>(world, "online_menu::OnlineUi").shown_error;
    if (link.code != NO_NOTICE) {
        // A different code or payload restarts the clock. The same error coming again does not, as
        // only the values are compared.
        if (!shown || !(shown->error == link)) {
            write_required<OnlineUi>(world, "online_menu::OnlineUi")->shown_error =
                online_ui::ShownError{link, now};
        } else if (now - shown->shown_at > NOTICE_SECONDS) {
            // Both sides go together: with `last_error` left in place, the next frame would take
            // it for a new notice and show it again.
            write_required<OnlineUi>(world, "online_menu::OnlineUi")->shown_error.reset();
            write_required<Net>(world, "net::Net")->last_error.reset();
        }
    } else if (shown) {
        write_required<OnlineUi>(world, "online_menu::OnlineUi")->shown_error.reset();
    }
}

}  // namespace dunavrel_client::menu
