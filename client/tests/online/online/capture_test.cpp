// The capture of an online screen: its switches, its moments, its log line and its timeline on a
// manual clock.
#include <gtest/gtest.h>

#include "client/src/online/online/online.hpp"
#include "client/tests/online/online/rig.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/playing_game.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::online {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;
using common::AppState;
using testing::Rig;

// An empty capture means that the switches must not turn the capture on at all, which differs from
// a capture with default values.
struct SwitchCase {
    const char* name;
    std::map<std::string, std::string> vars;
    std::optional<OnlineCapture> capture;
};

// Sets the four values the switches can give and leaves the rest at their defaults. The comparison
// covers whole captures, so a stray film or lock step would fail a case too.
OnlineCapture capture_of(std::string path, float secs = CAPTURE_DELAY_DEFAULT,
                         std::string when = "", bool back = false) {
    OnlineCapture c;
    c.path = std::move(path);
    c.delay_secs = secs;
    c.when = std::move(when);
    c.go_back = back;
    return c;
}

OnlineCapture filmed(OnlineCapture c, bool lock_step) {
    c.film = true;
    c.lock_step = lock_step;
    return c;
}

// The path is what turns the capture on; the other switches alone do nothing. Seconds that cannot
// be read fall back to the default delay, the back switch counts by being present, even when
// empty, and lock step is taken up only along with a film.
TEST(OnlineCapture, TheFourSwitchesUnderTheirOwnNames) {
    const std::vector<SwitchCase> cases = {
        {"no switch", {}, std::nullopt},
        {"the others alone",
         {{"KOVARN_AUTOSHOT_ONLINE_SECS", "2"}, {"KOVARN_AUTOSHOT_ONLINE_BACK", "1"}},
         std::nullopt},
        {"the DUNAVREL_ forms only",
         {{"DUNAVREL_AUTOSHOT_ONLINE", "a.png"},
          {"DUNAVREL_AUTOSHOT_ONLINE_SECS", "1"},
          {"DUNAVREL_AUTOSHOT_ONLINE_WHEN", "map"},
          {"DUNAVREL_AUTOSHOT_ONLINE_BACK", "1"}},
         std::nullopt},
        {"the path alone", {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}}, capture_of("a.png")},
        {"seconds 2.5",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}, {"KOVARN_AUTOSHOT_ONLINE_SECS", "2.5"}},
         capture_of("a.png", 2.5f)},
        {"seconds of letters",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}, {"KOVARN_AUTOSHOT_ONLINE_SECS", "abc"}},
         capture_of("a.png")},
        {"empty seconds",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}, {"KOVARN_AUTOSHOT_ONLINE_SECS", ""}},
         capture_of("a.png")},
        {"a moment and an empty back",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"},
          {"KOVARN_AUTOSHOT_ONLINE_WHEN", "result"},
          {"KOVARN_AUTOSHOT_ONLINE_BACK", ""}},
         capture_of("a.png", CAPTURE_DELAY_DEFAULT, "result", true)},
        {"a film in lock step",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"},
          {"KOVARN_AUTOSHOT_FILM", "1"},
          {"KOVARN_LOCKSTEP", "1"}},
         filmed(capture_of("a.png"), true)},
        {"a film on its own",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}, {"KOVARN_AUTOSHOT_FILM", "1"}},
         filmed(capture_of("a.png"), false)},
        {"lock step without a film",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}, {"KOVARN_LOCKSTEP", "1"}},
         capture_of("a.png")},
    };
    for (const SwitchCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The variables come from the case's own table, so the result does not depend on what is
        // set on the machine running the tests.
        EXPECT_EQ(read_online_capture(core::env::Environment::from_table(c.vars)), c.capture);
    }
}

TEST(OnlineCapture, KeysAfterThePrefixAndTheRoomPicturesName) {
    // The empty key is there on purpose: it is what "map:" with nothing after it has to find.
    const std::set<std::string> keys = {"1-1", "2-3", ""};
    EXPECT_TRUE(has_key_after_prefix("map:1-1", keys));
    EXPECT_FALSE(has_key_after_prefix("map:1-2", keys));
    EXPECT_TRUE(has_key_after_prefix("map:", keys)) << "the empty key";
    EXPECT_FALSE(has_key_after_prefix("map", keys)) << "shorter than the prefix";
    // The prefix is four bytes long and é takes two in UTF-8, so the cut falls inside it and
    // leaves the byte A9 before "1-1". The set holds exactly those bytes, so a plain byte
    // comparison would find them. The literal is split because the escape would otherwise swallow
    // the digit 1 after it.
    EXPECT_FALSE(has_key_after_prefix("mapé1-1", {"\xa9"
                                                  "1-1"}))
        << "a character cut in two";

    EXPECT_EQ(room_shot_path("shots/online.png"), "shots/online_sala.png");
    // The suffix goes in before every ".png", not just the last. A path without one comes back
    // unchanged, so both pictures then share a file.
    EXPECT_EQ(room_shot_path("a.png.png"), "a_sala.png_sala.png");
    EXPECT_EQ(room_shot_path("sem-extensao"), "sem-extensao") << "the room's picture overwrites";
}

TEST(OnlineCapture, TheLogLineWithAndWithoutSeatAndPing) {
    core::GameState game = dunavrel_client::testing::playing_game(core::Mode::Classic, 2);
    game.tick = 77;
    game.players[0].x = 100;
    game.players[0].y = -5;
    game.players[1].x = 2;
    game.players[1].y = 3;
    // A missing seat or ping leaves its place empty while the words and spaces around it stay,
    // hence the comma after a space and the two spaces before "ms".
    EXPECT_EQ(capture_line(game, std::nullopt, std::nullopt),
              "captura online: passo 77, vaga , ping  ms, posições [(100, -5), (2, 3)]");
    EXPECT_EQ(capture_line(game, 1, 42),
              "captura online: passo 77, vaga 1, ping 42 ms, posições [(100, -5), (2, 3)]");
}

// An online match shown in the match state, or the lobby of a custom-map room in the menu.
struct CaptureRig {
    // Runs the capture's system under its condition without the online plugin, so the tests set up
    // the moments by hand and nothing else reacts to them.
    explicit CaptureRig(OnlineCapture capture) {
        rig.world().insert_resource(std::move(capture));
        rig.world().init_resource<engine::render::Screenshots>();
        rig.app.add_systems(engine::Update,
                            engine::system<&log_online_capture>().run_if(&online_capture_due));
    }
    // An online match is three things together here: the match state, the sync resource, and a
    // match that holds an online seat.
    void online_match() {
        rig.set_state(AppState::InMatch);
        rig.world().insert_resource(OnlineSync{});
        rig.world().insert_resource(
            session::Match{dunavrel_client::testing::playing_game(core::Mode::Classic, 2),
                           {0},
                           session::OnlineSeat{}});
    }
    // Frames of a quarter second until `until` seconds have passed; the times each shot and
    // the exit came at.
    void run(float until) {
        // The count starts again at each call, so run(2) followed by run(10) gives 8 frames and
        // then 40. A quarter is exact in binary, so the steps add up without rounding.
        for (float t = 0.0f; t < until; t += 0.25f) {
            engine::update_by(rig.app, std::chrono::milliseconds(250));
            // Read from the world's clock, which goes on across calls, so these times can be set
            // against started_at and back_at.
            const float now =
                static_cast<float>(rig.world().resource<engine::RealTime>().elapsed_secs_f64());
            auto& shots = rig.world().resource_mut<engine::render::Screenshots>()->pending;
            for (const auto& shot : shots) taken.emplace_back(shot.path, now);
            // Emptied on every frame so that a picture is recorded once, with the time of the
            // frame that asked for it.
            shots.clear();
            // Keeps the first time only, since the request may still stand on later frames.
            if (!exit_at && rig.app.exit_requested()) exit_at = now;
        }
    }
    const OnlineCapture& capture() { return rig.world().resource<OnlineCapture>(); }
    Rig rig;
    std::vector<std::pair<std::string, float>> taken;
    std::optional<float> exit_at;
};

TEST(OnlineCapture, APictureAfterTheDelayThenTheExit) {
    CaptureRig c(capture_of("out.png"));
    c.run(2.0f);
    EXPECT_FALSE(c.capture().started_at) << "no online match yet";
    c.online_match();
    c.run(10.0f);
    ASSERT_TRUE(c.capture().started_at);
    ASSERT_EQ(c.taken.size(), 1u);
    EXPECT_EQ(c.taken[0].first, "out.png");
    // The default delay is 6 seconds, a whole number of quarter frames, so the picture falls
    // exactly on it.
    EXPECT_FLOAT_EQ(c.taken[0].second - *c.capture().started_at, 6.0f);
    ASSERT_TRUE(c.exit_at);
    // The exit waits for more than a second, not for a second exactly. On quarter frames that is
    // 1.25, which the two bounds pin down.
    EXPECT_GT(*c.exit_at - c.taken[0].second, 1.0f);
    EXPECT_LE(*c.exit_at - c.taken[0].second, 1.25f);
}

TEST(OnlineCapture, BackToTheRoomForASecondPicture) {
    CaptureRig c(capture_of("out.png", 2.0f, "", true));
    c.online_match();
    // The steps take 2 seconds, then over 1, over 3 and over 1 again, more than 7 in all, so 12
    // leaves room for the exit.
    c.run(12.0f);
    ASSERT_EQ(c.taken.size(), 2u);
    ASSERT_TRUE(c.capture().back_at);
    EXPECT_GT(*c.capture().back_at - c.taken[0].second, 1.0f);
    EXPECT_EQ(c.rig.world().resource<engine::State<AppState>>().get(), AppState::Menu)
        << "the results' first option went back";
    EXPECT_EQ(c.taken[1].first, "out_sala.png");
    // The wait counts from the return to the room and not from the first picture, which gives the
    // room's screen its own time to appear.
    EXPECT_GT(c.taken[1].second - *c.capture().back_at, 3.0f);
    ASSERT_TRUE(c.exit_at);
    EXPECT_GT(*c.exit_at - c.taken[1].second, 1.0f);
    EXPECT_LE(*c.exit_at - c.taken[1].second, 1.25f);
}

TEST(OnlineCapture, TheLobbyMomentNeedsACustomMapRoomOfTwo) {
    CaptureRig c(capture_of("out.png", 0.5f, "lobby"));
    RoomView room;
    room.members.resize(2);
    room.status = dunavrel_protocol::RoomStatus::Lobby;
    c.rig.net().rules.room = room;
    c.run(1.0f);
    EXPECT_FALSE(c.capture().started_at) << "a built-in arena";
    // The conditions are met one at a time: the map becomes custom while the room drops to one
    // member, so the second refusal can come only from the member count.
    c.rig.net().rules.room->settings.map.tag = core::MapChoiceTag::Custom;
    c.rig.net().rules.room->members.resize(1);
    c.run(1.0f);
    EXPECT_FALSE(c.capture().started_at) << "one member";
    c.rig.net().rules.room->members.resize(2);
    c.run(1.0f);
    EXPECT_TRUE(c.capture().started_at);
}

TEST(OnlineCapture, TheRoomMomentIsAnyRoomBeforeItsMatch) {
    CaptureRig c(capture_of("out.png", 0.5f, "room"));
    c.run(1.0f);
    EXPECT_FALSE(c.capture().started_at) << "no room yet";
    RoomView room;
    // The status alone decides here. The room has no members added and no custom map, which the
    // lobby moment would refuse, and it still counts once it is back in the lobby.
    room.status = dunavrel_protocol::RoomStatus::Playing;
    c.rig.net().rules.room = room;
    c.run(1.0f);
    EXPECT_FALSE(c.capture().started_at) << "a room in play";
    c.rig.net().rules.room->status = dunavrel_protocol::RoomStatus::Lobby;
    c.run(1.0f);
    EXPECT_TRUE(c.capture().started_at);
}

TEST(OnlineCapture, AStartedCaptureRunsOnWhateverTheScreen) {
    CaptureRig c(capture_of("out.png", 1.0f, "result"));
    c.online_match();
    c.run(1.0f);
    EXPECT_FALSE(c.capture().started_at) << "the match is not over";
    c.rig.world().resource_mut<session::Match>()->game.phase = core::MatchPhase::match_over({});
    // One frame is enough: the capture must start on the very frame that finds the match over.
    c.run(0.25f);
    ASSERT_TRUE(c.capture().started_at);
    // Takes away what made the moment true. Once started, the capture goes by its own clock: the
    // picture after 1 second and the exit a little over 1 later, within the 3 run here.
    c.rig.world().remove_resource<session::Match>();
    c.rig.set_state(AppState::Menu);
    c.run(3.0f);
    EXPECT_EQ(c.taken.size(), 1u);
    EXPECT_TRUE(c.exit_at);
}

}  // namespace
}  // namespace dunavrel_client::online

namespace dunavrel_client::online {
namespace {

// The plugin over a headless app on the steady clock, with the switches given.
struct PluginRig {
    explicit PluginRig(std::map<std::string, std::string> vars) : rig(false) {
        // The switches have to be in the world before the plugin is added and the first update
        // runs; set any later, they would come after the plugin has looked for them.
        rig.world().insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(std::move(vars))});
        // Starting from the steady clock lets the film test see the plugin change the source to
        // manual steps.
        rig.world().resource_mut<engine::TimeSource>()->kind = engine::TimeSource::Kind::Clock;
        rig.app.add_plugin(&plugin, "online");
        rig.app.update();
    }
    testing::Rig rig;
};

TEST(OnlinePlugin, TheCaptureOnlyWithItsOwnSwitch) {
    PluginRig dunavrel(
        {{"DUNAVREL_AUTOSHOT_ONLINE", "a.png"}, {"DUNAVREL_AUTOSHOT_ONLINE_SECS", "1"}});
    // The switch under the other prefix must leave no capture resource at all, not one with an
    // empty path, since its presence is what this test goes by.
    EXPECT_FALSE(dunavrel.rig.world().contains_resource<OnlineCapture>());
    PluginRig kovarn(std::map<std::string, std::string>{{"KOVARN_AUTOSHOT_ONLINE", "a.png"}});
    ASSERT_TRUE(kovarn.rig.world().contains_resource<OnlineCapture>());
    EXPECT_EQ(kovarn.rig.world().resource<OnlineCapture>().path, "a.png");
}

TEST(OnlinePlugin, AFilmedCaptureStepsTheGameAndTheLinkOnFixedFrames) {
    const struct {
        const char* name;
        std::map<std::string, std::string> vars;
        // The two are told apart because a film fixes the frames' length by itself, while the link
        // goes in lock step only when that is asked for along with a film. Without a capture
        // neither switch has effect.
        bool fixed_step, lock_step;
    } cases[] = {
        {"a capture",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}, {"KOVARN_LOCKSTEP", "1"}},
         false,
         false},
        {"a film",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"}, {"KOVARN_AUTOSHOT_FILM", "1"}},
         true,
         false},
        {"a film in lock step",
         {{"KOVARN_AUTOSHOT_ONLINE", "a.png"},
          {"KOVARN_AUTOSHOT_FILM", "1"},
          {"KOVARN_LOCKSTEP", "1"}},
         true,
         true},
        {"no capture", {{"KOVARN_AUTOSHOT_FILM", "1"}, {"KOVARN_LOCKSTEP", "1"}}, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PluginRig p(c.vars);
        const engine::World& world = p.rig.world();
        const auto& source = world.resource<engine::TimeSource>();
        EXPECT_EQ(source.kind == engine::TimeSource::Kind::Manual, c.fixed_step);
        // The step's length matters only when the source is manual, so it is not looked at under
        // the clock.
        if (c.fixed_step) {
            EXPECT_EQ(source.manual_delta, engine::FIXED_TIMESTEP);
        }
        EXPECT_EQ(world.contains_resource<common::FixedQuality>(), c.fixed_step);
        EXPECT_EQ(world.resource<net::Net>().lock_step.asked, c.lock_step);
    }
}

TEST(OnlinePlugin, LeavingTheMatchStateDropsTheSyncStateOfAnOnlineMatchOnly) {
    for (const bool online : {false, true}) {
        SCOPED_TRACE(online ? "an online match" : "a local match");
        PluginRig p(std::map<std::string, std::string>{});
        engine::World& world = p.rig.world();
        // Goes through NextState, unlike writing the state in place, because the cleanup hangs on
        // a real change of state. The first update enters the match and the one after the second
        // request leaves it.
        world.resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::InMatch);
        p.rig.app.update();
        world.insert_resource(OnlineSync{});
        // The sync resource is present in both cases, so the seat is the single difference: with
        // none the match is local and the sync must survive.
        std::optional<session::OnlineSeat> seat;
        if (online) seat.emplace();
        world.insert_resource(session::Match{{}, {0}, seat});
        world.resource_mut<engine::NextState<common::AppState>>()->set(common::AppState::Menu);
        p.rig.app.update();
        EXPECT_EQ(world.contains_resource<OnlineSync>(), !online);
    }
}

TEST(OnlinePlugin, TheFramesEventsReachTheSyncInTheFrameTheyCome) {
    PluginRig p(std::map<std::string, std::string>{});
    engine::World& world = p.rig.world();
    world.insert_resource(OnlineSync{});
    world.send(net::NetEvent{net::NetEvent::Ended{{dunavrel_protocol::DisconnectKind::Lost}}});
    // A single update must both take in the event and act on it. Were the sync to run before the
    // events reach it, its resource would still be there after this frame.
    p.rig.app.update();
    EXPECT_FALSE(world.contains_resource<OnlineSync>());
}

}  // namespace
}  // namespace dunavrel_client::online
