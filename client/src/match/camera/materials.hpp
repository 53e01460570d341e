// The two materials of the camera rig: the light map's and the screen composite's, with
// their uniform blocks laid out as the shaders read them (std140, vec4 fields).
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/src/render/material.hpp"

namespace dunavrel_client::camera {

inline constexpr size_t MAX_LIGHTS = 96;
// The light map is split into a grid of tiles, each listing the lights that reach it, so that a
// texel adds up only those: a software rasteriser runs the light loop for every texel.
inline constexpr size_t LIGHT_TILES_X = 20;
inline constexpr size_t LIGHT_TILES_Y = 12;
// A tile's list is two uvec4 of bytes: byte 0 the count, then up to 31 light indices in
// ascending order; a count of ALL_LIGHTS sends the tile through every light.
inline constexpr size_t LIGHT_TILE_WORDS = 8;
inline constexpr size_t LIGHT_TILE_SLOTS = LIGHT_TILE_WORDS * 4 - 1;
inline constexpr uint32_t ALL_LIGHTS = 255;

using Vec4 = std::array<float, 4>;

// The light map's uniform block.
struct Params {
    Vec4 canvas{};                          // light-map width, height in texels (= world units)
    Vec4 ambient{};                         // r, g, b, outside multiplier
    Vec4 arena{};                           // x0, y0, x1, y1 in light-map coordinates (y down)
    Vec4 effects{};                         // vignette, number of lights, light steps, saturation
    Vec4 flash{};                           // r, g, b, coverage
    Vec4 extra{};                           // haze, fade, 0, 0
    std::array<Vec4, MAX_LIGHTS> lights{};  // x, y (light-map coordinates), radius, intensity
    std::array<Vec4, MAX_LIGHTS> colors{};  // r, g, b, flatten
    // By tile, row by row from the top: the tile's light list (see LIGHT_TILE_WORDS).
    std::array<std::array<uint32_t, LIGHT_TILE_WORDS>, LIGHT_TILES_X * LIGHT_TILES_Y> tiles{};
    friend bool operator==(const Params&, const Params&) = default;
};
static_assert(sizeof(Params) == 10848);
static_assert(offsetof(Params, lights) == 96 && offsetof(Params, colors) == 1632 &&
              offsetof(Params, tiles) == 3168);

// The screen composite's uniform block.
struct ScreenParams {
    // The quad's width and height in canvas heights; the shake's move of the picture (texture
    // units).
    Vec4 sizes{};
    Vec4 fx{};         // vignette, saturation, haze, fade
    Vec4 flash{};      // r, g, b, opacity
    Vec4 glow_tint{};  // colour of the glow in the air; w: 1 / the punch's magnification
    friend bool operator==(const ScreenParams&, const ScreenParams&) = default;
};
static_assert(sizeof(ScreenParams) == 64);

// The GLSL texts, embedded at build time: the light map's fragment shader, and the screen
// composite as the function `material_color` of its texture coordinate.
extern const std::string_view LIT_SHADER;
extern const std::string_view SCREEN_FUNCTION;

struct LitMaterial {
    static constexpr std::string_view LABEL = "LitMaterial";
    static std::string_view fragment_shader() { return LIT_SHADER; }

    Params params{};

    std::span<const std::byte> uniform_bytes() const {
        return std::as_bytes(std::span(&params, 1));
    }
    dunavrel_engine::render::MaterialTextures textures() const { return {}; }
    // Where a new block lights the map otherwise than the older one: the boxes of the lights
    // that changed, came or went; false when more than lights changed.
    static bool changed_part(std::span<const std::byte> before, std::span<const std::byte> now,
                             std::vector<std::array<float, 4>>& out);
};

// The light-map rectangles (u0, v0, u1, v1, as the lit shader's texture coordinates) outside
// which `now` lights the map as `before` did; none when anything but the lights changed.
[[nodiscard]] std::optional<std::vector<std::array<float, 4>>> lit_changed_part(
    const Params& before, const Params& now);

struct ScreenMaterial {
    static constexpr std::string_view LABEL = "ScreenMaterial";
    // The function with a `main` that writes it.
    static std::string_view fragment_shader();
    static std::string_view window_function() { return SCREEN_FUNCTION; }
    // The composite is the scene times one term plus another unless it is desaturated.
    static bool window_terms_hold(std::span<const std::byte> block) {
        ScreenParams p{};
        if (block.size() != sizeof(p)) return false;
        std::memcpy(&p, block.data(), sizeof(p));
        return p.fx[1] == 1.0f;
    }

    ScreenParams params{};
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> scene;
    dunavrel_engine::render::Handle<dunavrel_engine::render::Image> light_map;

    std::span<const std::byte> uniform_bytes() const {
        return std::as_bytes(std::span(&params, 1));
    }
    dunavrel_engine::render::MaterialTextures textures() const {
        dunavrel_engine::render::MaterialTextures t;
        t.items[0] = {"scene", scene};
        t.items[1] = {"light_map", light_map};
        t.count = 2;
        return t;
    }
};

}  // namespace dunavrel_client::camera
