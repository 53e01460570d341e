// The camera module's arithmetic.
#include "client/src/match/camera/params.hpp"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

namespace dunavrel_client::camera {
namespace {

constexpr float CELL = 16.0f;
constexpr float TILE = 256.0f;
constexpr std::array<std::array<float, 3>, 9> THEME_TINTS{{
    {1.10f, 0.93f, 0.84f},
    {0.82f, 1.04f, 1.15f},
    {0.95f, 0.98f, 1.06f},
    {1.08f, 0.95f, 0.84f},
    {0.90f, 0.96f, 1.10f},
    {0.88f, 1.02f, 0.94f},
    {1.16f, 0.86f, 0.78f},
    {0.80f, 1.00f, 1.08f},
    {1.05f, 0.86f, 1.14f},
}};

uint32_t saturate_u32(float v) {
    if (!(v > 0.0f)) return 0;
    if (v >= 4294967295.0f) return UINT32_MAX;
    return static_cast<uint32_t>(v);
}

// The shader's own count: the float clamped to 0..96 and truncated, not a number as none.
size_t shader_light_count(float n) {
    return std::isnan(n) ? 0
                         : static_cast<size_t>(std::clamp(n, 0.0f, static_cast<float>(MAX_LIGHTS)));
}

}  // namespace

float round_half_away(float v) {
    return std::round(v);
}

float snap_quarter(float v) {
    return std::round(4.0f * v) / 4.0f;
}

float fade_value(const FadeClock& clock, EffectsLevel effects) {
    if (effects == EffectsLevel::Minimal) return 0.0f;
    return std::clamp(1.0f - (clock.now - clock.start) / 0.4f, 0.0f, 1.0f);
}

float bloom_intensity(EffectsLevel effects, bool touch) {
    if (touch || effects == EffectsLevel::Minimal) return 0.0f;
    return effects == EffectsLevel::Low ? 0.07f : 0.12f;
}

Vec4 arena_rect(const View* match_view, std::array<uint32_t, 2> canvas,
                std::array<float, 2> origin) {
    if (match_view == nullptr)
        return {0.0f, 0.0f, static_cast<float>(canvas[0]), static_cast<float>(canvas[1])};
    const float w = static_cast<float>(match_view->cols) * CELL;
    const float h = static_cast<float>(match_view->rows) * CELL;
    const float sx = match_view->scroll[0];
    const float sy = match_view->scroll[1];
    const float x0 = std::min(sx, sx + w);
    const float x1 = std::max(sx, sx + w);
    const float y0 = std::min(-sy - h, -sy);
    const float y1 = std::max(-sy - h, -sy);
    const auto [ox, oy] = origin;
    return {x0 - ox, oy - (y1 + 4.0f), x1 - ox, oy - y0};
}

void build_params(const Lighting& lighting, std::array<uint32_t, 2> canvas,
                  std::array<float, 2> origin, const Vec4& arena, float fade, Params& out) {
    out = Params{};
    const float cw = static_cast<float>(canvas[0]);
    const float ch = static_cast<float>(canvas[1]);
    const auto [ox, oy] = origin;
    size_t count = 0;
    for (const Light& light : lighting.lights) {
        if (count == MAX_LIGHTS) break;
        const float lx = light.x - ox;
        const float ly = oy - light.y;
        const float r = light.radius;
        // Strict comparisons: a square that just touches an edge still takes a slot.
        if (lx - r > cw || ly - r > ch || lx + r < 0.0f || ly + r < 0.0f) continue;
        out.lights[count] = {lx, ly, r, light.intensity};
        out.colors[count] = {light.color[0], light.color[1], light.color[2], light.flatten};
        ++count;
    }
    out.canvas = {cw, ch, 0.0f, 0.0f};
    out.ambient = lighting.ambient;
    out.arena = arena;
    out.effects = {lighting.vignette, static_cast<float>(count), lighting.light_steps,
                   lighting.saturation};
    out.flash = lighting.flash;
    out.extra = {lighting.haze, fade, 0.0f, 0.0f};
    list_tile_lights(out);
}

void list_tile_lights(Params& p) {
    p.tiles = {};
    const size_t count = shader_light_count(p.effects[1]);
    const float tw = p.canvas[0] / static_cast<float>(LIGHT_TILES_X);
    const float th = p.canvas[1] / static_cast<float>(LIGHT_TILES_Y);
    std::array<uint32_t, LIGHT_TILES_X * LIGHT_TILES_Y> listed{};
    const auto put = [&](size_t tile, size_t light) {
        uint32_t& n = listed[tile];
        if (n == ALL_LIGHTS) return;
        if (n == LIGHT_TILE_SLOTS) {
            n = ALL_LIGHTS;
            return;
        }
        ++n;
        p.tiles[tile][n / 4] |= static_cast<uint32_t>(light) << (8 * (n % 4));
    };
    // The tiles whose span, a texel wider on each side, meets lo..hi along one axis; the edge
    // tiles reach on outwards, as the shader clamps texels outside the map into them.
    const auto span = [](float lo, float hi, float tile, size_t tiles) {
        const float last = static_cast<float>(tiles - 1);
        const auto index = [&](float v) {
            return static_cast<size_t>(std::clamp(std::floor(v / tile), 0.0f, last));
        };
        return std::pair{index(lo - 1.0f), index(hi + 1.0f)};
    };
    const bool sized = tw > 0.0f && th > 0.0f && std::isfinite(tw) && std::isfinite(th);
    for (size_t i = 0; i < count; ++i) {
        const Vec4& l = p.lights[i];
        const float r = std::max(l[2], 0.001f);
        const float flatten = std::fabs(p.colors[i][3]);
        const float ry = flatten > 0.0f ? r / flatten : INFINITY;
        // A light the boxes cannot bound (not a number somewhere) is listed everywhere.
        const bool bounded = sized && std::isfinite(l[0]) && std::isfinite(l[1]) &&
                             std::isfinite(r) && !std::isnan(ry) && !std::isnan(l[2]);
        std::pair<size_t, size_t> xs{0, LIGHT_TILES_X - 1};
        std::pair<size_t, size_t> ys{0, LIGHT_TILES_Y - 1};
        if (bounded) {
            xs = span(l[0] - r, l[0] + r, tw, LIGHT_TILES_X);
            ys = span(l[1] - ry, l[1] + ry, th, LIGHT_TILES_Y);
        }
        for (size_t y = ys.first; y <= ys.second; ++y)
            for (size_t x = xs.first; x <= xs.second; ++x) put(y * LIGHT_TILES_X + x, i);
    }
    for (size_t t = 0; t < listed.size(); ++t) {
        if (listed[t] == ALL_LIGHTS) p.tiles[t] = {};
        p.tiles[t][0] |= listed[t];
    }
}

std::optional<std::vector<std::array<float, 4>>> lit_changed_part(const Params& before,
                                                                  const Params& now) {
    // The flash is the composite's: the light map does not show it.
    if (before.canvas != now.canvas || before.ambient != now.ambient || before.arena != now.arena ||
        before.extra != now.extra || before.effects[0] != now.effects[0] ||
        before.effects[2] != now.effects[2] || before.effects[3] != now.effects[3])
        return std::nullopt;
    if (!std::isfinite(before.effects[1]) || !std::isfinite(now.effects[1])) return std::nullopt;
    const float w = now.canvas[0];
    const float h = now.canvas[1];
    if (!(w > 0.0f && h > 0.0f)) return std::nullopt;
    const size_t before_count = shader_light_count(before.effects[1]);
    const size_t now_count = shader_light_count(now.effects[1]);
    std::vector<std::array<float, 4>> out;
    // A light reaches the points whose distance, the y part scaled by its flatten, is under its
    // radius: a box of radius by radius / flatten around it, one texel wider on each side.
    const auto reach = [&](const Vec4& light, const Vec4& color) {
        const float r = std::max(light[2], 0.001f);
        const float flatten = color[3];
        if (!(flatten > 0.0f) || !std::isfinite(light[0]) || !std::isfinite(light[1]) ||
            !std::isfinite(r))
            return false;
        const float ry = r / flatten;
        if (!std::isfinite(ry)) return false;
        out.push_back({(light[0] - r - 1.0f) / w, (light[1] - ry - 1.0f) / h,
                       (light[0] + r + 1.0f) / w, (light[1] + ry + 1.0f) / h});
        return true;
    };
    // A texel adds up its lights in list order, so a light that came or went changes only what
    // it reaches, though the lights after it move along the list: the two lists are walked
    // side by side, a light not in the other list a few places on taken as come or gone.
    constexpr size_t LOOK_AHEAD = 8;
    const auto same = [&](size_t b, size_t n) {
        return before.lights[b] == now.lights[n] && before.colors[b] == now.colors[n];
    };
    // How many places on the other list `same` holds again, none within the look-ahead.
    const auto found_in = [&](size_t from, size_t count,
                              const auto& holds) -> std::optional<size_t> {
        for (size_t k = 1; k <= LOOK_AHEAD && from + k < count; ++k)
            if (holds(from + k)) return k;
        return std::nullopt;
    };
    size_t i = 0;
    size_t j = 0;
    while (i < before_count || j < now_count) {
        if (i < before_count && j < now_count && same(i, j)) {
            ++i;
            ++j;
            continue;
        }
        // The new list's light further on the old one: the old ones before it went; the old
        // list's light further on the new one: the new ones before it came.
        std::optional<size_t> gone;
        std::optional<size_t> came;
        if (i < before_count && j < now_count) {
            gone = found_in(i, before_count, [&](size_t b) { return same(b, j); });
            came = found_in(j, now_count, [&](size_t n) { return same(i, n); });
        }
        if (gone && (!came || *gone <= *came)) {
            for (size_t k = 0; k < *gone; ++k, ++i)
                if (!reach(before.lights[i], before.colors[i])) return std::nullopt;
            continue;
        }
        if (came) {
            for (size_t k = 0; k < *came; ++k, ++j)
                if (!reach(now.lights[j], now.colors[j])) return std::nullopt;
            continue;
        }
        // Changed in place, or past the end of the other list.
        if (i < before_count) {
            if (!reach(before.lights[i], before.colors[i])) return std::nullopt;
            ++i;
        }
        if (j < now_count) {
            if (!reach(now.lights[j], now.colors[j])) return std::nullopt;
            ++j;
        }
    }
    return out;
}

bool LitMaterial::changed_part(std::span<const std::byte> before, std::span<const std::byte> now,
                               std::vector<std::array<float, 4>>& out) {
    if (before.size() != sizeof(Params) || now.size() != sizeof(Params)) return false;
    Params a;
    Params b;
    std::memcpy(&a, before.data(), sizeof(Params));
    std::memcpy(&b, now.data(), sizeof(Params));
    auto part = lit_changed_part(a, b);
    if (!part) return false;
    out = std::move(*part);
    return true;
}

ScreenParams build_screen_params(const Lighting& lighting, std::array<uint32_t, 2> canvas,
                                 const PictureFrame& frame, float punch, float fade) {
    const float ch = std::max(static_cast<float>(canvas[1]), 1.0f);
    const float lw = std::max(static_cast<float>(frame.light_size[0]), 1.0f);
    const float lh = std::max(static_cast<float>(frame.light_size[1]), 1.0f);
    const float zoom = 1.0f + std::max(punch, 0.0f);
    // The texture's rows run down the picture, the world's y up.
    return {{lw / ch, lh / ch, frame.shake[0] / lw, -frame.shake[1] / lh},
            {lighting.vignette, lighting.saturation, lighting.haze, fade},
            lighting.flash,
            {1.0f, 0.78f, 0.48f, 1.0f / zoom}};
}

uint32_t picture_margin(const CanvasFit& fit) {
    const float s = fit.scale;
    if (!(s > 0.0f) || !std::isfinite(s)) return 0;
    for (size_t i = 0; i < 2; ++i)
        if (std::abs(static_cast<float>(fit.scene[i]) - s * static_cast<float>(fit.canvas[i])) >
            0.001f)
            return 0;
    const auto least = static_cast<uint32_t>(MAX_SHAKE) + 1;
    for (uint32_t m = least; m <= 4 * least; ++m) {
        const float pixels = s * static_cast<float>(m);
        if (std::abs(pixels - std::round(pixels)) > 0.001f) continue;
        const auto grown = static_cast<uint32_t>(std::round(pixels)) * 2;
        if (std::max(fit.scene[0], fit.scene[1]) + grown > 4096) return 0;
        return m;
    }
    return 0;
}

float render_scale(uint8_t level) {
    if (level == 0) return 4.0f;
    if (level == 1) return 8.0f / 3.0f;
    return 2.0f;
}

float resolution_share(std::optional<settings::ResolutionPreset> preset) {
    switch (preset.value_or(settings::ResolutionPreset::High)) {
        case settings::ResolutionPreset::High:
            return 1.0f;
        case settings::ResolutionPreset::Medium:
            return 0.75f;
        case settings::ResolutionPreset::Low:
            break;
    }
    return 0.5f;
}

CanvasFit fit_canvas(uint32_t width, uint32_t height, bool touch, bool in_match, const View& view,
                     uint8_t scale_level, std::optional<settings::ResolutionPreset> resolution) {
    const float a = std::max(static_cast<float>(width) / static_cast<float>(height), 0.35f);
    const float cw = static_cast<float>(view.cols) * CELL;
    const float ch = static_cast<float>(view.rows) * CELL + 24.0f;
    const float o = std::min(a, touch ? 3.2f : 2.4f);
    float w0 = 0.0f;
    float h0 = 0.0f;
    if (touch && in_match) {
        w0 = o < 1.0f ? cw + 8.0f : cw + 192.0f;
        h0 = o < 1.0f ? ch + 190.0f : ch + 4.0f;
    } else if (touch) {
        w0 = o < 1.0f ? 270.0f : 430.0f;
        h0 = o < 1.0f ? 380.0f : 240.0f;
    } else if (in_match && view.fit_exact) {
        w0 = cw;
        h0 = ch;
    } else if (in_match) {
        w0 = o >= 1.45f ? std::max(cw + 228.0f, 480.0f) : cw + 24.0f;
        h0 = o >= 1.45f ? 270.0f : ch + 72.0f;
    } else {
        w0 = o >= 1.45f ? 480.0f : 460.0f;
        h0 = 270.0f;
    }
    float pw = 0.0f;
    float ph = 0.0f;
    if (w0 / h0 > o) {
        pw = w0;
        ph = w0 / o;
    } else {
        pw = h0 * o;
        ph = h0;
    }
    const uint32_t p = saturate_u32(round_half_away(pw));
    const uint32_t q = saturate_u32(round_half_away(ph));
    // The scene is drawn at the size the window shows it when that is a whole number of pixels
    // a world unit, never finer than the sprites' own texels (4 a unit): a larger image would
    // only be filtered down again. Between whole numbers it is drawn at the next whole number
    // up, never coarser than the window shows it, and the composite filters it down: a canvas
    // shown 2.55 pixels a unit is drawn at 3, 56 % of the pixels of the sprites' texels. The
    // render scale level and the resolution setting draw it coarser from there.
    const float shown = std::min(static_cast<float>(width) / static_cast<float>(std::max(p, 1u)),
                                 static_cast<float>(height) / static_cast<float>(std::max(q, 1u)));
    const float finest = render_scale(0);
    const bool whole = std::abs(shown - std::round(shown)) < 0.001f && shown >= 1.0f;
    const float base =
        std::min(whole ? std::round(shown) : std::max(std::ceil(shown), 1.0f), finest);
    const float scale = base * (render_scale(scale_level) / finest) * resolution_share(resolution);
    const float largest = static_cast<float>(std::max({p, q, 1u}));
    const float s = std::min(scale, 4096.0f / largest);
    const auto side = [&](uint32_t n) {
        return std::clamp(saturate_u32(round_half_away(s * static_cast<float>(n))), 64u, 4096u);
    };
    return {{p, q}, {side(p), side(q)}, s};
}

std::array<float, 2> screen_quad_size(float lw, float lh, std::array<uint32_t, 2> canvas) {
    const float r = static_cast<float>(canvas[0]) / static_cast<float>(canvas[1]);
    if (lw / lh > r) return {lh * r, lh};
    return {lw, lw / r};
}

std::array<float, 2> canvas_origin(const View& view, std::array<uint32_t, 2> canvas, bool in_match,
                                   bool touch) {
    const float cw = static_cast<float>(canvas[0]);
    const float ch = static_cast<float>(canvas[1]);
    const float w = static_cast<float>(view.cols) * CELL;
    const float h = static_cast<float>(view.rows) * CELL;
    // A view following its player scrolls by whole scene pixels: its scroll is added after
    // the snap, so that the canvas moves by exactly as much.
    const std::array<float, 2> moved = view.follow ? view.scroll : std::array<float, 2>{};
    const float cx = view.scroll[0] - moved[0] + w / 2.0f;
    float cy = 12.0f - (view.scroll[1] - moved[1]) - h / 2.0f;
    if (in_match) {
        const float area = h + 24.0f;
        float m = 0.0f;
        if (cw < ch && touch) {
            const float k = view.fit_exact ? 8.0f : 58.0f;
            m = round_half_away(std::max(ch - 132.0f - k - area, 0.0f) / 2.0f) + k;
        } else {
            m = round_half_away((ch - area) / 2.0f);
        }
        const float top = std::min(m, m + area);
        const float bottom = std::max(m, m + area);
        cy += (top + bottom) / 2.0f - ch / 2.0f;
    }
    return {snap_quarter(cx - cw / 2.0f) + moved[0], snap_quarter(cy + ch / 2.0f) - moved[1]};
}

std::array<float, 2> shake_offset(float trauma, float strength, float elapsed, float step) {
    const float a = trauma * trauma * strength * 4.0f;
    const float p = elapsed * 38.0f;
    const bool stepped = step > 0.0f && std::isfinite(step);
    // The quarter-unit offset, taken to the nearest whole step: the picture moves in the same
    // frames, by at most half a step more or less, and a quarter unit moves it at least one step.
    const auto snap = [&](float v) {
        const float quarter = snap_quarter(v);
        if (!stepped || quarter == 0.0f) return quarter;
        const float steps = std::round(quarter / step);
        return (steps != 0.0f ? steps : std::copysign(1.0f, quarter)) * step;
    };
    return {snap((std::sin(p) + 0.5f * std::cos(2.3f * p)) * a),
            snap((std::cos(1.3f * p) + 0.5f * std::sin(2.9f * p)) * a)};
}

BackdropGeometry backdrop_geometry(std::array<float, 2> origin, std::array<uint32_t, 2> canvas) {
    const float left = std::floor(origin[0] / TILE) * TILE;
    const float top = std::ceil(origin[1] / TILE) * TILE;
    const float w = std::ceil(static_cast<float>(canvas[0]) / TILE) * TILE + TILE;
    const float h = std::ceil(static_cast<float>(canvas[1]) / TILE) * TILE + TILE;
    return {{left + w / 2.0f, top - h / 2.0f, -10.0f}, {w, h}};
}

std::optional<std::array<float, 3>> theme_tint(uint8_t theme) {
    if (theme >= THEME_TINTS.size()) return std::nullopt;
    return THEME_TINTS[theme];
}

}  // namespace dunavrel_client::camera
