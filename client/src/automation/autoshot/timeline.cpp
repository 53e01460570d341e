// The automation's timeline: from waiting for the scene to the screenshot or the film, its log
// and the end of the app.
#include <string>
#include <tuple>
#include <utility>

#include "client/src/automation/autoshot/autoshot.hpp"
#include "client/src/automation/autoshot/inputs.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/match/step.hpp"
#include "core/src/state/boss_state.hpp"
#include "core/src/state/level_state.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::autoshot {
namespace {

using dunavrel_core::MatchPhaseTag;

constexpr std::string_view TIMELINE_TARGET = "dunavrel_client::autoshot";
// A screen has settled (its first layout, textures and fade-in done) by this frame.
constexpr std::uint32_t SCREEN_READY_FRAME = 31;
// A tutorial page has opened and faded in by this frame.
constexpr std::uint32_t TUTORIAL_READY_FRAME = 41;
// The end of the ending phase that a time-up shot shows: the last 105 ticks.
constexpr std::uint16_t TIMEUP_TICKS = 106;
constexpr std::uint16_t COUNTDOWN_SHOT_TICKS = 151;
// A miner about to respawn: its respawn count below this.
constexpr std::uint16_t RESPAWN_FRESH_TICKS = 40;

std::string joined(std::string_view a, std::string_view b) {
    std::string out(a);
    out += b;
    return out;
}

// Whether a waiting match shot takes its moment this frame.
bool match_moment(const Autoshot& shot, const ShotSwitches& switches, const TimelineScene& scene) {
    const TimelineScene::MatchView& m = *scene.match;
    const bool playing = m.phase == MatchPhaseTag::Playing || m.phase == MatchPhaseTag::Overtime;
    if (switches.tutorial)
        return scene.tutorial_page.value_or(false) && shot.frame_count >= TUTORIAL_READY_FRAME;
    if (shot.results) return m.phase == MatchPhaseTag::MatchOver;
    if (shot.timeup) return m.phase == MatchPhaseTag::Ending && m.phase_ticks < TIMEUP_TICKS;
    if (shot.roller) return m.roller_running;
    if (shot.countdown)
        return m.phase == MatchPhaseTag::Countdown && m.phase_ticks < COUNTDOWN_SHOT_TICKS;
    if (shot.moment.set()) return playing && m.tick >= shot.tick && m.moment_reached;
    if (shot.explosion) return m.tick >= shot.tick && m.explosion;
    if (!playing || m.tick < shot.tick) return false;
    return !(shot.respawn && m.respawn_pending);
}

}  // namespace

std::string film_frame_name(std::uint32_t frame) {
    std::string digits = std::to_string(frame);
    if (digits.size() < 5) digits.insert(0, 5 - digits.size(), '0');
    return digits + ".png";
}

std::string film_log_line(std::uint32_t frame, const dunavrel_core::GameEvent& event) {
    std::string line = std::to_string(frame);
    line += ' ';
    line += dunavrel_core::event_text(event);
    line += '\n';
    return line;
}

TimelineActions advance_timeline(Autoshot& shot, const ShotSwitches& switches,
                                 const TimelineScene& scene, std::string_view server) {
    TimelineActions actions;
    ++shot.frame_count;
    const std::uint32_t frame = shot.frame_count;
    if (scene.failed) {
        actions.exit_code = 1;
        return actions;
    }
    if (shot.results && switches.restart && scene.match &&
        scene.match->phase == MatchPhaseTag::MatchOver) {
        shot.results = false;
        actions.restart = true;
        return actions;
    }
    if (shot.done_mark) {
        if (frame > *shot.done_mark + shot.linger) actions.exit_code = 0;
        return actions;
    }
    if (shot.start_mark) {
        if (frame <= *shot.start_mark + shot.delay) {
            if (!shot.film_length && frame == *shot.start_mark + 2 && switches.pause_options)
                actions.open_pause = true;
            return actions;
        }
        if (!shot.film_length) {
            actions.captures.push_back(shot.output_path);
            shot.done_mark = frame;
            return actions;
        }
        if (shot.film_frames_written == *shot.film_length) {
            actions.events_file = joined(shot.output_path, "/events.txt");
            shot.done_mark = frame;
            return actions;
        }
        for (const dunavrel_core::GameEvent& event : scene.events)
            shot.film_log += film_log_line(shot.film_frames_written, event);
        // Appended piece by piece: GCC 12 at -O3 takes `"/" + name` for an overflowing copy.
        std::string frame_path = joined(shot.output_path, "/");
        frame_path += film_frame_name(shot.film_frames_written);
        actions.captures.push_back(std::move(frame_path));
        ++shot.film_frames_written;
        return actions;
    }
    // Waiting for the scene: one that is not ready in time ends the run.
    // The error is logged once; the exit is asked for every frame until the app closes.
    const auto give_up = [&](std::string line) {
        if (frame == SCENE_DEADLINE_FRAME) actions.error = std::move(line);
        actions.exit_code = 1;
        return actions;
    };
    if (!switches.scene_switch && shot.menu_shot) {
        if (shot.lobby_variant == 2) {
            if (frame >= SCREEN_READY_FRAME) shot.start_mark = frame;
            return actions;
        }
        if (frame >= SCENE_DEADLINE_FRAME)
            return give_up("a sala não chegou a tempo (o servidor está no ar? KOVARN_SERVER=" +
                           std::string(server) + ")");
        if (frame >= SCREEN_READY_FRAME && scene.room_ready) shot.start_mark = frame;
        return actions;
    }
    if (frame >= SCENE_DEADLINE_FRAME)
        return give_up("a cena não ficou pronta a tempo (" +
                       std::to_string(SCENE_DEADLINE_FRAME - 1) + " quadros)");
    if (!scene.match || !match_moment(shot, switches, scene)) return actions;
    actions.take_moment = true;
    shot.start_mark = frame;
    return actions;
}

std::optional<std::string> boss_line(const dunavrel_core::GameState& game) {
    const auto* level = std::get_if<dunavrel_core::LevelState>(&game.mode_state);
    if (level == nullptr || !level->boss) return std::nullopt;
    const dunavrel_core::BossState& boss = *level->boss;
    namespace dt = debug_text;
    std::string line = "chefe: ";
    line += dunavrel_core::boss_phase_name(boss.phase.tag);
    line += ' ';
    line += dunavrel_core::boss_phase_display(boss.phase);
    line += " (etapa ";
    dt::put(line, int{boss.stage} + 1);
    line += ", vida ";
    dt::put(line, boss.health);
    line += '/';
    dt::put(line, boss.max_health);
    line += ") em (";
    dt::put(line, boss.x / dunavrel_core::CELL_UNITS);
    line += ", ";
    dt::put(line, boss.y / dunavrel_core::CELL_UNITS);
    line += "), volta em ";
    std::optional<std::tuple<int32_t, int32_t>> back;
    if (boss.point) back = std::tuple{boss.point->x, boss.point->y};
    dt::put(line, back);
    line += ", aviso ";
    std::optional<std::tuple<uint64_t, uint16_t>> warning;
    if (const auto w = dunavrel_core::boss_warning_cells(game))
        warning = std::tuple{uint64_t{w->cells.size()}, w->ticks};
    dt::put(line, warning);
    return line;
}

namespace {

// The record without its film log, for telling what a frame changed without copying the log.
Autoshot without_film_log(Autoshot& shot) {
    std::string log = std::move(shot.film_log);
    shot.film_log.clear();
    Autoshot copy = shot;
    shot.film_log = std::move(log);
    return copy;
}

}  // namespace

void run_autoshot_timeline(dunavrel_engine::SystemCtx& ctx) {
    namespace engine = dunavrel_engine;
    engine::World& world = ctx.world();
    const auto log = engine::logger(TIMELINE_TARGET);
    const auto fail_run = [&world] {
        world.resource_mut<CaptureLedger>().set_if_neq(&CaptureLedger::failed, true);
    };

    // The saves the renderer reported since the last frame: a capture of ours that was not
    // written fails the run.
    if (const auto* shots = world.get_resource<engine::render::Screenshots>()) {
        for (const engine::render::Screenshots::Saved& saved : shots->saved) {
            if (!world.resource<CaptureLedger>().waiting.contains(saved.path)) continue;
            world.resource_mut<CaptureLedger>()->waiting.erase(saved.path);
            if (saved.ok) continue;
            log->error("a captura não foi gravada: {} ({})", saved.path, saved.error);
            fail_run();
        }
    }

    TimelineScene scene;
    const dunavrel_core::GameState* game = inputs::running_game(world);
    const Autoshot& current = world.resource<Autoshot>();
    if (game != nullptr) {
        TimelineScene::MatchView view;
        view.phase = game->phase.tag;
        view.phase_ticks = game->phase.ticks;
        view.tick = game->tick;
        // A respawn shot waits for a miner about to come back: one out of the round whose
        // respawn count is nearly done.
        bool respawn_near = false;
        for (const dunavrel_core::PlayerState& p : game->players) {
            if (p.roller_ticks != 0 && p.alive) view.roller_running = true;
            if (!p.alive && p.respawn_ticks != 0 && p.respawn_ticks < RESPAWN_FRESH_TICKS)
                respawn_near = true;
        }
        view.respawn_pending = !respawn_near;
        view.moment_reached = current.moment.set() && current.start_mark == std::nullopt &&
                              shot_moment_reached(current.moment, *game);
        scene.events = session::frame_events(world);
        for (const dunavrel_core::GameEvent& event : scene.events)
            if (event.kind == dunavrel_core::EventKind::Explosion) view.explosion = true;
        scene.match = view;
    }
    scene.menu_kind = inputs::menu_kind(world);
    scene.room_ready = inputs::room_ready_for_shot(world, current.members);
    scene.tutorial_page = inputs::tutorial_page_shown(world);
    scene.failed = world.resource<CaptureLedger>().failed;
    const ShotSwitches switches = world.get_resource<ShotSwitches>() != nullptr
                                      ? world.resource<ShotSwitches>()
                                      : ShotSwitches{};
    const std::string server = inputs::server_address(world);

    // The record is advanced in place; the frame counter alone is bookkeeping, so only a mark,
    // a grown log or another field marks it changed.
    auto record = world.resource_mut<Autoshot>();
    Autoshot& shot = record.bypass();
    Autoshot before = without_film_log(shot);
    const std::size_t log_size = shot.film_log.size();
    const TimelineActions actions = advance_timeline(shot, switches, scene, server);
    before.frame_count = shot.frame_count;
    if (shot.film_log.size() != log_size || without_film_log(shot) != before) record.mark_changed();
    const bool at_end = actions.exit_code == 0;
    const bool pause = shot.pause;
    if (actions.events_file) {
        const auto written = common::files::write_file_atomic(*actions.events_file, shot.film_log,
                                                              common::files::Access::Default);
        if (!written) {
            log->error("não foi possível gravar os acontecimentos: {}", written.error().reason);
            fail_run();
        }
    }

    if (actions.error) log->error("{}", *actions.error);
    if (actions.restart) ctx.commands().add(&session::restart_match_command);
    if (actions.open_pause) inputs::open_pause_menu(world);
    if (actions.take_moment && game != nullptr) {
        if (pause) {
            if (auto match = world.get_resource_mut<session::Match>())
                dunavrel_core::pause_match(match->game, 0);
        }
        log->info("captura: rodada {}, passo {}", game->round, game->tick);
        if (const auto line = boss_line(*game)) log->info("{}", *line);
    }
    if (!actions.captures.empty()) {
        // A picture shows every sprite in it: the pages asked for and still decoding (a boss's
        // train that came into view a step ago) are waited for and stored before the frame is
        // drawn.
        assets::finish_pages_asked_for(world);
        auto shots = world.get_resource_mut<engine::render::Screenshots>();
        auto ledger = world.resource_mut<CaptureLedger>();
        for (const std::string& path : actions.captures) {
            if (shots) shots->save_window(path);
            ledger->waiting.insert(path);
        }
    }
    if (at_end && !world.resource<CaptureLedger>().waiting.empty()) {
        // Every capture is reported by the frame after it was asked for; one still waiting by
        // the end was never drawn.
        auto ledger = world.resource_mut<CaptureLedger>();
        log->error("a captura não foi gravada: {}", *ledger.get().waiting.begin());
        ledger->failed = true;
        ledger->waiting.clear();
        ctx.send(engine::AppExit::error(1));
        return;
    }
    if (actions.exit_code)
        ctx.send(*actions.exit_code == 0 ? engine::AppExit::success() : engine::AppExit::error(1));
}

}  // namespace dunavrel_client::autoshot
