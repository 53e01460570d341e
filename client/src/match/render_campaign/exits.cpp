// The way out and the wires: bobbing arrows over the exits the crew should head for, and the
// sparks that run from a hit switch along its wire to the door it opens, each with its light.
#include <cmath>
#include <variant>
#include <vector>

#include "client/src/match/render_campaign/marks.hpp"
#include "core/src/campaign/level_queries.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::render_campaign {

namespace engine = dunavrel_engine;
namespace er = dunavrel_engine::render;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;
using engine::transform::Visibility;

namespace {

// Each value is the first picture of a run: the arrow alternates between two, the spark cycles
// through three.
constexpr uint64_t ARROW = 10511, EXIT_SPARK = 2657;
constexpr size_t DOOR_SPARKS = 4;

struct Target {
    core::CellXY cell;
    bool alt = false;
};

// The survive case: a level still played, exits shut, its objective to survive and no trapped
// miner still waiting; the arrow hangs over the first exit.
bool survive_case(const core::GameState& game, const core::LevelState& level) {
    // Any open exit rules this case out, so it never overlaps the open-exit listing in
    // arrow_targets.
    if (level.outcome != core::LevelOutcome::None || level.exit_open != 0) return false;
    const core::CampaignLevel* def = core::game_level_def(game);
    if (def == nullptr || !std::holds_alternative<core::ObjSobreviver>(def->objective))
        return false;
    // A miner in state 0 blocks the arrow; a level without miners passes, since all_of holds on an
    // empty list.
    return std::ranges::all_of(level.miners, [](const core::Miner& m) { return m.state != 0; });
}

// Builds the list whose order assigns the arrows: an ExitArrow's slot is an index into it. The
// survive case must be tried first, because it needs shut exits and the check after it returns an
// empty list for those.
std::vector<Target> arrow_targets(const core::GameState& game, const core::LevelState& level) {
    std::vector<Target> out;
    if (survive_case(game, level)) {
        if (const std::optional<core::CellXY> exit = core::exit_cells(game))
            out.push_back({*exit, false});
        return out;
    }
    if (level.outcome != core::LevelOutcome::None || level.exit_open == 0) return out;
    for (const marks::Exit& x : marks::layout_exits(game)) {
        // A skipped exit leaves no gap, so later exits move up one slot.
        if (x.alt && level.alt_exit_revealed == 0) continue;
        // This ends the walk rather than skipping one entry: exits listed after a value of 2 get
        // no arrow either.
        if (x.value == 2) break;
        out.push_back({x.cell, x.value == 1});
    }
    return out;
}

// The point a spark has reached along its wire: the switch's row to the door's column, then
// that column to the door.
draw::Point spark_point(const core::DoorLink& link) {
    // Cell centres in world units: 16 to a cell, with y negated because rows count downwards.
    // Switch (2,3) and door (5,7) give (40,-56) and (88,-120), so the corner is (88,-56) and the
    // legs are 48 and 64 long.
    const draw::Point s{static_cast<float>(16 * link.switch_x + 8),
                        -static_cast<float>(16 * link.switch_y + 8)};
    const draw::Point d{static_cast<float>(16 * link.door_x + 8),
                        -static_cast<float>(16 * link.door_y + 8)};
    const draw::Point corner{d[0], s[1]};
    const float d1 = std::abs(corner[0] - s[0]), d2 = std::abs(d[1] - corner[1]);
    // Distance covered at constant speed over both legs. With the legs 48 and 64 and a delay of
    // 56, elapsed 14 gives 28, still on the first leg at x 68; elapsed 28 gives 56, which is 8
    // past the corner at y -64.
    const float run = static_cast<float>(link.elapsed) /
                      static_cast<float>(std::max<uint16_t>(link.delay, 1)) * (d1 + d2);
    if (run <= d1) {
        // The floor of 1 avoids dividing by zero when switch and door share a column and this leg
        // has no length.
        const float t = run / std::max(d1, 1.0f);
        return {s[0] * (1.0f - t) + corner[0] * t, s[1]};
    }
    const float t = (run - d1) / std::max(d2, 1.0f);
    return {d[0], corner[1] * (1.0f - t) + d[1] * t};
}

}  // namespace

void update_campaign_exit_arrow(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    const core::GameState& game = inputs::running_match(world)->game;
    const std::vector<Target> targets = arrow_targets(game, *level);
    const float t = inputs::real_seconds(world);
    // The bob runs from 0 to 3.5 in quarter-unit steps: at sine 0, 7.2 rounds to 7 and gives 1.75.
    const float h = std::round(4.0f * (1.8f * std::sin(4.5f * t) + 1.8f)) / 4.0f;
    // Bit 4 of the tick flips the picture every 16 ticks.
    const uint64_t frame = (game.tick & 16) == 0 ? ARROW : ARROW + 1;
    const assets::GameAssets& game_assets = inputs::game_assets(world);
    world.query<const ExitArrow, Sprite, Transform, Visibility>().each(
        [&](const ExitArrow& a, Mut<Sprite> sprite, Mut<Transform> tf, Mut<Visibility> v) {
            // Arrows beyond the list are hidden, which also clears them all when no exit
            // qualifies.
            if (a.slot >= targets.size()) return draw::show(v, false);
            const Target& target = targets[a.slot];
            const float foot = -static_cast<float>(16 * (target.cell.y + 1));
            sprites::set_sprite_frame(game_assets, sprite, frame);
            // Depth follows the cell's foot and not the bobbing height, so it stays constant while
            // the arrow moves; the factor is -1/8192, giving lower rows a slightly larger z.
            draw::move_to(tf, {static_cast<float>(16 * target.cell.x + 8), foot + h + 14.5f,
                               foot * -0.00012207031f + 10.0f + 0.02f});
            sprite.set_if_neq(&Sprite::color, target.alt
                                                  ? er::LinearColor::srgb(0.35f, 1.0f, 0.84f)
                                                  : er::LinearColor::srgb(1.0f, 0.86f, 0.32f));
            draw::show(v, true);
        });
}

void update_door_sparks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const core::LevelState* level = inputs::level(world);
    if (level == nullptr) return;
    const core::GameState& game = inputs::running_match(world)->game;
    std::vector<draw::Point>& running = ctx.local<std::vector<draw::Point>>();
    running.clear();
    // A link whose elapsed time has reached its delay drops out, and later sparks move up. The
    // test also guarantees spark_point a delay of at least 1.
    for (const core::DoorLink& link : level->door_links)
        if (link.elapsed < link.delay) running.push_back(spark_point(link));
    const uint64_t frame = EXIT_SPARK + (game.tick / 2) % 3;
    marks::fill<DoorSpark>(
        world, inputs::game_assets(world), [&](size_t k) -> std::optional<marks::MarkRecord> {
            if (k >= running.size()) return std::nullopt;
            return marks::MarkRecord{
                frame, {draw::snap(running[k][0]), draw::snap(running[k][1]), 22.0f}, std::nullopt};
        });
    // The sprites are already filled by now, so turning effects off or lacking the lighting
    // resource costs only the glow.
    if (inputs::effects(world) == 0 || !world.contains_resource<camera::Lighting>()) return;
    auto lighting = world.resource_mut<camera::Lighting>();
    // One light a drawn spark: the pool's four at most.
    for (size_t k = 0; k < std::min(running.size(), DOOR_SPARKS); ++k)
        lighting->lights.push_back(
            camera::Light{running[k][0], running[k][1], 34.0f, 0.9f, {0.55f, 0.85f, 1.0f}, 1.0f});
}

}  // namespace dunavrel_client::render_campaign
