// The screen system builds a screen anew exactly when what it shows changes: per screen kind,
// the inputs that enter its signature rebuild it and the others do not; timers rebuild it once
// a second; secrets never enter the signature.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "client/src/base/debug_text/debug_text.hpp"
#include "client/src/link/api/api.hpp"
#include "client/src/match/audio/audio.hpp"
#include "client/src/shell/menu_screen/steps.hpp"
#include "client/src/shell/menu_screen/system.hpp"
#include "client/tests/shell/menu_screen/menu_world.hpp"
#include "core/src/state/match_setup.hpp"

namespace dunavrel_client::menu_screen {
namespace {

using dunavrel_core::Mode;
using testing::MenuWorld;

// One row of the table. `before` runs once the screen is shown but before its first frame,
// `change` runs after two frames, and `rebuilds` is what the next call of `frame()` must return.
struct ChangeCase {
    std::string name;
    uint64_t kind;
    std::function<void(MenuWorld&)> before;  // the state the screen is first built in
    std::function<void(MenuWorld&)> change;
    bool rebuilds;
};

TEST(ScreenSignature, AChangedInputRebuildsOnlyTheScreensThatShowIt) {
    // Returns a closure that holds mode and time by value, since it runs long after this call has
    // ended. It takes the rules the setup gives for the mode and replaces only the time, so
    // nothing but `time_secs` can cause a rebuild.
    const auto set_rules = [](Mode mode, uint16_t time) {
        return [mode, time](MenuWorld& w) {
            auto& setup = w.edit<session::MatchSetup>();
            dunavrel_core::Rules rules = session::rules_for_mode(setup, mode);
            rules.time_secs = time;
            setup.rules[mode] = rules;
        };
    };
    // Serves on both sides of the table: as `before` it leaves the default world, and as `change`
    // it checks that a further frame stays quiet too.
    const auto nothing = [](MenuWorld&) {};
    const auto race = [](MenuWorld& w) {
        w.edit<settings::Settings>().looks.race = settings::Race::Goblin;
    };
    const auto effects = [](MenuWorld& w) {
        w.edit<settings::Settings>().effects = settings::EffectsLevel::High;
    };
    const auto track = [](MenuWorld& w) { w.world().insert_resource(audio::MusicOverride{7}); };
    // Makes Paint the mode in play for the rules screen, so that there the Classic rules become
    // the ones not shown. The new match rows run without it and expect the reverse.
    const auto paint_mode = [](MenuWorld& w) { w.edit<session::MatchSetup>().mode = Mode::Paint; };
    // Gives the room two members. `ready` and `joined` reach through the optional room, and
    // `ready` indexes member 1, so either of them needs this as its `before`.
    const auto in_room = [](MenuWorld& w) {
        dunavrel_protocol::RoomView room;
        room.code = "ABCD";
        room.members.resize(2);
        room.members[0].name = "Rita";
        room.members[1].name = "Bento";
        w.edit<menu::Net>().rules.room = room;
    };
    const auto ready = [](MenuWorld& w) {
        w.edit<menu::Net>().rules.room->members[1].ready = true;
    };
    const auto joined = [](MenuWorld& w) {
        w.edit<menu::Net>().rules.room->members.emplace_back();
    };
    // Fills the optional queue status. `queue_grows` dereferences it, so a row with that change
    // must start from here.
    const auto queued = [](MenuWorld& w) {
        w.edit<menu::Net>().rules.queue = dunavrel_protocol::QueueStatus{{Mode::Paint}, 0, 4};
    };
    const auto queue_grows = [](MenuWorld& w) { w.edit<menu::Net>().rules.queue->in_queue = 5; };
    const uint64_t queue_screen = menu::screen_number(menu::ScreenKind::RankedQueueScreen);
    const uint64_t clan_screen = menu::screen_number(menu::ScreenKind::ClanScreen);
    // Puts the flag into the world in its default state, so that `clan_published` changes a value
    // that is already there instead of adding a resource.
    const auto clan_unpublished = [](MenuWorld& w) { w.world().insert_resource(ClanLoaded{}); };
    const auto clan_published = [](MenuWorld& w) { w.edit<ClanLoaded>().on = true; };
    // Most changes appear twice, once on a screen that shows the input and once on one that does
    // not. The growing queue, for example, rebuilds the ranked queue screen but leaves home alone.
    // A new input to the signature should get both rows, because the second one catches needless
    // rebuilds.
    const std::vector<ChangeCase> cases = {
        {"home: the race", 0, nothing, race, true},
        {"ranked queue: the players queued", queue_screen, queued, queue_grows, true},
        {"ranked queue: nothing", queue_screen, queued, nothing, false},
        {"home: the players queued", 0, queued, queue_grows, false},
        {"home: the music track", 0, nothing, track, false},
        {"home: nothing", 0, nothing, nothing, false},
        {"new match: the mode's rules", 1, nothing, set_rules(Mode::Classic, 150), true},
        {"new match: another mode's rules", 1, nothing, set_rules(Mode::Paint, 150), false},
        {"rules: the mode's rules", 2, paint_mode, set_rules(Mode::Paint, 150), true},
        {"rules: another mode's rules", 2, paint_mode, set_rules(Mode::Classic, 150), false},
        {"sound test: the music track", 18, nothing, track, true},
        {"sound test: the effects level", 18, nothing, effects, false},
        {"options: the effects level", 15, nothing, effects, true},
        {"sound test: the race, on the chip's face", 18, nothing, race, true},
        {"room lobby: a member's ready flag", 4, in_room, ready, true},
        {"room lobby: nothing", 4, in_room, nothing, false},
        {"friends: the room's members", 11, in_room, joined, true},
        {"friends: a member's ready flag", 11, in_room, ready, false},
        {"clan: the clan published a frame after its record", clan_screen, clan_unpublished,
         clan_published, true},
        {"home: the clan published", 0, clan_unpublished, clan_published, false},
        {"options: the window's size", 15, nothing,
         [](MenuWorld& w) { w.edit<dunavrel_engine::ui::UiSurface>().size = {640.0f, 360.0f}; },
         true},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new world for each row keeps the edits of one case out of the next.
        MenuWorld w;
        // The resource exists from the start, so the track rows measure a changed value and not
        // its first appearance.
        w.world().insert_resource(audio::MusicOverride{});
        w.show(c.kind);
        c.before(w);
        // The first frame has nothing built yet and must build. Being an ASSERT, a failure here
        // ends the whole test, with the later rows not run.
        ASSERT_TRUE(w.frame());
        // Proves the world has settled. Without this, a true after `change` could come from
        // something `before` left pending.
        ASSERT_FALSE(w.frame()) << "a second frame with nothing changed rebuilt";
        c.change(w);
        EXPECT_EQ(w.frame(), c.rebuilds);
    }
}

// Calls `screen_signature` directly on hand-made facts, with no world and no screen.
TEST(ScreenSignature, TheApiRecordsEnterByTheirForms) {
    // The records must outlive the slots and facts below: the closures capture them by reference
    // and `ShownApiRecords` keeps pointers to them.
    api::Account account;
    account.nick = "Rita";
    account.email = "rita@mina.example";
    api::Profile profile;
    profile.nick = "Zé";
    api::LeaderboardPage board;
    board.board = "total";
    api::FriendsView friends;
    friends.friends.push_back(api::Friend{7, "Bento", {}, false});
    api::MyClan clan;
    clan.wait_until = 99;
    api::TrophyRoadView road;
    road.season_peak = 400;
    api::PassView pass;
    pass.level = 3;
    api::PacksView packs;
    packs.enabled = true;
    // `show` sets a single pointer of the records, and `form` is the text that record must then
    // add to the signature. The form is taken while the table is built, before any record is
    // edited.
    struct Slot {
        std::string name;
        std::function<void(ShownApiRecords&)> show;
        std::string form;
    };
    const std::vector<Slot> slots = {
        {"account", [&](ShownApiRecords& r) { r.account = &account; }, debug_text::form(account)},
        {"profile", [&](ShownApiRecords& r) { r.profile = &profile; }, debug_text::form(profile)},
        {"board", [&](ShownApiRecords& r) { r.board = &board; }, debug_text::form(board)},
        {"friends", [&](ShownApiRecords& r) { r.friends = &friends; }, debug_text::form(friends)},
        {"clan", [&](ShownApiRecords& r) { r.clan = &clan; }, debug_text::form(clan)},
        {"road", [&](ShownApiRecords& r) { r.road = &road; }, debug_text::form(road)},
        {"pass", [&](ShownApiRecords& r) { r.pass = &pass; }, debug_text::form(pass)},
        {"packs", [&](ShownApiRecords& r) { r.packs = &packs; }, debug_text::form(packs)},
    };
    // The baseline, a signature with no record shown.
    const std::string none = screen_signature(SignatureFacts{});
    for (const Slot& slot : slots) {
        SCOPED_TRACE(slot.name);
        // Fresh facts per slot, so only the one pointer under test is set.
        SignatureFacts facts;
        slot.show(facts.api);
        const std::string shown = screen_signature(facts);
        EXPECT_NE(shown, none);
        EXPECT_NE(shown.find(slot.form), std::string::npos) << shown;
        // The same facts must give the same string again. A signature that varied by itself would
        // rebuild the screen on each frame.
        EXPECT_EQ(screen_signature(facts), shown);
    }
    // A change deep inside a record shown rebuilds.
    SignatureFacts facts;
    // The facts point at the record, so the edit below reaches the second signature without the
    // pointer being set again.
    facts.api.friends = &friends;
    const std::string offline = screen_signature(facts);
    friends.friends[0].presence.state = api::Presence::Playing{Mode::Paint};
    EXPECT_NE(screen_signature(facts), offline);
}

// The feedback causes two rebuilds, one when it starts and one when it ends, and none while it
// stands.
TEST(ScreenSignature, TheRoomLinkFeedbackShowsForThreeSeconds) {
    MenuWorld w;
    w.show(menu::screen_number(menu::ScreenKind::RoomLobbyScreen));
    w.at(10.0);
    ASSERT_TRUE(w.frame());
    w.edit<online_ui::OnlineUi>().toast = 1;
    // The start time equals the clock of the next frame, so the feedback's age there is 0.
    w.edit<online_ui::OnlineUi>().toast_at = 10.5;
    w.at(10.5);
    EXPECT_TRUE(w.frame()) << "the feedback starts";
    // The ages are 0.5, 1.5 and 2.9 seconds, all inside the window. None may rebuild, so the
    // running age itself cannot be part of the signature.
    for (const double t : {11.0, 12.0, 13.4}) {
        w.at(t);
        EXPECT_FALSE(w.frame()) << "at " << t;
    }
    // The age is exactly 3.0 here and already counts as over. Both 10.5 and 13.5 are exact in
    // binary, so no rounding blurs the edge.
    w.at(13.5);
    EXPECT_TRUE(w.frame()) << "the feedback ends";
    // The toast value is still set, but an expired one must not bring about another rebuild.
    w.at(20.0);
    EXPECT_FALSE(w.frame());
}

TEST(ScreenSignature, AShopDialogPublishedAfterItsRowsRebuildsTheScreen) {
    MenuWorld w;
    // Present and closed before the first frame, so the edits below are the only change the later
    // frames see.
    w.world().insert_resource(ShopDialogOpen{});
    w.show(menu::screen_number(menu::ScreenKind::ShopScreen));
    ASSERT_TRUE(w.frame());
    EXPECT_FALSE(w.frame());
    // Both edges count: turning the flag on rebuilds once, the next frame is quiet, and turning it
    // off rebuilds again.
    w.edit<ShopDialogOpen>().on = true;
    EXPECT_TRUE(w.frame()) << "the dialog's opening";
    EXPECT_FALSE(w.frame());
    w.edit<ShopDialogOpen>().on = false;
    EXPECT_TRUE(w.frame()) << "its closing";
}

TEST(ScreenSignature, ATypedSignInCodeCountsOnlyByItsLength) {
    MenuWorld w;
    w.show(menu::screen_number(menu::ScreenKind::SignInScreen));
    // The token is in the settings from the first frame, so both signatures below are built with
    // it at hand.
    w.edit<settings::Settings>().account_token = std::string("tok-3f9a7c0e51");
    w.edit<menu::MenuState>().text_edit = menu::TextEdit{
        "48213", 0.0f, true, menu::AfterCommit::Nothing, menu::TextFieldKind::EmailCode};
    ASSERT_TRUE(w.frame());
    const std::string five = w.signature();
    // One more digit, so the length goes from 5 to 6 and the signature must differ although it
    // holds no digit sequence of the code.
    w.edit<menu::MenuState>().text_edit->text = "482139";
    EXPECT_TRUE(w.frame());
    const std::string six = w.signature();
    EXPECT_NE(five, six);
    for (const std::string& s : {five, six}) {
        // The first code is a prefix of the second, so this one search covers both signatures.
        EXPECT_EQ(s.find("48213"), std::string::npos) << s;
        EXPECT_EQ(s.find("tok-3f9a7c0e51"), std::string::npos) << s;
    }
    // Another field's text is shown as typed, so it enters as it is.
    w.edit<menu::MenuState>().text_edit = menu::TextEdit{
        "Zé", 0.0f, true, menu::AfterCommit::Nothing, menu::TextFieldKind::PlayerName};
    EXPECT_TRUE(w.frame());
    EXPECT_NE(w.signature().find("Zé"), std::string::npos);
}

TEST(ScreenSignature, PlayerPagesReplayTheSlideInAndResetTheScroll) {
    MenuWorld w;
    const uint64_t player = menu::screen_number(menu::ScreenKind::PlayerControlsScreen);
    w.show(player, 0);
    w.at(1.0);
    ASSERT_TRUE(w.frame());
    // A scroll position set by hand, which the move to the other player's page has to clear.
    w.edit<ScrollDrag>().offset = 40.0f;
    // The same screen kind with another argument. That alone must count as a new page, so the
    // slide-in starts at the clock of that frame, 2.0.
    w.show(player, 1);
    w.at(2.0);
    EXPECT_TRUE(w.frame());
    EXPECT_EQ(w.world().resource<ScreenSystemState>().transition_start, 2.0f);
    EXPECT_EQ(w.world().resource<ScrollDrag>().offset, 0.0f);
    // A rebuild within the same page keeps both.
    w.edit<ScrollDrag>().offset = 30.0f;
    // The language changes what is shown but not the page. It forces a rebuild at 3.0 that has to
    // leave the start at 2.0 and the scroll at 30.
    w.edit<settings::Settings>().lang = settings::Language::Pt;
    w.at(3.0);
    EXPECT_TRUE(w.frame());
    EXPECT_EQ(w.world().resource<ScreenSystemState>().transition_start, 2.0f);
    EXPECT_EQ(w.world().resource<ScrollDrag>().offset, 30.0f);
}

// Tests the whole seconds behind the once-a-second rebuilds. The facts are, in order: whether the
// room is ranked, when the match was found, when the queue was joined, the server's seconds, and
// the clock.
TEST(ScreenSignature, TheMatchFoundCountdownAndTheQueueTimer) {
    const uint64_t lobby = menu::screen_number(menu::ScreenKind::RoomLobbyScreen);
    const uint64_t queue = menu::screen_number(menu::ScreenKind::RankedQueueScreen);
    struct Case {
        std::string name;
        uint64_t kind;
        SecondsFacts facts;
        uint64_t seconds;
    };
    // The countdown is 3 less the whole seconds passed: at 52.5 after a find at 50, 2 have passed
    // and 1 is left. It stays within 0 to 3, so a clock one second behind gives 3 and not 4. 99
    // stands for no match yet, apart from the 0 of a finished countdown. In the queue, 47.9 - 40
    // gives 7, which stands against the server's 3 but gives way to its 12.
    const std::vector<Case> cases = {
        {"no match found", lobby, {true, std::nullopt, std::nullopt, 0, 50.0f}, 99},
        {"found now", lobby, {true, 50.0f, std::nullopt, 0, 50.0f}, 3},
        {"found 0.4 s ago", lobby, {true, 50.0f, std::nullopt, 0, 50.4f}, 3},
        {"found 1 s ago", lobby, {true, 50.0f, std::nullopt, 0, 51.0f}, 2},
        {"found 2.5 s ago", lobby, {true, 50.0f, std::nullopt, 0, 52.5f}, 1},
        {"found 3 s ago", lobby, {true, 50.0f, std::nullopt, 0, 53.0f}, 0},
        {"found long ago", lobby, {true, 50.0f, std::nullopt, 0, 90.0f}, 0},
        {"a clock behind the record", lobby, {true, 50.0f, std::nullopt, 0, 49.0f}, 3},
        {"a room that is not ranked", lobby, {false, std::nullopt, std::nullopt, 0, 50.0f}, 0},
        {"queue by the local clock", queue, {false, std::nullopt, 40.0f, 3, 47.9f}, 7},
        {"queue by the server", queue, {false, std::nullopt, 40.0f, 12, 47.9f}, 12},
        {"queue not joined", queue, {false, std::nullopt, std::nullopt, 0, 47.9f}, 0},
        {"another screen", 0, {true, 50.0f, 40.0f, 12, 51.0f}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(seconds_value(c.kind, c.facts), c.seconds) << c.name;
}

TEST(ScreenSignature, EachScreenTakesTheApiRecordsItShowsFromTheOnlineRecord) {
    using menu::ScreenKind;
    // Each record the cases name is filled, so a name missing from a result means the screen does
    // not take it, not that it was empty.
    online_ui::OnlineUi online;
    online.account = api::Account{};
    online.trophy_road = api::TrophyRoadView{};
    online.board.data = api::LeaderboardPage{};
    online.profile.data = api::Profile{};
    online.social.friends = api::FriendsView{};
    online.my_clan = api::MyClan{};
    online.shop.pass.view = api::PassView{};
    // Turns the pointers into names, in the fixed order of the calls below. The lists in the table
    // must keep that order, for example "account" before "road".
    const auto shown = [&](const ShownApiRecords& r) {
        std::vector<std::string> names;
        const auto add = [&](const void* at, const void* held, const char* name) {
            if (at == nullptr) return;
            // The pointer has to lead into `online` itself. A pointer to a copy would fail here
            // even if the contents were equal.
            EXPECT_EQ(at, held) << name << " points into the record";
            names.emplace_back(name);
        };
        add(r.account, &*online.account, "account");
        add(r.profile, &*online.profile.data, "profile");
        add(r.board, &*online.board.data, "board");
        add(r.friends, &*online.social.friends, "friends");
        add(r.clan, &*online.my_clan, "clan");
        add(r.road, &*online.trophy_road, "road");
        add(r.pass, &*online.shop.pass.view, "pass");
        // The packs are left unloaded, so the pointer must be null for each screen, the shop
        // included.
        EXPECT_EQ(r.packs, nullptr);
        return names;
    };
    using V = std::vector<std::string>;
    const std::vector<std::pair<ScreenKind, V>> cases = {
        {ScreenKind::HomeScreen, V{"account", "road"}},
        {ScreenKind::PlayWithFriendsScreen, V{"account", "friends"}},
        {ScreenKind::RankedScreen, V{"account", "pass"}},
        {ScreenKind::LeaderboardScreen, V{"board"}},
        {ScreenKind::ProfileScreen, V{"profile"}},
        {ScreenKind::AccountScreen, V{"account"}},
        {ScreenKind::FriendsScreen, V{"friends"}},
        {ScreenKind::ShopScreen, V{"pass"}},
        {ScreenKind::ClanScreen, V{"clan"}},
        {ScreenKind::TrophyRoadScreen, V{"road"}},
        {ScreenKind::OptionsScreen, V{}},
    };
    for (const auto& [kind, names] : cases) {
        SCOPED_TRACE(menu::screen_number(kind));
        EXPECT_EQ(shown(shown_api_records(menu::screen_number(kind), online)), names);
    }
    // Home lists two records above. With an empty record both pointers are null and the list is
    // empty.
    EXPECT_EQ(shown(shown_api_records(menu::screen_number(ScreenKind::HomeScreen),
                                      online_ui::OnlineUi{})),
              V{})
        << "nothing loaded, nothing shown";
}

TEST(ScreenSignature, ALeaderboardPageArrivingRebuildsItsScreen) {
    MenuWorld w;
    w.show(menu::screen_number(menu::ScreenKind::LeaderboardScreen));
    ASSERT_TRUE(w.frame());
    api::LeaderboardPage page;
    page.board = "total";
    page.rows.push_back(api::BoardRow{});
    page.rows.back().nick = "Bento";
    // The page arrives after the first frame, as an answer does when the screen is already open.
    w.edit<online_ui::OnlineUi>().board.data = page;
    EXPECT_TRUE(w.frame());
    EXPECT_NE(w.signature().find(debug_text::form(page)), std::string::npos) << w.signature();
    EXPECT_FALSE(w.frame());
}

// Both screens are built with a token, a ticket and a half-entered code in the state at once, and
// the signature is searched for each of them.
TEST(ScreenSignature, NoSecretOfTheSignInEntersIt) {
    for (const auto kind : {menu::ScreenKind::SignInScreen, menu::ScreenKind::AccountScreen}) {
        SCOPED_TRACE(menu::screen_number(kind));
        MenuWorld w;
        w.show(menu::screen_number(kind));
        w.edit<settings::Settings>().account_token = std::string("tok-3f9a7c0e51");
        auto& online = w.edit<online_ui::OnlineUi>();
        online.login.step = online_ui::LoginStep::Nick;
        online.login.email = "ana@mina.example";
        online.login.ticket = "tkt-77c1d9e2";
        online.account_ui.flow = online_ui::AccountDeleteCode{};
        w.edit<menu::MenuState>().text_edit = menu::TextEdit{
            "730419", 0.0f, true, menu::AfterCommit::Nothing, menu::TextFieldKind::EmailCode};
        ASSERT_TRUE(w.frame());
        const std::string signature = w.signature();
        // The values are distinctive strings, so a match cannot come from other text in the
        // signature.
        for (const char* secret : {"tok-3f9a7c0e51", "tkt-77c1d9e2", "730419"})
            EXPECT_EQ(signature.find(secret), std::string::npos) << secret << " in " << signature;
        // The address is different: the screen displays it, so it has to be part of the signature.
        EXPECT_NE(signature.find("ana@mina.example"), std::string::npos) << "the address shows";
    }
}

}  // namespace
}  // namespace dunavrel_client::menu_screen
