// The small labels the rows and panels share: league, reward, text fields, gamepads and keys,
// the online errors, the trophy road's local milestones, and the two control operations.
#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "client/src/shell/menu/row_words.hpp"

namespace dunavrel_client::menu {
namespace {

// Marks a missing race or crate tier in the milestone table. Zero cannot do that job, because
// crate tier 0 is a real value in the 200 trophy row.
constexpr uint8_t NONE = 255;
constexpr double TOAST_SECONDS = 3.0;

// One table row in plain numbers, which road_milestones casts to the API enums. A null item means
// no item, and NONE means no race or no crate; scope has no such marker and is cast as it stands.
struct BuiltInMilestone {
    uint32_t trophies;
    uint32_t coins;
    uint8_t race;
    uint8_t crate_tier;
    const char* item;
    uint8_t scope;
};

// The trophy road shown until the server's is loaded.
constexpr std::array<BuiltInMilestone, 11> BUILT_IN_MILESTONES = {{
    {100, 0, 1, 255, nullptr, 0},
    {200, 100, 255, 0, nullptr, 0},
    {300, 0, 2, 255, nullptr, 0},
    {450, 100, 255, 255, "emote_trilha_boom", 0},
    {600, 0, 3, 255, nullptr, 0},
    {800, 200, 255, 1, "moldura_trilha", 0},
    {1000, 200, 255, 255, "emote_trilha_liga", 0},
    {1200, 300, 255, 2, "comemoracao_trilha", 0},
    {1600, 500, 255, 3, "explorador_trilha", 0},
    {2000, 400, 255, 2, nullptr, 1},
    {2400, 600, 255, 3, nullptr, 1},
}};

// The dash replaces only an empty value, and that test comes before the shortening to 26. With
// keep_end set, ellipsize is asked to keep the end of the text instead of its start.
std::string shown_value(std::string_view value, bool keep_end) {
    if (value.empty()) return "—";
    return inputs::ellipsize(value, 26, keep_end);
}

}  // namespace

// Starts from zero, so an account with no modes or only negative points gives 0. With an all-time
// peak of 300 and mode peaks of 450 and 120 the result is 450.
int32_t account_peak(const api::Account& account) {
    int32_t best = std::max(account.all_time_peak, 0);
    for (const api::ModeRating& mode : account.modes) best = std::max(best, mode.peak_points);
    return best;
}

// Works from the clock alone and leaves the stored toast in place. A toast set at 10.0 still shows
// at 12.9 and is gone at exactly 13.0.
std::optional<uint8_t> shown_toast(const OnlineUi& online, double now) {
    if (online.toast == online_ui::NO_TOAST || now - online.toast_at >= TOAST_SECONDS)
        return std::nullopt;
    return online.toast;
}

// A loaded server road is returned whole, with nothing from the local table mixed in. Otherwise
// the view is built afresh on each call from the table, the account's peak and the local settings.
api::TrophyRoadView road_milestones(const OnlineUi& online, const settings::Settings& settings) {
    if (online.trophy_road) return *online.trophy_road;
    // Without an account the peak counts as 0, which leaves every built-in milestone unreached,
    // since the lowest needs 100 trophies.
    const int32_t best = online.account ? account_peak(*online.account) : 0;
    api::TrophyRoadView view;
    view.races_unlocked = settings.unlocked_races;
    for (const BuiltInMilestone& m : BUILT_IN_MILESTONES) {
        api::MilestoneView milestone;
        if (m.item != nullptr) milestone.item_key = m.item;
        milestone.trophies = static_cast<int32_t>(m.trophies);
        milestone.coins = m.coins;
        milestone.scope = static_cast<api::TrophyScope>(m.scope);
        // The NONE test must come before the cast, or 255 would end up in the view as a race. The
        // crate tier below follows the same rule.
        if (m.race != NONE) milestone.race = static_cast<api::Race>(m.race);
        if (m.crate_tier != NONE) milestone.crate_tier = static_cast<api::CrateTier>(m.crate_tier);
        // The threshold itself counts as reached: a peak of 450 marks the rows for 100, 200, 300
        // and 450, but not the one for 600.
        milestone.reached = best >= milestone.trophies;
        view.milestones.push_back(std::move(milestone));
    }
    view.all_time_peak = best;
    view.season_peak = best;
    view.season_id = 1;
    view.pending_crates = crate_count(online);
    return view;
}

// Kinds 0 and 1 are amounts of currency. Any other kind is looked up as a cosmetic item by its
// key; its amount is not shown, and a key without a name gives a question mark.
std::string reward_label(Lang lang, const Reward& reward) {
    if (reward.kind == 0)
        return fmt::format("{} {}", reward.amount, texts::list_text(lang, texts::ListText::Coins));
    if (reward.kind == 1)
        return fmt::format("{} {}", reward.amount,
                           texts::list_text(lang, texts::ListText::Diamonds));
    const auto name = inputs::cosmetic_item_name(lang, reward.item_key);
    return name ? std::string(*name) : std::string("?");
}

// Returns the stored text unshortened, and empty when there is none. The same field kind can read
// different storage depending on the screen: the e-mail is the new address on the account screen
// and the login address elsewhere.
std::string text_field_value(const OnlineUi& online, uint64_t screen, TextFieldKind kind) {
    const bool account = screen == screen_number(ScreenKind::AccountScreen);
    switch (kind) {
        case TextFieldKind::Email:
            return account ? online.account_ui.new_email : online.login.email;
        case TextFieldKind::Nickname:
            if (!account) return online.login.nick;
            // The account screen can be asked before the account is there, so the optional is
            // tested before it is read.
            return online.account ? online.account->nick : std::string();
        case TextFieldKind::BirthYear:
            return screen == screen_number(ScreenKind::SignInScreen) ? online.login.birth : "";
        case TextFieldKind::ClanName:
            return online.clan_name;
        case TextFieldKind::ClanSearch:
            return online.clan_query;
        default:
            return {};
    }
}

// A running edit of the same kind wins over the stored value and is shortened so that its end,
// where typing happens, stays visible. It bypasses shown_value, so an edit is not given the dash
// for empty text. Stored values keep their start.
std::string text_field_display(const std::optional<TextEdit>& edit, const OnlineUi& online,
                               TextFieldKind kind, const settings::Settings& settings,
                               uint64_t screen) {
    if (edit && edit->kind == kind) return inputs::ellipsize(edit->text, 26, true);
    switch (kind) {
        case TextFieldKind::PlayerName:
            return shown_value(settings.player_name, false);
        case TextFieldKind::RoomCode:
            return shown_value(online.room_code, false);
        case TextFieldKind::ServerAddress:
            return shown_value(settings.server_url, false);
        // No stored value is read for these four kinds, so they show the dash whenever they are
        // not the field being edited.
        case TextFieldKind::EmailCode:
        case TextFieldKind::MapName:
        case TextFieldKind::MapDescription:
        case TextFieldKind::CommunitySearch:
            return "—";
        default:
            return shown_value(text_field_value(online, screen, kind), false);
    }
}

// Pads are numbered from 0 inside and from 1 on screen, so pad 0 reads "1". The pad number is
// ignored when nothing is assigned.
std::string gamepad_label(bool assigned, uint8_t pad, Lang lang) {
    if (assigned) return std::to_string(unsigned{pad} + 1);
    return std::string(texts::base_text(lang, texts::BaseText::NoBinding));
}

// Keeps the rule that a gamepad belongs to at most one local player. If player 0 holds pad 1 and
// player 2 is given it, player 0 is left without a gamepad.
void assign_player_gamepad(settings::Settings& settings, uint64_t player, bool assigned,
                           uint8_t pad) {
    // Comes before the first use of player as an index into the settings.
    DUNAVREL_ENGINE_CHECK(player < settings::LOCAL_PLAYERS, "a gamepad for local player {}",
                          player);
    if (assigned) {
        for (std::size_t p = 0; p < settings::LOCAL_PLAYERS; ++p)
            if (p != player && settings.players[p].gamepad == pad)
                settings.players[p].gamepad.reset();
    }
    // With assigned false only this player's gamepad is cleared and the others keep theirs.
    settings.players[player].gamepad = assigned ? std::optional<uint8_t>(pad) : std::nullopt;
}

// Gamepad assignments are replaced too, because they live in the same players array as the other
// controls.
void restore_default_controls(settings::Settings& settings) {
    settings.players = settings::default_controls();
}

std::string online_error_text(Lang lang, const DisconnectReason& reason) {
    using Kind = dunavrel_protocol::DisconnectKind;
    using Error = dunavrel_protocol::ServerErrorKind;
    switch (reason.kind) {
        case Kind::Unreachable:
            return std::string(texts::link_text(lang, texts::LinkText::Unreachable));
        case Kind::Lost:
            return std::string(texts::link_text(lang, texts::LinkText::Lost));
        case Kind::SeatLost:
            return std::string(texts::link_text(lang, texts::LinkText::SeatLost));
        case Kind::MapRejected:
            return std::string(texts::link_text(lang, texts::LinkText::MapRejected));
        case Kind::Closed:
            return std::string(texts::close_reason_text(lang, reason.close.code));
        // The one case that leaves the switch; the lookup below reads reason.error, which the
        // other kinds do not use.
        case Kind::Server:
            break;
    }
    const std::string_view text =
        texts::server_error_text(lang, static_cast<uint64_t>(reason.error.kind));
    switch (reason.error.kind) {
        // The template is picked at run time by language, so its placeholders are not checked when
        // compiling, and one that does not fit the arguments makes fmt throw. The server's version
        // is the first argument and the client's own the second.
        case Error::VersionMismatch:
            return fmt::format(fmt::runtime(text), reason.error.server,
                               dunavrel_protocol::PROTOCOL_VERSION);
        case Error::QueueCooldown:
            return fmt::format(fmt::runtime(text),
                               inputs::format_wait_days(lang, reason.error.secs));
        case Error::Banned:
            return inputs::suspension_text(lang, reason.error.until);
        default:
            return std::string(text);
    }
}

// The order of the tests is the priority: a community pick or a draft hides the room's own map,
// and only then do the room's mode and map count.
std::string room_map_label(Lang lang, const online_ui::RoomMapPick& picked,
                           const RoomSettings& room, const dunavrel_core::CustomMapSet& known_maps,
                           const custom_meta::CustomMeta& names) {
    if (std::holds_alternative<online_ui::RoomMapCommunity>(picked))
        return std::string(texts::maps_text(lang, texts::MapsText::CommunityPick));
    if (const auto* known = std::get_if<online_ui::RoomMapDraft>(&picked)) {
        std::string text = fmt::format("{} {}", texts::maps_text(lang, texts::MapsText::DraftLabel),
                                       inputs::ellipsize(known->name, 14, false));
        if (known->battle_royale)
            text += fmt::format(" ({})", texts::maps_text(lang, texts::MapsText::BrNotForRoom));
        return text;
    }
    if (room.mode == dunavrel_core::Mode::BattleRoyale &&
        room.map.tag != dunavrel_core::MapChoiceTag::Custom)
        return std::string(texts::maps_text(lang, texts::MapsText::Generated));
    // Works on a copy, so a custom map that is not in known_maps can be swapped for the default
    // choice before the name lookup without touching the room's settings.
    dunavrel_core::MapChoice choice = room.map;
    if (choice.tag == dunavrel_core::MapChoiceTag::Custom &&
        known_maps.find(choice.custom) == nullptr)
        choice = dunavrel_core::MapChoice{};
    return std::string(
        texts::map_display_name(lang, choice, custom_meta::choice_name(names, choice)));
}

}  // namespace dunavrel_client::menu
