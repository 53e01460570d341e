// The online match's frame systems in a headless client: the smoothed match written from the
// synchronised state, the inputs sent on a change, the spectated player reported, the sync state
// kept or dropped on leaving, and the online pause press.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/src/match/camera/camera.hpp"
#include "client/src/match/input/input.hpp"
#include "client/src/match/pause/pause.hpp"
#include "client/src/match/session/session.hpp"
#include "client/src/online/online/online.hpp"
#include "client/tests/support/app_env.hpp"
#include "client/tests/support/online_harness.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/new_game.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/input/keyboard.hpp"
#include "protocol/src/sync/snapshot_store.hpp"

namespace dunavrel_client::online {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using common::AppState;
using dunavrel_protocol::ClientMsg;

// The phase is forced to playing whatever `new_game` returns, so a test has a running match
// without stepping up to it. Two slots with teams of one give players 0 and 1; seat 0 is the
// client's own in these tests.
core::GameState two_player_match(core::Mode mode) {
    core::MatchSetup setup;
    setup.mode = mode;
    setup.players = 2;
    setup.rules.time_secs = 120;
    setup.rules.slots = 2;
    setup.rules.team_size = 1;
    core::GameState game = core::new_game(setup, 99);
    game.phase = core::MatchPhase::playing();
    return game;
}

// A headless client app with the online plugins. The config directory's name joins the process id
// and the rig's address, so parallel test processes and rigs alive together don't share settings.
// Both `XDG_CONFIG_HOME` and `HOME` point there, which keeps the developer's own settings out of
// the result.
struct MatchRig {
    MatchRig() {
        config = std::filesystem::path(::testing::TempDir()) /
                 ("dunavrel-online-match-" + std::to_string(::getpid()) + "-" +
                  std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(config);
        dunavrel_client::testing::add_online_client_plugins(
            app, dunavrel_client::testing::app_env(
                     {{"XDG_CONFIG_HOME", config.string()}, {"HOME", config.string()}}));
        // One frame runs before any test touches the world, so what the plugins do at start is
        // over when a test inserts its match and sync state.
        app.update();
    }
    ~MatchRig() {
        // The `error_code` overload reports a failed delete instead of throwing; an exception
        // leaving a destructor would end the whole test program.
        std::error_code ec;
        std::filesystem::remove_all(config, ec);
    }
    engine::World& world() { return app.world(); }
    // Writes the current state in place instead of requesting it through `NextState`, so it holds
    // at once. A test that needs the transition itself, as leaving a match does, has to use
    // `NextState`.
    void set_state(AppState state) {
        world().resource_mut<engine::State<AppState>>()->value = state;
    }
    // An online match of seat 0 whose sync holds the snapshots of `game` at the ticks given.
    void online_match(const core::GameState& game, std::vector<core::GameState> snapshots,
                      bool server_pause = false) {
        OnlineSync sync{dunavrel_protocol::new_sync_state(0)};
        for (core::GameState& s : snapshots)
            sync.state.snapshots.push_back({std::move(s), {}, 0, false});
        // A snapshot's tick is its own state's step count, so a test places a snapshot in time by
        // stepping the game further before handing it over.
        for (auto& s : sync.state.snapshots) s.tick = s.game.steps;
        // With no snapshots the sync isn't marked as changed: it is present, but has nothing to
        // show.
        sync.state.dirty = !sync.state.snapshots.empty();
        world().insert_resource(std::move(sync));
        // The seat record is what makes the match an online one. The local matches below pass
        // `std::nullopt` in its place, even with an `OnlineSync` beside them.
        session::OnlineSeat seat;
        seat.server_pause = server_pause;
        world().insert_resource(session::Match{game, {0}, seat});
        set_state(AppState::InMatch);
    }
    // The press is left in the touch pad's record and is acted on in the next update, so the rest
    // of the scene must be set up before that frame.
    void press_pause() { world().resource_mut<input::TouchPad>()->pause = 1; }
    // Picks the messages of one type out of those waiting for the link, in their order. They are
    // copied and the queue is left as it is, so a test can ask for `Pause` and then for `Resume`
    // over the same frame.
    template <class M>
    std::vector<M> sent() {
        std::vector<M> out;
        for (const ClientMsg& m : net::pending(*world().resource_mut<net::Net>()))
            if (const auto* v = std::get_if<M>(&m.value)) out.push_back(*v);
        return out;
    }
    const dunavrel_protocol::SyncState& sync() { return world().resource<OnlineSync>().state; }

    engine::App app;
    std::filesystem::path config;
};

// Works on its own copy, so the caller's state can serve as the older snapshot. Events are cleared
// before every step and once more at the end: none pile up over the steps, and the returned state
// carries none that a frame could play.
core::GameState stepped(core::GameState game, int steps) {
    for (int i = 0; i < steps; ++i) {
        game.events.clear();
        core::step_match(game);
    }
    game.events.clear();
    return game;
}

TEST(OnlineMatchFrame, NothingIsWrittenBeforeTheFirstSnapshot) {
    MatchRig rig;
    core::GameState shown = two_player_match(core::Mode::Classic);
    // 4242 is a marker set by hand: had the frame written the shown match from anything else, this
    // count would be gone.
    shown.steps = 4242;
    rig.online_match(shown, {});
    rig.app.update();
    const engine::World& w = rig.world();
    EXPECT_EQ(w.resource<session::Match>().game.steps, 4242u);
    EXPECT_TRUE(w.resource<session::Interp>().players.empty());
    EXPECT_TRUE(w.resource<session::FrameEvents>().events.empty());
}

// Without any server message in the frame the display still moves between the stored states:
// the shown match is a snapshot's copy, the drawing positions are the players', and a player
// absent in the newer state is drawn where that state has it.
TEST(OnlineMatchFrame, AFrameWithoutMessagesSmoothsAndAnAbsentPlayerTakesItsNewPlace) {
    MatchRig rig;
    const core::GameState first = stepped(two_player_match(core::Mode::Classic), 1);
    core::GameState second = stepped(first, 1);
    // Moving x alone is enough to tell the cases apart. Blending would draw the player somewhere
    // between its old x and the parked one, while the check below wants exactly the newer state's
    // x and y.
    second.players[1].x = dunavrel_protocol::PARKED_POSITION;
    rig.online_match(first, {first, second});
    // No further snapshot arrives during these 20 frames, so the display has time to reach the
    // newer state and must then stay on it.
    for (int frame = 0; frame < 20; ++frame) rig.app.update();
    const engine::World& w = rig.world();
    EXPECT_EQ(w.resource<session::Match>().game.steps, second.steps) << "the newer state shows";
    const auto& interp = w.resource<session::Interp>();
    ASSERT_EQ(interp.players.size(), 2u);
    EXPECT_EQ(interp.players[1],
              (std::array<int32_t, 2>{second.players[1].x, second.players[1].y}));
    // The blend stays between 0 and 1 even after the frames have used up the stored states.
    EXPECT_GE(interp.alpha, 0.0f);
    EXPECT_LE(interp.alpha, 1.0f);
}

TEST(OnlineMatchInputs, AHeldInputSendsOnceAndItsReleaseTheNextNumber) {
    MatchRig rig;
    const core::GameState game = stepped(two_player_match(core::Mode::Classic), 1);
    rig.online_match(game, {game});
    // Slot 3 of the first control set is the key for right, as the check on `INPUT_RIGHT`
    // confirms. A slot may be unbound, hence the check before it is dereferenced.
    const auto right = settings::default_controls()[0].keys[3];
    ASSERT_TRUE(right.has_value());
    // Looks the resource up afresh for each use, so no handle to it is held while the app updates.
    auto keys = [&] {
        return rig.world().resource_mut<engine::input::ButtonInput<engine::input::KeyCode>>();
    };
    keys()->press(*right);
    // The key stays down for 30 frames, yet the sequence number must end at 1, not 30: a number is
    // spent on a change of input, not on a frame.
    for (int step = 0; step < 30; ++step) rig.app.update();
    EXPECT_EQ(rig.sync().input_seq, 1u);
    EXPECT_EQ(rig.sync().last_input, core::INPUT_RIGHT);
    EXPECT_TRUE(rig.sync().predicted.has_value()) << "the prediction advanced";
    keys()->release(*right);
    rig.app.update();
    // The release is a change too, so it takes number 2 and carries no bits. Without it the server
    // would go on with the last input it heard, right.
    EXPECT_EQ(rig.sync().input_seq, 2u);
    EXPECT_EQ(rig.sync().last_input, 0u);
}

TEST(OnlineMatchInputs, ALocalMatchBesideASyncStateSendsNothing) {
    MatchRig rig;
    const core::GameState game = two_player_match(core::Mode::Classic);
    rig.world().insert_resource(OnlineSync{dunavrel_protocol::new_sync_state(0)});
    rig.world().insert_resource(session::Match{game, {0}, std::nullopt});
    rig.set_state(AppState::InMatch);
    // A held direction gives the client something it would send if the match were online; without
    // it the zero below would prove nothing.
    rig.world().resource_mut<input::TouchPad>()->dirs = core::INPUT_UP;
    for (int step = 0; step < 5; ++step) rig.app.update();
    EXPECT_EQ(rig.sync().input_seq, 0u);
    EXPECT_FALSE(rig.sync().predicted.has_value());
}

// For the targets 1, 1, 0, none, 0 a battle royale tells 1, 0, 0. The repeated 1 is silent, and so
// is the step to no target, but that step still counts as a change, so the 0 after it is told
// again. Classic tells nothing for the same targets.
TEST(OnlineMatchSpectate, EachChangeIsToldOnceInBattleRoyaleOnly) {
    struct Case {
        core::Mode mode;
        std::vector<uint8_t> sent;
    };
    for (const Case& c :
         {Case{core::Mode::BattleRoyale, {1, 0, 0}}, Case{core::Mode::Classic, {}}}) {
        SCOPED_TRACE(static_cast<int>(c.mode));
        MatchRig rig;
        const core::GameState game = two_player_match(c.mode);
        rig.online_match(game, {});
        for (const std::optional<uint64_t> target :
             {std::optional<uint64_t>(1), std::optional<uint64_t>(1), std::optional<uint64_t>(0),
              std::optional<uint64_t>(), std::optional<uint64_t>(0)}) {
            // The resource is inserted anew in every frame, even with an equal target, so a repeat
            // has to be recognised by its value and not by the resource having been written.
            rig.world().insert_resource(camera::Spectate{target, 0});
            rig.app.update();
        }
        std::vector<uint8_t> told;
        for (const auto& m : rig.sent<ClientMsg::Spectate>()) told.push_back(m.player);
        EXPECT_EQ(told, c.sent);
    }
}

TEST(OnlineMatchLeave, OnlyAnOnlineMatchTakesTheSyncStateAlong) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online);
        MatchRig rig;
        const core::GameState game = two_player_match(core::Mode::Classic);
        if (online) {
            rig.online_match(game, {});
        } else {
            rig.world().insert_resource(OnlineSync{dunavrel_protocol::new_sync_state(0)});
            rig.world().insert_resource(session::Match{game, {0}, std::nullopt});
            rig.set_state(AppState::InMatch);
            rig.app.update();
        }
        // Leaving goes through a requested state, so the real transition out of the match runs,
        // and with it the removal under test.
        rig.world().resource_mut<engine::NextState<AppState>>()->set(AppState::Menu);
        // Two frames, so that the check doesn't hang on which part of a frame applies the request.
        rig.app.update();
        rig.app.update();
        EXPECT_EQ(rig.world().contains_resource<OnlineSync>(), !online);
    }
}

TEST(OnlinePausePress, GoesToTheServerOrOpensTheMenu) {
    // The five flags after the name set the scene; the rest is what one press must lead to: the
    // messages sent, then whether the menu is open and the settings page still showing.
    struct Case {
        const char* name;
        bool server_pause;
        bool paused;
        bool in_settings;
        bool over;
        bool gate_closed;
        size_t pauses, resumes;
        bool open, settings_after;
    };
    const Case cases[] = {
        {"server pause asked", true, false, false, false, false, 1, 0, false, false},
        {"server resume asked", true, true, false, false, false, 0, 1, false, false},
        {"menu over the running match", false, false, false, false, false, 0, 0, true, false},
        {"settings page left", true, false, true, false, false, 0, 0, false, false},
        {"match over", true, false, false, true, false, 0, 0, false, false},
        {"help pages open", false, false, false, false, true, 0, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MatchRig rig;
        core::GameState game = two_player_match(core::Mode::Classic);
        // The state is paused before it is handed to the rig, as if the server had already done
        // so; the press must then ask for `Resume` and not for a second `Pause`.
        if (c.paused) {
            ASSERT_TRUE(core::pause_match(game, 1));
        }
        if (c.over) game.phase = core::MatchPhase::match_over({});
        rig.online_match(game, {}, c.server_pause);
        // The gate answers false, as it does with the help pages open, and the press must then do
        // nothing, although the same flags with the gate left alone open the menu.
        if (c.gate_closed)
            rig.world().insert_resource(
                session::TutorialIdle{[](const engine::World&) { return false; }});
        // The settings page takes the press first: even with server pause allowed the page is left
        // and no message goes out.
        rig.world().resource_mut<pause::PauseState>()->in_settings = c.in_settings;
        rig.press_pause();
        rig.app.update();
        EXPECT_EQ(rig.sent<ClientMsg::Pause>().size(), c.pauses);
        EXPECT_EQ(rig.sent<ClientMsg::Resume>().size(), c.resumes);
        const auto& state = rig.world().resource<pause::PauseState>();
        EXPECT_EQ(state.open, c.open);
        EXPECT_EQ(state.in_settings, c.settings_after);
        // Leaving the page puts the menu's selection at index 2; the other cases make no claim
        // about it.
        if (c.in_settings) {
            EXPECT_EQ(state.selected, 2u);
        }
        EXPECT_EQ(rig.world().resource<session::Match>().game.paused, c.paused)
            << "the press never pauses the shown match itself";
    }
}

}  // namespace
}  // namespace dunavrel_client::online
