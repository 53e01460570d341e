// What every menu row does when it is pressed, stepped or confirmed, the back step, the phone
// pads' hosting and the small world commands the pointer and the input handlers queue.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "client/src/shell/menu/rules.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
using dunavrel_engine::World;
using K = MenuRowKind;

// The sizes the Slots row steps through. The Teams row works the same way on the next table, which
// has no 3, so that row moves an odd size onto a listed one before it steps.
constexpr std::array<uint8_t, 4> SLOT_TABLE = {8, 16, 24, 32};
constexpr std::array<uint8_t, 3> TEAM_TABLE = {1, 2, 4};
// Sound-test entries share one numbering: 0 to 26 are music tracks and 27 is sound effect 0, so
// entry 159 is effect 132, the last one.
constexpr uint64_t MUSIC_TRACKS = 27;
constexpr uint64_t LAST_SOUND = 132;

// Asks for write access even when the caller only reads. Checks that often end without a change,
// such as guarded and hover_row, use read_required instead.
MenuState& state_of(World& world) {
    return *write_required<MenuState>(world, "menu::MenuState");
}
settings::Settings& settings_of(World& world) {
    return *write_required<settings::Settings>(world, "Settings");
}
session::MatchSetup& setup_of(World& world) {
    return *write_required<session::MatchSetup>(world, "session::MatchSetup");
}

// Tests the enum's raw numbers, 42 and 44 to 53 with 43 left out, so inserting or reordering
// values in MenuRowKind changes which rows apply_menu_action keeps for the host.
bool is_rule_row(K kind) {
    const auto k = static_cast<uint8_t>(kind);
    return k == 42 || (k >= 44 && k <= 53);
}

// True only when the rules screen lies directly on top of the room lobby. The answer decides
// whether a rule row edits the room or the local setup. The empty test must come before back(),
// which needs at least one entry.
bool rules_over_lobby(const MenuState& state) {
    return state.screen.kind == screen_number(ScreenKind::RulesScreen) && !state.history.empty() &&
           state.history.back().screen.kind == screen_number(ScreenKind::RoomLobbyScreen);
}

// An open text field or a binding capture owns the input, so the pointer commands below ask this
// first and drop the press.
bool guarded(const World& world) {
    const auto& state = read_required<MenuState>(world, "menu::MenuState");
    return state.text_edit.has_value() || state.capture.has_value();
}

// The remainder in C++ keeps the sign of the dividend, so the modulo is added once before the
// second remainder: wrap(-1, 5) gives 4 and wrap(5, 5) gives 0. The modulo must be above zero.
uint8_t wrap(int value, int modulo) {
    return static_cast<uint8_t>(((value % modulo) + modulo) % modulo);
}

// The room's settings as a local setup: its mode, its rules alone and its map where the mode can
// play it; one human and three bots.
session::MatchSetup setup_from_room_settings(const RoomSettings& room,
                                             const core::CustomMapSet& known_maps) {
    session::MatchSetup setup;
    setup.mode = room.mode;
    // Only the entries of the room's own mode are filled, so callers must look up rules and maps
    // by this mode.
    setup.rules[room.mode] = room.rules;
    setup.maps[room.mode] = playable_choice(room.map, room.mode, known_maps);
    setup.humans = 1;
    setup.bots = 3;
    setup.community_chosen = false;
    return setup;
}

// A rule row (or the default-rules row, `restore`) on the room's rules: the copy of the room's
// setup stepped, remembered in the local setup and sent. Nothing in a campaign room.
void change_room_rule(World& world, const MenuRow& row, int8_t step, bool restore) {
    const Net& net = net_of(world);
    if (!net.rules.room || net.rules.room->settings.mode == core::Mode::Campaign) return;
    // A copy, so the room's held settings stay as they are here; the change leaves this function
    // only through the message sent at the end.
    RoomSettings settings = net.rules.room->settings;
    session::MatchSetup copy = setup_from_room_settings(settings, inputs::known_maps(world));
    // Restoring drops the mode's own entry, and the rules_for_mode call below then answers for a
    // mode without one.
    if (restore)
        copy.rules.erase(copy.mode);
    else
        cycle_room_rule(static_cast<uint8_t>(row.kind), row.sub, step, copy);
    const core::Rules rules = session::rules_for_mode(copy, copy.mode);
    session::MatchSetup& setup = setup_of(world);
    const auto held = setup.rules.find(copy.mode);
    // Writes this mode's entry only when it is missing or differs; the rules kept for the other
    // modes are not touched.
    if (held == setup.rules.end() || !(held->second == rules)) setup.rules[copy.mode] = rules;
    // The whole settings are sent, not just the changed rule, so everything else in the copy goes
    // back as the room had it. The campaign part can be dropped because campaign rooms have
    // already returned above.
    settings.rules = rules;
    settings.mode = copy.mode;
    settings.campaign.reset();
    send_room_settings(world, settings);
}

// Keeps humans and bots together between two and four. The Players row may push bots out to make
// room, while the Bots row only moves within the places the humans leave.
void step_player_counts(World& world, K kind, int8_t step) {
    session::MatchSetup& setup = setup_of(world);
    if (kind == K::Players) {
        uint8_t humans = wrap(setup.humans + step, 5);
        // Zero humans is not a choice: stepping up from 4 wraps 5 to 0, which becomes 1.
        if (humans < 2) humans = 1;
        setup.humans = humans;
        // With three humans chosen, three bots shrink to one.
        setup.bots = std::min<uint8_t>(setup.bots, static_cast<uint8_t>(4 - humans));
    } else {
        // The cap keeps the modulo below at 1 or more; five humans would otherwise make it zero
        // and the remainder undefined. With two humans the modulo is 3, so bots run 0, 1, 2 and
        // back to 0.
        const int humans = std::min<int>(setup.humans, 4);
        setup.bots = wrap(setup.bots + step, 5 - humans);
    }
    // A match needs two players: one human with no bots gets one bot. So for a lone human,
    // stepping up from three bots wraps to 0 and ends at 1.
    if (setup.humans + setup.bots <= 1) setup.bots = static_cast<uint8_t>(2 - setup.humans);
}

void step_player_gamepad(World& world, const MenuRow& row, int8_t step) {
    DUNAVREL_ENGINE_CHECK(row.value < settings::LOCAL_PLAYERS,
                          "a gamepad row for player {} (0-3 only)", row.value);
    settings::Settings& settings = settings_of(world);
    const auto& held = settings.players[row.value].gamepad;
    // Shifts the choice by one so that 0 can stand for no gamepad and 1 to 4 for gamepads 0 to 3.
    // From none, a step of -1 gives 4, which is gamepad 3; one step up from there returns to none.
    const int current = held ? *held + 1 : 0;
    const uint8_t next = wrap(current + step, 5);
    assign_player_gamepad(settings, row.value, next > 0,
                          static_cast<uint8_t>(next > 0 ? next - 1 : 0));
}

// The sound-test entry: a music track, or a sound effect (past the last, the last).
void play_sound_test(World& world, uint64_t entry) {
    if (entry < MUSIC_TRACKS) {
        // The override outlasts this call; release_screen puts it back to NO_TRACK when the sound
        // test is left.
        inputs::set_music_override(world, static_cast<uint8_t>(entry));
        return;
    }
    // The early return above guarantees the entry is at least 27, so the unsigned subtraction
    // cannot wrap. Entry 200 gives 173, which is held at 132.
    const uint64_t sound = std::min(entry - MUSIC_TRACKS, LAST_SOUND);
    inputs::play_sfx(world, static_cast<uint8_t>(sound));
}

void step_setting(World& world, K kind, int8_t step) {
    settings::Settings& s = settings_of(world);
    switch (kind) {
        case K::Language:
            s.lang = settings::cycle_language(s.lang, step);
            break;
        case K::MusicVolume:
            s.music_volume = settings::cycle_level(s.music_volume, step);
            break;
        case K::SfxVolume:
            s.sfx_volume = settings::cycle_level(s.sfx_volume, step);
            break;
        case K::ScreenShake:
            s.shake = settings::cycle_level(s.shake, step);
            break;
        case K::Flashes:
            // A toggle has no direction, so it flips whatever the step is, even 0. Callers must
            // therefore not send a step that means no change.
            s.flashes = !s.flashes;
            break;
        case K::VisualEffects:
            s.effects = settings::cycle_tri_setting(s.effects, step);
            break;
        case K::OthersTaunts:
            s.emotes_from = static_cast<settings::EmotesFrom>(
                cycle_emotes_from(static_cast<uint8_t>(s.emotes_from), step));
            break;
        case K::Resolution:
            s.resolution = settings::cycle_resolution(s.resolution, step);
            break;
        default:
            break;
    }
}

void close_server_link(World& world) {
    net::close_server_link(net_of(world));
    // Without this the flag could stay set from an earlier return home with an account, where
    // leave_menu_screen turns it on.
    net_of(world).keep_open = false;
}

// Releases what screen `kind` holds before the back step leaves it.
void release_screen(World& world, uint64_t kind) {
    const auto screen = static_cast<ScreenKind>(kind);
    // A range test on the screen numbers: it relies on the online screens being numbered together
    // from SignInScreen to ShopScreen. Leaving any screen in that range clears the notice, even
    // those with no case of their own below.
    if (kind >= screen_number(ScreenKind::SignInScreen) &&
        kind <= screen_number(ScreenKind::ShopScreen)) {
        OnlineUi& online = online_of(world);
        online.notice.reset();
        switch (screen) {
            case ScreenKind::SignInScreen:
                // An abandoned sign-in must not continue later, so the typed login goes together
                // with what was to follow it and the request still waiting.
                online.login = online_ui::Login{};
                online.after_sign_in.reset();
                online.pending_request.reset();
                break;
            case ScreenKind::RankedQueueScreen:
                if (online.ranked_search) {
                    online.ranked_search.reset();
                    // The server is told to stop only while matched_mode is 255. The local search
                    // and queue facts are dropped either way.
                    if (net_of(world).matched_mode == 255)
                        send_to_server(world, ClientMsg{ClientMsg::StopSearch{}});
                    net_of(world).rules.queue.reset();
                }
                break;
            case ScreenKind::AccountScreen:
                online.account_ui = online_ui::AccountUi{};
                break;
            case ScreenKind::FriendsScreen:
                // The three armed fields describe one pending press and are reset together, so a
                // half-made friend action does not survive leaving the screen.
                online.social.armed_action.reset();
                online.social.armed_flag = 0;
                online.social.armed_at = 0.0f;
                break;
            case ScreenKind::ShopScreen:
                reset_shop_on_leaving(online.shop);
                break;
            default:
                break;
        }
    } else if (screen == ScreenKind::RoomLobbyScreen) {
        leave_room(world);
        online_of(world).ranked_lobby = false;
    } else if (screen == ScreenKind::SoundTestScreen) {
        inputs::set_music_override(world, audio::NO_TRACK);
    }
}

// The row's action; the sound to play, or none.
std::optional<uint8_t> perform(World& world, const MenuRow& row, int8_t step, bool confirm) {
    // The sound of rows that react to both a step and a confirmation. Rows that only open or start
    // something go through the confirmed helper instead and name their sound themselves.
    const uint8_t provisional = confirm ? audio::MENU_CONFIRM : audio::MENU_MOVE;
    // Runs the action only on a confirmation. Stepping left or right on such a row, Quit for
    // example, does nothing and returns no sound.
    auto confirmed = [&](auto&& action, uint8_t sound) -> std::optional<uint8_t> {
        if (!confirm) return std::nullopt;
        action();
        return sound;
    };
    auto push = [&](ScreenKind kind, uint64_t arg = 0) {
        return confirmed([&] { push_menu_screen(state_of(world), screen_number(kind), arg); },
                         audio::MENU_CONFIRM);
    };
    auto online_screen = [&](ScreenKind kind) {
        return confirmed([&] { inputs::open_online_screen(world, screen_number(kind)); },
                         audio::MENU_CONFIRM);
    };
    // For actions kept in other modules: they report whether they did anything, and a press
    // without effect stays silent.
    auto acted = [&](bool done) -> std::optional<uint8_t> {
        if (done) return provisional;
        return std::nullopt;
    };
    auto room_action = [&]() -> std::optional<uint8_t> {
        inputs::online_room_action(world, row.kind, step);
        return provisional;
    };

    switch (row.kind) {
        case K::Play:
            return push(ScreenKind::NewMatchScreen);
        case K::Campaign:
            return confirmed([&] { inputs::request_state(world, common::AppState::CampaignMap); },
                             audio::MENU_CONFIRM);
        case K::PlayWithFriends:
            return online_screen(ScreenKind::PlayWithFriendsScreen);
        case K::NameField:
            return confirmed([&] { inputs::open_text_field(world, TextFieldKind::PlayerName); },
                             audio::MENU_CONFIRM);
        case K::SignIn:
            return confirmed([&] { inputs::require_sign_in(world, -1); }, audio::MENU_CONFIRM);
        case K::Ranked:
            return confirmed(
                [&] {
                    // Without an account token the sign-in is asked for first, and the ranked
                    // screen's number goes along with the request. The plain SignIn row passes -1
                    // in that place.
                    if (!settings_of(world).account_token)
                        inputs::require_sign_in(world, screen_number(ScreenKind::RankedScreen));
                    else
                        inputs::open_online_screen(world, screen_number(ScreenKind::RankedScreen));
                },
                audio::MENU_CONFIRM);
        case K::Leaderboard:
            return online_screen(ScreenKind::LeaderboardScreen);
        case K::Friends:
            return online_screen(ScreenKind::FriendsScreen);
        case K::Account:
            return online_screen(ScreenKind::AccountScreen);
        case K::CreateRoom:
            return confirmed([&] { enter_room(world, 0); }, audio::MENU_CONFIRM);
        case K::RoomCodeField:
            return confirmed([&] { inputs::open_text_field(world, TextFieldKind::RoomCode); },
                             audio::MENU_CONFIRM);
        case K::ServerField:
            return confirmed([&] { inputs::open_text_field(world, TextFieldKind::ServerAddress); },
                             audio::MENU_CONFIRM);
        case K::OnlineOption:
            // A confirmed row with value 12 is a back step and must be caught before branch_action
            // sees it. A mere step on the same row still goes to branch_action.
            if (row.value == 12 && confirm) {
                leave_menu_screen(world);
                return audio::MENU_BACK;
            }
            return acted(inputs::branch_action(world, row, step, confirm));
        case K::ClanOption:
            return acted(clan_menu_action(world, row, step, confirm));
        case K::FriendEntry:
            return acted(friend_row_action(world, row, step, confirm));
        case K::ShopOption:
            return acted(shop_menu_action(world, row, step, confirm));
        case K::RoomMode:
        case K::RoomSlots:
        case K::RoomTeams:
        case K::RoomTeamChoice:
        case K::RoomBots:
        case K::Ready:
            // These rows act on a step as well as on a confirmation. Confirmed presses arrive with
            // step 1, so pressing one moves it forward.
            return room_action();
        case K::RoomMap:
            // Activating the row confirms and moves on by one.
            if (!confirm && step == 0) return std::nullopt;
            apply_room_map_choice(world, confirm ? int8_t{1} : step, confirm);
            return provisional;
        case K::ShareInvite:
        case K::RoomSearch:
        case K::StartRoomMatch:
            return confirmed([&] { inputs::online_room_action(world, row.kind, step); },
                             audio::MENU_CONFIRM);
        case K::LeaveRoom:
            // Takes the ordinary back step, where release_screen calls leave_room for the lobby.
            // Leaving by the row and leaving by the back key thus share one path.
            return confirmed([&] { leave_menu_screen(world); }, audio::MENU_BACK);
        case K::InviteFriends:
            return online_screen(ScreenKind::FriendsScreen);
        case K::Shop:
            return online_screen(ScreenKind::ShopScreen);
        case K::TrophyRoad:
            return online_screen(ScreenKind::TrophyRoadScreen);
        case K::Clan:
            return online_screen(ScreenKind::ClanScreen);
        case K::Race:
            // The confirmation is tested first because confirmed presses carry step 1 and would
            // otherwise also change the hero. No menu sound is returned in either case.
            if (confirm)
                cheer_menu_hero(world);
            else if (step != 0)
                step_menu_hero(world, step);
            return std::nullopt;
        case K::Crates:
            if (confirm) inputs::open_crate_screen(world);
            return std::nullopt;
        case K::Milestone:
            if (!confirm) return std::nullopt;
            if (inputs::activate_milestone(world, row.value)) return provisional;
            return std::nullopt;
        case K::Maps:
            return confirmed(
                [&] {
                    // Cleared before the filter and the editor run, so both start from a menu
                    // visit and not from a room's map choice.
                    online_of(world).picking_room_map = false;
                    inputs::apply_community_filter(world);
                    enter_editor(world);
                },
                audio::MENU_CONFIRM);
        case K::Mode: {
            session::MatchSetup& setup = setup_of(world);
            // Rules and maps are stored per mode, so stepping away from a mode and back finds its
            // earlier choices again.
            setup.mode = cycle_play_mode(setup.mode, step);
            return provisional;
        }
        case K::Map:
            apply_map_choice_action(world, step, confirm);
            return provisional;
        case K::Players:
        case K::Bots:
            step_player_counts(world, row.kind, step);
            return provisional;
        case K::Slots: {
            core::Rules& rules = session::rules_for_mode_mut(setup_of(world));
            rules.slots = step_in_value_table(SLOT_TABLE, rules.slots, step);
            return provisional;
        }
        case K::Teams: {
            core::Rules& rules = session::rules_for_mode_mut(setup_of(world));
            // Brings the held size onto a value of TEAM_TABLE before stepping: 0 counts as 1, 3 as
            // 2, and anything above 4 as 4.
            uint8_t size = rules.team_size;
            if (size == 0) size = 1;
            if (size == 3) size = 2;
            if (size > 4) size = 4;
            rules.team_size = step_in_value_table(TEAM_TABLE, size, step);
            return provisional;
        }
        case K::Rules:
            return push(ScreenKind::RulesScreen);
        case K::StartMatch:
            return confirmed([&] { inputs::request_state(world, common::AppState::InMatch); },
                             audio::MENU_CONFIRM);
        case K::RestoreRules:
            if (!confirm) return std::nullopt;
            // Over a lobby the restored rules are sent to the room. Otherwise only the current
            // mode's entry leaves the local setup, and the other modes keep theirs.
            if (rules_over_lobby(state_of(world))) {
                change_room_rule(world, row, step, true);
            } else {
                session::MatchSetup& setup = setup_of(world);
                setup.rules.erase(setup.mode);
            }
            return audio::MENU_CONFIRM;
        case K::BotLevel:
        case K::WinsToMatch:
        case K::RoundTime:
        case K::SuddenDeath:
        case K::Respawn:
        case K::ItemAmount:
        case K::ItemPreset:
        case K::Item:
        case K::Arsenal:
        case K::HideScore:
            // Both paths end in cycle_room_rule: here it works on the local setup itself, while
            // change_room_rule gives it a temporary setup made from the room.
            if (rules_over_lobby(state_of(world)))
                change_room_rule(world, row, step, false);
            else
                cycle_room_rule(static_cast<uint8_t>(row.kind), row.sub, step, setup_of(world));
            return provisional;
        case K::Options:
            return push(ScreenKind::OptionsScreen);
        case K::Quit:
            return confirmed([&] { inputs::exit_app(world); }, audio::MENU_CONFIRM);
        case K::Section:
            return std::nullopt;
        case K::Language:
        case K::MusicVolume:
        case K::SfxVolume:
        case K::ScreenShake:
        case K::Flashes:
        case K::VisualEffects:
        case K::OthersTaunts:
        case K::Resolution:
            step_setting(world, row.kind, step);
            return provisional;
        case K::Controls:
            return push(ScreenKind::ControlsScreen);
        case K::PhonePads:
            return confirmed(
                [&] {
                    // Copied because open_phone_pads takes a reference and changes the world while
                    // it still uses the address.
                    const std::string server = settings_of(world).server_url;
                    open_phone_pads(world, server);
                },
                audio::MENU_CONFIRM);
        case K::UseAsPad:
            return confirmed([&] { inputs::start_local_controller(world); }, audio::MENU_CONFIRM);
        case K::SoundTest:
            return push(ScreenKind::SoundTestScreen);
        case K::PlayerControls:
            return push(ScreenKind::PlayerControlsScreen, row.value);
        case K::RestoreControls:
            return confirmed([&] { restore_default_controls(settings_of(world)); },
                             audio::MENU_CONFIRM);
        case K::PlayerGamepad:
            step_player_gamepad(world, row, step);
            return provisional;
        case K::KeyBinding:
        case K::PadBinding:
            // Relies on capture_request_of giving a request for both binding kinds, since the
            // result is dereferenced directly.
            return confirmed([&] { begin_binding_capture(world, *capture_request_of(row)); },
                             audio::MENU_CONFIRM);
        case K::Track:
            // The entry is itself a sound, so no menu sound is returned to play over it.
            if (confirm) play_sound_test(world, row.value);
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace

// The way from a press to its effect: the pointer commands and input handlers call this, perform
// carries out the row's action, and the sound it returns is played afterwards. No value means
// silence. Rule rows over a lobby are first held to the room's host; for anyone else, or with no
// room, the press ends here without action or sound.
void apply_menu_action(World& world, const MenuRow& row, int8_t step, bool confirm) {
    if (is_rule_row(row.kind) && rules_over_lobby(state_of(world))) {
        const Net& net = net_of(world);
        if (!net.rules.room || net.rules.room->you != net.rules.room->host) return;
    }
    if (const auto sound = perform(world, row, step, confirm)) inputs::play_sfx(world, *sound);
}

bool close_shop_dialog(World& world) {
    online_ui::GiftDialog& gift = online_of(world).shop.gift_dialog;
    // The exchange closes the dialog and tells in one step whether it was open. When it was not,
    // false is returned before the focus is touched, so leave_menu_screen can try the next
    // overlay.
    if (std::exchange(gift.state, online_ui::GIFT_CLOSED) == online_ui::GIFT_CLOSED) return false;
    state_of(world).focus = online_of(world).shop.saved_focus;
    return true;
}

bool close_shop_prompt(World& world) {
    online_ui::ShopUi& shop = online_of(world).shop;
    // The order waiting behind the shortfall question is dropped with it, so it cannot go ahead
    // after the player has backed out.
    if (!std::exchange(shop.shortfall, std::nullopt)) return false;
    shop.pending_order.reset();
    state_of(world).focus = shop.saved_focus;
    return true;
}

bool close_shop_dialog_and_views(World& world) {
    const Lang lang = settings_of(world).lang;
    online_ui::CheckoutPrompt& prompt = online_of(world).shop.checkout_prompt;
    // Closing the checkout prompt counts as cancelling: its order and link are cleared, and the
    // shop shows a neutral notice in the player's language.
    if (std::exchange(prompt.state, online_ui::PROMPT_CLOSED) == online_ui::PROMPT_CLOSED)
        return false;
    prompt.order.clear();
    prompt.link.clear();
    online_ui::ShopUi& shop = online_of(world).shop;
    shop.notice = online_ui::ShopNotice{
        std::string(texts::shop_text(lang, texts::ShopText::PaymentCancelled)),
        online_ui::SHOP_NEUTRAL};
    state_of(world).focus = shop.saved_focus;
    return true;
}

void reset_shop_on_leaving(online_ui::ShopUi& shop) {
    online_ui::reset_shop_ui(shop, online_ui::ShopReset::Leaving);
}

void leave_menu_screen(World& world) {
    // Read before anything changes, because pop_screen replaces the current screen and the kind is
    // needed afterwards to tell whether home was really returned to.
    const uint64_t kind = state_of(world).screen.kind;
    if (kind == screen_number(ScreenKind::ShopScreen)) {
        // One open overlay closes per step, the shortfall dialog first.
        if (close_shop_prompt(world) || close_shop_dialog_and_views(world) ||
            close_shop_dialog(world))
            return;
    }
    // Released before the pop, while the screen being left is still the current one.
    release_screen(world, kind);
    pop_screen(state_of(world));
    const uint64_t home = screen_number(ScreenKind::HomeScreen);
    // Runs only on arriving home from another screen. Without an account token the server link is
    // closed; with one it is marked to stay open.
    if (kind != home && state_of(world).screen.kind == home) {
        if (!settings_of(world).account_token)
            close_server_link(world);
        else
            net_of(world).keep_open = true;
        clear_online_errors(world);
        // The home screen's data is asked for only while no account is held.
        if (!online_of(world).account) load_screen_data(world, home);
    }
}

// Opens the pads' dialog and returns the index of the resulting status. A running session on the
// same server is reused; anything else starts a new link.
uint8_t open_phone_pads(World& world, const std::string& server_url) {
    auto pads = inputs::remote_pads(world);
    pads->modal_open = true;
    pads->accepting = true;
    pads->changed = true;
    pads->modal_focus = 0;
    const std::size_t state = pads.get().status.index();
    // Depends on the order of the alternatives in the status variant: indexes 1 to 3 count as
    // running.
    const bool running = state >= 1 && state <= 3;
    // All three must hold for reuse. A changed server address or a lost link falls through to a
    // fresh start even when the status still says running.
    if (running && pads.get().server_address == server_url && pads.get().link) {
        remote_pad::send_pad_json(*pads,
                                  remote_pad::JsonObject{{"open", true}, {"t", "host_accept"}});
        return static_cast<uint8_t>(state);
    }
    // Stored now so that the next call can compare against it. The old link and last state belong
    // to the previous connection and are dropped before the new one starts.
    pads->server_address = server_url;
    pads->link.reset();
    pads->last_state.reset();
    const std::string url = remote_pad::pad_relay_url(server_url);
    std::string error;
    if (start_pad_relay(world, url, error)) {
        // Fetched again because start_pad_relay was given the whole world and may have changed the
        // pads.
        auto started = inputs::remote_pads(world);
        // A hosted or reconnecting session keeps its code: the new link reopens it by its token.
        if (!std::holds_alternative<remote_pad::StatusHosted>(started.get().status) &&
            !std::holds_alternative<remote_pad::StatusReconnecting>(started.get().status))
            started->status = remote_pad::StatusConnecting{};
    } else {
        dunavrel_engine::logger("dunavrel_client::menu")
            ->warn("the phone-pad relay did not start: {}", error);
        inputs::remote_pads(world)->status = remote_pad::StatusError{error};
    }
    // Read afresh, since the start may have left the status connecting, kept as it was, or in
    // error.
    return static_cast<uint8_t>(inputs::remote_pads(world).get().status.index());
}

// Jumps to a screen, going back to it when it is already in the history and building a new path
// otherwise. It has only the menu state to work on, so it does not release what the left screen
// holds, as the back step does through release_screen.
void go_to_screen(MenuState& state, uint64_t kind) {
    if (state.screen.kind == kind) return;
    // Searches from the newest entry down. The test happens before the decrement, so the unsigned
    // index stops cleanly at 0 and an empty history skips the loop.
    for (std::size_t i = state.history.size(); i-- > 0;) {
        if (state.history[i].screen.kind != kind) continue;
        // Copied because the resize destroys the entry. With Home, PlayWithFriends and RoomLobby
        // in the history, going to PlayWithFriends finds index 1, leaves only Home behind it and
        // restores the focus it had.
        const ScreenMark mark = state.history[i];
        state.history.resize(i);
        state.screen = mark.screen;
        state.focus = mark.focus;
        state.text_edit.reset();
        return;
    }
    const uint64_t home = screen_number(ScreenKind::HomeScreen);
    state.history.clear();
    // A new path needs screens for the back step to return to: a lobby gets Home and then
    // PlayWithFriends beneath it, other screens get Home, and Home itself gets an empty history.
    if (kind == screen_number(ScreenKind::RoomLobbyScreen)) {
        state.history.push_back(ScreenMark{MenuScreen{home, 0}, 0});
        state.history.push_back(
            ScreenMark{MenuScreen{screen_number(ScreenKind::PlayWithFriendsScreen), 0}, 0});
    } else if (kind != home) {
        state.history.push_back(ScreenMark{MenuScreen{home, 0}, 0});
    }
    state.screen = MenuScreen{kind, 0};
    state.text_edit.reset();
    state.capture.reset();
    state.focus = 0;
}

// ---- Row commands.

void press_row_arrow(World& world, const MenuRow& row, uint64_t focus, int8_t step) {
    if (guarded(world)) return;
    state_of(world).focus = focus;
    // A press of step 0 only moves the focus: a toggle would flip on any step.
    if (step != 0) apply_menu_action(world, row, step, false);
}

void press_row_part(World& world, const MenuRow& row, uint64_t focus, uint64_t button) {
    if (guarded(world)) return;
    state_of(world).focus = focus;
    // Set before the action runs, so the row's action can tell which of its buttons was pressed.
    // The index is narrowed to one byte.
    online_of(world).social.armed_flag = static_cast<uint8_t>(button);
    apply_menu_action(world, row, 1, true);
}

void press_row(World& world, const MenuRow& row, uint64_t focus) {
    if (guarded(world)) return;
    state_of(world).focus = focus;
    // A confirmation always comes with step 1, so rows that ignore the confirm flag, such as Mode
    // or the volume rows, move one forward when pressed.
    apply_menu_action(world, row, 1, true);
}

void hover_row(World& world, uint64_t focus) {
    if (inputs::touch_input(world)) return;
    if (read_required<HoverGate>(world, "menu::HoverGate").open != 1) return;
    if (guarded(world)) return;
    // The pointer resting on the same row would otherwise repeat the sound and clear the notice
    // again and again.
    if (read_required<MenuState>(world, "menu::MenuState").focus == focus) return;
    MenuState& state = state_of(world);
    state.focus = focus;
    const uint64_t screen = state.screen.kind;
    if (screen == screen_number(ScreenKind::PlayWithFriendsScreen) ||
        screen == screen_number(ScreenKind::FriendsScreen))
        online_of(world).notice.reset();
    inputs::play_sfx(world, audio::MENU_MOVE);
}

void pick_setup_mode(World& world, core::Mode mode) {
    if (guarded(world)) return;
    // The focus returns to the top even when the mode is already chosen; only a real change writes
    // the setup and plays the sound.
    state_of(world).focus = 0;
    if (read_required<session::MatchSetup>(world, "session::MatchSetup").mode == mode) return;
    setup_of(world).mode = mode;
    inputs::play_sfx(world, audio::MENU_MOVE);
}

void press_back(World& world) {
    if (guarded(world)) return;
    if (read_required<MenuState>(world, "menu::MenuState").screen.kind ==
        screen_number(ScreenKind::HomeScreen))
        return;
    // Inside the shop this may close just an open overlay and stay on the screen; the back sound
    // plays either way.
    leave_menu_screen(world);
    inputs::play_sfx(world, audio::MENU_BACK);
}

void step_focused_row(World& world, const MenuRow& row, int8_t step) {
    // Has no guarded check, unlike the pointer commands: the flags set by write_navigation_holds
    // in inputs.hpp are what hold the input module's navigation back during text entry and binding
    // capture.
    apply_menu_action(world, row, step, false);
}

void confirm_focused_row(World& world, const MenuRow& row) {
    apply_menu_action(world, row, 1, true);
}

void step_setup_mode_tab(World& world, int8_t step) {
    // Builds a Mode row of its own, so the mode can be stepped from whichever row has the focus,
    // and the focus stays there.
    apply_menu_action(world, row_of(K::Mode), step, false);
}

void back_from_input(World& world) {
    // Unlike press_back, this tests neither for an open text field or capture nor for the home
    // screen, so the calling input handler has to decide that a back step is due.
    leave_menu_screen(world);
    inputs::play_sfx(world, audio::MENU_BACK);
}

}  // namespace dunavrel_client::menu
