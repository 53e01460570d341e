// Committing or closing the open field: where each kind's value goes, the request or message
// that follows, the sounds, and a guest's way on into an online room.
#include <charconv>
#include <optional>
#include <string>

#include "client/src/shell/text_input/inputs.hpp"
#include "client/src/shell/text_input/text_input.hpp"

namespace dunavrel_client::text_input {
namespace {

// Overwrites a text before it is let go, so that a typed code leaves no copy in freed memory.
void wipe(std::string& text) {
    // Writing through a volatile pointer keeps the compiler from dropping these stores as useless
    // just before the text is cleared. The loop must run before clear(), which sets the size to 0.
    volatile char* bytes = text.data();
    for (size_t i = 0; i < text.size(); ++i) bytes[i] = '\0';
    text.clear();
}
// Overwrites the text and then closes the field. An edit that is already absent is accepted and
// stays absent.
void wipe_text_edit(std::optional<TextEdit>& edit) {
    if (edit) wipe(edit->text);
    edit.reset();
}

using menu::ScreenKind;

using Request = api::ApiRequest;

// An unsigned 16-bit decimal, one leading "+" allowed.
std::optional<uint16_t> parse_year(std::string_view text) {
    // The plus is removed by hand because from_chars does not accept one. Only one is removed, so
    // "+2001" gives 2001 while "++2001" fails.
    if (text.starts_with('+')) text.remove_prefix(1);
    uint16_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be digits and fit 16 bits: "19x" stops before the end and "70000" is out
    // of range, so both give no year. An empty text, or a lone "+", fails too.
    if (error != std::errc{} || end != text.data() + text.size() || text.empty())
        return std::nullopt;
    return value;
}

// Puts the value where its kind keeps it. It runs before any follow-up, which matters for the room
// code: enter_room is not passed the code as an argument.
void store(dunavrel_engine::World& world, TextFieldKind kind, const std::string& v) {
    switch (kind) {
        case TextFieldKind::PlayerName:
            menu::write_required<settings::Settings>(world, "Settings")->player_name = v;
            // The name is kept in the settings in any case, and is also sent to the server when
            // the current rules are those of a room.
            if (menu::read_required<menu::Net>(world, "net::Net").rules.room)
                menu::send_to_server(world, menu::ClientMsg{menu::ClientMsg::SubmitText{v}});
            break;
        case TextFieldKind::RoomCode:
            menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")->room_code =
                v;
            break;
        case TextFieldKind::ServerAddress:
            menu::write_required<settings::Settings>(world, "Settings")->server_url = v;
            break;
        case TextFieldKind::MapName:
        case TextFieldKind::MapDescription:
            menu::commit_map_text(world, kind, v);
            break;
        case TextFieldKind::CommunitySearch: {
            menu::commit_community_search(world, v);
            break;
        }
        case TextFieldKind::ClanName:
            menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")->clan_name =
                v;
            break;
        case TextFieldKind::ClanSearch: {
            // The search is sent first, and its handle is then kept beside the query it belongs
            // to. Both are replaced together, so a later search takes over from the earlier one.
            const uint64_t handle = menu::shop_api_request(world, Request::SearchClans{v});
            auto online = menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
            online->clan_search_request = handle;
            online->clan_query = v;
            break;
        }
        default:
            break;  // the account fields only go into requests
    }
}

// Sends on what store leaves alone. The same kind leads to different requests depending on the
// screen: an email asks for a sign-in code on the sign-in screen but changes the address on the
// account screen. A pair of screen and kind not listed here does nothing.
void follow_account_field(dunavrel_engine::World& world, TextFieldKind kind, uint64_t screen,
                          const std::string& v) {
    const bool sign_in = screen == menu::screen_number(ScreenKind::SignInScreen);
    const bool account = screen == menu::screen_number(ScreenKind::AccountScreen);
    if (sign_in) {
        switch (kind) {
            case TextFieldKind::Email:
                menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")
                    ->login.email = v;
                menu::request_sign_in_code(world);
                break;
            case TextFieldKind::EmailCode: {
                const auto lang = menu::read_required<settings::Settings>(world, "Settings").lang;
                // The checking text is set as the pending request before the code is sent.
                menu::set_pending_request(
                    world, std::string(texts::online_text(lang, texts::OnlineText::Checking)), 0);
                // The code is checked together with the email kept in login, so the email must
                // have been stored by its own field beforehand.
                const auto& email =
                    menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")
                        .login.email;
                menu::send_menu_request(world, Request::VerifySignInCode{email, v});
                break;
            }
            case TextFieldKind::Nickname:
                // Nickname and birth year are each stored first and then submitted through the
                // same call, which is not passed either value.
                menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")
                    ->login.nick = v;
                menu::submit_signup(world);
                break;
            case TextFieldKind::BirthYear:
                menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")
                    ->login.birth = v;
                menu::submit_signup(world);
                break;
            default:
                break;
        }
    } else if (account) {
        switch (kind) {
            case TextFieldKind::Email:
                menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")
                    ->account_ui.new_email = v;
                menu::send_menu_request(world, Request::ChangeEmail{v});
                break;
            case TextFieldKind::EmailCode: {
                // The flow is taken by value, so the second test below sees the same state as the
                // first even if verify_email_change alters the stored one. A variant holds one
                // alternative at a time, so one code serves either the email change or the
                // deletion, or neither.
                const online_ui::AccountFlow flow =
                    menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi")
                        .account_ui.flow;
                if (std::holds_alternative<online_ui::AccountEmailCode>(flow))
                    menu::verify_email_change(world, v);
                if (std::holds_alternative<online_ui::AccountDeleteCode>(flow))
                    menu::send_menu_request(world, Request::DeleteAccount{v});
                break;
            }
            case TextFieldKind::Nickname:
                menu::send_menu_request(world, Request::ChangeNick{v});
                break;
            case TextFieldKind::BirthYear:
                // A text that is not a valid 16-bit number sends nothing, and no message is raised
                // here.
                if (const auto year = parse_year(v))
                    menu::send_menu_request(world, Request::SetBirthYear{*year});
                break;
            default:
                break;
        }
    } else if (screen == menu::screen_number(ScreenKind::FriendsScreen) &&
               kind == TextFieldKind::FriendName) {
        menu::send_friend_request(world, v);
    }
}

}  // namespace

// Drops the typed text without storing or sending it. This is the way out that leaves the earlier
// value in place.
void close_text_field(dunavrel_engine::World& world) {
    wipe_text_edit(menu::write_required<menu::MenuState>(world, "menu::MenuState")->text_edit);
    inputs::play_sfx(world, audio::Sfx::MenuBack);
    world.flush();
}

// Keeps the typed text as a draft in login, closes the field and moves focus by step. Nothing is
// submitted and the text is not validated, unlike in commit_text_field.
void leave_sign_in_field(dunavrel_engine::World& world, int8_t step) {
    const auto& state = menu::read_required<menu::MenuState>(world, "menu::MenuState");
    if (!state.text_edit) {
        world.flush();
        return;
    }
    {
        // The inner scope ends this write access before the same resource is read for the page
        // below. The text is a reference into the open field, so it must be copied to login before
        // the field is wiped.
        auto online = menu::write_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi");
        const std::string& typed = state.text_edit->text;
        switch (state.text_edit->kind) {
            case TextFieldKind::Email:
                online->login.email = typed;
                break;
            case TextFieldKind::Nickname:
                online->login.nick = typed;
                break;
            case TextFieldKind::BirthYear:
                online->login.birth = typed;
                break;
            default:
                break;  // a code goes nowhere but into its request
        }
    }
    // The number of focusable items depends on the sign-in step, so it is asked for the current
    // page.
    const online_ui::LoginStep page =
        menu::read_required<online_ui::OnlineUi>(world, "online_menu::OnlineUi").login.step;
    const auto items = static_cast<int64_t>(inputs::sign_in_items(page).size());
    {
        auto menu_state = menu::write_required<menu::MenuState>(world, "menu::MenuState");
        wipe_text_edit(menu_state->text_edit);
        // A page without items leaves the focus as it is and avoids a division by zero.
        if (items > 0) {
            const int64_t at = static_cast<int64_t>(menu_state->focus % items) + step;
            // The second remainder makes a negative position wrap to the end. With 4 items, focus
            // 0 and step -1, this is (-1 + 4) % 4 = 3.
            menu_state->focus = static_cast<uint64_t>((at % items + items) % items);
        }
    }
    // The view is optional here, unlike the menu state. Its signature is cleared only when the
    // resource exists.
    if (auto view = world.get_resource_mut<menu::MenuView>()) view->signature.reset();
    inputs::play_sfx(world, audio::Sfx::MenuMove);
    world.flush();
}

// Validates, closes, stores and then follows up, in that order. A refused value stops before the
// field is closed, so nothing has been stored or sent by then.
void commit_text_field(dunavrel_engine::World& world) {
    const auto& state = menu::read_required<menu::MenuState>(world, "menu::MenuState");
    if (!state.text_edit) {
        world.flush();
        return;
    }
    // The typed text is read in place, never copied: the field's one buffer is wiped on close.
    const TextFieldKind kind = state.text_edit->kind;
    // The state reference looks into the menu state, whose edit is emptied below. What the
    // follow-up needs is therefore taken out first.
    const AfterCommit then = state.text_edit->then;
    const uint64_t screen = state.screen.kind;
    // The checked value is a result of its own and outlives the field, which is closed before the
    // value is used.
    auto value = field_commit_value(*state.text_edit);
    if (!value) {
        // The field stays open with its text, for the player to correct.
        inputs::play_sfx(world, audio::Sfx::MenuBack);
        world.flush();
        return;
    }
    // The field is closed before the follow-up runs, because joining a room may open it again.
    // Closing it afterwards would wipe the new one.
    wipe_text_edit(menu::write_required<menu::MenuState>(world, "menu::MenuState")->text_edit);
    store(world, kind, *value);
    inputs::play_sfx(world, audio::Sfx::MenuConfirm);
    switch (kind) {
        case TextFieldKind::Email:
        case TextFieldKind::EmailCode:
        case TextFieldKind::Nickname:
        case TextFieldKind::FriendName:
        case TextFieldKind::BirthYear:
            // The screen number read at the start is passed, so the follow-up goes by the screen
            // the field was committed on.
            follow_account_field(world, kind, screen, *value);
            break;
        case TextFieldKind::RoomCode:
            // The code joins as typed; the join checks it and opens the field again when it is
            // not a room code.
            menu::enter_room(
                world, then == AfterCommit::Nothing ? uint8_t{1} : static_cast<uint8_t>(then));
            break;
        default:
            // The remaining kinds enter a room only when the field was opened with a follow-up, as
            // when a guest must give a name on the way in.
            if (then != AfterCommit::Nothing) menu::enter_room(world, static_cast<uint8_t>(then));
            break;
    }
    // The value is still needed by the follow-up above, so it is wiped only after the switch.
    wipe(*value);
    world.flush();
}

}  // namespace dunavrel_client::text_input
