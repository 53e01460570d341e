// The screens' titles, the top bar's title and crumbs, and what the top bar shows.
#include <algorithm>

#include "client/src/shell/menu_screen/inputs.hpp"
#include "client/src/shell/menu_screen/menu_screen.hpp"
#include "client/src/shell/menu_screen/titles.hpp"

namespace dunavrel_client::menu_screen {
namespace {

using menu::ScreenKind;
using texts::BaseText;
using texts::MenuText;
using texts::OnlineText;

// Copies the looked-up text into a std::string, so a title can be joined with + and returned by
// value.
std::string base(Lang lang, BaseText key) {
    return std::string(texts::base_text(lang, key));
}
std::string online(Lang lang, OnlineText key) {
    return std::string(texts::online_text(lang, key));
}

// The menu's own text of a row, for the titles that read as a home row does.
std::string row_title(Lang lang, const MenuRow& row, const menu::Net& net,
                      const online_ui::OnlineUi& online_ui) {
    // Only the language is set in this temporary settings object. The match setup is a default
    // one, no selection is passed and no text is being edited, so the label can vary only with the
    // row, the language, the net state and the online state.
    settings::Settings s;
    s.lang = lang;
    const session::MatchSetup setup;
    const std::optional<menu::TextEdit> no_edit;
    const menu::RowContext ctx{net, online_ui, s, no_edit};
    return menu::menu_row_texts(row, s, setup, std::nullopt, ctx).label;
}

// False without a room as well; that test comes first because the host and the player's own number
// are read through the optional.
bool is_host(const menu::Net& net) {
    return net.rules.room && net.rules.room->host == net.rules.room->you;
}

}  // namespace

std::string menu_entry_title(uint64_t kind, uint64_t arg, Lang lang, dunavrel_core::Mode mode,
                             const menu::Net& net, const online_ui::OnlineUi& online_ui) {
    // The kind arrives as a plain number. One that matches no case falls to the default at the end
    // and gets the sound test's title. The mode matters only to the rules page and the argument
    // only to the player controls page.
    switch (static_cast<ScreenKind>(kind)) {
        case ScreenKind::HomeScreen:
            return std::string(texts::menu_text(lang, MenuText::Home));
        case ScreenKind::NewMatchScreen:
            return base(lang, BaseText::NewMatch);
        case ScreenKind::RulesScreen:
            return base(lang, BaseText::Rules) + " - " + std::string(menu::mode_name(lang, mode));
        case ScreenKind::PlayWithFriendsScreen:
            return std::string(texts::menu_text(lang, MenuText::PlayWithFriends));
        case ScreenKind::RoomLobbyScreen:
            // Without a room the test stops early and the private room title is used.
            if (net.rules.room && net.rules.room->ranked) return online(lang, OnlineText::Ranked);
            return std::string(texts::menu_text(lang, MenuText::PrivateRoom));
        case ScreenKind::SignInScreen:
            return online(lang, OnlineText::SignIn);
        case ScreenKind::RankedScreen:
        case ScreenKind::RankedQueueScreen:
            return online(lang, OnlineText::Ranked);
        case ScreenKind::LeaderboardScreen:
            return online(lang, OnlineText::Leaderboard);
        case ScreenKind::ProfileScreen:
            // The nick is player data, so the language has no effect on this title.
            return online_ui.profile.nick;
        case ScreenKind::AccountScreen:
            return online(lang, OnlineText::Account);
        case ScreenKind::FriendsScreen:
            return online(lang, OnlineText::Friends);
        case ScreenKind::ShopScreen:
            return std::string(texts::shop_text(lang, texts::ShopText::Shop));
        case ScreenKind::ClanScreen:
            return online(lang, OnlineText::Clan);
        case ScreenKind::TrophyRoadScreen:
            return row_title(lang, menu::row_of(menu::MenuRowKind::TrophyRoad), net, online_ui);
        case ScreenKind::OptionsScreen:
            return base(lang, BaseText::Options);
        case ScreenKind::ControlsScreen:
            return base(lang, BaseText::Controls);
        // The screen's argument becomes the row's last argument, so the title follows the label of
        // that particular row.
        case ScreenKind::PlayerControlsScreen:
            return row_title(lang, menu::row_of(menu::MenuRowKind::PlayerControls, 0, arg), net,
                             online_ui);
        case ScreenKind::SoundTestScreen:
        default:
            return base(lang, BaseText::SoundTest);
    }
}

std::string menu_tab_label(uint64_t kind, uint64_t arg, Lang lang, dunavrel_core::Mode mode,
                           const menu::Net& net, const online_ui::OnlineUi& online_ui,
                           bool rules_over_lobby) {
    std::string title = menu_entry_title(kind, arg, lang, mode, net, online_ui);
    // All three conditions must hold. As is_host is false when there is no room, the mark then
    // appears too.
    if (kind == menu::screen_number(ScreenKind::RulesScreen) && rules_over_lobby && !is_host(net))
        title += " (" + base(lang, BaseText::ReadOnly) + ")";
    return title;
}

std::vector<std::string> history_titles(std::span<const menu::ScreenMark> history, Lang lang,
                                        dunavrel_core::Mode mode, const MenuViewContext& view) {
    std::vector<std::string> titles;
    titles.reserve(history.size());
    // Keeps the history's order, one title per mark. Both view pointers are dereferenced here
    // without a check, so they must be set whenever the history has entries.
    for (const menu::ScreenMark& mark : history)
        titles.push_back(menu_entry_title(mark.screen.kind, mark.screen.arg, lang, mode, *view.net,
                                          *view.online));
    return titles;
}

// Needs the view's net and online pointers to be set; the settings and the menu may be null.
TopBarSpec screen_top_bar(const ScreenInputs& in) {
    TopBarSpec bar;
    // The settings' language wins for the title; the inputs' own language stands in when there are
    // no settings.
    const Lang lang = in.settings != nullptr ? in.settings->lang : in.language;
    bar.title = menu_tab_label(in.screen.kind, in.screen.arg, lang, in.match_options.mode,
                               *in.view.net, *in.view.online, in.view.rules_over_lobby);
    // With no menu the crumbs keep their default value.
    if (in.menu != nullptr)
        bar.crumbs = history_titles(in.menu->history, in.language, in.match_options.mode, in.view);
    bar.back_key = in.input_device == DEVICE_GAMEPAD ? "B" : "Esc";
    // The argument is capped at 3 so the badge stays within four consecutive values: argument 2
    // gives PLAYER_BADGES + 2, and argument 9 gives PLAYER_BADGES + 3. Other screens leave the
    // badge at its default.
    if (in.screen.kind == menu::screen_number(ScreenKind::PlayerControlsScreen))
        bar.badge = inputs::PLAYER_BADGES + std::min<uint64_t>(in.screen.arg, 3);
    bar.with_chip = in.screen.kind != menu::screen_number(ScreenKind::ShopScreen);
    return bar;
}

void queue_menu_back(dunavrel_engine::Trigger<dunavrel_engine::ui::Activate>&,
                     dunavrel_engine::Commands& commands) {
    // The trigger's handler has only the command queue, while going back needs the whole world, so
    // the work is wrapped in a command that runs when the queue is applied. The flush comes after
    // the press so that commands queued by it are applied within this same command.
    commands.add([](dunavrel_engine::World& world) {
        inputs::press_back(world);
        world.flush();
    });
}

}  // namespace dunavrel_client::menu_screen
