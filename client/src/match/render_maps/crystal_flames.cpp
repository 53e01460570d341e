// update_crystal_flames: while a blast's flames cover a crystal, the crystal redrawn lit and the
// four half-cell arms of the flame over it (the arena's flame layer leaves crystal cells out).
#include <array>

#include "client/src/match/render_maps/dress.hpp"
#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_maps {

namespace {

constexpr uint32_t SHATTERED = 2;  // a crystal's parameter once a blast has broken it

// Per side (up, down, left, right): the neighbour, the arm bit that points back from it, the
// end piece, the middle piece, the half of the frame (in sixteenths of it) and the offset.
struct Arm {
    int32_t dc, dr;
    uint8_t back;
    uint32_t end, middle;
    std::array<float, 4> half;  // min x, min y, max x, max y
    float ox, oy;
};
constexpr std::array<Arm, 4> ARMS = {{
    {0, -1, 2, 3, 2, {0, 0, 16, 8}, 0, 4},
    {0, 1, 1, 4, 2, {0, 8, 16, 16}, 0, -4},
    {-1, 0, 8, 5, 1, {0, 0, 8, 16}, -4, 0},
    {1, 0, 4, 6, 1, {8, 0, 16, 16}, 4, 0},
}};

er::LinearColor arm_colour(uint8_t effects) {
    if (effects == 0) return er::LinearColor::white();
    if (effects == 1) return er::LinearColor{1.25f, 1.15f, 1.05f, 1.0f};
    return er::LinearColor{1.6f, 1.4f, 1.2f, 1.0f};
}

// The frame's half in texels of the atlas page: the frame is 16 world pixels a side.
er::TexelRect half_of(uint64_t frame, const std::array<float, 4>& h) {
    const a::SpriteRect r = a::SPRITE_RECTS[frame < a::SPRITE_COUNT ? frame : 0];
    const float sx = static_cast<float>(r.width) / 16.0f, sy = static_cast<float>(r.height) / 16.0f;
    return {{h[0] * sx, h[1] * sy}, {h[2] * sx, h[3] * sy}};
}

}  // namespace

void update_crystal_flames(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto drawn = inputs::drawing(world);
    if (!drawn) return;
    const core::GameState& game = drawn->game;
    const a::GameAssets* game_assets = &drawn->assets;
    const er::LinearColor arms_colour = arm_colour(inputs::effects(world));
    const core::Flame none{};
    const auto flame_at = [&](int32_t c, int32_t r) -> const core::Flame& {
        return game.in_grid(c, r) ? game.flames[core::cell_index(c, r, game.width)] : none;
    };

    world.query<const CrystalFlame, Sprite, Transform, Visibility>().each(
        [&](const CrystalFlame& piece, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            const core::Cell cell = game.cell_at(piece.col, piece.row);
            const uint32_t p = cell.kind() == core::CELL_CRYSTAL ? cell.p0() : SHATTERED;
            const core::Flame& flame = flame_at(piece.col, piece.row);
            const bool itself = piece.side == CRYSTAL_ITSELF;
            const bool hidden =
                flame.burn == 0 || p == SHATTERED ||
                (!itself && (piece.side > 3 || (flame.shape >> piece.side & 1) == 0));
            show(v, !hidden);
            if (hidden) return;

            const float x = static_cast<float>(16 * piece.col + 8);
            const float yb = -16.0f * static_cast<float>(piece.row + 1);
            const float z = 10.0f - (yb - 1.0f) / 8192.0f;
            if (itself) {
                const auto frame = render::tile_special_frame(
                    game, core::Cell::make(core::CELL_CRYSTAL, static_cast<uint8_t>(p)), piece.col,
                    piece.row);
                sprites::set_sprite_frame(*game_assets, sprite,
                                          frame.value_or(a::CRYSTAL_CELLS[2]));
                sprite.set_if_neq(&Sprite::color, er::LinearColor{1.0f, 1.0f, 1.0f, 0.7f});
                place(t, x, yb + 10.0f, z + 0.0001f);
                return;
            }
            const Arm& arm = ARMS[piece.side];
            const int32_t nc = piece.col + arm.dc, nr = piece.row + arm.dr;
            const core::Flame& next = flame_at(nc, nr);
            const bool joins =
                game.in_grid(nc, nr) && next.burn != 0 && (next.shape & arm.back) != 0;
            const uint32_t phase = render::flame_stage(flame.burn, (flame.powder & 1) != 0);
            const uint64_t frame = a::FLAMES[7 * phase + (joins ? arm.middle : arm.end)];
            sprites::set_sprite_frame(*game_assets, sprite, frame);
            sprite.set_if_neq(&Sprite::rect, std::optional{half_of(frame, arm.half)});
            sprite.set_if_neq(&Sprite::color, arms_colour);
            place(t, x + arm.ox, yb + 10.0f + arm.oy, z);
        });
}

}  // namespace dunavrel_client::render_maps
