// The automation's timeline frame by frame: when a scene is marked ready, captured, filmed,
// logged and ended, and how a run that cannot finish fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/link/net/net.hpp"
#include "client/tests/support/log_capture.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::autoshot {
namespace {

using dunavrel_core::EventKind;
using dunavrel_core::GameEvent;
using dunavrel_core::MatchPhaseTag;

// What a run of the timeline did, frame by frame.
struct TimelineRun {
    // A frame gets a key only when it asked for at least one capture, so the size of the map is
    // the number of capturing frames, and walking it visits them in frame order.
    std::map<std::uint32_t, std::vector<std::string>> captures;  // by frame
    // The last request to write the event log wins, so a second request would move this number and
    // fail an exact check.
    std::optional<std::uint32_t> events_frame;
    std::string events_path;
    // The first frame that asked to exit. A run goes on after that and may ask again, so later
    // requests are not recorded.
    std::optional<std::uint32_t> exit_frame;
    // Stays at -1 when no exit was asked, a value that no expected code equals.
    int exit_code = -1;
    // As with the moment below, the last request wins. An exact check on the frame therefore also
    // fails when the request comes a second time.
    std::optional<std::uint32_t> restart_frame;
    std::optional<std::uint32_t> moment_frame;
    // Errors of all frames in order. A size of one shows that a failure is reported once and not
    // again on the frames after it.
    std::vector<std::string> errors;
    // The shot as the last frame left it. run_timeline takes the shot by value, so the caller's
    // own copy never changes and the final state is read here.
    Autoshot shot;
};

// Runs `frames` frames over a scene that the callback shapes for each frame (1-based).
template <class Scene>
TimelineRun run_timeline(Autoshot shot, ShotSwitches switches, std::uint32_t frames,
                         Scene&& scene_at) {
    TimelineRun run;
    // The loop does not stop at an exit request. That lets a test see what the timeline still asks
    // for afterwards, such as an error repeated on a later frame.
    for (std::uint32_t frame = 1; frame <= frames; ++frame) {
        // The callback runs before the step, so the shot it is given is the one left by the frame
        // before.
        const TimelineScene scene = scene_at(frame, shot);
        const TimelineActions actions = advance_timeline(shot, switches, scene, "ws://x:1");
        // advance_timeline counts the frames itself, once per call. Every frame number expected in
        // these tests rests on that count and the loop staying equal.
        EXPECT_EQ(shot.frame_count, frame);
        if (!actions.captures.empty()) run.captures[frame] = actions.captures;
        if (actions.events_file) {
            run.events_frame = frame;
            run.events_path = *actions.events_file;
        }
        if (actions.restart) run.restart_frame = frame;
        if (actions.take_moment) run.moment_frame = frame;
        if (actions.error) run.errors.push_back(*actions.error);
        // Only the first request sets the frame and the code. Without the second condition the
        // frame would end up as the last one that asked.
        if (actions.exit_code && !run.exit_frame) {
            run.exit_frame = frame;
            run.exit_code = *actions.exit_code;
        }
    }
    run.shot = shot;
    return run;
}

// A match in play at the given tick, with the other fields at their defaults. The cases below
// change the phase or a flag on top of it. They pass ticks under 400 when the tick alone must not
// set off the shot.
TimelineScene::MatchView playing(std::uint32_t tick) {
    TimelineScene::MatchView m;
    m.phase = MatchPhaseTag::Playing;
    m.tick = tick;
    return m;
}

// The frames follow from each other: the mark falls on 31, a delay of 5 puts the capture on the
// first frame after 36, which is 37, and a linger of 90 puts the exit on the first frame after
// 127, which is 128.
TEST(AutoshotTimeline, AMenuShotMarksAt31CapturesAt37AndExitsFrom128) {
    Autoshot shot;
    shot.output_path = "home.png";
    shot.menu_shot = true;
    // The scene is empty on all 200 frames, so nothing but the frame count can move the timeline
    // on.
    const TimelineRun run =
        run_timeline(shot, {}, 200, [](std::uint32_t, const Autoshot&) { return TimelineScene{}; });
    EXPECT_EQ(run.shot.start_mark, 31u);
    // The check stops the test on a failure, since the lines below read the first entry of the
    // map.
    ASSERT_EQ(run.captures.size(), 1u);
    EXPECT_EQ(run.captures.begin()->first, 37u);
    EXPECT_EQ(run.captures.begin()->second, std::vector<std::string>{"home.png"});
    EXPECT_EQ(run.exit_frame, 128u);
    EXPECT_EQ(run.exit_code, 0);
    EXPECT_FALSE(run.moment_frame);  // a screen is not a match moment
}

// Each case runs 20 frames and names the one frame on which the shot is due. The plain shot needs
// tick 400 in play, which ticks of 40 a frame reach at frame 10. The other cases swap that
// condition for their own or add one to it.
TEST(AutoshotTimeline, MatchShotsWaitForTheirPhaseTickOrMoment) {
    using Flags = void (*)(Autoshot&);
    const struct {
        const char* name;
        // Sets the switch under test on a fresh shot. The lambdas of the table capture nothing, so
        // they convert to this plain function pointer, as do those for the match.
        Flags flags;
        // The scene of a frame: the match as it stands then.
        TimelineScene::MatchView (*match)(std::uint32_t frame);
        // Empty when the shot must not be marked within the 20 frames.
        std::optional<std::uint32_t> moment;
    } cases[] = {
        {"the tick", [](Autoshot&) {}, [](std::uint32_t f) { return playing(f * 40); }, 10},
        {"the tick in the countdown is not play", [](Autoshot&) {},
         [](std::uint32_t f) {
             // The tick passes 400 at frame 10 and ends at 800, yet the phase is never Playing, so
             // no frame is marked.
             auto m = playing(f * 40);
             m.phase = MatchPhaseTag::Countdown;
             return m;
         },
         std::nullopt},
        {"results: the match over", [](Autoshot& s) { s.results = true; },
         [](std::uint32_t f) {
             // The ticks stay at 20 or below, so only the change of phase at frame 7 can mark the
             // shot.
             auto m = playing(f);
             if (f >= 7) m.phase = MatchPhaseTag::MatchOver;
             return m;
         },
         7},
        {"timeup: the last ticks of the ending", [](Autoshot& s) { s.timeup = true; },
         [](std::uint32_t f) {
             auto m = playing(f);
             m.phase = MatchPhaseTag::Ending;
             // Frame 4 has 110 ticks and frame 5 has 100, so the limit lies between them. From
             // frame 16 on the unsigned subtraction wraps to values near 65526, long after the
             // moment was taken.
             m.phase_ticks = static_cast<std::uint16_t>(150 - f * 10);
             return m;
         },
         5},
        {"countdown below 151 ticks", [](Autoshot& s) { s.countdown = true; },
         [](std::uint32_t f) {
             auto m = playing(0);
             m.phase = MatchPhaseTag::Countdown;
             // Frame 2 has 160 ticks and frame 3 has 150, the first value below 151.
             m.phase_ticks = static_cast<std::uint16_t>(180 - f * 10);
             return m;
         },
         3},
        {"a moment after the tick", [](Autoshot& s) { s.moment.code = 4; },
         [](std::uint32_t f) {
             auto m = playing(f * 100);
             // The moment comes twice. At frame 2 the tick is 200 and it is passed over; at frame
             // 6 the tick is 600 and it counts.
             m.moment_reached = f == 2 || f == 6;
             return m;
         },
         6},
        {"an explosion in the countdown past the tick", [](Autoshot& s) { s.explosion = true; },
         [](std::uint32_t f) {
             auto m = playing(f * 100);
             m.phase = MatchPhaseTag::Countdown;
             // The explosion at frame 3 comes at tick 300, too early, and the one at frame 5 at
             // tick 500. The phase is Countdown throughout, so this shot does not need play.
             m.explosion = f == 3 || f == 5;
             return m;
         },
         5},
        {"respawn waits for a fresh miner", [](Autoshot& s) { s.respawn = true; },
         [](std::uint32_t f) {
             // The tick is past 400 from the first frame, which leaves the pending respawn as the
             // only thing to wait for. It clears at frame 9.
             auto m = playing(400 + f);
             m.respawn_pending = f < 9;
             return m;
         },
         9},
        {"roller", [](Autoshot& s) { s.roller = true; },
         [](std::uint32_t f) {
             auto m = playing(f);
             // The roller runs on frame 12 alone, at tick 12, so this shot does not wait for tick
             // 400.
             m.roller_running = f == 12;
             return m;
         },
         12},
    };
    for (const auto& c : cases) {
        Autoshot shot;
        shot.output_path = "m.png";
        c.flags(shot);
        const TimelineRun run =
            run_timeline(shot, {}, 20, [&](std::uint32_t frame, const Autoshot&) {
                TimelineScene scene;
                scene.match = c.match(frame);
                return scene;
            });
        // The request for the moment and the start mark must fall on the same frame, and both must
        // be absent when the case expects none.
        EXPECT_EQ(run.moment_frame, c.moment) << c.name;
        EXPECT_EQ(run.shot.start_mark, c.moment) << c.name;
    }
}

// The page is there from frame 20, but the shot is not due before frame 41. The match ticks stay
// at 60 or below, so tick 400 plays no part.
TEST(AutoshotTimeline, TheTutorialShotWaitsForItsPageAndFrame41) {
    Autoshot shot;
    ShotSwitches switches;
    switches.tutorial = true;
    const TimelineRun run = run_timeline(shot, switches, 60, [](std::uint32_t f, const Autoshot&) {
        TimelineScene scene;
        scene.match = playing(f);
        scene.tutorial_page = f >= 20;
        return scene;
    });
    EXPECT_EQ(run.moment_frame, 41u);
}

// A film: the first image the frame after start + delay, one log line per event of its frame,
// events.txt one frame after the last image.
TEST(AutoshotTimeline, FilmsNumberTheirFramesAndLogTheirEvents) {
    // The two events differ in kind and in the fields set, so their texts in the log can be told
    // apart and their order checked.
    GameEvent blast{EventKind::Explosion};
    blast.x = 3;
    GameEvent died{EventKind::PlayerDied};
    died.byte1 = 2;
    const struct {
        const char* name;
        // With the start at frame 10, the first image falls on 10 + delay + 1 and the log on that
        // frame plus the length. For length 3 and delay 5 this gives 16 and 19; for length 0 it
        // gives no image and a log at 16.
        std::uint32_t length, delay;
        std::uint32_t first_capture;  // 0: none
        std::uint32_t events_frame;
    } cases[] = {
        {"three frames, delay 5", 3, 5, 16, 19},
        {"delay 0: the frame after the start", 2, 0, 11, 13},
        {"zero frames: only the log", 0, 5, 0, 16},
    };
    for (const auto& c : cases) {
        Autoshot shot;
        shot.output_path = "film";
        shot.film_length = c.length;
        shot.delay = c.delay;
        // Without a linger the exit comes on the frame right after the log.
        shot.linger = 0;
        const TimelineRun run = run_timeline(shot, {}, 40, [&](std::uint32_t f, const Autoshot&) {
            TimelineScene scene;
            scene.match = playing(f * 40);  // tick 400 at frame 10
            // Two events in the second filmed frame, one before the film starts.
            static const std::vector<GameEvent> two = {blast, died};
            // Static like the vector above, so both still exist when the lambda has returned and
            // advance_timeline reads the scene.
            static const std::vector<GameEvent> one = {died};
            // The second condition keeps the film without images free of these events. Its
            // first_capture is 0, and the sum alone would match frame 1.
            if (f == c.first_capture + 1 && c.first_capture != 0) scene.events = two;
            // Frame 9 lies before the start at 10, so this event must not appear in the log.
            if (f == 9) scene.events = one;
            return scene;
        });
        EXPECT_EQ(run.shot.start_mark, 10u) << c.name;
        ASSERT_EQ(run.captures.size(), c.length) << c.name;
        std::uint32_t n = 0;
        // The map is walked in frame order, so comparing with first_capture + n also shows that
        // the images come on consecutive frames without a gap.
        for (const auto& [frame, paths] : run.captures) {
            EXPECT_EQ(frame, c.first_capture + n) << c.name;
            EXPECT_EQ(paths, std::vector<std::string>{"film/" + film_frame_name(n)}) << c.name;
            ++n;
        }
        EXPECT_EQ(run.events_frame, c.events_frame) << c.name;
        EXPECT_EQ(run.events_path, "film/events.txt") << c.name;
        EXPECT_EQ(run.exit_frame, c.events_frame + 1) << c.name;
        EXPECT_EQ(run.exit_code, 0) << c.name;
        // Each line opens with the number of the image, counted from 0, so events of the second
        // filmed frame carry a 1. The film of length 0 has no frame to log and its text stays
        // empty.
        const std::string want = c.length >= 2 ? "1 " + dunavrel_core::event_text(blast) + "\n1 " +
                                                     dunavrel_core::event_text(died) + "\n"
                                               : "";
        EXPECT_EQ(run.shot.film_log, want) << c.name;
    }
    // Names are padded to five digits, and a longer number is written in full instead of being
    // cut.
    EXPECT_EQ(film_frame_name(0), "00000.png");
    EXPECT_EQ(film_frame_name(123456), "123456.png");
}

// With the restart switch, the end of the first match asks for a restart instead of a shot. The
// results flag is dropped with it, and the shot then waits for tick 400 of the next match: (16 -
// 6) * 40 at frame 16.
TEST(AutoshotTimeline, AResultsShotRestartsOnceAndShootsTheSecondMatch) {
    Autoshot shot;
    shot.output_path = "r.png";
    shot.results = true;
    ShotSwitches switches;
    switches.restart = true;
    const TimelineRun run = run_timeline(shot, switches, 40, [](std::uint32_t f, const Autoshot&) {
        TimelineScene scene;
        // The first match is over at frame 5; the second runs from frame 6, tick 400 at 16.
        auto m = f <= 5 ? playing(100) : playing((f - 6) * 40);
        if (f == 5) m.phase = MatchPhaseTag::MatchOver;
        scene.match = m;
        return scene;
    });
    EXPECT_EQ(run.restart_frame, 5u);
    // The second match never leaves play, so a shot still waiting for results would not be marked
    // at all.
    EXPECT_FALSE(run.shot.results);
    EXPECT_EQ(run.moment_frame, 16u);
}

// Waiting ends after 6000 frames, so the failure falls on frame 6001. A scene that reports a
// failed capture or file ends the run on its first frame.
TEST(AutoshotTimeline, ASceneThatNeverComesOrAFailedFileEndsWithOneErrorAndCode1) {
    const struct {
        const char* name;
        // Variants 0 and 1 wait for the room and fail with the message about the lobby, which
        // carries the server address passed in by run_timeline. The match case uses 2 and gets the
        // message about the scene.
        std::uint8_t lobby_variant;
        bool menu_shot;
        bool failed;
        std::uint32_t exit_frame;
        // Null where the timeline's error lines are not checked.
        const char* error;
    } cases[] = {
        {"a lobby that never fills", 0, true, false, 6001,
         "a sala não chegou a tempo (o servidor está no ar? KOVARN_SERVER=ws://x:1)"},
        {"a joined lobby that never fills", 1, true, false, 6001,
         "a sala não chegou a tempo (o servidor está no ar? KOVARN_SERVER=ws://x:1)"},
        {"a match that never starts", 2, false, false, 6001,
         "a cena não ficou pronta a tempo (6000 quadros)"},
        {"a capture or a file that failed", 2, true, true, 1, nullptr},
    };
    for (const auto& c : cases) {
        Autoshot shot;
        shot.menu_shot = c.menu_shot;
        // Given up on at the deadline with one error line, and the exit asked for every frame.
        shot.lobby_variant = c.lobby_variant;
        // Nine frames follow the deadline, enough for a repeated error line to show up in the
        // count.
        const TimelineRun run = run_timeline(shot, {}, 6010, [&](std::uint32_t, const Autoshot&) {
            TimelineScene scene;
            scene.failed = c.failed;
            return scene;
        });
        EXPECT_EQ(run.exit_frame, c.exit_frame) << c.name;
        EXPECT_EQ(run.exit_code, 1) << c.name;
        EXPECT_FALSE(run.shot.start_mark) << c.name;
        if (c.error) {
            // Must hold before the next line, since reading the front of an empty vector is
            // undefined.
            ASSERT_EQ(run.errors.size(), 1u) << c.name;
            EXPECT_EQ(run.errors.front(), c.error) << c.name;
        }
    }
    // A room that is ready in time is shot.
    Autoshot lobby;
    lobby.menu_shot = true;
    lobby.lobby_variant = 0;
    const TimelineRun ready = run_timeline(lobby, {}, 100, [](std::uint32_t f, const Autoshot&) {
        TimelineScene scene;
        // The room fills at frame 50 and the shot is marked on that very frame, with no further
        // wait.
        scene.room_ready = f >= 50;
        return scene;
    });
    EXPECT_EQ(ready.shot.start_mark, 50u);
}

// Tick 400 comes at frame 4, so the pause opens at frame 6. The last request is the one kept, so
// the value 6 also shows that no later frame asks again.
TEST(AutoshotTimeline, TheOptionsPauseOpensTwoFramesAfterTheStartInSingleShotsOnly) {
    for (const bool film : {false, true}) {
        Autoshot shot;
        shot.output_path = "p";
        // Setting a length at all is what makes the shot a film; a length of 0 would do so too.
        if (film) shot.film_length = 1;
        ShotSwitches switches;
        switches.pause_options = true;
        std::optional<std::uint32_t> opened;
        for (std::uint32_t f = 1; f <= 20; ++f) {
            TimelineScene scene;
            scene.match = playing(f * 100);
            if (advance_timeline(shot, switches, scene, "").open_pause) opened = f;
        }
        EXPECT_EQ(shot.start_mark, 4u);
        // The optional is spelled out because a plain 6 and nullopt have no common type for the
        // conditional.
        EXPECT_EQ(opened, film ? std::nullopt : std::optional<std::uint32_t>(6)) << film;
    }
}

// The system over an app without a renderer: the test serves the screenshot requests as the
// renderer does, saving or failing them.
struct FilmApp {
    dunavrel_engine::App app;
    // The order matters: the link, the clock and the environment must be in place before the
    // plugin is added last. Tests below read what the plugin did to them right after construction,
    // before any frame has run.
    explicit FilmApp(std::map<std::string, std::string> vars, bool with_link = false) {
        app.add_plugins<&dunavrel_engine::headless_plugins>();
        if (with_link) app.init_resource<net::Net>();
        app.init_resource<dunavrel_engine::render::Screenshots>();
        // The clock the program starts with; a film switches it to fixed steps.
        app.world().resource_mut<dunavrel_engine::TimeSource>()->kind =
            dunavrel_engine::TimeSource::Kind::Clock;
        app.insert_resource(
            common::env::SharedEnv{dunavrel_core::env::Environment::from_table(std::move(vars))});
        app.add_plugins<&plugin>();
    }
    // Runs frames until the app asks to end; the exit code, none when it never asked.
    std::optional<int> run(std::uint32_t frames, bool save_ok) {
        // A request made in one frame is answered after that frame, so the app finds the result in
        // its next update. An exit is looked for first, which leaves the requests of the final
        // frame unanswered.
        for (std::uint32_t f = 0; f < frames; ++f) {
            app.update();
            if (const auto exit = app.exit_requested()) return exit->code;
            auto shots = app.world().resource_mut<dunavrel_engine::render::Screenshots>();
            // Results of the frame before are dropped, so each one is there for a single update.
            shots->saved.clear();
            for (const auto& request : shots->pending)
                shots->saved.push_back({request.path, save_ok, save_ok ? "" : "disco cheio"});
            // Without this the same request would be answered again after the next frame.
            shots->pending.clear();
        }
        return std::nullopt;
    }
};

TEST(AutoshotTimeline, UnsavedCapturesAndAnUnwritableLogFailTheRun) {
    const testing::TempDir dir;
    const std::string menu_shot = (dir.path() / "m.png").string();
    const std::string film = (dir.path() / "film").string();
    // A film folder where a file stands.
    const std::string blocked = (dir.path() / "blocked").string();
    // The temporary stream closes at the end of the statement, so the file is on disk before a
    // case tries to make a folder beneath it.
    std::ofstream(blocked) << "x";
    // A film whose events.txt cannot be written: a folder of that name holds a file.
    const std::string no_log = (dir.path() / "no-log").string();
    std::filesystem::create_directories(no_log + "/events.txt");
    // The file inside keeps the folder from being empty, so a plain remove could not clear it out
    // of the way either.
    std::ofstream(no_log + "/events.txt/keep") << "x";
    const struct {
        const char* name;
        std::map<std::string, std::string> vars;
        bool save_ok;
        int code;
        // Null when the run must log no error line at all.
        const char* error;
    } cases[] = {
        {"a saved menu shot",
         {{"KOVARN_AUTOSHOT", menu_shot},
          {"KOVARN_AUTOSHOT_MENU", ""},
          {"KOVARN_AUTOSHOT_LINGER", "0"}},
         true,
         0,
         nullptr},
        {"a menu shot the renderer could not save",
         {{"KOVARN_AUTOSHOT", menu_shot},
          {"KOVARN_AUTOSHOT_MENU", ""},
          {"KOVARN_AUTOSHOT_LINGER", "3"}},
         false,
         1,
         "a captura não foi gravada"},
        {"a film of the menu",
         {{"KOVARN_AUTOSHOT", film},
          {"KOVARN_AUTOSHOT_MENU", ""},
          {"KOVARN_AUTOSHOT_FILM", "2"},
          {"KOVARN_AUTOSHOT_LINGER", "0"}},
         true,
         0,
         nullptr},
        {"an events.txt that cannot be written",
         {{"KOVARN_AUTOSHOT", no_log}, {"KOVARN_AUTOSHOT_MENU", ""}, {"KOVARN_AUTOSHOT_FILM", "1"}},
         true,
         1,
         "não foi possível gravar os acontecimentos"},
        {"a film folder that cannot be made",
         {{"KOVARN_AUTOSHOT", blocked + "/film"},
          {"KOVARN_AUTOSHOT_MENU", ""},
          {"KOVARN_AUTOSHOT_FILM", "2"}},
         true,
         1,
         "não foi possível criar a pasta da filmagem"},
    };
    for (const auto& c : cases) {
        // Created before the app, because the plugin already makes the film folder while it is
        // added and a failure there must be captured too.
        const testing::LogCapture log("dunavrel_client::autoshot");
        FilmApp app(c.vars);
        EXPECT_EQ(app.run(400, c.save_ok), c.code) << c.name;
        const std::string text = log.text();
        // Lines at error level, however many frames the run goes on: one at most.
        std::size_t errors = 0;
        // Counts the level word between its spaces. The expected messages are in another language
        // and do not contain it, so they add nothing to the count.
        for (std::size_t at = text.find(" error "); at != std::string::npos;
             at = text.find(" error ", at + 1))
            ++errors;
        if (c.error) {
            EXPECT_NE(text.find(c.error), std::string::npos) << c.name << ": " << text;
            // A run may go on for some frames after the failure, for instance with a linger of 3,
            // and must still log it just once.
            EXPECT_EQ(errors, 1u) << c.name << ": " << text;
        } else {
            EXPECT_EQ(errors, 0u) << c.name << ": " << text;
        }
    }
    // The film's log, empty for a menu, was written.
    std::ifstream events(film + "/events.txt");
    // Nothing has been read yet, so an empty file passes as well; only a file that could not be
    // opened fails.
    EXPECT_TRUE(events.good());
}

// No frame is run here: the clock, the folder and the volumes are all set while the plugin is
// added. The length of 0 shows that a film without images is still a film.
TEST(AutoshotTimeline, AFilmRunStepsTimeByOneFixedStepAFrame) {
    const testing::TempDir dir;
    FilmApp app({{"KOVARN_AUTOSHOT", (dir.path() / "f").string()}, {"KOVARN_AUTOSHOT_FILM", "0"}});
    const auto& source = app.app.world().resource<dunavrel_engine::TimeSource>();
    EXPECT_EQ(source.kind, dunavrel_engine::TimeSource::Kind::Manual);
    // A sixtieth of a second rounded to whole nanoseconds.
    EXPECT_EQ(source.manual_delta, std::chrono::nanoseconds(16'666'667));
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "f"));
    EXPECT_EQ(app.app.world().resource<Autoshot>().film_length, 0u);
    EXPECT_EQ(app.app.world().resource<settings::Settings>().music_volume, 0);
    EXPECT_EQ(app.app.world().resource<settings::Settings>().sfx_volume, 0);
}

// Lock step needs both a film and its own switch. The second case lacks the switch, and the third
// has the switch but takes a single screenshot.
TEST(AutoshotTimeline, AFilmPutsTheLinkInLockStepWhenAsked) {
    const testing::TempDir dir;
    const std::string film = (dir.path() / "f").string();
    const struct {
        const char* name;
        std::map<std::string, std::string> vars;
        bool lock_step;
    } cases[] = {
        {"a film in lock step",
         {{"KOVARN_AUTOSHOT", film}, {"KOVARN_AUTOSHOT_FILM", "1"}, {"KOVARN_LOCKSTEP", "1"}},
         true},
        {"a film", {{"KOVARN_AUTOSHOT", film}, {"KOVARN_AUTOSHOT_FILM", "1"}}, false},
        {"a screenshot", {{"KOVARN_AUTOSHOT", film + ".png"}, {"KOVARN_LOCKSTEP", "1"}}, false},
    };
    for (const auto& c : cases) {
        // The link is put into the app before the plugin, which sets the request on it; no frame
        // is needed before the check.
        FilmApp app(c.vars, true);
        EXPECT_EQ(app.app.world().resource<net::Net>().lock_step.asked, c.lock_step) << c.name;
    }
}

}  // namespace
}  // namespace dunavrel_client::autoshot
