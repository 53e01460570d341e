// What the campaign's pooled drawing shares: world points of fixed-point positions, the blend
// between the last two steps, snapping to quarter units, and writes that mark only a change.
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "client/src/match/render_campaign/inputs.hpp"
#include "client/src/match/render_campaign/render_campaign.hpp"
#include "engine/src/ecs/mut.hpp"
#include "engine/src/transform/transform.hpp"

namespace dunavrel_client::render_campaign::draw {

using Point = std::array<float, 2>;
inline constexpr float PI = 3.14159265358979f;

// The world point of a fixed-point position: 16 world units a cell, y upwards.
inline Point world_point(FixedXY p) {
    return {static_cast<float>(p[0]) / 16.0f, -static_cast<float>(p[1]) / 16.0f};
}

// Whether the previous position is close enough (under a cell on both axes) to blend from.
inline bool blends(const std::optional<FixedXY>& before, FixedXY now) {
    return before && std::abs(int64_t{(*before)[0]} - now[0]) <= 255 &&
           std::abs(int64_t{(*before)[1]} - now[1]) <= 255;
}

// The drawn point of a moving thing: between where it stood and where it stands by the drawing
// fraction, or where it stands after a jump of a cell or more (or with nothing recorded).
inline Point blended_point(const std::optional<FixedXY>& before, FixedXY now, float a) {
    const Point p = world_point(now);
    if (!blends(before, now)) return p;
    const Point q = world_point(*before);
    return {p[0] * a + q[0] * (1.0f - a), p[1] * a + q[1] * (1.0f - a)};
}

// Quarter world units, halves away from zero.
inline float snap(float v) {
    return std::round(4.0f * v) / 4.0f;
}

// The point where a standing picture's feet go: the drawn point lowered by 4 units, snapped.
inline Point base_point(Point p) {
    return {snap(p[0]), snap(p[1] - 4.0f)};
}

inline std::optional<FixedXY> recorded(const std::unordered_map<uint16_t, FixedXY>& map,
                                       uint16_t key) {
    const auto it = map.find(key);
    return it != map.end() ? std::optional<FixedXY>(it->second) : std::nullopt;
}
inline std::optional<FixedXY> recorded(const std::unordered_map<size_t, FixedXY>& map, size_t key) {
    const auto it = map.find(key);
    return it != map.end() ? std::optional<FixedXY>(it->second) : std::nullopt;
}

// Shows (inherited) or hides, marking only a change.
inline void show(dunavrel_engine::Mut<dunavrel_engine::transform::Visibility>& v, bool shown) {
    v.set_if_neq(shown ? dunavrel_engine::transform::Visibility::Inherited
                       : dunavrel_engine::transform::Visibility::Hidden);
}

// The placement of a pooled sprite, each part written only when it differs.
struct Pose {
    dunavrel_engine::transform::Vec3 at{};
    float rotation = 0.0f;
    float sx = 1.0f;
    float sy = 1.0f;
};
inline void place(dunavrel_engine::Mut<dunavrel_engine::transform::Transform>& t, const Pose& p) {
    namespace tf = dunavrel_engine::transform;
    t.set_if_neq(&tf::Transform::translation, p.at);
    t.set_if_neq(&tf::Transform::rotation, p.rotation);
    t.set_if_neq(&tf::Transform::scale, tf::Vec3{p.sx, p.sy, 1.0f});
}
inline void move_to(dunavrel_engine::Mut<dunavrel_engine::transform::Transform>& t,
                    dunavrel_engine::transform::Vec3 at) {
    t.set_if_neq(&dunavrel_engine::transform::Transform::translation, at);
}

// The sprite's picture, flip and tint, each written only when it differs.
inline void paint(const assets::GameAssets& game_assets, dunavrel_engine::Mut<Sprite>& sprite,
                  uint64_t picture, bool flip, dunavrel_engine::render::LinearColor colour) {
    sprites::set_sprite_frame(game_assets, sprite, picture);
    sprite.set_if_neq(&Sprite::flip_x, flip);
    sprite.set_if_neq(&Sprite::color, colour);
}

// The two stun stars' place about a point: half a turn apart, 7 radians a second, on an
// ellipse 12 units wide and 4 high `lift` units above it.
inline dunavrel_engine::transform::Vec3 star_point(Point about, float lift, size_t star,
                                                   float seconds) {
    const float phi = static_cast<float>(star) * PI + 7.0f * seconds;
    return {snap(about[0] + 6.0f * std::cos(phi)), snap(about[1] + lift + 2.0f * std::sin(phi)),
            21.99f};
}
// Six times a second the stars swap pictures.
inline uint64_t star_picture(float seconds) {
    return static_cast<int64_t>(std::floor(6.0f * seconds)) % 2 == 0 ? assets::STUN_STARS[0]
                                                                     : assets::STUN_STARS[1];
}

}  // namespace dunavrel_client::render_campaign::draw
