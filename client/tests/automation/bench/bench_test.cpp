// The benchmark mode: its switches, the match it starts, nothing saved, and the editor
// scenario's view and strokes.
#include <gtest/gtest.h>

#include <filesystem>

#include "client/src/automation/bench/bench.hpp"
#include "client/src/base/common/common.hpp"
#include "client/src/base/settings/settings.hpp"
#include "client/src/match/session/session.hpp"
#include "client/tests/support/temp_dir.hpp"
#include "engine/src/app/plugins.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::bench {
namespace {

namespace core = dunavrel_core;
namespace engine = dunavrel_engine;

// Both variables that can name the home point at the test's own folder, so a settings file written
// by mistake lands where the test counts files. The folder must outlive the rig.
struct Rig {
    explicit Rig(std::map<std::string, std::string> vars, const std::filesystem::path& home) {
        vars["XDG_CONFIG_HOME"] = home.string();
        vars["HOME"] = home.string();
        const auto env = core::env::Environment::from_table(vars);
        // The state and the environment are in the world before the settings, session and
        // benchmark plugins are added.
        app.add_plugins<&engine::headless_plugins>();
        app.init_state(common::AppState::Menu);
        app.insert_resource(common::env::SharedEnv{env});
        app.add_plugins<&settings::plugin, &session::plugin, &plugin>();
    }
    engine::World& world() { return app.world(); }
    engine::App app;
};

TEST(BenchSwitches, SetTheMarkersQualityAndScenario) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> vars;
        // Expected presence of NoSave and of FixedQuality; the two come and go together.
        bool markers;
        settings::EffectsLevel effects;
        std::optional<settings::ResolutionPreset> resolution;
        // Empty for the menu and for a run without the benchmark, where no match may exist.
        std::optional<core::Mode> match;  // the bot match started, if any
    };
    // A switch that is not taken must leave the value of a default Settings, so the expectations
    // refer to it instead of naming levels.
    const auto plain = settings::Settings{};
    // Each quality switch has its own list of values: medium works for the resolution but not for
    // the effects, and minimal the other way round. Case counts too, so LOW is ignored. A
    // benchmark name that is not recognised, such as Editor with a capital, runs the classic
    // match, as the empty one does.
    const Case cases[] = {
        {"unset: the quality switches are ignored",
         {{"KOVARN_EFFECTS", "low"}, {"KOVARN_RES", "low"}},
         false,
         plain.effects,
         plain.resolution,
         std::nullopt},
        {"battle royale at medium",
         {{"KOVARN_BENCH", "br"}, {"KOVARN_RES", "medium"}},
         true,
         plain.effects,
         settings::ResolutionPreset::Medium,
         core::Mode::BattleRoyale},
        {"the menu",
         {{"KOVARN_BENCH", "menu"}, {"KOVARN_EFFECTS", "high"}},
         true,
         settings::EffectsLevel::High,
         plain.resolution,
         std::nullopt},
        {"empty is classic",
         {{"KOVARN_BENCH", ""}, {"KOVARN_EFFECTS", "minimal"}},
         true,
         settings::EffectsLevel::Minimal,
         plain.resolution,
         core::Mode::Classic},
        {"compared byte for byte",
         {{"KOVARN_BENCH", "Editor"}, {"KOVARN_RES", "LOW"}},
         true,
         plain.effects,
         plain.resolution,
         core::Mode::Classic},
        {"each switch its own values",
         {{"KOVARN_BENCH", "menu"}, {"KOVARN_EFFECTS", "medium"}, {"KOVARN_RES", "minimal"}},
         true,
         plain.effects,
         plain.resolution,
         std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new folder for each case, declared before the rig so that it is removed only after the
        // app is gone. No settings carry over from the case before.
        testing::TempDir home;
        Rig rig(c.vars, home.path());
        // The match is not expected at once; the check comes after four frames.
        for (int i = 0; i < 4; ++i) rig.app.update();
        EXPECT_EQ(rig.world().contains_resource<common::NoSave>(), c.markers);
        EXPECT_EQ(rig.world().contains_resource<common::FixedQuality>(), c.markers);
        const auto& s = rig.world().resource<settings::Settings>();
        EXPECT_EQ(s.effects, c.effects);
        EXPECT_EQ(s.resolution, c.resolution);
        const auto* match = rig.world().get_resource<session::Match>();
        // Stops the test on a mismatch. Past this line a match that exists also has an expected
        // mode, so both can be read below.
        ASSERT_EQ(match != nullptr, c.match.has_value());
        if (match != nullptr) {
            EXPECT_EQ(match->game.mode, *c.match);
            // No player is local, so every seat is left to a bot: 4 in the classic match and 32 in
            // the battle royale.
            EXPECT_TRUE(match->local_players.empty());
            if (*c.match == core::Mode::Classic) {
                EXPECT_EQ(match->game.player_count, 4);
                EXPECT_EQ(match->game.rules.wins_to_match, 9);
            } else {
                EXPECT_EQ(match->game.player_count, 32);
            }
        }
        // Without the markers saving is allowed, so the count is made only for benchmark runs.
        if (c.markers) {
            // Settings changed by the switches and the setup, yet nothing was written.
            std::size_t files = 0;
            // Only regular files are counted; an empty folder made on the way does not fail the
            // case.
            for (const auto& entry : std::filesystem::recursive_directory_iterator(home.path()))
                files += entry.is_regular_file() ? 1 : 0;
            EXPECT_EQ(files, 0u);
        }
    }
}

// What the editor's side was asked to do.
struct EditorCalls {
    int opened = 0;
    std::vector<float> scales;
    std::vector<Stroke> strokes;
};
// The functions of the fake editor capture nothing and reach their record through this pointer. It
// must point at a living EditorCalls whenever the app runs a frame.
EditorCalls* calls = nullptr;

// Stands in for the editor: each call is noted and nothing is drawn or changed. The map always
// reports 63 by 63.
EditorBench fake_editor() {
    EditorBench seam;
    seam.open_draft = [](engine::World&) { ++calls->opened; };
    seam.map_size = [](const engine::World&) -> std::optional<std::array<float, 2>> {
        return std::array<float, 2>{63.0f, 63.0f};
    };
    // Keeps the scale and drops the centre, so the size of the list is the number of times the
    // view was set.
    seam.set_view = [](engine::World&, float scale, std::array<float, 2>) {
        calls->scales.push_back(scale);
    };
    seam.paint = [](engine::World&, const Stroke& s) { calls->strokes.push_back(s); };
    return seam;
}

// Overwrites the elapsed time, so a test can jump to any second without running the frames
// between.
void at_clock(engine::World& world, double secs) {
    world.resource_mut<engine::FrameTime>()->elapsed =
        std::chrono::duration_cast<engine::Duration>(std::chrono::duration<double>(secs));
}

// The draft opens once the clock reaches 3 seconds: not at 2.9, once at 3.0, and not again at 3.1.
// With the still switch the editor opens in the same way, but the view is left alone and nothing
// is painted.
TEST(BenchEditorScenario, OpensTheDraftAfterThreeSecondsThenMovesAndPaints) {
    for (const bool still : {false, true}) {
        EditorCalls seen;
        // Set before the rig exists, since its frames write through the pointer.
        calls = &seen;
        dunavrel_client::testing::TempDir home;
        std::map<std::string, std::string> vars{{"KOVARN_BENCH", "editor"}};
        if (still) vars["KOVARN_BENCH_STILL"] = "1";
        Rig rig(vars, home.path());
        // Inserted before the first frame, so the fake is already there when the draft is due.
        rig.world().insert_resource(fake_editor());
        rig.app.update();
        at_clock(rig.world(), 2.9);
        rig.app.update();
        EXPECT_EQ(seen.opened, 0);
        at_clock(rig.world(), 3.0);
        rig.app.update();
        EXPECT_EQ(seen.opened, 1);
        at_clock(rig.world(), 3.1);
        rig.app.update();  // the editor state from here
        EXPECT_EQ(seen.opened, 1);
        EXPECT_EQ(rig.world().resource<engine::State<common::AppState>>().value,
                  common::AppState::Editor);
        // Twelve frames from 4.0 to 4.55 seconds, enough for at least two strokes.
        for (int i = 0; i < 12; ++i) {
            at_clock(rig.world(), 4.0 + 0.05 * i);
            rig.app.update();
        }
        if (still) {
            EXPECT_TRUE(seen.scales.empty());
            EXPECT_TRUE(seen.strokes.empty());
        } else {
            // At least one view for each of the twelve frames; the frame at 3.1 may add one more.
            EXPECT_GE(seen.scales.size(), 12u);
            for (const float scale : seen.scales) {
                EXPECT_GE(scale, 2.0f);
                EXPECT_LE(scale, 64.0f);
            }
            // One stroke for every six views. The division drops the rest, so 12 and 13 views both
            // call for 2 strokes.
            EXPECT_EQ(seen.strokes.size(), seen.scales.size() / 6);
        }
    }
    calls = nullptr;
}

// The scale goes from 3 to 40 in six seconds and is back at 3 after twelve. At the start the
// centre of a 63 by 63 map lies at 50.4 across and 31.5 down, so the view begins off to one side.
TEST(BenchEditorView, TheScaleRisesToFortyAndBack) {
    EXPECT_NEAR(editor_view_scale(0.0f), 3.0f, 1e-4f);
    EXPECT_NEAR(editor_view_scale(6.0f), 40.0f, 1e-3f);
    EXPECT_NEAR(editor_view_scale(12.0f), 3.0f, 1e-3f);
    const auto centre = editor_view_centre(0.0f, 63.0f, 63.0f);
    EXPECT_NEAR(centre[0], 0.8f * 63.0f, 1e-3f);
    EXPECT_NEAR(centre[1], 0.5f * 63.0f, 1e-3f);
}

// Strokes fall on multiples of six. Counted as n / 6, the odd ones run vertically and the even
// ones horizontally, while the tile moves through the four in turn: 6 is the first, 24 the fourth.
TEST(BenchEditorStrokes, AlternateDirectionAndTile) {
    struct Case {
        uint32_t n;
        char tile;
        bool horizontal;
    };
    const Case cases[] = {{6, '.', false}, {12, 'b', true}, {18, '_', false}, {24, '#', true}};
    for (const Case& c : cases) {
        const auto stroke = editor_stroke(c.n, 1.0f, 30, 30);
        ASSERT_TRUE(stroke) << c.n;
        EXPECT_EQ(stroke->tile, c.tile);
        EXPECT_EQ(stroke->to_y == stroke->y, c.horizontal);
        // One term is zero for a horizontal stroke, so the length is 6 and the end has the greater
        // coordinate.
        EXPECT_EQ(stroke->to_x - stroke->x + stroke->to_y - stroke->y, 6);
        // The start stays within 4 tiles of the point passed in, here 30, 30.
        EXPECT_LE(std::abs(stroke->x - 30), 4);
        EXPECT_LE(std::abs(stroke->y - 30), 4);
    }
    EXPECT_FALSE(editor_stroke(7, 1.0f, 30, 30)) << "only every sixth frame";
    EXPECT_FALSE(editor_stroke(6, 3.5f, 30, 30)) << "three seconds out of four";
    // The four seconds repeat: 8.5 is half a second into the third round and paints, while 7.0 is
    // exactly 3 seconds into the second and does not.
    EXPECT_TRUE(editor_stroke(6, 8.5f, 30, 30));
    EXPECT_FALSE(editor_stroke(6, 7.0f, 30, 30)) << "the fourth second paints nothing";
}

TEST(BenchReport, FiguresOfTheMeasuredFrames) {
    struct Case {
        const char* name;
        FrameCosts costs;
        FrameReport want;
    };
    // A hundred frames of 10 ms but one of 90: the 99th percentile is the 99th frame, 10 ms;
    // with a second slow frame it is 90.
    std::vector<double> one_slow(100, 10.0);
    // The slow frame sits in the middle of the list, so a percentile that took the times in the
    // order given would miss it.
    one_slow[40] = 90.0;
    std::vector<double> two_slow = one_slow;
    two_slow[70] = 90.0;
    // Worked for the first hundred: 99 frames of 10 ms and one of 90 take 1.08 s, so 92.6 frames a
    // second. Processor time of 0.54 s is 5.4 ms a frame and half a core, 0.2 s in systems is 2 ms
    // a frame, and 25 drawn frames are a share of 0.25. With no frames the report equals a default
    // one, so nothing is divided by zero.
    const Case cases[] = {
        {"nothing measured", {}, {}},
        {"one slow frame in a hundred",
         {one_slow, 1.08, 0.54, 0.2, 25},
         {100 / 1.08, 10.0, 5.4, 0.5, 2.0, 0.25}},
        {"two slow frames",
         {two_slow, 1.16, 2.32, 0.1, 100},
         {100 / 1.16, 90.0, 23.2, 2.0, 1.0, 1.0}},
        {"a single frame",
         {{33.0}, 0.033, 0.033, 0.002, 1},
         {1 / 0.033, 33.0, 33.0, 1.0, 2.0, 1.0}},
    };
    for (const Case& c : cases) {
        const FrameReport r = frame_report(c.costs);
        EXPECT_NEAR(r.fps, c.want.fps, 1e-6) << c.name;
        EXPECT_NEAR(r.p99_ms, c.want.p99_ms, 1e-9) << c.name;
        EXPECT_NEAR(r.cpu_ms, c.want.cpu_ms, 1e-9) << c.name;
        EXPECT_NEAR(r.cores, c.want.cores, 1e-9) << c.name;
        EXPECT_NEAR(r.systems_ms, c.want.systems_ms, 1e-9) << c.name;
        EXPECT_NEAR(r.drawn_share, c.want.drawn_share, 1e-9) << c.name;
    }
}

TEST(BenchReport, FiguresOfEachKindOfFrame) {
    using K = FrameKind;
    // Whole frames of 40 and 60 ms among partial ones of 20 and one kept frame; a kind list
    // shorter than the times (a frame without its kind) counts only the frames it names.
    const std::vector<double> ms = {40, 20, 20, 60, 5, 20, 40, 30};
    const std::vector<K> kinds = {K::Whole, K::Partial, K::Partial, K::Whole,
                                  K::Kept,  K::Partial, K::Whole};
    struct Case {
        K kind;
        KindFigures want;
    };
    // The whole frames are 40, 60 and 40: a mean of 46.7 and, among so few, a 99th percentile
    // equal to the largest.
    const Case cases[] = {
        {K::Whole, {3, 140.0 / 3, 60.0}},
        {K::Partial, {3, 20.0, 20.0}},
        {K::Kept, {1, 5.0, 5.0}},
    };
    for (const Case& c : cases) {
        const KindFigures k = kind_figures(ms, kinds, c.kind);
        // The kind is printed as a number, because a scoped enum has no text output of its own.
        EXPECT_EQ(k.count, c.want.count) << static_cast<int>(c.kind);
        EXPECT_NEAR(k.mean_ms, c.want.mean_ms, 1e-9) << static_cast<int>(c.kind);
        EXPECT_NEAR(k.p99_ms, c.want.p99_ms, 1e-9) << static_cast<int>(c.kind);
    }
    EXPECT_EQ(kind_figures(ms, {}, K::Whole).count, 0u) << "no kinds, no frames";
}

}  // namespace
}  // namespace dunavrel_client::bench
