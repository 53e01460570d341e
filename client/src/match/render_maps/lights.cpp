// feed_map_lights: the lights the scenery casts, appended after the arena's own every frame:
// crystal glows, cracking props, trolley lamps and their beams, cage lamps.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <variant>

#include "client/src/match/render_maps/cells.hpp"
#include "client/src/match/render_maps/dress.hpp"
#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "core/src/maps/arena_tricks.hpp"
#include "core/src/maps/cage_queries.hpp"
#include "core/src/state/game_map.hpp"

namespace dunavrel_client::render_maps {

namespace engine = dunavrel_engine;
namespace core = dunavrel_core;
using camera::Light;
using Rgb = std::array<float, 3>;

namespace {

constexpr Rgb CRYSTAL{0.5f, 0.9f, 1.0f};
constexpr Rgb PROP_EMBER{1.0f, 0.45f, 0.2f};
constexpr Rgb PROP_CRACK{1.0f, 0.55f, 0.22f};
constexpr Rgb TROLLEY_LAMP{1.0f, 0.8f, 0.45f};
constexpr Rgb CAGE_READY{0.55f, 1.0f, 0.6f};
constexpr Rgb CAGE_BUSY{1.0f, 0.72f, 0.3f};
constexpr Rgb CAGE_WAIT{1.0f, 0.3f, 0.2f};

// How far a trolley's beam reaches ahead of it, by direction (up, down, left, right).
constexpr std::array<float, 4> BEAM_DX = {0.0f, 0.0f, -20.0f, 20.0f};
// World y points up while rows count downward, so direction 0 (up) has the positive offset.
constexpr std::array<float, 4> BEAM_DY = {20.0f, -20.0f, 0.0f, 0.0f};

Light round_light(float x, float y, float radius, float intensity, Rgb colour) {
    return Light{x, y, radius, intensity, colour, 1.0f};
}

}  // namespace

// The map definition tells where crystals and cages were laid, the live game tells what stands
// there now; both are consulted before a light is pushed. Props and trolleys come from their
// trick's state instead, and a null slot skips their block.
void map_lights(const core::GameState& game, const TrolleyTrack& track, float alpha,
                uint8_t effects, float t, std::vector<Light>& out) {
    if (effects == 0 || std::holds_alternative<core::BattleRoyaleState>(game.mode_state)) return;
    // Scales intensities and leaves radii alone: a crystal's 0.22 becomes 0.099 at effects 1 and
    // 0.176 at effects 2.
    const float k = effects == 1 ? 0.45f : 0.8f;
    const core::Layout& layout = core::game_map_def(game);
    // Definition cells outside the match's grid (a custom map's definition need not match
    // it) cast nothing.
    const auto each_cell = [&](core::LayoutKind kind, auto&& f) {
        each_layout_cell(layout, kind, [&](int32_t c, int32_t r, size_t) {
            // The callbacks index `game.flames` and read cells without a check of their own, so
            // this test has to come first.
            if (game.in_grid(c, r)) f(c, r);
        });
    };

    each_cell(core::LayoutKind::Crystal, [&](int32_t c, int32_t r) {
        if (game.cell_at(c, r).kind() != core::CELL_CRYSTAL) return;
        // Row r spans -16r down to -16(r + 1), so this lies 2 pixels below the cell's top edge:
        // -50 for row 3. Props and cages use + 2 and sit just above that edge, at -46.
        const float x = centre_x(c), y = static_cast<float>(-16 * r - 2);
        out.push_back(round_light(x, y, 26.0f, 0.22f * k, CRYSTAL));
        const uint16_t n = game.flames[core::cell_index(c, r, game.width)].burn;
        // A burning crystal gets a second, wider light on top of its glow. It grows with the burn
        // up to 12 and then holds: at effects 2, burn 6 gives 0.5 * 0.55 * 0.8 = 0.22, and 12 or
        // more gives 0.44.
        if (n != 0)
            out.push_back(round_light(
                x, y, 40.0f, std::min(static_cast<float>(n) / 12.0f, 1.0f) * 0.55f * k, CRYSTAL));
    });

    if (const auto* props = core::trick_slot<core::PropsState>(game))
        for (const core::HitProp& h : props->hit) {
            const float x = centre_x(h.x), y = static_cast<float>(-16 * h.y + 2);
            // `fall_ticks` shrinks as the collapse advances, so the bright pulsing light comes
            // first and the small steady ember covers the last 30 ticks.
            if (h.fall_ticks <= 30) {
                out.push_back(round_light(x, y, 18.0f, 0.2f * k, PROP_EMBER));
            } else {
                // The sine keeps the factor between 0.84 and 1, so the radius swings between about
                // 28.6 and 34. The column serves as phase, which puts props in different columns
                // out of step; `t` is real time, so the pulse goes on during a pause.
                const float radius =
                    (std::sin(static_cast<float>(h.x) + 11.0f * t) * 0.08f + 0.92f) * 34.0f;
                out.push_back(round_light(x, y, radius, 0.7f * k, PROP_CRACK));
            }
        }

    if (const auto* rail = core::trick_slot<core::TrolleysState>(game))
        for (size_t i = 0; i < rail->trolleys.size(); ++i) {
            const core::Trolley& tr = rail->trolleys[i];
            // A waiting trolley lights up for the last 60 ticks of its countdown: 61 is dark, 60
            // is lit. At countdown 0 it stays lit only with `stopped` at 0.
            const bool waiting_lit = tr.countdown >= 1 && tr.countdown <= 60 && tr.stopped != 1;
            const bool rolling = tr.countdown == 0 && tr.stopped == 0;
            if (!waiting_lit && !rolling) continue;
            // `track.prev` can be shorter than the trolley list; a trolley without an entry is
            // drawn at its current position. With an entry, x going from 160 to 176 at alpha 0.5
            // gives 168 / 16 = 10.5 pixels.
            const auto [px, py] =
                drawn_point({tr.x, tr.y}, i < track.prev.size() ? &track.prev[i] : nullptr, alpha);
            // A trolley with no recorded facing counts as facing right.
            const float side = i < track.facing.size() && track.facing[i] == 2 ? -6.0f : 6.0f;
            out.push_back(round_light(px + side, py + 11.0f, 20.0f, 0.7f * k, TROLLEY_LAMP));
            const auto d = static_cast<size_t>(tr.dir);
            // A direction outside 0-3 has no beam offset, so such a trolley casts its lamp alone.
            if (d < BEAM_DX.size())
                out.push_back(
                    round_light(px + BEAM_DX[d], py + BEAM_DY[d], 30.0f, 0.45f * k, TROLLEY_LAMP));
        }

    if (const auto* cages = core::trick_slot<core::CagesState>(game))
        each_cell(core::LayoutKind::Cage, [&](int32_t c, int32_t r) {
            if (game.cell_at(c, r).kind() == core::CELL_WALL) return;
            const float x = centre_x(c), y = static_cast<float>(-16 * r + 2);
            switch (core::piece_state_at(*cages, c, r).code) {
                case 0:
                    out.push_back(round_light(x, y, 22.0f, 0.45f * k, CAGE_READY));
                    break;
                case 1:
                case 2:
                    out.push_back(round_light(x, y, 18.0f, 0.4f * k, CAGE_BUSY));
                    break;
                case 3:
                    out.push_back(round_light(x, y, 12.0f, 0.2f * k, CAGE_WAIT));
                    break;
                default:
                    break;
            }
        });
}

void feed_map_lights(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const session::Match* match = inputs::running_match(world);
    if (match == nullptr || !world.contains_resource<camera::Lighting>()) return;
    const TrolleyTrack* track = world.get_resource<TrolleyTrack>();
    // With no track resource the empty one makes trolleys appear unblended and facing right.
    const TrolleyTrack empty{};
    const uint8_t effects = inputs::effects(world);
    if (effects == 0) return;
    auto lighting = world.resource_mut<camera::Lighting>();
    // The list is appended to and not cleared here, so this has to run after the arena's lights
    // have been set up for the frame.
    map_lights(match->game, track != nullptr ? *track : empty, inputs::blend(world), effects,
               inputs::real_seconds(world), lighting->lights);
}

}  // namespace dunavrel_client::render_maps
