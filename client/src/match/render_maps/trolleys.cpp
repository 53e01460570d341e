// animate_trolleys: the rail spur's trolleys, each a body, the shadow under it, the lamp on its
// front and the beam the lamp throws on the rails ahead, placed between the fixed steps.
#include <array>
#include <cmath>

#include "client/src/match/render_maps/dress.hpp"
#include "client/src/match/render_maps/inputs.hpp"
#include "client/src/match/render_maps/render_maps.hpp"
#include "core/src/maps/arena_tricks.hpp"

namespace dunavrel_client::render_maps {

namespace {

constexpr uint64_t BODY = 0, SHADOW = 1, LAMP = 2, BEAM = 3;
constexpr uint8_t LEFT = static_cast<uint8_t>(core::Direction::Left);
constexpr uint8_t RIGHT = static_cast<uint8_t>(core::Direction::Right);
// The lamp and its beam light up this many ticks before a waiting trolley moves on.
constexpr uint16_t LAMP_LIT_TICKS = 60;
// The beam's reach from the track point, by direction (up, down, left, right).
constexpr std::array<std::array<float, 2>, 4> BEAM_AHEAD = {{{0, 15}, {0, -15}, {-15, 0}, {15, 0}}};

// The trolley's body frame: still while it waits or has stopped, else a wheel frame every 64
// units of travel along either axis.
uint64_t body_frame(const core::Trolley& t) {
    if (t.countdown != 0 || t.stopped != 0) return a::TROLLEYS[0];
    return a::TROLLEYS[0] + (static_cast<uint32_t>((t.x + t.y) / 64) & 1u);
}

}  // namespace

void animate_trolleys(engine::SystemCtx& ctx) {
    engine::World& world = ctx.world();
    const auto drawn = inputs::drawing(world);
    if (!drawn || !world.contains_resource<TrolleyTrack>()) return;
    const a::GameAssets* game_assets = &drawn->assets;
    const auto* rail = core::trick_slot<core::TrolleysState>(drawn->game);
    const size_t n = rail != nullptr ? rail->trolleys.size() : 0;

    // The facing list only changes when a trolley appears or turns across.
    TrolleyTrack& track = world.resource_mut<TrolleyTrack>().bypass();
    track.facing.resize(n, RIGHT);
    for (size_t i = 0; i < n; ++i) {
        const auto d = static_cast<uint8_t>(rail->trolleys[i].dir);
        if (d == LEFT || d == RIGHT) track.facing[i] = d;
    }

    const float alpha = inputs::blend(world);
    static const er::LinearColor STOPPED_GREY = er::LinearColor::srgb(0.6f, 0.6f, 0.62f, 1.0f);
    static const er::LinearColor LAMP_COLOUR = er::LinearColor::srgb(1.0f, 0.85f, 0.5f, 0.75f);
    static const er::LinearColor BEAM_COLOUR = er::LinearColor::srgb(1.0f, 0.9f, 0.62f, 0.32f);

    world.query<const TrolleyPart, Sprite, Transform, Visibility>().each(
        [&](const TrolleyPart& piece, Mut<Sprite> sprite, Mut<Transform> t, Mut<Visibility> v) {
            if (piece.trolley >= n) {
                show(v, false);
                return;
            }
            const auto i = static_cast<size_t>(piece.trolley);
            const core::Trolley& tr = rail->trolleys[i];
            const WorldPoint p =
                drawn_point({tr.x, tr.y}, i < track.prev.size() ? &track.prev[i] : nullptr, alpha);
            const float bx = std::round(p.x), by = std::round(p.y - 4.0f);
            const bool lit = tr.countdown <= LAMP_LIT_TICKS && tr.stopped == 0;
            const bool mirrored = track.facing[i] == LEFT;
            const auto dir = static_cast<size_t>(tr.dir);
            switch (piece.part) {
                case BODY:
                    show(v, true);
                    sprites::set_sprite_frame(*game_assets, sprite, body_frame(tr));
                    sprite.set_if_neq(&Sprite::flip_x, mirrored);
                    sprite.set_if_neq(&Sprite::color,
                                      tr.stopped != 0 ? STOPPED_GREY : er::LinearColor::white());
                    place(t, bx, by, 10.0f - by / 8192.0f);
                    break;
                case SHADOW:
                    show(v, true);
                    place(t, bx, by + 1.0f, 2.5f);
                    break;
                case LAMP:
                    show(v, lit);
                    sprite.set_if_neq(&Sprite::color, LAMP_COLOUR);
                    place(t, mirrored ? bx - 6.0f : bx + 6.0f, by + 15.0f, 10.0003f - by / 8192.0f);
                    scale_to(t, 0.55f, 0.55f);
                    break;
                case BEAM: {
                    show(v, lit);
                    sprite.set_if_neq(&Sprite::color, BEAM_COLOUR);
                    const auto ahead =
                        dir < BEAM_AHEAD.size() ? BEAM_AHEAD[dir] : std::array<float, 2>{0, 0};
                    place(t, std::round(p.x + ahead[0]), std::round(p.y + ahead[1]), 2.2f);
                    const bool upright = dir < 2;
                    scale_to(t, upright ? 0.8f : 1.5f, upright ? 1.5f : 0.8f);
                    break;
                }
                default:
                    show(v, false);
                    break;
            }
        });
}

}  // namespace dunavrel_client::render_maps
