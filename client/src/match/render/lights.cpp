// feed_arena_lights and feed_dynamic_lights: the light list of the frame and the look of the
// light map, rebuilt every frame from the match, the view, the effects level and the clock.
#include "client/src/match/render/lights.hpp"

#include <algorithm>
#include <cmath>
#include <variant>

#include "client/src/match/render/dynamite.hpp"
#include "client/src/match/render/inputs.hpp"
#include "client/src/match/render/poses.hpp"
#include "client/src/match/render/render.hpp"
#include "core/src/maps/cage_queries.hpp"
#include "core/src/state/new_game.hpp"
#include "core/src/state/units.hpp"

namespace dunavrel_client::render {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using camera::Light;

namespace {

using Rgb = std::array<float, 3>;

// Item glows by item kind 2-18; the others glow blue.
constexpr Rgb ITEM_GLOW_OTHER{0.45f, 0.65f, 1.0f};
// Entry 0 belongs to item kind 2, so the table's length and the 2 to 18 test in dynamic_lights
// must change together.
constexpr std::array<Rgb, 17> ITEM_GLOWS = {{
    {1.0f, 0.75f, 0.3f},
    {0.35f, 1.0f, 0.9f},
    {0.35f, 1.0f, 0.9f},
    {0.35f, 1.0f, 0.9f},
    {0.45f, 0.65f, 1.0f},
    {0.45f, 0.65f, 1.0f},
    {0.75f, 0.35f, 1.0f},
    {1.0f, 0.45f, 0.75f},
    {0.35f, 1.0f, 0.9f},
    {0.8f, 0.86f, 1.0f},
    {1.0f, 0.9f, 0.35f},
    {0.35f, 1.0f, 0.9f},
    {0.45f, 0.65f, 1.0f},
    {1.0f, 0.35f, 0.4f},
    {0.45f, 0.65f, 1.0f},
    {1.0f, 0.82f, 0.3f},
    {1.0f, 0.82f, 0.3f},
}};

// These are colours only; the strength and the effects scale are passed separately to each light.
constexpr Rgb LAMP{1.0f, 0.86f, 0.62f};
constexpr Rgb FIRE{1.0f, 0.55f, 0.22f};
constexpr Rgb SPARK{1.0f, 0.62f, 0.25f};
constexpr Rgb FUSE{1.0f, 0.7f, 0.3f};
constexpr Rgb REMOTE{1.0f, 0.25f, 0.2f};
constexpr Rgb GOLD{1.0f, 0.8f, 0.3f};
constexpr Rgb RESPAWN{1.0f, 0.9f, 0.5f};

// Only level 1 gets the weaker scale. Level 0 would get the strong one, but both callers return
// before asking.
float effects_scale(uint8_t effects) {
    return effects == 1 ? 0.45f : 0.8f;
}

// The values are matched to the light's fields by position, so a change in the order of its number
// fields would mix up radius and strength without an error.
Light light(float x, float y, float radius, float intensity, Rgb colour) {
    return Light{x, y, radius, intensity, colour, 1.0f};
}

// The middle of a 16-pixel cell: column 2 lies at 40.
float centre_x(int32_t c) {
    return static_cast<float>(16 * c + 8);
}
// Lights are placed with y pointing up while rows count downward, hence the minus sign: row 2 lies
// at -40.
float centre_y(int32_t r) {
    return -static_cast<float>(16 * r + 8);
}

// Whether cell (c, r) is under a view that shows only a window of the arena.
struct ViewTest {
    // Held by reference, so the view must outlive the test.
    const camera::View& view;
    [[nodiscard]] bool sees(int32_t c, int32_t r) const {
        if (!view.fit_exact) return true;
        // Works in the scroll's downward pixels, not in light positions. A partly covered cell
        // counts but one that only touches the edge does not: at scroll 24, column 1 (16 to 32) is
        // seen and column 0 is not.
        const float x = static_cast<float>(16 * c), y = static_cast<float>(16 * r);
        return x < view.scroll[0] + 16.0f * static_cast<float>(view.cols) &&
               view.scroll[0] < x + 16.0f &&
               y < view.scroll[1] + 16.0f * static_cast<float>(view.rows) &&
               view.scroll[1] < y + 16.0f;
    }
};

}  // namespace

float breath(float s, bool lower) {
    // Each of these lights reaches a quarter of the window: breathing every frame, it would
    // have the light map, the picture and its glow worked out again there for a fraction of a
    // byte.
    const float n = BREATH_STEPS_PER_UNIT;
    // The lower pair sits half a step off the upper one, so the two do not change at the same
    // moments. If there were 4 steps, s = 0.3 would give level 1 above and 1.5 below, or 0.9625
    // and 0.96875. The cap matters at s = 1, where the half step would otherwise pass the top.
    const float level = lower ? std::min(std::floor(s * n) + 0.5f, n - 0.5f) : std::round(s * n);
    return 0.95f + 0.05f * level / n;
}

Rgb theme_light_colour(uint8_t theme) {
    return common::region_lamp_colour(theme);
}

// Adds four lights to the list and leaves what is already in it. Battle royale and the minimal
// effects level get none.
void arena_lights(const core::GameState& game, uint8_t effects, float t, std::vector<Light>& out) {
    if (std::holds_alternative<core::BattleRoyaleState>(game.mode_state) || effects == 0) return;
    const float scale = effects_scale(effects);
    const Rgb colour = theme_light_colour(core::game_theme(game));
    // The lights stand 24 pixels outside the left and right edges and 24 inside the top and
    // bottom. An arena 15 wide and 13 high has them at x -24 and 264, y -24 and -184.
    const float left = -24.0f, right = static_cast<float>(16 * (game.width + 1) + 8);
    const float top = -24.0f, bottom = static_cast<float>(-16 * (game.height - 1) + 8);
    // Both waves have a phase of 0.03 times the light's x, and -0.72 is that value for the left
    // side. The two sides therefore breathe out of step, by an amount that depends on the arena's
    // width.
    const float s1 = std::sin(1.8f * t - 0.72f);
    const float s2 = std::sin(1.8f * t + 0.03f * right);
    const float f1 = breath(s1, false), f2 = breath(s2, false);
    const float g1 = breath(s1, true), g2 = breath(s2, true);
    out.push_back(light(left, top, 88.0f * f1, 0.36f * f1 * scale, colour));
    out.push_back(light(right, top, 88.0f * f2, 0.36f * f2 * scale, colour));
    out.push_back(light(left, bottom, 88.0f * g1, 0.32f * g1 * scale, colour));
    out.push_back(light(right, bottom, 88.0f * g2, 0.32f * g2 * scale, colour));
}

// Writes every field it handles on each path, so nothing from an earlier effects level or a pause
// remains. The list of lights is not touched.
void light_map_look(uint8_t effects, bool paused, camera::Lighting& lighting) {
    if (effects == 0) {
        lighting.ambient = {1.0f, 1.0f, 1.0f, 0.8f};
        lighting.vignette = 0.0f;
        lighting.haze = 0.0f;
    } else {
        const bool low = effects == 1;
        const float base = low ? 0.94f : 0.88f;
        lighting.ambient = {std::min(base * 0.97f, 1.0f), std::min(base * 0.94f, 1.0f),
                            std::min(base * 1.04f, 1.0f), low ? 0.78f : 0.74f};
        lighting.vignette = low ? 0.18f : 0.28f;
        lighting.haze = low ? 0.04f : 0.08f;
    }
    // Pausing drains the colour at every effects level, the minimal one included.
    lighting.saturation = paused ? 0.25f : 1.0f;
    lighting.light_steps = 0.0f;
}

// Lights are appended in a fixed order: lamps, fires, dynamite, glowing cells, respawn points. The
// list is not cleared here.
void dynamic_lights(const core::GameState& game, const session::Interp& interp,
                    const camera::View& view, uint8_t effects, float t, std::vector<Light>& out) {
    if (effects == 0) return;
    const float scale = effects_scale(effects);
    const ViewTest in_view{view};

    // Player lamps, on High only.
    if (effects >= 2)
        for (size_t i = 0; i < game.players.size(); ++i) {
            const core::PlayerState& p = game.players[i];
            if (!p.alive || !motion_shown(p) ||
                !in_view.sees(core::cell_of(p.x), core::cell_of(p.y)))
                continue;
            const DrawPosition at = player_draw_position(interp, i, p);
            // The lamp rides with the drawn position and the hop, not the player's raw position,
            // so it stays on the moving figure. It takes no effects scale because it exists on
            // High alone.
            out.push_back(light(at.x, at.y + 10.0f + hop_lift(p, at.lag), 36.0f, 0.35f, LAMP));
        }

    // The grid window: the view's cells and one more on each side.
    int32_t c0 = 0, c1 = game.width, r0 = 0, r1 = game.height;
    if (view.fit_exact) {
        // Rounding down before the cast matters for a negative scroll: -8 must give cell -1, where
        // a plain cast would give 0.
        const auto first_c = static_cast<int32_t>(std::floor(view.scroll[0] / 16.0f));
        const auto first_r = static_cast<int32_t>(std::floor(view.scroll[1] / 16.0f));
        // The extra cells let a light just outside the view still shine into it. At scroll 32 with
        // 10 columns the loop runs from column 1 to 12. The clamps keep the grid lookups below in
        // range.
        c0 = std::max(first_c - 1, 0);
        c1 = std::min(first_c + static_cast<int32_t>(view.cols) + 1, game.width);
        r0 = std::max(first_r - 1, 0);
        r1 = std::min(first_r + static_cast<int32_t>(view.rows) + 1, game.height);
    }

    // Fires fade out over their last 12 ticks; a blast centre burns brighter and wider.
    const float flicker = 0.96f + 0.04f * std::sin(9.0f * t);
    for (int32_t r = r0; r < r1; ++r)
        for (int32_t c = c0; c < c1; ++c) {
            const core::Flame& f = game.flames[core::cell_index(c, r, game.width)];
            if (f.burn == 0) continue;
            // A flame with 12 or more ticks left has full strength, and one with 6 has half.
            const float strength = std::min(static_cast<float>(f.burn) / 12.0f, 1.0f);
            const bool centre = (f.shape & 0x10) != 0;
            out.push_back(light(centre_x(c), centre_y(r), (centre ? 46.0f : 26.0f) * flicker,
                                strength * (centre ? 1.0f : 0.4f) * scale, FIRE));
        }

    // Dynamite.
    const float spark = 0.85f + 0.15f * std::sin(23.0f * t);
    for (const core::Dynamite& d : game.dynamite) {
        if (!in_view.sees(core::cell_of(d.x), core::cell_of(d.y)) || !dynamite_shown(game, d))
            continue;
        const DynamitePose pose = dynamite_pose(game.tick, interp, d);
        // The order decides when several cases apply: a barrel wins over a caged stick, and a
        // caged stick with a remote shows the faint fuse light. The remote's light is bright for
        // 15 ticks out of every 45.
        if (d.barrel != 0)
            out.push_back(
                light(pose.x + 1.0f, pose.y + 19.0f, 24.0f * spark, 0.75f * scale, SPARK));
        else if (core::cage_list_contains(game, d.id))
            out.push_back(light(pose.x + 4.0f, pose.y + 15.0f, 12.0f, 0.12f * scale, FUSE));
        else if (d.remote != 0)
            out.push_back(light(pose.x - 4.0f, pose.y + 15.0f, 14.0f,
                                ((game.tick / 15) % 3 == 0 ? 0.4f : 0.1f) * scale, REMOTE));
        else
            out.push_back(light(pose.x + 4.0f, pose.y + 15.0f, 18.0f, 0.4f * scale, FUSE));
    }

    // Glowing floor cells.
    for (int32_t r = r0; r < r1; ++r)
        for (int32_t c = c0; c < c1; ++c) {
            const core::Cell cell = game.cells[core::cell_index(c, r, game.width)];
            const uint8_t k = cell.kind();
            const float x = centre_x(c), y = centre_y(r);
            if (k == core::CELL_CRATE && cell.p0() == core::CRATE_VEIN_GOLD) {
                // The signed cast makes kind bytes from 128 upward negative, so they pass this
                // test together with 0 to 2. Gold vein crates have been taken out by the branch
                // before.
                out.push_back(light(x, y, 16.0f, 0.15f * scale, GOLD));
            } else if (k == 6 || static_cast<int8_t>(k) < 3) {
                // A crate breaking open (its kind byte is its content tag).
                out.push_back(light(x, y + 6.0f, 30.0f, 0.6f * scale, FIRE));
            } else if (k == core::CELL_ITEM) {
                const uint8_t item = cell.p0();
                // The range test also guards the index, since kinds 0 and 1 would land before the
                // start of the table.
                const Rgb colour = item >= 2 && item <= 18 ? ITEM_GLOWS[item - 2] : ITEM_GLOW_OTHER;
                out.push_back(light(x, y, 20.0f, 0.3f * scale, colour));
            } else if (k == core::CELL_GOLD) {
                out.push_back(light(x, y, 16.0f, 0.25f * scale, GOLD));
            }
        }

    // Where fallen players come back.
    for (const core::PlayerState& p : game.players) {
        // A fallen player without a chosen cell has nothing to light, and the test must come
        // before the cell is read.
        if (p.alive || !p.respawn_cell) continue;
        const core::CellXY cell = *p.respawn_cell;
        if (!in_view.sees(cell.x, cell.y)) continue;
        out.push_back(light(centre_x(cell.x), centre_y(cell.y), 26.0f, 0.5f * scale, RESPAWN));
    }
}

// The breathing follows the real clock, not the match's ticks. All the checks come before the
// lighting record is opened for writing.
void feed_arena_lights(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || !world.contains_resource<camera::Lighting>()) return;
    const uint8_t effects = inputs::effects(world);
    if (effects == 0 || std::holds_alternative<core::BattleRoyaleState>(match->game.mode_state))
        return;
    auto lighting = world.resource_mut<camera::Lighting>();
    arena_lights(match->game, effects, inputs::real_seconds(world), lighting->lights);
}

// Needs the earlier positions as well as the match, because lamps and dynamite are drawn between
// steps.
void feed_dynamic_lights(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    const session::Interp* interp = inputs::interp(world);
    if (match == nullptr || interp == nullptr || !world.contains_resource<camera::Lighting>())
        return;
    const auto* view = world.get_resource<camera::View>();
    // Stands in when the world has no view. It is a named local so that both choices below are
    // existing objects to which the reference can bind.
    const camera::View whole{};
    const uint8_t effects = inputs::effects(world);
    auto lighting = world.resource_mut<camera::Lighting>();
    // Runs at the minimal level too, unlike feed_arena_lights, because the light map must then be
    // set to its neutral look; dynamic_lights adds nothing in that case.
    light_map_look(effects, match->game.paused, *lighting);
    dynamic_lights(match->game, *interp, view != nullptr ? *view : whole, effects,
                   inputs::real_seconds(world), lighting->lights);
}

}  // namespace dunavrel_client::render
