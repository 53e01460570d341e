// The arena pictures' drawing surface: a canvas of linear-light floats, the stamping of atlas
// sprites into it, the lighting pass with its three presets, and the finished 136 x 120 picture.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "client/src/match/arena_picture/arena_picture.hpp"

namespace dunavrel_client::arena_picture {

inline constexpr int32_t CANVAS_WIDTH = 272;   // 17 cells of 16 world pixels
inline constexpr int32_t CANVAS_HEIGHT = 240;  // 15 cells

// The standard sRGB transfer function and its inverse, for values of any size.
[[nodiscard]] float srgb_to_linear(float c);
[[nodiscard]] float linear_to_srgb(float c);

struct Rgb {
    float r = 1.0f, g = 1.0f, b = 1.0f;
};

// A colour given in sRGB, as the linear tint a stamp multiplies by.
struct Tint {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;
    [[nodiscard]] static Tint srgb(float r, float g, float b, float a = 1.0f) {
        return {srgb_to_linear(r), srgb_to_linear(g), srgb_to_linear(b), a};
    }
};

struct PictureCanvas {
    std::vector<float> pixels;  // r, g, b a pixel, rows from the top
    PageSource* pages = nullptr;
    std::array<float, 256> linear{};  // sRGB byte to linear light
    int32_t origin_x = 0;             // world pixels of the top-left pixel
    int32_t origin_y = 0;

    // All black, with the linear table filled.
    PictureCanvas(PageSource& pages, int32_t origin_x, int32_t origin_y);
    [[nodiscard]] float* at(int32_t col, int32_t row) {
        return &pixels[(static_cast<size_t>(row) * CANVAS_WIDTH + static_cast<size_t>(col)) * 3];
    }
    [[nodiscard]] const float* at(int32_t col, int32_t row) const {
        return &pixels[(static_cast<size_t>(row) * CANVAS_WIDTH + static_cast<size_t>(col)) * 3];
    }
};

struct SpriteStamp {
    Tint tint;  // linear; alpha multiplies the sprite's opacity
    uint64_t sprite = 0;
    int32_t anchor_x = 0;  // world pixels: the bottom centre, or the centre with `centre_y`
    int32_t anchor_y = 0;
    bool flip_x = false;
    bool flip_y = false;
    bool centre_y = false;
};

// Draws the sprite with nearest-neighbour sampling at a quarter of its page pixels (an eighth on
// the half-scale pages). Sprites whose page is missing or whose rectangle leaves the page draw
// nothing.
void stamp_picture_sprite(PictureCanvas& canvas, const SpriteStamp& stamp);

struct PictureLight {
    float x = 0, y = 0;  // world pixels
    float radius = 0;
    float intensity = 0;
    float r = 1, g = 1, b = 1;
};

struct LightingPreset {
    Rgb ambient;
    float outside = 0.8f;  // the light left just outside the arena
    float glow_gain = 0;
    float vignette = 0;
    float light_scale = 0;  // k: the strength of the scenery lights
    float player_light = 0;
};

// Preset 1 or 2 by the key's byte, any other value preset 0; a random map's ambient is 45 %.
[[nodiscard]] LightingPreset lighting_preset(uint8_t lighting, bool random_map);

// Lights every pixel: the ambient light, dimmed outside the arena of `arena_w` x `arena_h`
// world pixels, plus the lights and their glow, under the vignette.
void light_picture(PictureCanvas& canvas, const LightingPreset& preset,
                   std::span<const PictureLight> lights, float arena_w, float arena_h);

// The canvas halved to 136 x 120 opaque sRGB pixels.
[[nodiscard]] dunavrel_engine::render::Image picture_output(const PictureCanvas& canvas);

}  // namespace dunavrel_client::arena_picture
