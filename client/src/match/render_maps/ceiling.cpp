// update_ceiling_shadows: while a prop cracks, the ceiling over the cells it holds up darkens and
// sheds dust that thickens as the collapse nears.
#include <algorithm>
#include <cmath>

#include "client/src/match/render_maps/cells.hpp"
#include "client/src/match/render_maps/dress.hpp"
#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "core/src/maps/arena_tricks.hpp"

namespace dunavrel_client::render_maps {

namespace {

// How far the collapse of the prop at (col, row) has come, 0 as it starts cracking to 1 as it
// comes down; none when the prop is not cracking.
std::optional<float> collapse_progress(const core::PropsState* props, int32_t col, int32_t row,
                                       float alpha) {
    if (props == nullptr) return std::nullopt;
    const auto it = std::ranges::find_if(
        props->hit, [&](const core::HitProp& h) { return h.x == col && h.y == row; });
    if (it == props->hit.end()) return std::nullopt;
    const auto gone = static_cast<uint16_t>(core::PROP_FALL_TICKS - it->fall_ticks);
    return std::clamp((static_cast<float>(gone) + alpha) / 66.0f, 0.0f, 1.0f);
}

// How thick a cell's dust is at collapse progress f: each cell starts 0.06 k later and catches
// up by the collapse.
float dust_thickness(float f, uint32_t k) {
    const float d = 0.06f * static_cast<float>(k);
    return std::clamp((f - d) / (1.0f - d), 0.0f, 1.0f);
}

uint64_t thickness_frame(float g) {
    return a::COLLAPSE_DUST[0] + std::min(static_cast<uint64_t>(3.0f * g), uint64_t{2});
}

}  // namespace

uint32_t dust_delay(int32_t col, int32_t row) {
    return render::cell_hash(col, row) % 4;
}

uint64_t dust_frame(float f, uint32_t k) {
    return thickness_frame(dust_thickness(f, k));
}

void update_ceiling_shadows(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto drawn = inputs::drawing(world);
    if (!drawn) return;
    const core::GameState& game = drawn->game;
    const a::GameAssets* game_assets = &drawn->assets;
    const auto* props = core::trick_slot<core::PropsState>(game);
    const float alpha = inputs::blend(world);
    const auto covered = [&](int32_t prop_col, int32_t prop_row, int32_t col, int32_t row,
                             Mut<Visibility>& v) -> std::optional<float> {
        const std::optional<float> f = collapse_progress(props, prop_col, prop_row, alpha);
        const bool shown = f && game.cell_at(col, row).kind() != core::CELL_WALL;
        show(v, shown);
        return shown ? f : std::nullopt;
    };

    static const er::LinearColor SHADE = er::LinearColor::srgb(0.06f, 0.03f, 0.02f, 0.0f);
    world.query<const CeilingShadow, Sprite, Visibility>().each(
        [&](const CeilingShadow& piece, Mut<Sprite> sprite, Mut<Visibility> v) {
            if (const auto f = covered(piece.prop_col, piece.prop_row, piece.col, piece.row, v))
                sprite.set_if_neq(&Sprite::color, with_alpha(SHADE, 0.2f + 0.42f * *f));
        });

    const float steps = static_cast<float>(game.steps) + alpha;
    world.query<const CeilingDust, Sprite, Transform, Visibility>().each(
        [&](const CeilingDust& piece, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const auto f = covered(piece.prop_col, piece.prop_row, piece.col, piece.row, v);
            if (!f) return;
            const uint32_t k = dust_delay(piece.col, piece.row);
            const float g = dust_thickness(*f, k);
            sprites::set_sprite_frame(*game_assets, sprite, thickness_frame(g));
            const float s = steps / 10.0f + 0.6f * static_cast<float>(k);
            const float bob = std::round(2.0f * (s - std::trunc(s)));
            place(t, centre_x(piece.col), 2.0f - bob - 16.0f * static_cast<float>(piece.row + 1),
                  20.0f);
            sprite.set_if_neq(&Sprite::color, er::LinearColor{1.0f, 1.0f, 1.0f, 0.55f + 0.45f * g});
        });
}

}  // namespace dunavrel_client::render_maps
