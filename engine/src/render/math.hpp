// Small vector, rectangle and colour types of the renderer.
#pragma once

#include <cmath>
#include <cstdint>

#include "engine/src/transform/vec.hpp"

namespace dunavrel_engine::render {

using transform::Vec2;
using transform::Vec3;

struct Vec4 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 0.0f;
    friend bool operator==(const Vec4&, const Vec4&) = default;
};

// A rectangle of texels or pixels: top-left corner and size, rows counted downward.
struct URect {
    uint32_t x = 0;
    uint32_t y = 0;
    uint32_t width = 0;
    uint32_t height = 0;
    friend bool operator==(const URect&, const URect&) = default;
};

// sRGB transfer functions on one channel in 0..1 (values outside pass through the same curve).
inline float srgb_to_linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
inline float linear_to_srgb(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// A colour in linear light. Channels may exceed 1.0 (a tint above 1 brightens).
struct LinearColor {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    static constexpr LinearColor white() { return {1.0f, 1.0f, 1.0f, 1.0f}; }
    static constexpr LinearColor black() { return {0.0f, 0.0f, 0.0f, 1.0f}; }
    // From sRGB-encoded components (each converted on its own; alpha stays linear).
    static LinearColor srgb(float r, float g, float b, float a = 1.0f) {
        return {srgb_to_linear(r), srgb_to_linear(g), srgb_to_linear(b), a};
    }
    static LinearColor srgb_u8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return srgb(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }
    friend bool operator==(const LinearColor&, const LinearColor&) = default;
};

}  // namespace dunavrel_engine::render
