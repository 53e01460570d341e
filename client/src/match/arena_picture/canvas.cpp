// Stamping sprites into the picture canvas, lighting it and halving it into the picture.
#include "client/src/match/arena_picture/canvas.hpp"

#include <algorithm>
#include <cmath>

#include "client/src/match/arena_picture/inputs.hpp"

namespace dunavrel_client::arena_picture {

namespace render = dunavrel_engine::render;

// Turns stamps and lights into a finished picture, working in linear light from start to end. A
// new canvas is black; stamping blends atlas sprites over what is already there, lighting rewrites
// the pixels in place, and the output step averages blocks of four and encodes them to sRGB bytes.
// Callers stamp back to front, light once after the last stamp, then take the output; a second
// lighting pass would dim and glow again. Positions are world pixels, made into canvas positions
// by subtracting the origin. Values may pass 1 until the output clamps them.
float srgb_to_linear(float c) {
    return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}

// Negative input takes the straight branch, so std::pow never gets a negative base.
float linear_to_srgb(float c) {
    return c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1.0f / 2.4f) - 0.055f;
}

// Keeps only a pointer to the page source, which must outlive the canvas.
PictureCanvas::PictureCanvas(PageSource& source, int32_t x, int32_t y)
    : pixels(static_cast<size_t>(CANVAS_WIDTH) * CANVAS_HEIGHT * 3, 0.0f),
      pages(&source),
      origin_x(x),
      origin_y(y) {
    // One table lookup then replaces a std::pow per channel while stamping; byte 128 becomes about
    // 0.216.
    for (size_t i = 0; i < linear.size(); ++i)
        linear[i] = srgb_to_linear(static_cast<float>(i) / 255.0f);
}

void stamp_picture_sprite(PictureCanvas& canvas, const SpriteStamp& stamp) {
    // This must come before the lookup below, which indexes the sprite tables without a check.
    if (!inputs::sprite_stampable(stamp.sprite)) return;
    const inputs::SpritePlace place = inputs::sprite_place(stamp.sprite);
    const PageImage* page = canvas.pages->page(place.page);
    if (page == nullptr) return;
    const auto [x, y, w, h] = place.rect;
    // The sampling below relies on this: once the rectangle fits the page, each texel it computes
    // lies inside the page.
    if (x + w > page->width || y + h > page->height) return;
    // A 64-pixel sprite on a page of scale 1 becomes 16 world pixels wide; on a page of scale 0.5
    // it takes 128 pixels to give the same 16.
    const float s = inputs::page_scale(place.page) * 0.25f;
    // At least 1, so a very thin sprite still shows and the divisions by `dw` and `dh` below never
    // divide by zero.
    const auto scaled = [s](uint32_t v) {
        return std::max(static_cast<int32_t>(std::round(static_cast<float>(v) * s)), 1);
    };
    const int32_t dw = scaled(w), dh = scaled(h);
    // With anchor 24, width 16 and origin -16 the left column is 24 - 8 + 16 = 32.
    const int32_t left = stamp.anchor_x - dw / 2 - canvas.origin_x;
    const int32_t top =
        (stamp.centre_y ? stamp.anchor_y - dh / 2 : stamp.anchor_y - dh) - canvas.origin_y;
    const auto sw = static_cast<int32_t>(w), sh = static_cast<int32_t>(h);
    for (int32_t j = 0; j < dh; ++j) {
        const int32_t row = top + j;
        // Sprites may hang over the canvas edge; just the part inside is drawn.
        if (row < 0 || row >= CANVAS_HEIGHT) continue;
        // With 64 source rows for 16 drawn ones, row 1 reads source row 4.
        const int32_t sy = std::clamp(j * sh / dh, 0, sh - 1);
        // The flip mirrors within the sprite's own rectangle: of 64 rows, row 4 becomes 59.
        const int32_t page_row = static_cast<int32_t>(y) + (stamp.flip_y ? sh - 1 - sy : sy);
        for (int32_t i = 0; i < dw; ++i) {
            const int32_t col = left + i;
            if (col < 0 || col >= CANVAS_WIDTH) continue;
            const int32_t sx = std::clamp(i * sw / dw, 0, sw - 1);
            const int32_t page_col = static_cast<int32_t>(x) + (stamp.flip_x ? sw - 1 - sx : sx);
            const uint8_t* src = &page->rgba[(static_cast<size_t>(page_row) * page->width +
                                              static_cast<size_t>(page_col)) *
                                             4];
            // Opacity is already linear, so it skips the sRGB table.
            const float alpha = static_cast<float>(src[3]) / 255.0f * stamp.tint.a;
            if (!(alpha > 0.0f)) continue;
            float* dst = canvas.at(col, row);
            const float tint[3] = {stamp.tint.r, stamp.tint.g, stamp.tint.b};
            for (int c = 0; c < 3; ++c)
                dst[c] = dst[c] * (1.0f - alpha) + canvas.linear[src[c]] * tint[c] * alpha;
        }
    }
}

LightingPreset lighting_preset(uint8_t lighting, bool random_map) {
    LightingPreset p;
    // Caps each channel at 1; 0.94 gives about 0.912, 0.884 and 0.978.
    const auto warm = [](float a) {
        return Rgb{std::min(0.97f * a, 1.0f), std::min(0.94f * a, 1.0f), std::min(1.04f * a, 1.0f)};
    };
    if (lighting == 1) {
        // In field order: ambient, outside, glow gain, vignette, scenery light scale, player
        // light. This preset lights the scenery but not the players.
        p = {warm(0.94f), 0.78f, 0.04f, 0.18f, 0.45f, 0.0f};
    } else if (lighting == 2) {
        p = {warm(0.88f), 0.74f, 0.08f, 0.28f, 0.8f, 0.35f};
    }
    if (random_map) {
        p.ambient.r *= 0.45f;
        p.ambient.g *= 0.45f;
        p.ambient.b *= 0.45f;
    }
    return p;
}

void light_picture(PictureCanvas& canvas, const LightingPreset& preset,
                   std::span<const PictureLight> lights, float arena_w, float arena_h) {
    const float centre_x = static_cast<float>(canvas.origin_x) + 136.0f;
    const float centre_y = static_cast<float>(canvas.origin_y) + 120.0f;
    for (int32_t row = 0; row < CANVAS_HEIGHT; ++row)
        for (int32_t col = 0; col < CANVAS_WIDTH; ++col) {
            // Distances are measured from the pixel's centre.
            const float x = static_cast<float>(canvas.origin_x + col) + 0.5f;
            const float y = static_cast<float>(canvas.origin_y + row) + 0.5f;
            // How far the pixel lies outside the arena on each axis, 0 inside; the upper edge
            // counts from 4 pixels above the arena.
            const float dx = std::max({0.0f - x, x - arena_w, 0.0f});
            const float dy = std::max({-4.0f - y, y - arena_h, 0.0f});
            const float d = std::sqrt(dx * dx + dy * dy);
            Rgb light = preset.ambient;
            if (d > 0.0f) {
                // A thin dark seam along the border, the light back within a cell, then dying
                // away over about eight cells (wider below the arena).
                const float s = std::clamp((d - 6.0f) / 124.0f, 0.0f, 1.0f);
                // Smoothstep from 6 to 130 pixels out: at 68 pixels it is 0.5, which leaves 0.71
                // of the light.
                const float fade = s * s * (3.0f - 2.0f * s);
                const float t = y < arena_h ? 11.0f : 15.950001f;
                // Close to 1 at the border, where the seam keeps 0.44 of the light; 16 pixels
                // above the arena it is about 0.19, which keeps about 0.89.
                const float e = std::exp(-std::pow(d / t, 1.35f));
                const float m = (1.0f - 0.56f * e) * preset.outside * (1.0f - 0.58f * fade);
                light = {light.r * m, light.g * m, light.b * m};
            }
            Rgb glow{0.0f, 0.0f, 0.0f};
            for (const PictureLight& l : lights) {
                const float lx = x - l.x, ly = y - l.y;
                const float q = std::sqrt(lx * lx + ly * ly) / l.radius;
                // Written as a negation so that a radius of 0, which makes `q` infinite or NaN, is
                // skipped too.
                if (!(q < 1.0f)) continue;
                const float f = 1.0f - q;
                // Light falls off with the square and glow with the cube: halfway out, an
                // intensity of 0.36 gives 0.09 and 0.045.
                const float f2 = l.intensity * f * f, f3 = f2 * f;
                light = {light.r + l.r * f2, light.g + l.g * f2, light.b + l.b * f2};
                glow = {glow.r + l.r * f3, glow.g + l.g * f3, glow.b + l.b * f3};
            }
            const float vx = x - centre_x, vy = y - centre_y;
            // Zero up to 121.5 pixels from the canvas centre. A corner, about 181 pixels away,
            // reaches 0.37, so a vignette of 0.28 darkens it by about 9 %.
            const float v = std::clamp(
                (std::sqrt(vx * vx + vy * vy) / 270.0f - 0.45f) / 0.59999996f, 0.0f, 1.0f);
            const float factor = 1.0f - v * v * (3.0f - 2.0f * v) * preset.vignette;
            float* px = canvas.at(col, row);
            // Light multiplies the stamped colour, so black stays black under it; glow is added
            // and shows even there. The vignette dims both.
            px[0] = (px[0] * light.r + glow.r * preset.glow_gain) * factor;
            px[1] = (px[1] * light.g + glow.g * preset.glow_gain) * factor;
            px[2] = (px[2] * light.b + glow.b * preset.glow_gain) * factor;
        }
}

render::Image picture_output(const PictureCanvas& canvas) {
    render::Image image;
    image.width = PICTURE_WIDTH;
    image.height = PICTURE_HEIGHT;
    image.format = render::ImageFormat::Rgba8Srgb;
    image.data.resize(static_cast<size_t>(PICTURE_WIDTH) * PICTURE_HEIGHT * 4);
    uint8_t* out = image.data.data();
    for (int32_t row = 0; row < static_cast<int32_t>(PICTURE_HEIGHT); ++row)
        for (int32_t col = 0; col < static_cast<int32_t>(PICTURE_WIDTH); ++col) {
            const float* a = canvas.at(2 * col, 2 * row);
            const float* b = canvas.at(2 * col + 1, 2 * row);
            const float* c = canvas.at(2 * col, 2 * row + 1);
            const float* d = canvas.at(2 * col + 1, 2 * row + 1);
            for (int k = 0; k < 3; ++k) {
                // Averaging before the sRGB encoding keeps brightness right: two black and two
                // white pixels give 0.5, stored as 188, not 128.
                const float mean = (a[k] + b[k] + c[k] + d[k]) / 4.0f;
                // Tints and lights can push a channel above 1; it is cut to white here.
                const float srgb = linear_to_srgb(std::clamp(mean, 0.0f, 1.0f));
                *out++ = static_cast<uint8_t>(std::clamp(std::round(srgb * 255.0f), 0.0f, 255.0f));
            }
            *out++ = 255;
        }
    return image;
}

}  // namespace dunavrel_client::arena_picture
