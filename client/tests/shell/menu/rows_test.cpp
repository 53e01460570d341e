// Which rows each screen holds, the trophy road's local milestones, the league, key and online
// error labels, and when two rows are the same row.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/link/account/account.hpp"
#include "client/src/shell/menu/menu.hpp"
#include "client/src/shell/menu/row_texts.hpp"
#include "core/src/state/env.hpp"
#include "core/src/state/new_game.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
using K = MenuRowKind;
using settings::Language;

// The state the rows read, signed out and offline unless a case changes it.
struct RowsRig {
    Net net;
    OnlineUi online;
    settings::Settings settings;
    std::optional<TextEdit> edit;
    bool rules_over_lobby = false;
    bool signed_in = false;
    bool touch = false;
    // Starts true, unlike the other flags, so home lists carry the Campaign row until a case
    // clears it.
    bool campaign = true;
    // Builds a new context from the fields as they stand, so a case may change a field between two
    // calls and compare the lists. Just the kinds come back; tests that need a row's other
    // arguments call menu_screen_rows themselves.
    std::vector<K> kinds(ScreenKind screen, core::Mode mode = core::Mode::Classic,
                         bool players_on_touch = false, uint64_t arg = 0) const {
        // The context is filled by position, and the four flags after 0.0 are all bool:
        // rules_over_lobby, signed_in, touch, campaign. Two of them swapped would still compile
        // and give wrong rows, so keep this order here and in the contexts built by hand below.
        const RowContext ctx{net,       online, settings, edit, 0.0, rules_over_lobby,
                             signed_in, touch,  campaign};
        std::vector<K> out;
        for (const MenuRow& row :
             menu_screen_rows(screen_number(screen), arg, mode, ctx, players_on_touch))
            out.push_back(row.kind);
        return out;
    }
};

// Compares the values of the OnlineOption rows, since the items share that one kind. Item 21 is
// there just while the birth year is unknown, and either flow that waits for a code replaces the
// whole idle list by 27 and 28.
TEST(MenuScreenRows, TheAccountScreensItemsByTheWaitingCode) {
    struct Case {
        std::string name;
        online_ui::AccountFlow flow;
        std::optional<uint16_t> birth_year;
        std::vector<uint64_t> items;
    };
    const std::vector<Case> cases = {
        {"idle without a birth year",
         online_ui::AccountIdle{},
         std::nullopt,
         {19, 20, 21, 22, 23, 24, 25, 26}},
        {"idle with a birth year", online_ui::AccountIdle{}, 1990, {19, 20, 22, 23, 24, 25, 26}},
        {"an e-mail change", online_ui::AccountEmailCode{"nova@mina.test"}, 1990, {27, 28}},
        {"a deletion", online_ui::AccountDeleteCode{}, 1990, {27, 28}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsRig rig;
        rig.signed_in = true;
        rig.online.account = api::Account{};
        rig.online.account->birth_year = c.birth_year;
        rig.online.account_ui.flow = c.flow;
        const RowContext ctx{rig.net, rig.online, rig.settings, rig.edit,    0.0,
                             false,   true,       false,        rig.campaign};
        std::vector<uint64_t> items;
        for (const MenuRow& row : menu_screen_rows(screen_number(ScreenKind::AccountScreen), 0,
                                                   core::Mode::Classic, ctx, false))
            if (row.kind == K::OnlineOption) items.push_back(row.value);
        EXPECT_EQ(items, c.items);
    }
}

// The profile screen offers the friend button (item 30) for another signed-in player's loaded
// profile: the own name is the account's, else the one on the game-server link.
TEST(MenuScreenRows, TheProfileOffersTheFriendButtonForAnotherPlayer) {
    struct Case {
        std::string name;
        bool signed_in;
        std::optional<std::string> profile;
        std::optional<std::string> account;
        std::optional<std::string> link_name;
        std::vector<uint64_t> items;
    };
    // Names are compared without regard to letter case: ANA against the account's ana counts as
    // the player's own, so no button. In the last case neither the account nor the link gives a
    // name, so nothing can match Ana and item 30 stays.
    const std::vector<Case> cases = {
        {"another player", true, "Bruno", "Ana", std::nullopt, {30}},
        {"the player's own, in other letters", true, "ANA", "ana", std::nullopt, {}},
        {"no profile loaded", true, std::nullopt, "Ana", std::nullopt, {}},
        {"signed out", false, "Bruno", std::nullopt, std::nullopt, {}},
        {"no account record: the link's name", true, "Ana", std::nullopt, "ana", {}},
        {"no account record, no name", true, "Ana", std::nullopt, std::nullopt, {30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsRig rig;
        if (c.profile) {
            rig.online.profile.data.emplace();
            rig.online.profile.data->nick = *c.profile;
        }
        if (c.account) {
            rig.online.account.emplace();
            rig.online.account->nick = *c.account;
        }
        rig.net.welcome_text = c.link_name;
        const RowContext ctx{rig.net, rig.online,  rig.settings, rig.edit,    0.0,
                             false,   c.signed_in, false,        rig.campaign};
        std::vector<uint64_t> items;
        for (const MenuRow& row : menu_screen_rows(screen_number(ScreenKind::ProfileScreen), 0,
                                                   core::Mode::Classic, ctx, false))
            if (row.kind == K::OnlineOption) items.push_back(row.value);
        EXPECT_EQ(items, c.items);
    }
}

// Makes a room of two members with member 0 as the host. A guest is had by setting you to 1, so
// that host and you differ.
RoomView room_as(bool host, core::Mode mode = core::Mode::Classic, uint8_t team_size = 1) {
    RoomView room;
    room.host = 0;
    room.you = host ? 0 : 1;
    room.settings.mode = mode;
    room.settings.rules.team_size = team_size;
    room.members = {MemberView{}, MemberView{}};
    return room;
}

TEST(MenuScreenRows, HomeFollowsTheCampaignSwitchTheAccountAndTheCrates) {
    const auto env = [](std::map<std::string, std::string> vars) {
        return campaign_entry_offered(core::env::Environment::from_table(std::move(vars)));
    };
    // Among these tables just the exact text 0 in KOVARN_CAMPAIGN_ON takes the entry away: 00
    // leaves it, a KOVARN_CAMPAIGN entry beside the 0 brings it back, and an empty table offers
    // it.
    EXPECT_FALSE(env({{"KOVARN_CAMPAIGN_ON", "0"}}));
    EXPECT_TRUE(env({{"KOVARN_CAMPAIGN_ON", "00"}}));
    EXPECT_TRUE(env({{"KOVARN_CAMPAIGN_ON", "0"}, {"KOVARN_CAMPAIGN", ""}}));
    EXPECT_TRUE(env({}));

    RowsRig rig;
    const std::vector<K> tail = {K::Shop,        K::TrophyRoad, K::Clan,   K::Friends,
                                 K::Leaderboard, K::Maps,       K::SignIn, K::Race,
                                 K::Options,     K::PhonePads,  K::Quit};
    // With a campaign the Play row drops to fourth place behind Campaign, Ranked and
    // PlayWithFriends; without it Play leads, as checked below.
    std::vector<K> with_campaign = {K::Campaign, K::Ranked, K::PlayWithFriends, K::Play};
    with_campaign.insert(with_campaign.end(), tail.begin(), tail.end());
    EXPECT_EQ(rig.kinds(ScreenKind::HomeScreen), with_campaign);

    rig.campaign = false;
    rig.signed_in = true;
    const std::vector<K> home = rig.kinds(ScreenKind::HomeScreen);
    EXPECT_EQ(std::vector<K>(home.begin(), home.begin() + 3),
              (std::vector<K>{K::Play, K::Ranked, K::PlayWithFriends}));
    // Three lead rows instead of four move the tail up by one: Shop is at 3, so the place SignIn
    // held in the tail, six further on, is 9 and now holds Account.
    EXPECT_EQ(home[9], K::Account);
    EXPECT_EQ(std::count(home.begin(), home.end(), K::Crates), 0);

    // One pending crate of the loaded trophy road shows the row, whatever the account says.
    rig.online.account = api::Account{};
    rig.online.trophy_road = api::TrophyRoadView{};
    // Set after the list without crates was taken, so the same rig shows both sides of the rule.
    // With Account at 9 and Race at 10, the new row lands at 11, right behind Race.
    rig.online.trophy_road->pending_crates = 1;
    const std::vector<K> crates = rig.kinds(ScreenKind::HomeScreen);
    EXPECT_EQ(crates[11], K::Crates);
}

TEST(MenuScreenRows, EachScreenKindListsItsRows) {
    struct Case {
        std::string name;
        void (*setup)(RowsRig&);
        ScreenKind screen;
        core::Mode mode;
        std::vector<K> rows;
    };
    // On touch the new-match list loses Players while its other rows keep their order. Battle
    // royale has Slots and Teams where classic has Players and Bots. The friends screen gives a
    // signed-out player NameField and SignIn, and Friends in their place once signed in.
    const std::vector<Case> cases = {
        {"new match",
         [](RowsRig&) {},
         ScreenKind::NewMatchScreen,
         core::Mode::Classic,
         {K::Mode, K::Map, K::Players, K::Bots, K::Rules, K::StartMatch}},
        {"new battle royale",
         [](RowsRig&) {},
         ScreenKind::NewMatchScreen,
         core::Mode::BattleRoyale,
         {K::Mode, K::Map, K::Slots, K::Teams, K::Rules, K::StartMatch}},
        {"new match on touch drops Players",
         [](RowsRig& r) { r.touch = true; },
         ScreenKind::NewMatchScreen,
         core::Mode::Classic,
         {K::Mode, K::Map, K::Bots, K::Rules, K::StartMatch}},
        {"friends, signed out",
         [](RowsRig&) {},
         ScreenKind::PlayWithFriendsScreen,
         core::Mode::Classic,
         {K::CreateRoom, K::RoomCodeField, K::NameField, K::SignIn}},
        {"friends, signed in",
         [](RowsRig& r) { r.signed_in = true; },
         ScreenKind::PlayWithFriendsScreen,
         core::Mode::Classic,
         {K::CreateRoom, K::RoomCodeField, K::Friends}},
        {"lobby host",
         [](RowsRig& r) { r.net.rules.room = room_as(true); },
         ScreenKind::RoomLobbyScreen,
         core::Mode::Classic,
         {K::ShareInvite, K::RoomMode, K::RoomMap, K::RoomBots, K::Rules, K::StartRoomMatch,
          K::LeaveRoom}},
        {"lobby host of a squads royale, signed in",
         [](RowsRig& r) {
             r.signed_in = true;
             // The case passes Classic as the mode, yet the list has RoomSlots, RoomTeams and
             // RoomTeamChoice: in a lobby the room's own settings decide, not the mode argument.
             r.net.rules.room = room_as(true, core::Mode::BattleRoyale, 4);
         },
         ScreenKind::RoomLobbyScreen,
         core::Mode::Classic,
         {K::ShareInvite, K::InviteFriends, K::RoomMode, K::RoomMap, K::RoomSlots, K::RoomTeams,
          K::RoomTeamChoice, K::Rules, K::RoomSearch, K::StartRoomMatch, K::LeaveRoom}},
        {"lobby guest",
         [](RowsRig& r) { r.net.rules.room = room_as(false); },
         ScreenKind::RoomLobbyScreen,
         core::Mode::Classic,
         {K::Ready, K::ShareInvite, K::NameField, K::Rules, K::LeaveRoom}},
        {"ranked room",
         [](RowsRig& r) {
             // The player is the host here and still gets LeaveRoom alone, so ranked outweighs the
             // host's rows.
             r.net.rules.room = room_as(true);
             r.net.rules.room->ranked = true;
         },
         ScreenKind::RoomLobbyScreen,
         core::Mode::Classic,
         {K::LeaveRoom}},
        {"searching room",
         [](RowsRig& r) {
             r.net.rules.room = room_as(false);
             r.net.rules.room->searching = true;
         },
         ScreenKind::RoomLobbyScreen,
         core::Mode::Classic,
         {K::RoomSearch, K::LeaveRoom}},
        {"controls",
         [](RowsRig&) {},
         ScreenKind::ControlsScreen,
         core::Mode::Classic,
         {K::PlayerControls, K::PlayerControls, K::PlayerControls, K::PlayerControls,
          K::RestoreControls, K::PhonePads, K::UseAsPad}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsRig rig;
        c.setup(rig);
        EXPECT_EQ(rig.kinds(c.screen, c.mode), c.rows);
    }
}

TEST(MenuScreenRows, RulesByModeAndWhoMayRestoreThem) {
    RowsRig rig;
    const std::vector<K> royale = rig.kinds(ScreenKind::RulesScreen, core::Mode::BattleRoyale);
    EXPECT_EQ(royale.front(), K::BotLevel);
    const std::vector<K> paint = rig.kinds(ScreenKind::RulesScreen, core::Mode::Paint);
    EXPECT_EQ(std::vector<K>(paint.begin(), paint.begin() + 4),
              (std::vector<K>{K::RoundTime, K::Respawn, K::HideScore, K::BotLevel}));
    // The expected count comes from the core's own table for paint, so adding an item to the mode
    // needs no change here. The cast is there because std::count gives a signed number and size()
    // an unsigned one.
    const auto items = core::items_for_mode(core::Mode::Paint);
    EXPECT_EQ(std::count(paint.begin(), paint.end(), K::Item), static_cast<long>(items.size()));
    EXPECT_EQ(paint.back(), K::RestoreRules);

    // With this flag the last row depends on the player's part in the room; above, without it,
    // RestoreRules stood there with no room set.
    rig.rules_over_lobby = true;
    rig.net.rules.room = room_as(false);
    EXPECT_NE(rig.kinds(ScreenKind::RulesScreen).back(), K::RestoreRules);  // a guest
    rig.net.rules.room = room_as(true);
    EXPECT_EQ(rig.kinds(ScreenKind::RulesScreen).back(), K::RestoreRules);  // the host
}

TEST(MenuScreenRows, OptionsOnTouchShowResolutionAndNoControls) {
    RowsRig rig;
    const std::vector<K> desk = rig.kinds(ScreenKind::OptionsScreen);
    EXPECT_EQ(std::count(desk.begin(), desk.end(), K::Controls), 1);
    EXPECT_EQ(std::count(desk.begin(), desk.end(), K::Resolution), 0);
    rig.touch = true;
    const std::vector<K> touch = rig.kinds(ScreenKind::OptionsScreen);
    EXPECT_EQ(std::count(touch.begin(), touch.end(), K::Controls), 0);
    EXPECT_EQ(std::count(touch.begin(), touch.end(), K::Resolution), 1);
    // Touch takes out Controls and puts in Resolution, one for one, so the lengths must agree; a
    // row added on one side alone would show here.
    EXPECT_EQ(touch.size(), desk.size());
}

TEST(MenuScreenRows, PlayerControlsAndTheSoundTest) {
    RowsRig rig;
    const RowContext ctx{rig.net, rig.online, rig.settings, rig.edit};
    // Screen 17 with argument 2 is the controls of the third player. Its 13 rows are one for the
    // gamepad, eight keys at 1 to 8 and four pad buttons at 9 to 12, so key slot 7 is row 8 and
    // pad slot 3 is row 12. The player travels in value.
    const auto rows = menu_screen_rows(17, 2, core::Mode::Classic, ctx, false);
    ASSERT_EQ(rows.size(), 13u);
    EXPECT_EQ(rows[0], row_of(K::PlayerGamepad, 0, 2));
    EXPECT_EQ(rows[8], row_of(K::KeyBinding, 7, 2));
    EXPECT_EQ(rows[12], row_of(K::PadBinding, 3, 2));
    const auto tracks = menu_screen_rows(18, 0, core::Mode::Classic, ctx, false);
    ASSERT_EQ(tracks.size(), 160u);
    EXPECT_EQ(tracks[159], row_of(K::Track, 0, 159));
    // Player 4 is one past the last index, and the call stops the program instead of giving a
    // list. EXPECT_DEATH runs it in a child process and looks for the word player in what that
    // writes to stderr.
    EXPECT_DEATH((void)menu_screen_rows(17, 4, core::Mode::Classic, ctx, false), "player");
}

TEST(GroupRowSections, SplitsAtHeadersAndDropsWhatComesFirst) {
    RowsRig rig;
    const RowContext ctx{rig.net, rig.online, rig.settings, rig.edit};
    const auto options = menu_screen_rows(screen_number(ScreenKind::OptionsScreen), 0,
                                          core::Mode::Classic, ctx, false);
    // Sections hold indices into the row list, not rows. The headers are at 0, 6, 10 and 14 and
    // are left out of the lists, so section 1 owns rows 7 to 9. A row inserted in the options
    // screen shifts the numbers behind it.
    const std::vector<RowSection> desktop = {
        {0, {1, 2, 3, 4, 5}}, {1, {7, 8, 9}}, {2, {11, 12, 13}}, {3, {15}}};
    EXPECT_EQ(group_row_sections(options), desktop);

    // Rows 0 and 1 come before any header and are dropped. The header at 2 has the next header
    // right behind it and gives an empty section; the one at 3 has the same number 4 but opens a
    // section of its own, with row 4 in it.
    const std::vector<MenuRow> loose = {row_of(K::Language), row_of(K::Flashes),
                                        row_of(K::Section, 4), row_of(K::Section, 4),
                                        row_of(K::SoundTest)};
    const std::vector<RowSection> twice = {{4, {}}, {4, {4}}};
    EXPECT_EQ(group_row_sections(loose), twice);
    // With two sections of the same number the first is returned, as a pointer into the vector
    // passed in, so that vector has to outlive the pointer. A number that is not there gives null.
    EXPECT_EQ(find_row_section(twice, 4), &twice[0]);
    EXPECT_EQ(find_row_section(twice, 3), nullptr);
    EXPECT_TRUE(group_row_sections(std::vector<MenuRow>(3, row_of(K::Language))).empty());
}

TEST(IsValueRow, OptionValuesRoomSettingsAndSomeOnlineOptions) {
    // For OnlineOption the kind is not enough and the value decides: 9 and 18 count as value rows,
    // 10 does not. Ready counts as one too, while KeyBinding and ServerField do not.
    const std::vector<std::pair<MenuRow, bool>> cases = {
        {row_of(K::Language), true},
        {row_of(K::Resolution), true},
        {row_of(K::Flashes), true},
        {row_of(K::RoomMode), true},
        {row_of(K::Ready), true},
        {row_of(K::PlayerGamepad), true},
        {row_of(K::ServerField), false},
        {row_of(K::Controls), false},
        {row_of(K::SoundTest), false},
        {row_of(K::Section), false},
        {row_of(K::ShareInvite), false},
        {row_of(K::StartMatch), false},
        {row_of(K::OnlineOption, 0, 9), true},
        {row_of(K::OnlineOption, 0, 18), true},
        {row_of(K::OnlineOption, 0, 10), false},
        {row_of(K::KeyBinding), false},
    };
    for (const auto& [row, want] : cases)
        EXPECT_EQ(is_value_row(row), want) << static_cast<int>(row.kind) << "/" << row.value;
}

TEST(RoadMilestones, ALocalRoadFromTheBestPeak) {
    OnlineUi online;
    settings::Settings s;
    s.unlocked_races = {settings::Race::Goblin};
    online.account = api::Account{};
    // The road must take the highest of the peaks at hand: 300 here, and 120, 620 and 50 from the
    // modes. The 620 sits in the middle of the list, so taking the first or the last would fail.
    online.account->all_time_peak = 300;
    for (const int32_t peak : {120, 620, 50}) {
        api::ModeRating mode;
        mode.peak_points = peak;
        online.account->modes.push_back(mode);
    }
    online.account->pending_crates = 2;
    const api::TrophyRoadView road = road_milestones(online, s);
    ASSERT_EQ(road.milestones.size(), 11u);
    // At 620 points the first five milestones, 0 to 4, are reached and the other six are not:
    // milestone 4 asks for 620 at most and milestone 5 for more.
    for (std::size_t i = 0; i < road.milestones.size(); ++i)
        EXPECT_EQ(road.milestones[i].reached, i <= 4) << i;
    EXPECT_EQ(road.all_time_peak, 620);
    EXPECT_EQ(road.season_id, 1);
    EXPECT_EQ(road.pending_crates, 2u);
    EXPECT_EQ(road.races_unlocked, s.unlocked_races);
    EXPECT_EQ(road.milestones[3].item_key, "emote_trilha_boom");

    online.trophy_road = api::TrophyRoadView{};
    online.trophy_road->season_id = 9;
    EXPECT_EQ(road_milestones(online, s).season_id, 9);  // the server's road when loaded
}

TEST(Labels, LeagueLabels) {
    struct Case {
        int32_t points;
        Language lang;
        bool position;
        std::string text;
    };
    // A league spans 300 points in three steps of 100. 645 is 45 past 600, so league 2, step 1,
    // 45/100; 1799 is 299 past 1500, so league 5, step 3, 99/100. From 1800 there are no steps and
    // the raw points are shown, and -40 is raised to 0 rather than giving a negative count.
    const std::vector<Case> cases = {
        {645, Language::En, false, texts::league_name(Language::En, 2, 1) + " · 45/100"},
        {1799, Language::En, false, texts::league_name(Language::En, 5, 3) + " · 99/100"},
        {1800, Language::En, true, "Black Diamond #7 · 1800"},
        {1800, Language::Pt, false, "Diamante Negro · 1800"},
        {-40, Language::Es, false, texts::league_name(Language::Es, 0, 1) + " · 0/100"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.points);
        EXPECT_EQ(account::league_label(c.lang, c.points, c.position, 7), c.text);
    }
    // The first number picks the kind of reward: 0 coins, 1 diamonds, 2 an item looked up by its
    // key. A key that names no item gives a question mark instead of failing.
    EXPECT_EQ(reward_label(Language::En, Reward{0, 50, ""}), "50 coins");
    EXPECT_EQ(reward_label(Language::Pt, Reward{1, 3, ""}), "3 diamantes");
    EXPECT_EQ(reward_label(Language::En, Reward{2, 1, "no_such_item"}), "?");
}

TEST(Labels, BindingLabels) {
    using settings::KeyCode;
    struct Case {
        std::optional<KeyCode> key;
        Language lang;
        std::string text;
    };
    // Space and the arrows are worded in the player's language; letters lose the Key prefix of
    // their code, and Num marks the numpad's Enter. With no key bound a dash is shown.
    const std::vector<Case> cases = {
        {std::nullopt, Language::En, "—"},
        {KeyCode::Space, Language::Pt, "Espaço"},
        {KeyCode::Space, Language::En, "Space"},
        {KeyCode::ArrowUp, Language::Pt, "Seta cima"},
        {KeyCode::ArrowUp, Language::Es, "Flecha arriba"},
        {KeyCode::NumpadEnter, Language::Pt, "Num Enter"},
        {KeyCode::KeyW, Language::En, "W"},
        {KeyCode::F13, Language::En, "F13"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(binding_label(c.lang, c.key), c.text);
    }
    // With false as the first argument the pad number does not show. Pads count from 0 inside and
    // from 1 on screen, so pad 2 reads 3.
    EXPECT_EQ(gamepad_label(false, 0, Language::Es), "ninguno");
    EXPECT_EQ(gamepad_label(true, 2, Language::En), "3");
    EXPECT_EQ(menu::gamepad_button_name(settings::GamepadButton::RightTrigger2), "RT");
    EXPECT_EQ(menu::gamepad_button_name(settings::GamepadButton::DPadUp), "?");
}

TEST(Labels, OnlineErrorTexts) {
    using dunavrel_protocol::DisconnectKind;
    using dunavrel_protocol::ServerErrorKind;
    const auto server = [](ServerErrorKind kind, uint16_t version = 0) {
        return DisconnectReason{DisconnectKind::Server, {kind, version}};
    };
    // The 25 comes from the reason, but the 24 is not passed in: it is the game's own version, so
    // this text has to be changed together with that number.
    EXPECT_EQ(online_error_text(Language::En, server(ServerErrorKind::VersionMismatch, 25)),
              "Incompatible version (server 25, game 24)");
    EXPECT_EQ(online_error_text(Language::Pt, DisconnectReason{DisconnectKind::Lost}),
              "A conexão caiu");
    EXPECT_EQ(online_error_text(
                  Language::Es,
                  DisconnectReason{DisconnectKind::Closed, {}, dunavrel_protocol::CloseCode{5}}),
              "El servidor se apagó");
    EXPECT_EQ(online_error_text(Language::En, server(ServerErrorKind::MapNotAllowed)),
              "A Battle Royale draft can't go to a room: publish the map first");
    EXPECT_EQ(online_error_text(Language::Pt, server(ServerErrorKind::NickTaken)),
              "Esse nome é de uma conta: escolha outro");
}

TEST(Controls, AssigningAPadTakesItFromItsHolderAndDefaultsRestoreAll) {
    settings::Settings s;
    s.players[2].gamepad = 2;
    // Pad 2 already belongs to player 2, so giving it to player 0 must clear the other setting:
    // the two must not both hold one pad.
    assign_player_gamepad(s, 0, true, 2);
    EXPECT_EQ(s.players[0].gamepad, 2);
    EXPECT_FALSE(s.players[2].gamepad.has_value());
    restore_default_controls(s);
    EXPECT_EQ(s.players[3].keys[5], settings::KeyCode::NumpadDecimal);
    EXPECT_EQ(s.players[3].gamepad, 3);
}

TEST(MenuRowEquality, ComparesTheArgumentsItsKindUses) {
    struct Case {
        std::string name;
        MenuRow a;
        MenuRow b;
        bool equal;
    };
    // Read row_of as kind, sub, value, value2. The 9 in the second case is not compared, since a
    // key row goes by slot and player. For friends and the shop the low byte of value is a tag
    // that decides what else counts: 0x0101 and 0x0201 share friend tag 1 but differ in the second
    // byte, while 0x0107 and 0x0207 share shop tag 7, for which neither that byte nor value2
    // matters.
    const std::vector<Case> cases = {
        {"key slot, other player", row_of(K::KeyBinding, 2, 0), row_of(K::KeyBinding, 2, 1), false},
        {"key slot, same player", row_of(K::KeyBinding, 2, 1, 9), row_of(K::KeyBinding, 2, 1),
         true},
        {"sections by sub only", row_of(K::Section, 1, 5), row_of(K::Section, 1, 6), true},
        {"sections of two subs", row_of(K::Section, 1), row_of(K::Section, 2), false},
        {"other kinds by kind alone", row_of(K::Play, 3, 4, 5), row_of(K::Play), true},
        {"online option 8 by index", row_of(K::OnlineOption, 0, 8, 1),
         row_of(K::OnlineOption, 0, 8, 2), false},
        {"online option 9 ignores the index", row_of(K::OnlineOption, 0, 9, 1),
         row_of(K::OnlineOption, 0, 9, 2), true},
        {"clan option 14 by index", row_of(K::ClanOption, 0, 14, 1),
         row_of(K::ClanOption, 0, 14, 2), false},
        {"friend tag 1 by its second byte", row_of(K::FriendEntry, 0, 0x0101),
         row_of(K::FriendEntry, 0, 0x0201), false},
        {"friend tag 2 by its upper half", row_of(K::FriendEntry, 0, 0x5'0000'0002, 1),
         row_of(K::FriendEntry, 0, 0x5'0000'0002, 2), true},
        {"friend tag 6 by value2", row_of(K::FriendEntry, 0, 6, 1), row_of(K::FriendEntry, 0, 6, 2),
         false},
        {"shop tag 3 by its second byte", row_of(K::ShopOption, 0, 0x0103),
         row_of(K::ShopOption, 0, 0x0203), false},
        {"shop tag 4 by value2", row_of(K::ShopOption, 0, 4, 1), row_of(K::ShopOption, 0, 4, 1),
         true},
        {"shop tag 7 by its tag", row_of(K::ShopOption, 0, 0x0107, 1),
         row_of(K::ShopOption, 0, 0x0207, 2), true},
        {"two kinds", row_of(K::Play), row_of(K::Quit), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.a == c.b, c.equal);
    }
}

}  // namespace
}  // namespace dunavrel_client::menu

namespace dunavrel_client::menu {
namespace {

TEST(MenuScreenRows, TheCampaignEntryWaitsForTheCampaignModule) {
    // The environment is an empty table, which by itself would offer the campaign, so the false
    // below comes from the world having no campaign module.
    dunavrel_engine::World world;
    world.insert_resource(common::env::SharedEnv{core::env::Environment::from_table({})});
    EXPECT_FALSE(home_offers_campaign(world));
}

}  // namespace
}  // namespace dunavrel_client::menu
