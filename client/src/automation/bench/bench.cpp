// The benchmark mode's set-up, its match start and the editor scenario's view and strokes.
#include "client/src/automation/bench/bench.hpp"

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <utility>

#include "client/src/automation/bench/inputs.hpp"
#include "engine/src/app/condition.hpp"
#include "engine/src/app/state.hpp"
#include "engine/src/app/time.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/render_plugin.hpp"
#include "engine/src/render/render_stats.hpp"

namespace dunavrel_client::bench {
namespace {

namespace core = dunavrel_core;

// One entry per stroke in turn: editor_stroke indexes this with m % 4, so the length and that
// modulus must stay equal.
constexpr std::array<char, 4> STROKE_TILES = {'#', '.', 'b', '_'};

// Multiplies modulo 2^32, where unsigned overflow simply wraps, and keeps the top 16 bits, so the
// result lies in 0..65535. For v = 1 it is 2654435761 >> 16 = 40503. The same input gives the same
// value, which makes the strokes repeat from run to run.
uint32_t golden_hash(uint32_t v) {
    return (v * 2654435761u) >> 16;
}

// Start-up (the atlas, the sounds, the first screen's build) is left out of the figures.
constexpr double WARM_UP_S = 3.0;

// One reading means little alone; callers subtract two readings of the same clock.
// CLOCK_THREAD_CPUTIME_ID covers only the calling thread, CLOCK_PROCESS_CPUTIME_ID the whole
// process.
double cpu_seconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// The measurement's running state: the costs so far and where the current frame started.
struct Meter {
    // Set when the scenario plays a match: measuring then also waits for the InMatch state.
    bool match_scenario = false;
    bool measuring = false;
    bool reported = false;
    std::chrono::steady_clock::time_point started{};
    std::chrono::steady_clock::time_point frame_start{};
    double cpu_start = 0.0;
    double thread_at_frame = 0.0;
    // The renderer's frame count when measuring began, subtracted so that warm-up frames are not
    // counted as drawn.
    uint64_t drawn_start = 0;
    // The renderer's counts at the last frame's end, to tell each frame's kind.
    uint64_t drawn_before = 0;
    uint64_t partial_before = 0;
    FrameCosts costs;
    // Grows in step with costs.frame_ms: entry i of both describes the same frame, and
    // kind_figures relies on that.
    std::vector<FrameKind> kinds;  // one a measured frame
};

// First: the frame's start on the main thread's CPU clock.
void meter_frame_start(dunavrel_engine::SystemCtx& ctx) {
    // Taken in warm-up frames too, so the first measured frame already has a valid start. It must
    // run on the same thread as meter_systems, since the two readings are subtracted.
    ctx.resource_mut<Meter>().bypass().thread_at_frame = cpu_seconds(CLOCK_THREAD_CPUTIME_ID);
}

// Last, before drawing: the main thread's CPU since the frame started is the systems' share.
void meter_systems(dunavrel_engine::SystemCtx& ctx) {
    Meter& m = ctx.resource_mut<Meter>().bypass();
    // Only the part of the frame up to drawing is added here; the process-wide CPU total is kept
    // by meter_frame_end.
    if (m.measuring) m.costs.systems_s += cpu_seconds(CLOCK_THREAD_CPUTIME_ID) - m.thread_at_frame;
}

void log_report(const dunavrel_engine::World& world, const Meter& m) {
    auto log = dunavrel_engine::logger("dunavrel_client::bench");
    // The app can exit before the warm-up is over, and there are then no figures to report.
    if (m.costs.frame_ms.empty()) {
        log->info("no frame measured");
        return;
    }
    const FrameReport r = frame_report(m.costs);
    log->info(
        "{} frames in {:.1f} s: {:.1f} frames a second, 99th percentile {:.1f} ms, CPU "
        "{:.2f} ms a frame ({:.2f} cores), game systems {:.2f} ms CPU a frame, {:.0f} % of the "
        "frames drawn",
        m.costs.frame_ms.size(), m.costs.wall_s, r.fps, r.p99_ms, r.cpu_ms, r.cores, r.systems_ms,
        100.0 * r.drawn_share);
    static constexpr std::array<std::pair<FrameKind, const char*>, 3> KINDS = {
        {{FrameKind::Whole, "drawn whole"},
         {FrameKind::Partial, "drawn in part"},
         {FrameKind::Kept, "not drawn"}}};
    for (const auto& [kind, name] : KINDS) {
        const KindFigures k = kind_figures(m.costs.frame_ms, m.kinds, kind);
        log->info("frames {}: {}, mean {:.1f} ms, 99th percentile {:.1f} ms", name, k.count,
                  k.mean_ms, k.p99_ms);
    }
    const auto* stats = world.get_resource<dunavrel_engine::render::RenderStats>();
    // Without renderer counts the frame figures above still stand; only the drawing details are
    // left out.
    if (stats == nullptr) return;
    log->info("the last frame drawn: {} cameras, {} sprites, {} meshes, {} draw calls",
              stats->cameras, stats->sprites, stats->meshes, stats->draw_calls);
    if (stats->scrolled_targets > 0)
        log->info("pictures moved along: {}, {} of them inside a frame of bars held in place",
                  stats->scrolled_targets, stats->framed_scrolls);
    for (const dunavrel_engine::render::PassTime& pass : stats->passes)
        if (pass.runs > 0)
            log->info("pass {}: {:.2f} ms a run, {} runs", pass.name,
                      static_cast<double>(pass.nanos) * 1e-6 / static_cast<double>(pass.runs),
                      pass.runs);
}

// Last, after drawing: closes the frame, starts measuring once warm, logs at the exit.
void meter_frame_end(dunavrel_engine::SystemCtx& ctx) {
    namespace engine = dunavrel_engine;
    // Runs after render_frame, so the renderer's counters already include this frame. Its single
    // clock reading ends one frame and starts the next, which leaves no gap between them: the
    // measured frame times add up to wall_s.
    Meter& m = ctx.resource_mut<Meter>().bypass();
    const auto now = std::chrono::steady_clock::now();
    const auto* stats = ctx.get_resource<engine::render::RenderStats>();
    const uint64_t drawn = stats != nullptr ? stats->frames : 0;
    const uint64_t partial = stats != nullptr ? stats->partial_frames : 0;
    // The order of the tests matters: an unchanged frame count means nothing was drawn, and only a
    // drawn frame is then split by whether the partial count moved. With no RenderStats both
    // counts stay 0 and the frames count as Kept.
    const FrameKind kind = drawn == m.drawn_before       ? FrameKind::Kept
                           : partial != m.partial_before ? FrameKind::Partial
                                                         : FrameKind::Whole;
    // Updated during warm-up as well, or the first measured frame would be compared with stale
    // counts.
    m.drawn_before = drawn;
    m.partial_before = partial;
    if (m.measuring) {
        m.kinds.push_back(kind);
        m.costs.frame_ms.push_back(
            std::chrono::duration<double, std::milli>(now - m.frame_start).count());
        // The totals are recomputed from the starting marks rather than summed, so the costs are
        // complete at whichever frame the exit arrives.
        m.costs.wall_s = std::chrono::duration<double>(now - m.started).count();
        m.costs.cpu_s = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID) - m.cpu_start;
        m.costs.drawn = drawn - m.drawn_start;
    } else {
        const auto* real = ctx.get_resource<engine::RealTime>();
        const auto* state = ctx.get_resource<engine::State<common::AppState>>();
        const bool ready =
            !m.match_scenario || (state != nullptr && state->get() == common::AppState::InMatch);
        // The warm-up runs on the app's real time, not from the match's start: a match entered at
        // 5 s is measured from the end of its first frame in that state. The frame that passes
        // this test is not itself measured; the next one is the first.
        if (ready && real != nullptr && real->elapsed_secs_f64() >= WARM_UP_S) {
            // The passes' times count from here too.
            if (auto s = ctx.world().get_resource_mut<engine::render::RenderStats>())
                s.bypass().passes.clear();
            m.measuring = true;
            m.started = now;
            m.cpu_start = cpu_seconds(CLOCK_PROCESS_CPUTIME_ID);
            m.drawn_start = drawn;
        }
    }
    m.frame_start = now;
    // Checked after this frame's costs are stored, so the last frame is in the report. The flag
    // keeps the report to one even if the exit is seen in several frames.
    if (!m.reported && !ctx.read<engine::AppExit>().empty()) {
        m.reported = true;
        log_report(ctx.world(), m);
    }
}

}  // namespace

// Turns the totals into rates and per-frame means; with no frames it returns the default report,
// which avoids dividing by zero. For 200 frames in 4 s of wall time and 2 s of CPU: 50 frames a
// second, 10 ms CPU a frame, 0.5 cores.
FrameReport frame_report(const FrameCosts& costs) {
    FrameReport r;
    const auto n = static_cast<double>(costs.frame_ms.size());
    if (costs.frame_ms.empty()) return r;
    // A copy, because nth_element reorders its range and frame_ms must stay aligned with the frame
    // kinds.
    std::vector<double> sorted = costs.frame_ms;
    // The frame time that 99 % of the frames stay at or under (nearest rank).
    const auto rank = static_cast<size_t>(std::ceil(0.99 * n)) - 1;
    // Only the element at rank needs its sorted place, so a full sort is not needed. For 150
    // frames, ceil(148.5) - 1 = 148, the 149th smallest time.
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(rank),
                     sorted.end());
    r.p99_ms = sorted[rank];
    r.fps = costs.wall_s > 0.0 ? n / costs.wall_s : 0.0;
    r.cpu_ms = 1000.0 * costs.cpu_s / n;
    r.cores = costs.wall_s > 0.0 ? costs.cpu_s / costs.wall_s : 0.0;
    r.systems_ms = 1000.0 * costs.systems_s / n;
    r.drawn_share = static_cast<double>(costs.drawn) / n;
    return r;
}

// Pairs times and kinds by index and ignores the tail of the longer list.
KindFigures kind_figures(const std::vector<double>& frame_ms, const std::vector<FrameKind>& kinds,
                         FrameKind kind) {
    std::vector<double> of_kind;
    for (size_t i = 0; i < frame_ms.size() && i < kinds.size(); ++i)
        if (kinds[i] == kind) of_kind.push_back(frame_ms[i]);
    KindFigures k;
    k.count = of_kind.size();
    // Must come before the rank: with a count of 0, the subtraction of 1 below would wrap to a
    // huge index.
    if (of_kind.empty()) return k;
    double sum = 0.0;
    for (const double ms : of_kind) sum += ms;
    k.mean_ms = sum / static_cast<double>(of_kind.size());
    // With fewer than 100 frames of a kind this picks the slowest one: for 50, ceil(49.5) - 1 =
    // 49, the last index.
    const auto rank = static_cast<size_t>(std::ceil(0.99 * static_cast<double>(k.count))) - 1;
    std::nth_element(of_kind.begin(), of_kind.begin() + static_cast<std::ptrdiff_t>(rank),
                     of_kind.end());
    k.p99_ms = of_kind[rank];
    return k;
}

// The match is exact and case-sensitive; a value not listed here runs the Classic scenario.
Scenario scenario_of(std::string_view value) {
    if (value == "editor") return Scenario::Editor;
    if (value == "menu") return Scenario::Menu;
    if (value == "br") return Scenario::BattleRoyale;
    return Scenario::Classic;
}

float editor_view_scale(float t) {
    // u is the position within a 12 s cycle, from 0 up to 1, and s a triangle wave over it: 0 at
    // the start, 1 at 6 s, back to 0 at 12 s.
    const float u = t / 12.0f - std::floor(t / 12.0f);
    const float s = 1.0f - std::abs(2.0f * u - 1.0f);
    // Raising to the power s makes the zoom change by equal ratios in equal times: 3 at t = 0,
    // about 11 at 3 s, 40 at 6 s, then back down.
    return std::clamp(3.0f * std::min(std::pow(13.333333f, s), 64.0f), 2.0f, 64.0f);
}

std::array<float, 2> editor_view_centre(float t, float w, float h) {
    // The swing is 0.3 of the map's size about its middle, so x stays within 0.2 w to 0.8 w, and y
    // likewise in h. The two rates differ, so the path is not a plain ellipse.
    return {std::clamp(0.5f * w + 0.3f * w * std::cos(0.35f * t), 0.0f, w),
            std::clamp(0.5f * h + 0.3f * h * std::sin(0.5f * t), 0.0f, h)};
}

std::optional<Stroke> editor_stroke(uint32_t n, float t, int32_t cx, int32_t cy) {
    const float phase = std::fmod(t, 4.0f);
    // fmod keeps the sign of t, so a negative phase is shifted into 0..4 before the pause in the
    // last second is tested.
    if (n % 6 != 0 || (phase < 0.0f ? phase + 4.0f : phase) >= 3.0f) return std::nullopt;
    const uint32_t m = n / 6;
    Stroke stroke;
    stroke.tile = STROKE_TILES[m % 4];
    // The remainder 0..8 less 4 puts the start within 4 cells of the centre on each axis. With n =
    // 6 and centre (20, 10), m is 1: x = 20 - 4 + 3 = 19 and y = 10 - 4 + 6 = 12.
    stroke.x = cx - 4 + static_cast<int32_t>(golden_hash(m) % 9);
    // Flipping bits of m gives y its own hash; with the same one, the starts would all lie on a
    // diagonal.
    stroke.y = cy - 4 + static_cast<int32_t>(golden_hash(m ^ 85u) % 9);
    // Even strokes run 6 cells along x, odd ones 6 along y: the example above goes from (19, 12)
    // to (19, 18).
    stroke.to_x = m % 2 == 0 ? stroke.x + 6 : stroke.x;
    stroke.to_y = m % 2 == 0 ? stroke.y : stroke.y + 6;
    return stroke;
}

namespace {

// The editor scenario's progress: the draft made, the frames counted in the editor.
struct EditorRun {
    bool done = false;
    uint32_t frames = 0;
};

// Three seconds into the menu, the scenario's draft is made and the editor opened on it.
void bench_setup_draft(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const EditorBench* seam = world.get_resource<EditorBench>();
    if (seam == nullptr || seam->open_draft == nullptr || world.resource<EditorRun>().done ||
        inputs::frame_secs(world) < 3.0f)
        return;
    // Marked before the draft is opened, so a later return to the menu does not make a second one.
    world.resource_mut<EditorRun>()->done = true;
    seam->open_draft(world);
    inputs::request_state(world, common::AppState::Editor);
}

// Every frame in the editor the view moves; every sixth frame, three seconds out of four, a
// stroke is painted near the view's centre.
void bench_editor_strokes(dunavrel_engine::SystemCtx& ctx) {
    dunavrel_engine::World& world = ctx.world();
    const EditorBench* seam = world.get_resource<EditorBench>();
    // All three callbacks are needed, and a still frame stops here too, before the frame counter
    // moves.
    if (seam == nullptr || seam->map_size == nullptr || seam->set_view == nullptr ||
        seam->paint == nullptr || inputs::still(world))
        return;
    const std::optional<std::array<float, 2>> size = seam->map_size(world);
    if (!size) return;
    // Counted only once a map size is known; the count starts at 1, so the first stroke can fall
    // on frame 6.
    const uint32_t n = ++world.resource_mut<EditorRun>()->frames;
    const float t = inputs::frame_secs(world);
    const std::array<float, 2> centre = editor_view_centre(t, (*size)[0], (*size)[1]);
    seam->set_view(world, editor_view_scale(t), centre);
    // The centre is clamped to 0 or more, so the casts round down to the cell that holds it.
    if (const auto stroke =
            editor_stroke(n, t, static_cast<int32_t>(centre[0]), static_cast<int32_t>(centre[1])))
        seam->paint(world, *stroke);
}

}  // namespace

void plugin(dunavrel_engine::App& app) {
    namespace engine = dunavrel_engine;
    dunavrel_engine::World& world = app.world();
    const auto env = inputs::environment(world);
    const auto bench = core::env::read_env_var(env, "KOVARN_BENCH");
    // Without the variable the plugin adds no resource and no system, leaving a normal run
    // unchanged.
    if (!bench) return;
    app.insert_resource(common::FixedQuality{});
    app.insert_resource(common::NoSave{});
    if (auto editor_side = inputs::editor_side(world)) app.insert_resource(*editor_side);
    // A value other than these three leaves the effects setting as it was; the resolution below
    // works the same way.
    if (const auto effects = core::env::read_env_var(env, "KOVARN_EFFECTS")) {
        if (*effects == "minimal") inputs::set_effects(world, settings::EffectsLevel::Minimal);
        if (*effects == "low") inputs::set_effects(world, settings::EffectsLevel::Low);
        if (*effects == "high") inputs::set_effects(world, settings::EffectsLevel::High);
    }
    if (const auto res = core::env::read_env_var(env, "KOVARN_RES")) {
        if (*res == "high") inputs::set_resolution(world, settings::ResolutionPreset::High);
        if (*res == "medium") inputs::set_resolution(world, settings::ResolutionPreset::Medium);
        if (*res == "low") inputs::set_resolution(world, settings::ResolutionPreset::Low);
    }
    const Scenario scenario = scenario_of(*bench);
    Meter meter;
    meter.match_scenario = scenario == Scenario::Classic || scenario == Scenario::BattleRoyale;
    // Inserted before the metering systems are added, as they fetch it without checking that it
    // exists.
    app.insert_resource(std::move(meter));
    if (auto stats = world.get_resource_mut<engine::render::RenderStats>()) {
        // This switch and the ones below go by the variable being present; its value is not looked
        // at.
        if (core::env::read_env_var(env, "KOVARN_BENCH_PASSES")) stats.bypass().time_passes = true;
        // What a saving of the drawing saves, against the picture drawn the long way: sprites
        // drawn whole, not cut to what their frames draw; a scrolled picture drawn whole, not
        // kept and moved along.
        if (core::env::read_env_var(env, "KOVARN_BENCH_WHOLE_SPRITES"))
            stats.bypass().cut_sprites = false;
        if (core::env::read_env_var(env, "KOVARN_BENCH_WHOLE_SCROLLS"))
            stats.bypass().keep_scrolled = false;
        if (core::env::read_env_var(env, "KOVARN_BENCH_MOVED_BARS"))
            stats.bypass().hold_frames = false;
    }
    app.add_systems(engine::First, engine::system<&meter_frame_start>());
    // Placed before render_frame so that drawing stays out of the systems' share.
    app.add_systems(engine::Last,
                    engine::system<&meter_systems>().before<&engine::render::render_frame>());
    app.add_systems(engine::Last,
                    engine::system<&meter_frame_end>().after<&engine::render::render_frame>());
    const auto in_menu = engine::in_state(common::AppState::Menu);
    switch (scenario) {
        case Scenario::Editor:
            app.insert_resource(EditorRun{});
            app.add_systems(engine::Update, engine::system<&bench_setup_draft>().run_if(in_menu));
            app.add_systems(engine::Update, engine::system<&bench_editor_strokes>().run_if(
                                                engine::in_state(common::AppState::Editor)));
            // Returns before the match entry at the end, so this scenario never asks for a match.
            return;
        case Scenario::Menu:
            return;
        case Scenario::BattleRoyale:
            inputs::insert_bot_setup(world, core::Mode::BattleRoyale,
                                     [](core::Rules& rules) { rules.slots = 32; });
            break;
        case Scenario::Classic:
            inputs::insert_bot_setup(world, core::Mode::Classic,
                                     [](core::Rules& rules) { rules.wins_to_match = 9; });
            break;
    }
    // The campaign's start-up jump: the match state asked for once, from the menu.
    app.add_systems(engine::Update, engine::system<inputs::enter_match_once>().run_if(in_menu));
}

}  // namespace dunavrel_client::bench
