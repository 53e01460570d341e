// Cells catching fire (scorch marks, sparks, paint droplets) and the fading of scorch marks.
#include <algorithm>
#include <cmath>
#include <limits>

#include "client/src/match/fx/frame.hpp"
#include "core/src/state/game_map.hpp"
#include "engine/src/app/time.hpp"

namespace dunavrel_client::fx {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using engine::Mut;
using engine::transform::Transform;

namespace {

constexpr uint32_t FLAME_SEED = 747'796'405u;
constexpr Color FIRE_SPARK{3.2f, 2.2f, 1.0f, 1.0f};

// A float converted to i32 saturating, NaN giving 0.
int32_t saturating_i32(float v) {
    if (std::isnan(v)) return 0;
    if (v <= static_cast<float>(std::numeric_limits<int32_t>::min()))
        return std::numeric_limits<int32_t>::min();
    if (v >= static_cast<float>(std::numeric_limits<int32_t>::max()))
        return std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(v);
}

void paint_droplet(SpawnContext& ctx, int32_t col, int32_t row, uint8_t owner) {
    const float a = TAU * ctx.draw();
    const float speed = 24.0f + 38.0f * ctx.draw();
    const float lift = 28.0f + 24.0f * ctx.draw();
    const float u4 = ctx.draw();
    if (!ctx.take()) return;
    const auto& rgb = render::TEAM_PAINT[std::min<size_t>(owner, 3)];
    Particle p;
    p.floor = (1.0f + 11.0f * u4) - 16.0f * static_cast<float>(row + 1);
    p.pos = cell_centre(col, row);
    p.vel = {std::cos(a) * speed, std::sin(a) * speed + lift};
    p.accel = {0.0f, -240.0f};
    p.color_from = Color::srgb(rgb[0], rgb[1], rgb[2], 1.0f);
    p.color_to = with_alpha(p.color_from, 0.0f);
    p.life = 0.42f;
    spawn_particle(ctx, assets::SPARK_STREAK[0], p, 23.0f);
}

void scorch_mark(engine::Commands& commands, const assets::GameAssets& a, int32_t col, int32_t row,
                 float now) {
    Sprite s =
        assets::atlas_sprite(a, assets::SCORCHES[static_cast<uint32_t>((5 * col + 3 * row) % 3)]);
    s.color = Color{1.0f, 1.0f, 1.0f, 0.75f};
    s.flip_x = (col + row) % 2 == 0;
    const Vec2 c = cell_centre(col, row);
    commands.spawn(s, Transform::from_xyz(c.x, c.y, 1.5f), Scorch{now},
                   engine::DespawnOnExit<common::AppState>{common::AppState::InMatch});
}

}  // namespace

float scorch_alpha(float age) {
    const float k = age / SCORCH_SECONDS;
    if (k >= 1.0f) return -1.0f;
    return 0.75f * (1.0f - k * k);
}

void spawn_particles(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    const core::GameState& game = match->game;
    const int32_t w = game.width, h = game.height;
    const auto cells = static_cast<size_t>(std::max(w, 0)) * static_cast<size_t>(std::max(h, 0));
    auto last = world.resource_mut<LastFlames>();
    if (last.get().cells.size() != cells) last->cells.assign(cells, 0);
    std::vector<uint8_t>& marks = last->cells;

    const uint8_t effects = inputs::effects(world);
    const assets::GameAssets* found = inputs::game_assets(world);
    const assets::GameAssets& a = assets::game_or_empty(found);
    engine::Commands commands = ctx.commands();
    SpawnContext spawn{commands, a, particle_room(effects, live_particles(world)),
                       fx_seed(game.steps, FLAME_SEED)};
    const float now = engine::secs_f32(world.resource<engine::RealTime>().elapsed);
    const inputs::ViewWindow view = inputs::view_window(world);
    const int32_t c0 = saturating_i32(std::floor(view.left / 16.0f));
    const int32_t r0 = saturating_i32(std::floor(view.top / 16.0f));
    const auto span = [](int32_t from, uint32_t n, int32_t limit) {
        const int64_t lo = std::max<int64_t>(int64_t{from} - 1, 0);
        const int64_t hi = std::min<int64_t>(int64_t{from} + n + 1, limit);
        return std::pair<int32_t, int32_t>{static_cast<int32_t>(lo), static_cast<int32_t>(hi)};
    };
    const auto [row0, row1] = span(r0, view.rows, h);
    const auto [col0, col1] = span(c0, view.cols, w);
    const bool paint = game.mode == core::Mode::Paint;
    const bool royale = game.mode == core::Mode::BattleRoyale;

    for (int32_t row = row0; row < row1; ++row)
        for (int32_t col = col0; col < col1; ++col) {
            const size_t i = core::cell_index(col, row, w);
            if (i >= game.flames.size() || i >= game.cells.size()) continue;
            if (game.flames[i].burn == 0) {
                marks[i] = 0;
                continue;
            }
            // A burning cell reacts once, when it is first seen burning.
            if (marks[i] == 1) continue;
            marks[i] = 1;
            const uint8_t kind = game.cells[i].kind();
            if (paint) {
                if (spawn.budget > 0 && (kind == core::CELL_FLOOR || kind == core::CELL_ITEM)) {
                    const int n = effects == 2 ? 3 : 1;
                    for (int k = 0; k < n; ++k)
                        paint_droplet(spawn, col, row, game.flames[i].last_owner);
                    continue;
                }
            } else {
                bool marked_floor = true;
                if (!royale) {
                    const auto feature = core::map_cell_at(game, col, row);
                    if (feature && (feature->tag == core::FeatureTag::Belt ||
                                    feature->tag == core::FeatureTag::Water))
                        marked_floor = false;
                }
                if (marked_floor) {
                    if (effects == 0) continue;
                    if (kind == core::CELL_FLOOR || kind == core::CELL_ITEM ||
                        kind == core::CELL_GOLD)
                        scorch_mark(commands, a, col, row, now);
                }
            }
            if (effects == 2) {
                const Vec2 c = cell_centre(col, row);
                spawn_sparks(spawn, 2, FIRE_SPARK, c.x, c.y, 50.0f);
            }
        }
}

void sync_scorch_marks(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr) return;
    // A round's countdown clears the floor.
    const bool countdown = match->game.phase.tag == core::MatchPhaseTag::Countdown;
    const float now = engine::secs_f32(world.resource<engine::RealTime>().elapsed);
    engine::Commands commands = ctx.commands();
    world.query<const Scorch, Sprite>().each(
        [&](engine::Entity e, const Scorch& scorch, Mut<Sprite> sprite) {
            const float alpha = scorch_alpha(now - scorch.born);
            if (countdown || alpha < 0.0f) {
                commands.entity(e).despawn();
                return;
            }
            sprite->color = Color{1.0f, 1.0f, 1.0f, alpha};
        });
}

}  // namespace dunavrel_client::fx
