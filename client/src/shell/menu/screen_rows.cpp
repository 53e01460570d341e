// Which rows each menu screen holds, in order, from the screen kind and the state of the game.
#include <algorithm>
#include <vector>

#include "client/src/shell/menu/inputs.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "client/src/shell/menu/rules.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
using K = MenuRowKind;

// Builds the ordered row list of a menu screen afresh on each call, from the screen kind and the
// context it is given. menu_screen_rows picks the screen and mostly lets a helper append to one
// shared vector, then takes out the rows that a touch layout does not show. A row holds only its
// kind and a few numbers, which other code reads back to focus, step or act on it. The order of
// appending is the order of the screen, and a row that comes or goes shifts the positions of those
// after it.
MenuRow r(K kind, uint8_t sub = 0, uint64_t value = 0, uint64_t value2 = 0) {
    return row_of(kind, sub, value, value2);
}
// The option id travels in `value` and the place in a list in `value2`; is_value_row tells the
// options apart by that id.
MenuRow option(uint64_t id, uint64_t index = 0) {
    return r(K::OnlineOption, 0, id, index);
}
// Same layout as option, with the clan row kind in `value`, where row_selectable reads it back.
MenuRow clan(ClanRow kind, uint64_t index = 0) {
    return r(K::ClanOption, 0, static_cast<uint64_t>(kind), index);
}

// The clan screen: loading; the create form, the search with its results and the player's own
// requests while in no clan; else the clan's head, its tiers, for its owner the open setting and
// the join requests, the members, leaving, and the crate row while crates wait.
void clan_rows(std::vector<MenuRow>& rows, const OnlineUi& online) {
    using enum ClanRow;
    // No answer yet, which is different from an answer without a clan, handled next.
    if (!online.my_clan) {
        rows.push_back(clan(Loading));
        return;
    }
    const api::MyClan& mine = *online.my_clan;
    if (!mine.clan) {
        // The waiting time adds a row but does not take the create form away.
        if (mine.wait_until) rows.push_back(clan(Cooldown));
        rows.insert(rows.end(),
                    {clan(NameField), clan(Emblem), clan(Colour), clan(Create), clan(SearchField)});
        // Each row carries the position in the results, not the clan itself, so it is valid only
        // for the results it was built from.
        for (uint64_t i = 0; i < online.clan_search_results.size(); ++i)
            rows.push_back(clan(SearchResult, i));
        for (uint64_t i = 0; i < mine.requests.size(); ++i) rows.push_back(clan(MyRequest, i));
        return;
    }
    const api::ClanView& view = *mine.clan;
    rows.insert(rows.end(),
                {clan(Header), clan(WeeklyGoal), clan(Tier, 0), clan(Tier, 1), clan(Tier, 2)});
    // Ownership is a match of account ids; without a loaded account the player is treated as an
    // ordinary member and sees neither of the owner's parts.
    if (online.account && online.account->id == view.owner) {
        rows.push_back(clan(Joining));
        for (uint64_t i = 0; i < view.requests.size(); ++i) rows.push_back(clan(JoinRequest, i));
    }
    for (uint64_t i = 0; i < view.members.size(); ++i) rows.push_back(clan(Member, i));
    rows.push_back(clan(Leave));
    if (crate_count(online) != 0) rows.push_back(r(K::Crates));
}

void home_rows(std::vector<MenuRow>& rows, const RowContext& ctx) {
    // The campaign takes the first place and Play moves to the fourth; otherwise Play leads.
    if (ctx.campaign_entry)
        rows.insert(rows.end(), {r(K::Campaign), r(K::Ranked), r(K::PlayWithFriends), r(K::Play)});
    else
        rows.insert(rows.end(), {r(K::Play), r(K::Ranked), r(K::PlayWithFriends)});
    rows.insert(rows.end(), {r(K::Shop), r(K::TrophyRoad), r(K::Clan), r(K::Friends),
                             r(K::Leaderboard), r(K::Maps)});
    // Exactly one of the two is present, so signing in or out does not shift the rows below.
    rows.push_back(ctx.signed_in ? r(K::Account) : r(K::SignIn));
    rows.push_back(r(K::Race));
    if (crate_count(ctx.online) != 0) rows.push_back(r(K::Crates));
    rows.insert(rows.end(), {r(K::Options), r(K::PhonePads), r(K::Quit)});
}

// The tabs and the season, the podium's places, the page's other rows, the own row when the
// page and the podium leave it out, and the page selector.
void leaderboard_rows(std::vector<MenuRow>& rows, const online_ui::BoardUi& board) {
    rows.insert(rows.end(), {option(13), option(14)});
    const std::span<const api::BoardRow> podium = online_ui::podium_rows(board);
    for (uint64_t i = 0; i < podium.size(); ++i) rows.push_back(option(15, i));
    if (board.data) {
        const api::LeaderboardPage& page = *board.data;
        // The podium already shows the top three, so the page's rows start after them. The minimum
        // covers a short page: with two rows `first` is 2 and the loop adds nothing.
        const uint64_t first =
            online_ui::board_shows_podium(board) ? std::min<uint64_t>(page.rows.size(), 3) : 0;
        // The index stays the position in the whole page, so below a podium the first row carries
        // 3, not 0.
        for (uint64_t i = first; i < page.rows.size(); ++i) rows.push_back(option(16, i));
        if (online_ui::own_row_left_out(board)) rows.push_back(option(17));
    }
    // Added even when no page has loaded.
    rows.push_back(option(18));
}

// The rows that depend on the mode come first, then those that all modes share; battle royale adds
// none of its own.
void rules_rows(std::vector<MenuRow>& rows, core::Mode mode, const RowContext& ctx) {
    switch (mode) {
        case core::Mode::Classic:
            rows.insert(rows.end(), {r(K::WinsToMatch), r(K::RoundTime), r(K::SuddenDeath)});
            break;
        case core::Mode::Deathmatch:
        case core::Mode::GoldRush:
            rows.insert(rows.end(), {r(K::RoundTime), r(K::Respawn)});
            break;
        case core::Mode::Paint:
            rows.insert(rows.end(), {r(K::RoundTime), r(K::Respawn), r(K::HideScore)});
            break;
        case core::Mode::BattleRoyale:
            break;
        case core::Mode::Campaign:
            rows.insert(rows.end(), {r(K::RoundTime), r(K::SuddenDeath), r(K::Respawn)});
            break;
    }
    rows.insert(rows.end(), {r(K::BotLevel), r(K::ItemAmount), r(K::ItemPreset)});
    // The item kind goes into `sub`, one row for each item the mode uses.
    for (const core::ItemKind item : core::items_for_mode(mode))
        rows.push_back(r(K::Item, static_cast<uint8_t>(item)));
    rows.push_back(r(K::Arsenal));
    const auto& room = ctx.net.rules.room;
    // Without a room nobody is host, so a rules screen over the lobby then offers no restoring.
    const bool host = room && room->host == room->you;
    // Guests can open the rules from the lobby too, but only the host gets the row that restores
    // them; for a local match it is always there.
    if (!ctx.rules_over_lobby || host) rows.push_back(r(K::RestoreRules));
}

// The checks run from the most restricted lobby to the freest: ranked, searching, host, then guest
// or no room yet. `known_maps` must not be null once there is a room that is neither ranked nor
// searching.
void lobby_rows(std::vector<MenuRow>& rows, const RowContext& ctx) {
    const auto& room = ctx.net.rules.room;
    if (room && room->ranked) {
        rows.push_back(r(K::LeaveRoom));
        return;
    }
    // Comes before the host check, so while a search runs even the host has no settings or start
    // row.
    if (room && room->searching) {
        rows.insert(rows.end(), {r(K::RoomSearch), r(K::LeaveRoom)});
        return;
    }
    if (room && room->host == room->you) {
        const RoomSettings& s = room->settings;
        rows.push_back(r(K::ShareInvite));
        if (ctx.signed_in) rows.push_back(r(K::InviteFriends));
        rows.push_back(r(K::RoomMode));
        // A challenge map leaves the host only the map row: no bots, slots, teams or rules to set.
        if (is_challenge_choice(s.map, *ctx.known_maps)) {
            rows.push_back(r(K::RoomMap));
        } else if (s.mode == core::Mode::BattleRoyale) {
            rows.insert(rows.end(), {r(K::RoomMap), r(K::RoomSlots), r(K::RoomTeams)});
            // Choosing a team needs teams of at least two.
            if (s.rules.team_size >= 2) rows.push_back(r(K::RoomTeamChoice));
            rows.push_back(r(K::Rules));
        } else {
            rows.insert(rows.end(), {r(K::RoomMap), r(K::RoomBots), r(K::Rules)});
        }
        // Searching is offered only to a signed-in host, in a battle-royale room with teams of
        // four that is still in its lobby state.
        if (ctx.signed_in && !room->ranked &&
            room->status == dunavrel_protocol::RoomStatus::Lobby &&
            s.mode == core::Mode::BattleRoyale && s.rules.team_size == 4)
            rows.push_back(r(K::RoomSearch));
        rows.insert(rows.end(), {r(K::StartRoomMatch), r(K::LeaveRoom)});
        return;
    }
    // From here on the player is a guest, or the room's state has not arrived, so each use of
    // `room` below tests it first.
    rows.push_back(r(K::Ready));
    if (room && room->settings.mode == core::Mode::BattleRoyale &&
        room->settings.rules.team_size >= 2)
        rows.push_back(r(K::RoomTeamChoice));
    rows.push_back(r(K::ShareInvite));
    // A signed-out player gets the name field in the place where a signed-in one invites friends.
    rows.push_back(ctx.signed_in ? r(K::InviteFriends) : r(K::NameField));
    // With no room the test inside fails and the rules row is shown; the order of the test also
    // keeps `known_maps` untouched in that case.
    if (!(room && is_challenge_choice(room->settings.map, *ctx.known_maps)))
        rows.push_back(r(K::Rules));
    rows.push_back(r(K::LeaveRoom));
}

// Each Section row opens the group numbered in its `sub`, and group_row_sections gives it every
// row up to the next Section. A new row therefore joins a section purely by where it is inserted.
void options_rows(std::vector<MenuRow>& rows, const RowContext& ctx) {
    rows.insert(rows.end(),
                {r(K::Section, 0), r(K::Language), r(K::Controls), r(K::PhonePads), r(K::UseAsPad),
                 r(K::OthersTaunts), r(K::Section, 1), r(K::MusicVolume), r(K::SfxVolume),
                 r(K::SoundTest), r(K::Section, 2), r(K::VisualEffects)});
    // Has to come before section 3 starts, or it would be grouped there.
    if (ctx.touch_layout) rows.push_back(r(K::Resolution));
    rows.insert(rows.end(),
                {r(K::ScreenShake), r(K::Flashes), r(K::Section, 3), r(K::ServerField)});
}

}  // namespace

// Thirteen rows: the gamepad, eight keys and four pad buttons. The action is in `sub` and the
// player in `value`, as capture_request_of expects them.
std::vector<MenuRow> player_controls_rows(uint64_t player) {
    std::vector<MenuRow> rows{r(K::PlayerGamepad, 0, player)};
    for (uint8_t a = 0; a < 8; ++a) rows.push_back(r(K::KeyBinding, a, player));
    for (uint8_t a = 0; a < 4; ++a) rows.push_back(r(K::PadBinding, a, player));
    return rows;
}

// Takes the largest of the three counts, not their sum: two loaded crates with three pending on
// the account give 3. A source that has not loaded is left out.
uint32_t crate_count(const OnlineUi& online) {
    auto count = static_cast<uint32_t>(online.crates.size());
    if (online.account) count = std::max(count, online.account->pending_crates);
    if (online.trophy_road) count = std::max(count, online.trophy_road->pending_crates);
    return count;
}

bool campaign_entry_offered(const dunavrel_core::env::Environment& env) {
    const auto on = core::env::read_env_var(env, "KOVARN_CAMPAIGN_ON");
    const auto campaign = core::env::read_env_var(env, "KOVARN_CAMPAIGN");
    // Withheld only when KOVARN_CAMPAIGN_ON is exactly "0" and KOVARN_CAMPAIGN is not set; leaving
    // the first unset, or giving it another value, keeps the entry.
    return !(on && *on == "0" && !campaign);
}

bool home_offers_campaign(const dunavrel_engine::World& world) {
    return inputs::campaign_module_present(world) &&
           campaign_entry_offered(inputs::environment(world));
}

// Only the player controls screen uses `arg`. A kind that matches no case gives an empty list.
std::vector<MenuRow> menu_screen_rows(uint64_t kind, uint64_t arg, core::Mode mode,
                                      const RowContext& ctx, bool players_on_touch) {
    std::vector<MenuRow> rows;
    switch (static_cast<ScreenKind>(kind)) {
        case ScreenKind::HomeScreen:
            home_rows(rows, ctx);
            break;
        case ScreenKind::NewMatchScreen:
            rows.insert(rows.end(), {r(K::Mode), r(K::Map)});
            if (mode == core::Mode::BattleRoyale)
                rows.insert(rows.end(), {r(K::Slots), r(K::Teams)});
            else
                rows.insert(rows.end(), {r(K::Players), r(K::Bots)});
            rows.insert(rows.end(), {r(K::Rules), r(K::StartMatch)});
            break;
        case ScreenKind::RulesScreen:
            rules_rows(rows, mode, ctx);
            break;
        case ScreenKind::PlayWithFriendsScreen:
            rows.insert(rows.end(), {r(K::CreateRoom), r(K::RoomCodeField)});
            if (ctx.signed_in) {
                // The invitations and friends in open rooms, the social screens' module's.
                if (ctx.neighbours != nullptr && ctx.neighbours->social_screen_rows) {
                    const std::vector<MenuRow> social =
                        ctx.neighbours->social_screen_rows(ctx.online);
                    rows.insert(rows.end(), social.begin(), social.end());
                }
                rows.push_back(r(K::Friends));
            } else
                rows.insert(rows.end(), {r(K::NameField), r(K::SignIn)});
            break;
        case ScreenKind::RoomLobbyScreen:
            lobby_rows(rows, ctx);
            break;
        case ScreenKind::SignInScreen:
            // The rows follow the step the login has reached, so the list changes as signing in
            // goes on.
            for (const auto item : inputs::sign_in_items(ctx.online.login.step))
                rows.push_back(option(static_cast<uint64_t>(item)));
            break;
        case ScreenKind::RankedScreen:
            // Four rows share option 8 and differ only in the index, 0 to 3.
            for (uint64_t m = 0; m < 4; ++m) rows.push_back(option(8, m));
            rows.insert(rows.end(), {option(9), option(10), option(11)});
            break;
        case ScreenKind::RankedQueueScreen:
            rows.push_back(option(12));
            break;
        case ScreenKind::LeaderboardScreen:
            leaderboard_rows(rows, ctx.online.board);
            break;
        case ScreenKind::ProfileScreen: {
            // The friend button, for another player's loaded profile: the player's own name is
            // the account's, else the one on the game-server link.
            const auto& profile = ctx.online.profile.data;
            // The conditional makes a temporary copy, and binding it to this reference keeps it
            // alive to the end of the case.
            const std::optional<std::string>& own =
                ctx.online.account ? std::optional(ctx.online.account->nick) : ctx.net.welcome_text;
            // If neither source gives the player's name, the profile counts as someone else's and
            // the button is shown.
            if (ctx.signed_in && profile && !(own && inputs::same_player_name(*own, profile->nick)))
                rows.push_back(option(30));
            break;
        }
        case ScreenKind::AccountScreen:
            // While an e-mail change or a deletion waits for its code: the code and cancel.
            if (!std::holds_alternative<online_ui::AccountIdle>(ctx.online.account_ui.flow)) {
                rows.insert(rows.end(), {option(27), option(28)});
            } else {
                rows.insert(rows.end(), {option(19), option(20)});
                // Asked for only when the account has loaded and holds no birth year.
                if (ctx.online.account && !ctx.online.account->birth_year)
                    rows.push_back(option(21));
                for (uint64_t id = 22; id <= 26; ++id) rows.push_back(option(id));
            }
            break;
        case ScreenKind::FriendsScreen:  // the friends module's rows, when it is there
            // Both the module and its function may be absent; the screen then has no rows, which
            // the focus functions accept.
            if (ctx.neighbours != nullptr && ctx.neighbours->friends_screen_rows)
                rows = ctx.neighbours->friends_screen_rows(ctx.online);
            break;
        case ScreenKind::ShopScreen:
            rows = inputs::shop_screen_rows(ctx);
            break;
        case ScreenKind::ClanScreen:
            clan_rows(rows, ctx.online);
            break;
        case ScreenKind::TrophyRoadScreen: {
            const api::TrophyRoadView road = road_milestones(ctx.online, ctx.settings);
            for (std::size_t i = 0; i < road.milestones.size(); ++i)
                rows.push_back(r(K::Milestone, 0, i));
            if (crate_count(ctx.online) != 0) rows.push_back(r(K::Crates));
            break;
        }
        case ScreenKind::OptionsScreen:
            options_rows(rows, ctx);
            break;
        case ScreenKind::ControlsScreen:
            // Players 0 to 3, the range that the check on the player controls screen demands of
            // `arg`.
            for (uint64_t p = 0; p < 4; ++p) rows.push_back(r(K::PlayerControls, 0, p));
            rows.insert(rows.end(), {r(K::RestoreControls), r(K::PhonePads), r(K::UseAsPad)});
            break;
        case ScreenKind::PlayerControlsScreen:
            DUNAVREL_ENGINE_CHECK(arg < 4, "the player controls screen of player {}", arg);
            rows = player_controls_rows(arg);
            break;
        case ScreenKind::SoundTestScreen:
            for (uint64_t i = 0; i < SOUND_TEST_ENTRIES; ++i) rows.push_back(r(K::Track, 0, i));
            break;
    }
    if (ctx.touch_layout) {
        // Runs last, over every screen alike, so the code above need not know about touch. The
        // Controls row always goes; the Players row stays if the caller allows it.
        std::erase_if(rows, [&](const MenuRow& row) {
            return row.kind == K::Controls || (row.kind == K::Players && !players_on_touch);
        });
    }
    return rows;
}

}  // namespace dunavrel_client::menu
