// update_splashes and update_steam_jets: a splash at the feet of every miner walking through
// water; over each geyser three puffs rising in the second before it erupts, and five puffs
// blown out in its direction in the half second after.
#include <algorithm>
#include <array>
#include <cmath>

#include "client/src/match/render_maps/cells.hpp"
#include "client/src/match/render_maps/dress.hpp"
#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "core/src/maps/tricks.hpp"
#include "core/src/state/game_map.hpp"
#include "core/src/state/grid_queries.hpp"
#include "core/src/state/units.hpp"
#include "engine/src/ecs/log.hpp"

namespace dunavrel_client::render_maps {

namespace {

// The steam's warning lasts the second before an eruption; the jet the half second after.
constexpr float WARNING_TICKS = 60.0f;
// The jet's progress in update_steam_jets divides by 30.0f, so the two numbers have to change
// together.
constexpr uint32_t JET_TICKS = 30;
// Where each jet puff is blown, by the geyser's direction (up, down, left, right).
constexpr std::array<std::array<float, 2>, 4> JET_WAY = {{{0, 1}, {0, -1}, {-1, 0}, {1, 0}}};

// Keeps the sign of its input: 2.75 gives 0.75 and -0.25 gives -0.25. The steam's phase is built
// from a puff index and a growing clock, and so stays in 0 to 1.
float fract(float s) {
    return s - std::trunc(s);
}

// Rows count downwards while world y grows upwards: row 2 has its middle at -40.
float cell_middle_y(int32_t row) {
    return -static_cast<float>(16 * row + 8);
}

// One of the three steam frames, thicker as `s` grows.
uint64_t steam_frame(float s) {
    // The cap matters for the jet, where puff 4 reaches 0.6 * 4 + 1.5 = 3.9 and would otherwise
    // pick a frame past the third. The input must not be negative, because it is cast to an
    // unsigned number.
    return a::STEAM[0] + std::min(static_cast<uint64_t>(s), uint64_t{2});
}

const er::LinearColor& steam_colour() {
    static const er::LinearColor c = er::LinearColor::srgb(0.92f, 0.96f, 1.0f, 1.0f);
    return c;
}

// Warns once per run of the program, whatever direction comes first; the caller runs for each puff
// on each frame and would flood the log.
void log_bad_direction(uint8_t dir) {
    static bool logged = false;
    if (logged) return;
    logged = true;
    engine::logger("dunavrel_client::render_maps")
        ->warn("gêiser com direção {} fora da tabela; sem jato", dir);
}

}  // namespace

void update_splashes(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto drawn = inputs::drawing(world);
    if (!drawn) return;
    const core::GameState& game = drawn->game;
    const a::GameAssets* game_assets = &drawn->assets;
    const auto* interp = world.get_resource<session::Interp>();
    const float alpha = inputs::blend(world);
    const er::LinearColor splash_colour{1.0f, 1.0f, 1.0f, 0.85f};

    world.query<const Splash, Sprite, Transform, Visibility>().each(
        [&](const Splash& piece, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const uint64_t i = piece.player;
            const core::PlayerState* p = i < game.players.size() ? &game.players[i] : nullptr;
            // The null test comes first and the map look-up last, so the cell is read just for a
            // living, moving player on the floor.
            const bool wading =
                p != nullptr && p->alive && p->moved && p->ground == core::Ground::OnFloor && [&] {
                    const auto f =
                        core::map_cell_at(game, core::cell_of(p->x), core::cell_of(p->y));
                    return f && f->tag == core::FeatureTag::Water;
                }();
            show(v, wading);
            if (!wading) return;
            // Without a recorded previous position the splash gets a null one, as when no step has
            // filled Interp yet.
            const bool known = interp != nullptr && i < interp->players.size();
            const WorldPoint at =
                drawn_point({p->x, p->y}, known ? &interp->players[i] : nullptr, alpha);
            // Snaps to quarter units, so 10.3 becomes 10.25.
            const float x = std::round(4.0f * at.x) / 4.0f;
            const float y = std::round(4.0f * (at.y - 4.0f)) / 4.0f;
            // The frame flips every 8 steps, and adding the player index puts neighbours in
            // opposite phase: at step 16 player 0 shows frame 0 and player 1 frame 1.
            sprites::set_sprite_frame(*game_assets, sprite,
                                      a::WADING_SPLASHES[0] + (((game.steps >> 3) + i) & 1u));
            sprite.set_if_neq(&Sprite::color, splash_colour);
            // A lower y gives a greater depth value, 10.0104 at y = -80 against 10.0006 at y = 0,
            // in line with the slope animate_trolleys uses for its bodies.
            place(t, x, y - 1.0f, 10.0006f - y / 8192.0f);
        });
}

void update_steam_jets(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto drawn = inputs::drawing(world);
    if (!drawn) return;
    const core::GameState& game = drawn->game;
    const a::GameAssets* game_assets = &drawn->assets;
    const float alpha = inputs::blend(world);
    // Adding the blend fraction lets the puffs move between fixed steps too.
    const float clock = static_cast<float>(game.steps) + alpha;

    world.query<const SteamPuff, Sprite, Transform, Visibility>().each(
        [&](const SteamPuff& piece, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const auto c = core::vent_countdown(game, {piece.col, piece.row});
            const bool warning = c && *c <= static_cast<uint32_t>(WARNING_TICKS);
            show(v, warning);
            if (!warning) return;
            const auto k = static_cast<float>(piece.index);
            // Runs from 0 at 60 ticks before the eruption to 1 at the eruption: a countdown of 30
            // with alpha 0.5 gives 1 - 29.5 / 60, about 0.51. The clamp holds the ends.
            const float q =
                std::clamp(1.0f - (static_cast<float>(*c) - alpha) / WARNING_TICKS, 0.0f, 1.0f);
            // Puffs climb in a loop of 26 steps, a third of a loop apart: puff 1 at clock 13 is at
            // 0.33 + 0.5 = 0.83.
            const float rise = fract(k / 3.0f + clock / 26.0f);
            const float sway = std::sin(2.1f * k + 0.12f * clock);
            place(t, std::round(centre_x(piece.col) + 1.5f * sway * rise),
                  std::round((11.0f * q + 5.0f) * rise - 2.0f + cell_middle_y(piece.row)),
                  20.0f + 0.01f * k);
            sprites::set_sprite_frame(*game_assets, sprite, steam_frame(1.5f * rise + 1.5f * q));
            // Zero at both ends of the climb, which hides the jump from top to bottom when the
            // loop wraps; the second factor fades a puff in over the first 15 percent.
            const float fade =
                std::pow(1.0f - rise, 0.8f) * std::min(rise / 0.15f, 1.0f) * (0.35f + 0.55f * q);
            sprite.set_if_neq(&Sprite::color, with_alpha(steam_colour(), fade));
            const float s = 0.7f + 0.45f * q;
            // One component stands for the scale since x and y are set alike; an unchanged scale
            // isn't written.
            if (t.get().scale.x != s) t->scale = {s, s, 1.0f};
        });

    const uint32_t period = core::vent_cycle(game).period;
    world.query<const JetPuff, Sprite, Transform, Visibility>().each(
        [&](const JetPuff& piece, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const auto c = core::vent_countdown(game, {piece.col, piece.row});
            // Ticks since the last eruption: with a period of 300 and a countdown of 290 this is
            // 10.
            const uint32_t since = c ? period - *c : 0;
            // The last test drops a count that reaches back to tick 0: at tick 5 a count of 5
            // shows no jet, because no eruption has happened in the match yet.
            const bool blowing = c && since < JET_TICKS && since < game.tick;
            if (blowing && piece.dir >= JET_WAY.size()) log_bad_direction(piece.dir);
            show(v, blowing && piece.dir < JET_WAY.size());
            // Guards the JET_WAY look-up below, since a direction past the table has no entry.
            if (!blowing || piece.dir >= JET_WAY.size()) return;
            const auto k = static_cast<float>(piece.index);
            const float tt = std::min((static_cast<float>(since) + alpha) / 30.0f, 1.0f);
            // Eases out over the first quarter of the jet, then stays 0. At tt = 0.125 it is 0.5
            // and the reach is 75 percent; from 7.5 ticks on puff 0 stands 7.2 units out and puff
            // 4 the full 36.
            const float out = 1.0f - std::min(4.0f * tt, 1.0f);
            const float reach = 36.0f * (1.0f - out * out) * (k + 1.0f) / 5.0f;
            const auto& way = JET_WAY[piece.dir];
            place(t, std::round(centre_x(piece.col) + way[0] * reach),
                  std::round(way[1] * reach + cell_middle_y(piece.row) + 2.0f + 1.5f * k * tt),
                  20.0f + 0.01f * k);
            sprites::set_sprite_frame(*game_assets, sprite, steam_frame(0.6f * k + 1.5f * tt));
            // tt is capped at 1, so the base of the power can't go negative; later puffs start
            // fainter, puff 4 at 60 percent.
            sprite.set_if_neq(&Sprite::color, with_alpha(steam_colour(), std::pow(1.0f - tt, 0.7f) *
                                                                             (1.0f - 0.1f * k)));
            const float s = 0.8f + 0.18f * k + 0.4f * tt;
            scale_to(t, s, s);
        });
}

}  // namespace dunavrel_client::render_maps
