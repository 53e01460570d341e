// The small steps of a rebuild: labels, the player chip, the footer's text and prompt, the key
// hints and the seconds value.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "client/src/shell/menu_screen/inputs.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/steps.hpp"
#include "client/src/shell/menu_screen/system.hpp"

namespace dunavrel_client::menu_screen {
namespace {

using texts::BaseText;
using texts::MenuText;
using texts::OnlineText;

// Limit for the player's, account's and welcome names on the chip; the guest label is not cut.
constexpr unsigned CHIP_NAME_CHARS = 14;

// A text of blanks only comes back empty, which `screen_chip` takes as having no name.
std::string trimmed(std::string_view text) {
    // The cast is needed because `std::isspace` is undefined for negative values, which the bytes
    // of non-ASCII letters are where `char` is signed.
    const auto space = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    while (!text.empty() && space(text.front())) text.remove_prefix(1);
    while (!text.empty() && space(text.back())) text.remove_suffix(1);
    return std::string(text);
}

KeyLabel cap(std::string_view text) {
    return KeyLabel{std::string(text), std::nullopt};
}
// The empty text with an angle marks an arrow; `cap` makes the opposite pair, a text with no
// angle. `key_hints` uses 0 and 180 for the vertical pair, 270 and 90 for the sideways one.
KeyLabel arrow(float degrees) {
    return KeyLabel{{}, degrees};
}

}  // namespace

// A label `Music` with the value `On` gives `Music: On`; without a value the label stands alone.
// The result is also compared to decide on a rebuild, so a changed value is noticed through it.
std::string row_label(const menu::RowTexts& t) {
    return t.value ? t.label + ": " + *t.value : t.label;
}

// Needs `facts.settings` to be set; `net` and `online` may be null. The face and frame are settled
// first, then one of four endings returns: no token, a token without the account record, an
// account without rated games, and the full chip with its league. An early return leaves the later
// fields at their defaults.
Chip screen_chip(const ChipFacts& facts) {
    Chip chip;
    const settings::Settings& s = *facts.settings;
    const Lang lang = facts.lang;
    const auto skin = inputs::worn_item(s.looks.skin);
    // A skin number past the last face is held at the last one, and any other kind of item falls
    // back to the race's face.
    chip.face = skin && skin->kind == inputs::SKIN_KIND
                    ? inputs::SKIN_FACES + std::min(skin->number, inputs::SKIN_FACE_LAST)
                    : inputs::race_face(s.looks.race);
    const auto frame = inputs::worn_item(s.looks.frame);
    // Unlike the skin, a frame number out of range is not clamped: the chip then has no frame.
    if (frame && frame->kind == inputs::FRAME_KIND && frame->number <= inputs::CHIP_FRAME_LAST)
        chip.frame = inputs::CHIP_FRAMES + frame->number;
    chip.league = std::nullopt;
    chip.trophies = 0;
    const auto cut = [](std::string_view name) {
        return ui_kit::ellipsize(name, CHIP_NAME_CHARS, false);
    };

    // The missing token alone decides this, whatever records `facts.online` may still hold.
    if (!s.account_token) {
        const std::string name = trimmed(s.player_name);
        chip.name = name.empty() ? std::string(texts::menu_text(lang, MenuText::Guest)) : cut(name);
        chip.line = std::string(texts::menu_text(lang, MenuText::SignInOrSignUp));
        chip.invite = true;
        return chip;
    }
    const api::Account* account =
        facts.online != nullptr && facts.online->account ? &*facts.online->account : nullptr;
    // Both balances come from one source and are never mixed: with only the profile's coins known,
    // the diamonds stay empty even if the account has some. This stands before the account check,
    // so the profile's balances show while the account is still loading.
    if (facts.profile_coins || facts.profile_diamonds) {
        chip.coins = facts.profile_coins;
        chip.diamonds = facts.profile_diamonds;
    } else if (account != nullptr) {
        chip.coins = facts.account_coins;
        chip.diamonds = facts.account_diamonds;
    }
    const std::string account_word(texts::online_text(lang, OnlineText::Account));
    if (account == nullptr) {
        // Until the account record is there, the welcome text, if one is held, serves as the name.
        const bool held = facts.net != nullptr && facts.net->welcome_text;
        chip.name = cut(held ? *facts.net->welcome_text : account_word);
        chip.line = facts.account_offline
                        ? std::string(texts::menu_text(lang, MenuText::AccountOffline))
                        : std::string(texts::online_text(lang, OnlineText::Loading));
        return chip;
    }
    chip.name = cut(account->nick.empty() ? account_word : account->nick);
    chip.trophies = menu::account_peak(*account);
    chip.clan = facts.clan;
    // `league` stays empty here, so the chip carries no league before there are points to rank.
    if (!facts.best_points) {
        chip.line = std::string(texts::online_text(lang, OnlineText::NoGamesYet));
        return chip;
    }
    const texts::LeagueRank rank = texts::league_rank(*facts.best_points);
    chip.line = texts::league_name(lang, rank.league, rank.division);
    // The cast carries the number over unchanged, so both league enums must number their leagues
    // alike.
    chip.league = static_cast<ui_kit::League>(rank.league);
    return chip;
}

// The result keeps pointers to the four records passed in and must not outlive them;
// `rebuild_menu_screen` uses it up within one expression.
ChipFacts chip_facts(Lang lang, const settings::Settings& settings, const menu::Net& net,
                     const online_ui::OnlineUi& online, bool account_offline) {
    ChipFacts facts;
    facts.lang = lang;
    facts.settings = &settings;
    facts.net = &net;
    facts.online = &online;
    facts.account_offline = account_offline;
    // The shop's balances go into fields of their own beside the account's, which leaves the
    // choice between them to `screen_chip`.
    if (online.shop_view) {
        facts.profile_coins = online.shop_view->coins;
        facts.profile_diamonds = online.shop_view->diamonds;
    }
    if (online.account) {
        const api::Account& account = *online.account;
        facts.account_coins = account.coins;
        facts.account_diamonds = account.diamonds;
        if (const api::ModeRating* best = api::best_rating(account.modes))
            facts.best_points = best->points;
        if (account.clan) facts.clan = ui_kit::ClanEmblem{account.clan->icon, account.clan->color};
    }
    return facts;
}

// A capture wins over an open text field. Device 0 asks for a key, any other device for a pad
// button, and the cancel hint follows on a second line.
std::optional<std::string> screen_prompt(Lang lang, bool text_field_open,
                                         const std::optional<menu::BindingCapture>& capture) {
    if (capture) {
        const BaseText first = capture->device == 0 ? BaseText::PressKey : BaseText::PressPadButton;
        return std::string(texts::base_text(lang, first)) + "\n" +
               std::string(texts::base_text(lang, BaseText::CaptureCancelHint));
    }
    if (text_field_open) return std::string(texts::base_text(lang, BaseText::TextFieldKeysHint));
    return std::nullopt;
}

std::string footer_text(Lang lang, uint64_t kind, bool text_field_open,
                        const std::optional<menu::BindingCapture>& capture) {
    if (text_field_open) return std::string(texts::base_text(lang, BaseText::TextFieldKeysHint));
    // `screen_prompt` returns a text whenever a capture is set, so there is a value to
    // dereference.
    if (capture) return *screen_prompt(lang, false, capture);
    const BaseText line = kind == menu::screen_number(menu::ScreenKind::PlayerControlsScreen)
                              ? BaseText::ControlsKeysHint
                              : BaseText::MenuKeysHint;
    return std::string(texts::base_text(lang, line));
}

// Only a gamepad gets pad labels; every other device, touch included, gets the keyboard's.
// `HintSelect` shows four arrows where the focus moves both ways, and two on plain lists, where
// sideways belongs to `HintChange`.
std::vector<KeyHint> key_hints(uint64_t kind, uint8_t device, bool shop_dialog_open) {
    const bool pad = device == DEVICE_GAMEPAD;
    const KeyLabel confirm = cap(pad ? "A" : "Enter");
    const KeyLabel back = cap(pad ? "B" : "Esc");
    const std::vector<KeyLabel> tabs = {cap(pad ? "LB" : "Q"), cap(pad ? "RB" : "E")};
    const std::vector<KeyLabel> four = {arrow(0), arrow(180), arrow(270), arrow(90)};
    const std::vector<KeyLabel> vertical = {arrow(0), arrow(180)};
    const std::vector<KeyLabel> sideways = {arrow(270), arrow(90)};
    const KeyHint go{{confirm}, BaseText::HintConfirm};
    const KeyHint leave{{back}, BaseText::HintBack};
    const KeyHint select_four{four, BaseText::HintSelect};
    const KeyHint select_two{vertical, BaseText::HintSelect};
    const KeyHint change{sideways, BaseText::HintChange};
    switch (kind) {
        case 0:
            return {select_four, go};
        case 1:
            return {select_two, change, {tabs, BaseText::HintMode}, go, leave};
        case 2:
        case 4:
            return {select_two, change, go, leave};
        case 5:
            return {select_two, go, leave};
        case 7:
        case 9:
            return {go, leave};
        case 8:
            return {select_four, {tabs, BaseText::HintSwitchBoard}, go, leave};
        case 11:
            return {select_four, {tabs, BaseText::HintSwitchTab}, go, leave};
        case 12:
            // A dialog's rows run up and down only, so the sideways arrows and the tab keys drop
            // out while it is open.
            if (shop_dialog_open) return {select_two, go, leave};
            return {select_four, {tabs, BaseText::HintSwitchTab}, go, leave};
        case 15:
            return {select_two, change, {tabs, BaseText::HintSection}, go, leave};
        case 17:
            return {select_four, {{confirm}, BaseText::HintChangeKey}, leave};
        case 18:
            return {select_four, {{confirm}, BaseText::HintPlay}, leave};
        default:  // 3, 6, 10, 13, 14, 16
            return {select_four, go, leave};
    }
}

uint64_t seconds_value(uint64_t kind, const SecondsFacts& f) {
    if (kind == menu::screen_number(menu::ScreenKind::RoomLobbyScreen) && f.ranked_room) {
        // 99 lies outside the countdown, which runs from 3 to 0, so finding a match always changes
        // the value.
        if (!f.match_found_at) return 99;
        // Rounding up makes the value change once a second and not every frame. With the match
        // found at 10.0 and now at 11.2, 1.8 seconds are left and 2 is returned; from 13.0 on it
        // stays 0.
        const double left = std::ceil(3.0 - std::max<double>(f.now - *f.match_found_at, 0.0));
        return static_cast<uint64_t>(
            std::clamp(left, 0.0, static_cast<double>(std::numeric_limits<uint32_t>::max())));
    }
    if (kind == menu::screen_number(menu::ScreenKind::RankedQueueScreen)) {
        uint64_t local = 0;
        if (f.queue_joined_at)
            local = static_cast<uint64_t>(std::max<double>(f.now - *f.queue_joined_at, 0.0));
        // The larger wait wins: joined at 5.0 with now at 12.9 gives 7 locally, and a server wait
        // of 9 makes it 9. With no local join time the server's number stands alone.
        return std::max<uint64_t>(local, f.server_waited);
    }
    return 0;
}

// A cubic ease-out over 0.18 seconds: fast at first, then settling. Halfway, at 0.09, `e` is
// 0.875, so the panel is 1 pixel off its place at scale 0.995. Times before the start count as 0
// (offset 8, scale 0.96), times past the end as finished.
SlideIn slide_in_at(float seconds) {
    const float t = std::clamp(seconds / 0.18f, 0.0f, 1.0f);
    const float u = 1.0f - t;
    const float e = 1.0f - u * u * u;
    return SlideIn{(1.0f - e) * 8.0f, 0.96f + 0.04f * e};
}

}  // namespace dunavrel_client::menu_screen
