// The automation's timeline: from waiting for the scene to the screenshot and the end.
#include <tuple>

#include "client/src/autoshot/autoshot.hpp"
#include "client/src/autoshot/inputs.hpp"
#include "core/src/boss_state.hpp"
#include "core/src/campaign/boss/escape_check.hpp"
#include "core/src/level_state.hpp"
#include "engine/src/ecs/log.hpp"
#include "engine/src/render/screenshot.hpp"

namespace dunavrel_client::autoshot {
namespace {

// A screen has settled (its first layout, textures and fade-in done) by this frame.
constexpr std::uint32_t SCREEN_READY_FRAME = 31;

}  // namespace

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

void run_autoshot_timeline(dunavrel_engine::SystemCtx& ctx) {
    auto shot = ctx.resource_mut<Autoshot>();
    ++shot->frame_count;
    const std::uint32_t frame = shot.get().frame_count;

    if (const auto done = shot.get().done_mark) {
        // Sent every frame until the app ends: the first one is enough, the rest are harmless.
        if (frame > *done + shot.get().linger) ctx.send(dunavrel_engine::AppExit::success());
        return;
    }
    if (const auto start = shot.get().start_mark) {
        if (frame > *start + shot.get().delay) {
            if (auto shots = ctx.world().get_resource_mut<dunavrel_engine::render::Screenshots>())
                shots->save_window(shot.get().output_path);
            shot->done_mark = frame;
            const dunavrel_core::GameState* game = inputs::running_game(ctx.world());
            if (const auto line = game != nullptr ? boss_line(*game) : std::nullopt)
                dunavrel_engine::logger("dunavrel_client::autoshot")->info("{}", *line);
        }
        return;
    }
    if (!shot.get().editor_start && shot.get().menu_shot) {
        if (frame >= SCREEN_READY_FRAME) shot->start_mark = frame;
        return;
    }
    // Any other shot is of a match, which waits for the session module to stage one; it does
    // not exist yet, so such a run waits until it is closed.
}

}  // namespace dunavrel_client::autoshot
