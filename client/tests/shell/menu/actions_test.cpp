// The menu rows' actions and sounds, the back step, the phone pads' hosting and the row
// commands' guards.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/shell/menu/row_texts.hpp"
#include "client/tests/shell/menu/menu_rig.hpp"

namespace dunavrel_client::menu {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using K = MenuRowKind;
using testing::MenuRig;

// Applies the menu's operations to a rig and compares the state, the recorded calls, the messages
// sent and the sounds with what a table row expects. Row actions go through run_cases: prepare the
// rig, apply the action, compare the sounds, then run the row's own check. The tests for leaving a
// screen and for the pointer commands repeat that shape with their own case types, and
// go_to_screen is tried on a bare MenuState without a world. Table loops build a new rig or state
// per case, so cases do not depend on their order. asked_screen is the one variable outside them,
// and the case that uses it resets it first.
constexpr uint64_t actions_screen(ScreenKind kind) {
    return screen_number(kind);
}

// One row action with its preparation and its expected result. The tables fill it by position, so
// a new field in the middle would shift the initialisers after it.
struct ActionCase {
    std::string name;
    MenuRow row;
    // The direction of the step, 1 or -1 in these tables. A confirm carries it too, and the
    // confirm cases here pass 1.
    int8_t step = 1;
    bool confirm = false;
    // Runs before the action to put the rig in its starting state. A nullptr entry leaves the rig
    // as it was built.
    std::function<void(MenuRig&)> before;
    std::function<void(MenuRig&)> check;
    // The exact sounds expected, in order. An empty list is a check too: it asserts that the
    // action is silent.
    std::vector<uint8_t> sounds;
};

// Applies each case to its own rig, so screens, settings and recorded calls from one case cannot
// reach the next. The cases share one test body, so a failed EXPECT in one does not stop those
// after it.
void run_cases(const std::vector<ActionCase>& cases) {
    for (const ActionCase& c : cases) {
        // Adds the case's name to a failure message, which otherwise would give just the line
        // shared by the whole table.
        SCOPED_TRACE(c.name);
        MenuRig rig;
        if (c.before) c.before(rig);
        apply_menu_action(rig.world, c.row, c.step, c.confirm);
        // Compared before the case's own check runs, so whatever that check does to the rig has no
        // part in this result.
        EXPECT_EQ(rig.sounds(), c.sounds);
        if (c.check) c.check(rig);
    }
}

// Gives a preparation step for the player counts. The numbers are captured by value because the
// function outlives this call: it is stored in the table and run later.
std::function<void(MenuRig&)> counts(uint8_t humans, uint8_t bots) {
    return [=](MenuRig& rig) {
        rig.setup().humans = humans;
        rig.setup().bots = bots;
    };
}
// The matching check. It reads both counts even where a case steps one of them, since a step of
// the humans can also change the bots.
std::function<void(MenuRig&)> expect_counts(uint8_t humans, uint8_t bots) {
    return [=](MenuRig& rig) {
        EXPECT_EQ(rig.setup().humans, humans);
        EXPECT_EQ(rig.setup().bots, bots);
    };
}

// The screen kind the menu last asked the online menu to open, by a stand-in operation.
uint64_t asked_screen = 0;

// A step on a row that has to be confirmed must leave the menu alone and stay silent, while a
// confirm acts. In this table most confirmed rows expect sound 18 and those that go back expect
// 19. The section, the confirmed race row and the stepped rows expect no sound.
TEST(MenuAction, ConfirmOnlyRowsAreSilentOnAStepAndConfirmWithTheirSound) {
    // Compares the whole MenuScreen, kind and argument together. For the player controls this
    // proves that the row's player, 2, arrives as the screen's argument.
    auto screen_is = [](ScreenKind kind, uint64_t arg = 0) {
        return [=](MenuRig& rig) {
            EXPECT_EQ(rig.state().screen, (MenuScreen{actions_screen(kind), arg}));
        };
    };
    // Still on kind 0 with nothing in the history and no neighbour called. The confirmed shop row
    // uses it as well: without the shop it goes nowhere, yet its sound 18 is still expected.
    auto unchanged = [](MenuRig& rig) {
        EXPECT_EQ(rig.state().screen.kind, 0u);
        EXPECT_TRUE(rig.state().history.empty());
        EXPECT_TRUE(rig.calls.empty());
    };
    // The two cases on the account list's back entry differ in the confirm flag alone: confirmed,
    // row 12 goes back to home with sound 19; stepped, it stays on the account screen and is
    // silent.
    run_cases({
        {"play stepped", row_of(K::Play), 1, false, nullptr, unchanged, {}},
        {"play confirmed",
         row_of(K::Play),
         1,
         true,
         nullptr,
         screen_is(ScreenKind::NewMatchScreen),
         {18}},
        {"shop stepped", row_of(K::Shop), -1, false, nullptr, unchanged, {}},
        {"shop confirmed (without the shop in this app)",
         row_of(K::Shop),
         1,
         true,
         nullptr,
         unchanged,
         {18}},
        {"with friends asks the online menu for the screen of the rooms with friends",
         row_of(K::PlayWithFriends),
         1,
         true,
         [](MenuRig& rig) {
             // The variable outlives the rig, so a value left by an earlier run in the same
             // process, as with repeated tests, could satisfy the check without any request being
             // made.
             asked_screen = 0;
             // The row reaches the online menu through this resource, so a function that notes the
             // kind is enough to see the request. The lambda needs no capture because asked_screen
             // is at namespace scope.
             rig.world.insert_resource(OpenOnlineScreen{
                 [](dunavrel_engine::World&, uint64_t kind) { asked_screen = kind; }});
         },
         [](MenuRig&) {
             EXPECT_EQ(asked_screen, actions_screen(ScreenKind::PlayWithFriendsScreen));
         },
         {18}},
        {"options confirmed",
         row_of(K::Options),
         1,
         true,
         nullptr,
         screen_is(ScreenKind::OptionsScreen),
         {18}},
        {"player controls open with their player",
         row_of(K::PlayerControls, 0, 2),
         1,
         true,
         nullptr,
         screen_is(ScreenKind::PlayerControlsScreen, 2),
         {18}},
        {"create room",
         row_of(K::CreateRoom),
         1,
         true,
         nullptr,
         [](MenuRig& rig) { EXPECT_EQ(rig.calls, std::vector<std::string>{"enter_room 0"}); },
         {18}},
        {"a section does nothing", row_of(K::Section), 1, true, nullptr, unchanged, {}},
        {"a track stepped plays nothing",
         row_of(K::Track, 0, 30),
         1,
         false,
         nullptr,
         unchanged,
         {}},
        {"start match asks for the match",
         row_of(K::StartMatch),
         1,
         true,
         nullptr,
         [](MenuRig& rig) {
             // The action leaves a request in NextState. No frame runs after it in run_cases, so
             // the test looks at the pending value and not at a completed change of state.
             EXPECT_EQ(rig.world.resource<engine::NextState<common::AppState>>().pending,
                       common::AppState::InMatch);
         },
         {18}},
        {"quit sends the exit",
         row_of(K::Quit),
         1,
         true,
         nullptr,
         [](MenuRig& rig) { EXPECT_EQ(rig.world.message_store<engine::AppExit>()->count(), 1u); },
         {18}},
        {"leave room goes back",
         row_of(K::LeaveRoom),
         1,
         true,
         [](MenuRig& rig) { rig.on(ScreenKind::RoomLobbyScreen, {0, 3}); },
         screen_is(ScreenKind::PlayWithFriendsScreen),
         {19}},
        {"the account list's back entry confirmed",
         row_of(K::OnlineOption, 0, 12),
         1,
         true,
         [](MenuRig& rig) { rig.on(ScreenKind::AccountScreen, {0}); },
         screen_is(ScreenKind::HomeScreen),
         {19}},
        {"the back entry stepped is the branch's, which this app leaves out",
         row_of(K::OnlineOption, 0, 12),
         1,
         false,
         [](MenuRig& rig) { rig.on(ScreenKind::AccountScreen, {0}); },
         screen_is(ScreenKind::AccountScreen),
         {}},
        {"a binding row starts the capture",
         row_of(K::PadBinding, 3, 1),
         1,
         true,
         nullptr,
         [](MenuRig& rig) {
             // The lines below dereference the capture, so the check must stop here when there is
             // none. ASSERT returns from this lambda, and the remaining cases still run.
             ASSERT_TRUE(rig.state().capture);
             EXPECT_EQ(rig.state().capture->device, 1);
             // row_of(K::PadBinding, 3, 1) carries the action first and the player second, so 3
             // must end up here and 1 in the player.
             EXPECT_EQ(rig.state().capture->action, 3);
             EXPECT_EQ(rig.state().capture->player, 1u);
         },
         {18}},
        {"the race row confirmed cheers",
         row_of(K::Race),
         1,
         true,
         nullptr,
         [](MenuRig& rig) { EXPECT_EQ(rig.calls, std::vector<std::string>{"cheer"}); },
         {}},
        {"the race row stepped steps the hero",
         row_of(K::Race),
         -1,
         false,
         nullptr,
         [](MenuRig& rig) { EXPECT_EQ(rig.calls, std::vector<std::string>{"step_hero -1"}); },
         {}},
    });
}

// The two counts are kept together within four seats and at least two players. Going from 3 humans
// and 1 bot to 4 humans leaves 4 - 4 = 0 seats for bots. Going from 4 humans and 0 bots wraps to 1
// human, who needs an opponent, so the bots rise to 1.
TEST(MenuAction, PlayerCountsKeepOneToFourHumansAndTwoToFourPlayers) {
    // The range of the bots follows from the humans: 1 to 3 beside one human, 0 to 2 beside two.
    // Up from 3 wraps to 1, but down from 1 beside one human stays at 1, while down from 0 beside
    // two wraps to 2. A step that changes nothing still plays 17.
    run_cases({
        {"humans 4 up gives 1",
         row_of(K::Players),
         1,
         false,
         counts(4, 0),
         expect_counts(1, 1),
         {17}},
        {"humans 1 down stays 1",
         row_of(K::Players),
         -1,
         false,
         counts(1, 1),
         expect_counts(1, 1),
         {17}},
        {"3 humans and a bot up to 4 drops the bot",
         row_of(K::Players),
         1,
         false,
         counts(3, 1),
         expect_counts(4, 0),
         {17}},
        {"bots with one human: 1 up",
         row_of(K::Bots),
         1,
         false,
         counts(1, 1),
         expect_counts(1, 2),
         {17}},
        {"bots with one human: 2 up",
         row_of(K::Bots),
         1,
         false,
         counts(1, 2),
         expect_counts(1, 3),
         {17}},
        {"bots with one human: 3 up wraps to 1",
         row_of(K::Bots),
         1,
         false,
         counts(1, 3),
         expect_counts(1, 1),
         {17}},
        {"bots with one human: 1 down stays 1",
         row_of(K::Bots),
         -1,
         false,
         counts(1, 1),
         expect_counts(1, 1),
         {17}},
        {"bots with two humans: 0 down wraps to 2",
         row_of(K::Bots),
         -1,
         false,
         counts(2, 0),
         expect_counts(2, 2),
         {17}},
    });
}

// Stepping a value row wraps at the ends of what the row offers, and a stored value outside that
// offer is brought back into it instead of being counted on from.
TEST(MenuAction, ValueRowsStepAndWrap) {
    // Writes the rules of the setup's mode. The check below reads them for the same mode, and
    // these cases do not change the mode in between.
    auto team_size = [](uint8_t size) {
        return [=](MenuRig& rig) { session::rules_for_mode_mut(rig.setup()).team_size = size; };
    };
    auto expect_team = [](uint8_t size) {
        return [=](MenuRig& rig) {
            EXPECT_EQ(session::rules_for_mode(rig.setup(), rig.setup().mode).team_size, size);
        };
    };
    // Sets the mode directly, which also allows a start from Campaign, a value that the row's own
    // wrap passes over.
    auto mode = [](core::Mode m) { return [=](MenuRig& rig) { rig.setup().mode = m; }; };
    auto expect_mode = [](core::Mode m) {
        return [=](MenuRig& rig) { EXPECT_EQ(rig.setup().mode, m); };
    };
    // Team size 3 goes to 4, and 4 goes back to 1; a stored 7 also gives 1. From mode 0 a step
    // down lands on 4 and not on campaign's 5, and from 5 both directions lead to 0. Flashes is
    // the one row here that is confirmed, so it expects 18 where the stepped rows expect 17.
    run_cases({
        {"team size 3 up gives 4", row_of(K::Teams), 1, false, team_size(3), expect_team(4), {17}},
        {"team size 7 up gives 1", row_of(K::Teams), 1, false, team_size(7), expect_team(1), {17}},
        {"team size 4 up gives 1", row_of(K::Teams), 1, false, team_size(4), expect_team(1), {17}},
        {"mode 5 up gives 0",
         row_of(K::Mode),
         1,
         false,
         mode(core::Mode::Campaign),
         expect_mode(core::Mode::Classic),
         {17}},
        {"mode 5 down gives 0",
         row_of(K::Mode),
         -1,
         false,
         mode(core::Mode::Campaign),
         expect_mode(core::Mode::Classic),
         {17}},
        {"mode 0 down wraps to 4",
         row_of(K::Mode),
         -1,
         false,
         mode(core::Mode::Classic),
         expect_mode(core::Mode::BattleRoyale),
         {17}},
        {"music 10 up gives 0",
         row_of(K::MusicVolume),
         1,
         false,
         [](MenuRig& rig) { rig.settings().music_volume = 10; },
         [](MenuRig& rig) { EXPECT_EQ(rig.settings().music_volume, 0); },
         {17}},
        {"flashes toggled by a confirm",
         row_of(K::Flashes),
         1,
         true,
         nullptr,
         [](MenuRig& rig) { EXPECT_TRUE(rig.settings().flashes); },
         {18}},
        {"slots off the table give 8",
         row_of(K::Slots),
         1,
         false,
         [](MenuRig& rig) { session::rules_for_mode_mut(rig.setup()).slots = 12; },
         [](MenuRig& rig) {
             // The 12 set before is not one of the row's values, so there is no neighbour to step
             // to and the row gives 8.
             EXPECT_EQ(session::rules_for_mode(rig.setup(), rig.setup().mode).slots, 8);
         },
         {17}},
    });
}

// Two rows with a rule behind the step: a pad can be held by one player at a time, and an entry
// number of the sound test is either a music track or a sound.
TEST(MenuAction, APadBelongsToOnePlayerAndTheSoundTestPlaysItsEntry) {
    using Pads = std::array<std::optional<uint8_t>, 4>;
    // Sets all four players, so an empty entry also clears whatever the rig's settings held. The
    // array is captured by value since the lambda runs after this call has ended.
    auto pads = [](const Pads& held) {
        return [=](MenuRig& rig) {
            for (std::size_t p = 0; p < 4; ++p) rig.settings().players[p].gamepad = held[p];
        };
    };
    // Looks at all four players, because taking a pad for one of them must also show as a loss for
    // the one who had it.
    auto expect_pads = [](const Pads& held) {
        return [=](MenuRig& rig) {
            for (std::size_t p = 0; p < 4; ++p)
                EXPECT_EQ(rig.settings().players[p].gamepad, held[p]) << "player " << p;
        };
    };
    // The track that overrides the music after the entry was played. The entries that are sounds
    // expect 255 here and their sound number in the list of sounds.
    auto music = [](uint8_t track) {
        return [=](MenuRig& rig) {
            EXPECT_EQ(rig.world.resource<audio::MusicOverride>().track, track);
        };
    };
    // Players count from 0. Player 1 steps from pad 1 to pad 2, which player 3 loses. The pads run
    // up to 3 with "none" between 3 and the start, so 3 stepped up is none and none stepped down
    // is 3. In the sound test the sound is the entry minus 27: entry 27 gives 0, and 200 - 27 =
    // 173 is held to the last sound, 132.
    run_cases({
        {"pad 2 moves from player 3 to player 1",
         row_of(K::PlayerGamepad, 0, 1),
         1,
         false,
         pads({std::nullopt, 1, std::nullopt, 2}),
         expect_pads({std::nullopt, 2, std::nullopt, std::nullopt}),
         {17}},
        {"pad 3 stepped up is none",
         row_of(K::PlayerGamepad, 0, 0),
         1,
         false,
         pads({3, std::nullopt, std::nullopt, std::nullopt}),
         expect_pads({std::nullopt, std::nullopt, std::nullopt, std::nullopt}),
         {17}},
        {"none stepped down is pad 3",
         row_of(K::PlayerGamepad, 0, 0),
         -1,
         false,
         nullptr,
         expect_pads({3, std::nullopt, std::nullopt, std::nullopt}),
         {17}},
        {"entry 5 is music track 5, silent",
         row_of(K::Track, 0, 5),
         1,
         true,
         nullptr,
         music(5),
         {}},
        {"entry 27 is sound 0", row_of(K::Track, 0, 27), 1, true, nullptr, music(255), {0}},
        {"entry 200 is the last sound",
         row_of(K::Track, 0, 200),
         1,
         true,
         nullptr,
         music(255),
         {132}},
    });
}

// With the lobby below the rules page in the history, the rule rows edit the room and not the
// local setup. The host's change is sent as a room update and is also kept in the setup under the
// room's mode; a guest's is dropped.
TEST(MenuAction, RuleRowsOverTheLobbyAreTheHostsAndTheRoomRemembersThem) {
    // History 0, 3, 4 puts the lobby, kind 4, right under the rules. Seat 0 is the host in these
    // cases and seat 1 a guest.
    auto rules_page = [](uint8_t you, bool campaign) {
        return [=](MenuRig& rig) {
            rig.on(ScreenKind::RulesScreen, {0, 3, 4});
            rig.in_room(you, 0, campaign ? core::Mode::Campaign : core::Mode::Deathmatch);
            rig.net().rules.room->settings.rules.time_secs = 180;
            // Differs from the room's mode on purpose of the check below: rules remembered under
            // Paint would mean that the local mode was used in place of the room's.
            rig.setup().mode = core::Mode::Paint;
        };
    };
    // Both halves matter: a refused change must neither go to the server nor be remembered
    // locally.
    auto nothing_sent = [](MenuRig& rig) {
        EXPECT_TRUE(rig.sent().empty());
        EXPECT_TRUE(rig.setup().rules.empty());
    };
    // The refusals differ in sound. A guest's row is silent, while the host of a campaign room
    // hears the step sound 17 although nothing is sent.
    run_cases({
        {"a guest's rule is silent",
         row_of(K::RoundTime),
         1,
         false,
         rules_page(1, false),
         nothing_sent,
         {}},
        {"a campaign room only sounds",
         row_of(K::RoundTime),
         1,
         false,
         rules_page(0, true),
         nothing_sent,
         {17}},
        {"a guest's default rules are silent",
         row_of(K::RestoreRules),
         1,
         true,
         rules_page(1, false),
         nothing_sent,
         {}},
        {"the host's round time is sent and remembered",
         row_of(K::RoundTime),
         1,
         false,
         rules_page(0, false),
         [](MenuRig& rig) {
             // Stops the lambda unless there is exactly one message, since the next line indexes
             // the first.
             ASSERT_EQ(rig.sent().size(), 1u);
             const auto* update = std::get_if<ClientMsg::UpdateRoom>(&rig.sent()[0].value);
             ASSERT_NE(update, nullptr);
             EXPECT_EQ(update->settings.mode, core::Mode::Deathmatch);
             // The rule started at 180, so a different value proves the step without tying the
             // test to the table of round times.
             EXPECT_NE(update->settings.rules.time_secs, 180);
             EXPECT_FALSE(update->settings.campaign.has_value());
             // The entry must exist before it is read with at(), which throws on a missing key.
             ASSERT_TRUE(rig.setup().rules.contains(core::Mode::Deathmatch));
             EXPECT_EQ(rig.setup().rules.at(core::Mode::Deathmatch), update->settings.rules);
             EXPECT_FALSE(rig.setup().rules.contains(core::Mode::Paint));
         },
         {17}},
        {"the host's default rules are the mode's defaults",
         row_of(K::RestoreRules),
         1,
         true,
         rules_page(0, false),
         [](MenuRig& rig) {
             // One confirm makes one update with the complete rules of the mode, not one message
             // per rule that changed.
             ASSERT_EQ(rig.sent().size(), 1u);
             const auto& update = std::get<ClientMsg::UpdateRoom>(rig.sent()[0].value);
             EXPECT_EQ(update.settings.rules, session::default_rules_for(core::Mode::Deathmatch));
         },
         {18}},
        {"the local rules step without a room",
         row_of(K::RoundTime),
         1,
         false,
         [](MenuRig& rig) { rig.on(ScreenKind::RulesScreen, {0, 1}); },
         [](MenuRig& rig) {
             // History 0, 1 has no lobby in it, so the same row edits the setup's own rules. They
             // are stored under Classic, the mode the rig starts with.
             EXPECT_TRUE(rig.sent().empty());
             EXPECT_TRUE(rig.setup().rules.contains(core::Mode::Classic));
         },
         {17}},
    });
}

// Going back must also release what belongs to the screen being left: overlays, a music override,
// a room, a search, a form. The loop below leaves once, and a check can leave again to follow a
// screen that needs several steps.
TEST(LeaveMenuScreen, ReleasesWhatTheScreenHeld) {
    struct Case {
        std::string name;
        std::function<void(MenuRig&)> before;
        std::function<void(MenuRig&)> check;
    };
    // The order of the recorded calls is part of what is checked, because the expected lists are
    // compared as whole vectors.
    const std::vector<Case> cases = {
        {"the shop closes one overlay a step, then resets its selection",
         [](MenuRig& rig) {
             rig.on(ScreenKind::ShopScreen, {0});
             // Three overlays are opened at once: the shortfall, the checkout prompt and the gift
             // dialog. The checks then show the order in which they close, one per leave.
             online_ui::ShopUi& shop = rig.online().shop;
             shop.shortfall = online_ui::TopUpTarget{};
             shop.pending_order = online_ui::Checkout{"p", "o", "l"};
             shop.checkout_prompt.state = 0;
             shop.gift_dialog.state = online_ui::GIFT_CHOOSING;
             // The row that gets the focus back when an overlay closes.
             shop.saved_focus = 3;
             // The tab and both filters are moved off their resting values, so that their reset on
             // the final leave can be seen.
             shop.tab = online_ui::TAB_SHOWCASE;
             shop.rarity_filter = 2;
             shop.kind_filter = 3;
         },
         [](MenuRig& rig) {
             // A reference to the live shop, so the same name shows the new state after each
             // further leave below.
             const online_ui::ShopUi& shop = rig.online().shop;
             EXPECT_FALSE(shop.shortfall.has_value());
             EXPECT_FALSE(shop.pending_order.has_value()) << "the shortfall's order goes with it";
             // One leave closes one overlay: the shortfall is gone and the prompt under it is
             // still open.
             EXPECT_NE(shop.checkout_prompt.state, online_ui::PROMPT_CLOSED);
             EXPECT_EQ(rig.state().focus, 3u);
             // The focus is already 3 after the first closing. Moving it to 5 makes the second
             // restoration visible, and shows that the saved focus outlasts the first.
             rig.state().focus = 5;
             leave_menu_screen(rig.world);
             EXPECT_EQ(shop.checkout_prompt.state, online_ui::PROMPT_CLOSED);
             ASSERT_TRUE(shop.notice.has_value());
             EXPECT_EQ(shop.notice->kind, online_ui::SHOP_NEUTRAL);
             EXPECT_EQ(rig.state().focus, 3u);
             EXPECT_EQ(shop.gift_dialog.state, online_ui::GIFT_CHOOSING);
             leave_menu_screen(rig.world);
             EXPECT_EQ(shop.gift_dialog.state, online_ui::GIFT_CLOSED);
             EXPECT_EQ(rig.state().screen.kind, actions_screen(ScreenKind::ShopScreen));
             // It gives false when there is no overlay to close. The leave that follows is
             // therefore the one that goes back from the shop.
             EXPECT_FALSE(close_shop_dialog(rig.world)) << "closed already";
             leave_menu_screen(rig.world);
             // The fourth leave, counting the one in the loop: three closed an overlay each, and
             // this one returns to the bottom of the history.
             EXPECT_EQ(rig.state().screen.kind, 0u);
             EXPECT_EQ(shop.tab, online_ui::TAB_LOOKS);
             EXPECT_EQ(shop.rarity_filter, online_ui::ALL_RARITIES);
             EXPECT_EQ(shop.kind_filter, 0);
             EXPECT_FALSE(shop.notice.has_value());
         }},
        {"the sound test ends the music override",
         [](MenuRig& rig) {
             rig.on(ScreenKind::SoundTestScreen, {0, 15});
             rig.world.resource_mut<audio::MusicOverride>()->track = 4;
         },
         [](MenuRig& rig) {
             // Without this the track chosen in the sound test would go on overriding the music on
             // the other screens.
             EXPECT_EQ(rig.world.resource<audio::MusicOverride>().track, audio::NO_TRACK);
             EXPECT_EQ(rig.state().screen.kind, actions_screen(ScreenKind::OptionsScreen));
         }},
        {"home reached signed out closes the link",
         [](MenuRig& rig) {
             rig.on(ScreenKind::LeaderboardScreen, {0});
             rig.net().link_state = 2;
         },
         [](MenuRig& rig) {
             // The link stood at 2 and must be down at 0 again, with nothing asking to keep it
             // open. Home's data is loaded after the errors are cleared.
             EXPECT_EQ(rig.net().link_state, 0);
             EXPECT_FALSE(rig.net().keep_open);
             EXPECT_EQ(rig.calls,
                       (std::vector<std::string>{"clear_online_errors", "load_screen_data 0"}));
         }},
        {"home reached signed in holds the link",
         [](MenuRig& rig) {
             rig.on(ScreenKind::LeaderboardScreen, {0});
             rig.net().link_state = 2;
             // This and the account on the next line are the difference from the signed-out case.
             // With them the link stays at 2 and load_screen_data is not called.
             rig.settings().account_token = "t";
             rig.online().account = api::Account{};
         },
         [](MenuRig& rig) {
             EXPECT_EQ(rig.net().link_state, 2);
             EXPECT_TRUE(rig.net().keep_open);
             EXPECT_EQ(rig.calls, std::vector<std::string>{"clear_online_errors"});
         }},
        {"the lobby leaves its room",
         [](MenuRig& rig) {
             rig.on(ScreenKind::RoomLobbyScreen, {0, 3});
             rig.in_room(0, 0);
             rig.online().ranked_lobby = true;
         },
         [](MenuRig& rig) {
             // The history's top is screen 3 and not home, so leave_room stands alone, without the
             // calls that reaching home makes in the cases above.
             EXPECT_EQ(rig.calls, std::vector<std::string>{"leave_room"});
             EXPECT_FALSE(rig.online().ranked_lobby);
         }},
        {"the ranked queue stops a pending search",
         [](MenuRig& rig) {
             rig.on(ScreenKind::RankedQueueScreen, {0, 6});
             rig.online().ranked_search = online_ui::RankedSearch{{0}, 0.0f};
             rig.net().rules.queue = dunavrel_protocol::QueueStatus{};
         },
         [](MenuRig& rig) {
             // The search is known in two places, the online menu's record and the queue status of
             // the link. Both must go, and the server must be told with a StopSearch.
             EXPECT_FALSE(rig.online().ranked_search);
             EXPECT_FALSE(rig.net().rules.queue);
             ASSERT_EQ(rig.sent().size(), 1u);
             EXPECT_TRUE(std::holds_alternative<ClientMsg::StopSearch>(rig.sent()[0].value));
         }},
        {"the sign-in drops its form and the request in flight",
         [](MenuRig& rig) {
             rig.on(ScreenKind::SignInScreen, {0});
             rig.online().login.email = "ana@mina.test";
             rig.online().pending_request = 4;
         },
         [](MenuRig& rig) {
             EXPECT_FALSE(rig.online().pending_request) << "a late reply finds nothing to take";
             EXPECT_TRUE(rig.online().login.email.empty());
             EXPECT_EQ(rig.state().screen.kind, 0u);
         }},
        {"an empty history keeps the screen",
         [](MenuRig& rig) { rig.on(ScreenKind::OptionsScreen); },
         [](MenuRig& rig) {
             // With nothing to return to, the screen stays as it is instead of falling back to
             // home.
             EXPECT_EQ(rig.state().screen.kind, actions_screen(ScreenKind::OptionsScreen));
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRig rig;
        c.before(rig);
        leave_menu_screen(rig.world);
        c.check(rig);
        // Leaving by itself is silent; the back sound 19 shows up with press_back in the pointer
        // command cases. This runs after the check, so the extra leaves of the shop case come
        // before it.
        EXPECT_TRUE(rig.sounds().empty());
    }
}

// A relay belongs to one server address. Opening again for the same address reuses it and tells it
// to accept phones, while a changed address starts another.
TEST(OpenPhonePads, TheSecondOpeningForOneServerTakesPhonesAgain) {
    MenuRig rig;
    rig.settings().server_url = "wss://example.org:8443/ws";
    apply_menu_action(rig.world, row_of(K::PhonePads), 1, true);
    apply_menu_action(rig.world, row_of(K::PhonePads), 1, true);
    // Two presses, one start. The relay's path is made by adding /pad to an address that ends in
    // /ws.
    EXPECT_EQ(rig.calls, std::vector<std::string>{"start_pad_relay wss://example.org:8443/ws/pad"});
    ASSERT_TRUE(rig.pad_relay);
    // The message that takes the place of a second start: it waits in the running relay's outgoing
    // queue.
    EXPECT_EQ(std::vector<std::string>(rig.pad_relay->out.begin(), rig.pad_relay->out.end()),
              std::vector<std::string>{R"({"open":true,"t":"host_accept"})"});
    const auto& pads = rig.world.resource<remote_pad::RemotePads>();
    EXPECT_TRUE(pads.modal_open);
    EXPECT_TRUE(pads.accepting);
    EXPECT_EQ(pads.status.index(), 1u);
    EXPECT_EQ(rig.sounds(), (std::vector<uint8_t>{18, 18}));

    // Another server starts a new relay.
    rig.settings().server_url = "ws://other:8080";
    // This address has no path, so both parts are added and it ends in /ws/pad too.
    apply_menu_action(rig.world, row_of(K::PhonePads), 1, true);
    EXPECT_EQ(rig.calls.back(), "start_pad_relay ws://other:8080/ws/pad");
}

TEST(OpenPhonePads, ARelayThatCannotStartLeavesTheHostFailed) {
    MenuRig rig;
    // A null entry stands for an app that has no relay to start. The opening must then end in an
    // error status and not in a call through null.
    rig.world.resource_mut<Neighbours>()->start_pad_relay = nullptr;
    EXPECT_EQ(open_phone_pads(rig.world, "wss://x/ws"), 4);
    const auto& pads = rig.world.resource<remote_pad::RemotePads>();
    // Must hold before the std::get on the next line, which throws for another alternative.
    ASSERT_TRUE(std::holds_alternative<remote_pad::StatusError>(pads.status));
    EXPECT_FALSE(std::get<remote_pad::StatusError>(pads.status).text.empty());
    // A failed start leaves no link behind that a later opening could take for a running relay.
    EXPECT_FALSE(pads.link);
}

// While a text field is open or a binding is being captured, the pointer commands in the table
// must leave focus, screen and sounds untouched. The other cases show what the same commands do on
// a plain options screen.
TEST(RowCommands, PointerCommandsWaitForTheOpenFieldAndTheCapture) {
    struct Case {
        std::string name;
        std::function<void(MenuRig&)> before;
        std::function<void(engine::World&)> command;
        uint64_t focus;
        uint64_t screen;
        std::vector<uint8_t> sounds;
    };
    auto typing = [](MenuRig& rig) {
        rig.on(ScreenKind::OptionsScreen, {0});
        rig.state().text_edit = TextEdit{};
    };
    auto capturing = [](MenuRig& rig) {
        rig.on(ScreenKind::OptionsScreen, {0});
        rig.state().capture = BindingCapture{};
    };
    auto options = [](MenuRig& rig) { rig.on(ScreenKind::OptionsScreen, {0}); };
    // Presses with row index 3, so a press that got past the guard would be seen in the focus as
    // well as in the screen.
    auto press = [](engine::World& w) { press_row(w, row_of(K::Controls), 3); };
    auto hover = [](engine::World& w) { hover_row(w, 2); };
    auto back = [](engine::World& w) { press_back(w); };
    const uint64_t OPTIONS = actions_screen(ScreenKind::OptionsScreen);
    // Hover needs mouse input, an open gate and a row that is not focused yet; then it takes the
    // focus and plays 17. An arrow moves the focus to its row and steps it with 17, but with step
    // 0 just the focus moves, here to 13, and no sound is played.
    const std::vector<Case> cases = {
        {"press while typing", typing, press, 0, OPTIONS, {}},
        {"press while capturing", capturing, press, 0, OPTIONS, {}},
        {"hover while typing", typing, hover, 0, OPTIONS, {}},
        {"back while capturing", capturing, back, 0, OPTIONS, {}},
        {"press", options, press, 0, actions_screen(ScreenKind::ControlsScreen), {18}},
        {"hover takes the focus", options, hover, 2, OPTIONS, {17}},
        {"hover on the focused row is silent",
         [](MenuRig& rig) {
             rig.on(ScreenKind::OptionsScreen, {0});
             rig.state().focus = 2;
         },
         hover,
         2,
         OPTIONS,
         {}},
        {"hover with the gate closed",
         [](MenuRig& rig) {
             rig.on(ScreenKind::OptionsScreen, {0});
             rig.world.resource_mut<HoverGate>()->open = 0;
         },
         hover,
         0,
         OPTIONS,
         {}},
        {"hover on touch",
         [](MenuRig& rig) {
             rig.on(ScreenKind::OptionsScreen, {0});
             *rig.world.resource_mut<input::InputMode>() = input::InputMode::Touch;
         },
         hover,
         0,
         OPTIONS,
         {}},
        {"back", options, back, 0, 0, {19}},
        {"back on home does nothing", [](MenuRig&) {}, back, 0, 0, {}},
        {"an arrow steps without a confirm",
         options,
         [](engine::World& w) { press_row_arrow(w, row_of(K::SfxVolume), 4, -1); },
         4,
         OPTIONS,
         {17}},
        {"a press of step 0 leaves a toggle and plays nothing",
         options,
         [](engine::World& w) { press_row_arrow(w, row_of(K::Flashes), 13, 0); },
         13,
         OPTIONS,
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuRig rig;
        c.before(rig);
        c.command(rig.world);
        // The press that opens the controls ends on a different screen, so its focus is left out
        // of the comparison and the 0 in its table row has no meaning.
        if (c.screen != actions_screen(ScreenKind::ControlsScreen)) {
            EXPECT_EQ(rig.state().focus, c.focus);
        }
        EXPECT_EQ(rig.state().screen.kind, c.screen);
        EXPECT_EQ(rig.sounds(), c.sounds);
    }
}

// The second pick of the same mode is ignored: two picks leave a single 17. The focus starts at 3
// so that its return to the first row can be seen.
TEST(RowCommands, AModeCardTakesTheModeOnce) {
    MenuRig rig;
    rig.state().focus = 3;
    pick_setup_mode(rig.world, core::Mode::Paint);
    pick_setup_mode(rig.world, core::Mode::Paint);
    EXPECT_EQ(rig.setup().mode, core::Mode::Paint);
    EXPECT_EQ(rig.state().focus, 0u);
    EXPECT_EQ(rig.sounds(), std::vector<uint8_t>{17});
}

// A target that is in the history is returned to, and the marks above it are dropped. A target
// that is not there gets a new, short history: none for home, 0 and 3 for the lobby, 0 for the
// other screen tried.
TEST(GoToScreen, PopsToAKindInTheHistoryOrMakesItARoot) {
    struct Case {
        std::string name;
        std::vector<uint64_t> history;
        uint64_t current;
        uint64_t target;
        std::vector<uint64_t> after;
        uint64_t focus;
    };
    // From history 0, 3, 4 the target 3 leaves just 0: the mark of 3 becomes the current screen
    // and 4 is discarded.
    const std::vector<Case> cases = {
        {"already there", {0}, 4, 4, {0}, 7},
        {"in the history keeps its focus", {0, 3, 4}, 2, 3, {0}, 5},
        {"home as a root", {}, 15, 0, {}, 0},
        {"the lobby as a root", {0, 15}, 16, 4, {0, 3}, 0},
        {"another screen as a root", {0, 1}, 2, 6, {0}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MenuState state;
        // Each mark holds focus 5 and the current screen 7, so the resulting focus tells the path
        // taken: 7 for no change, 5 for a return through the history, 0 for a new root.
        for (const uint64_t k : c.history) state.history.push_back(ScreenMark{MenuScreen{k, 0}, 5});
        state.screen = MenuScreen{c.current, 0};
        state.focus = 7;
        state.capture = BindingCapture{};
        go_to_screen(state, c.target);
        std::vector<uint64_t> after;
        for (const ScreenMark& mark : state.history) after.push_back(mark.screen.kind);
        EXPECT_EQ(state.screen.kind, c.target);
        EXPECT_EQ(after, c.after);
        EXPECT_EQ(state.focus, c.focus);
    }
}

}  // namespace
}  // namespace dunavrel_client::menu
