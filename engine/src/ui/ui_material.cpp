// The UI material's shader.
#include "engine/src/ui/ui_material.hpp"

namespace dunavrel_engine::ui {

namespace {

#define UI_BLOCK                          \
    "#version 330 core\n"                 \
    "in vec2 uv;\n"                       \
    "layout(std140) uniform Material {\n" \
    "    vec4 color;\n"                   \
    "    vec4 border_left;\n"             \
    "    vec4 border_right;\n"            \
    "    vec4 border_top;\n"              \
    "    vec4 border_bottom;\n"           \
    "    vec4 widths;\n"                  \
    "    vec4 radii;\n"                   \
    "    vec4 params;\n"                  \
    "};\n"                                \
    "uniform sampler2D tex;\n"            \
    "out vec4 frag_color;\n"

constexpr std::string_view IMAGE_SHADER = UI_BLOCK R"(
void main() {
    frag_color = texture(tex, uv) * color;
}
)";

constexpr std::string_view GLYPH_SHADER = UI_BLOCK R"(
void main() {
    frag_color = vec4(color.rgb, color.a * texture(tex, uv).a);
}
)";

constexpr std::string_view BOX_SHADER = UI_BLOCK R"(
float rounded_box(vec2 p, vec2 half_size, float r) {
    vec2 q = abs(p) - half_size + vec2(r);
    return length(max(q, vec2(0.0))) + min(max(q.x, q.y), 0.0) - r;
}

void main() {
    vec2 size = params.yz;
    vec2 p = uv * size;
    vec2 c = p - size * 0.5;
    float r = c.x < 0.0 ? (c.y < 0.0 ? radii.x : radii.w) : (c.y < 0.0 ? radii.y : radii.z);
    r = min(r, min(size.x, size.y) * 0.5);
    float d = rounded_box(c, size * 0.5, r);
    float aa = max(fwidth(d), 1e-4);
    float outer = clamp(0.5 - d / aa, 0.0, 1.0);
    vec4 col = color;
    if (any(greaterThan(widths, vec4(0.0)))) {
        vec2 inner_min = vec2(widths.x, widths.z);
        vec2 inner_max = size - vec2(widths.y, widths.w);
        vec2 ic = p - (inner_min + inner_max) * 0.5;
        vec2 ih = max((inner_max - inner_min) * 0.5, vec2(0.0));
        float ir = max(r - max(max(widths.x, widths.y), max(widths.z, widths.w)), 0.0);
        float inside = clamp(0.5 - rounded_box(ic, ih, ir) / aa, 0.0, 1.0);
        // The side whose band the point lies deepest in gives the border colour.
        float dl = widths.x > 0.0 ? p.x / widths.x : 1e9;
        float dr = widths.y > 0.0 ? (size.x - p.x) / widths.y : 1e9;
        float dt = widths.z > 0.0 ? p.y / widths.z : 1e9;
        float db = widths.w > 0.0 ? (size.y - p.y) / widths.w : 1e9;
        vec4 bc = border_left;
        float best = dl;
        if (dr < best) { best = dr; bc = border_right; }
        if (dt < best) { best = dt; bc = border_top; }
        if (db < best) { best = db; bc = border_bottom; }
        vec4 fill = color;
        col = mix(bc, fill, inside);
        if (fill.a <= 0.0) col = vec4(bc.rgb, bc.a * (1.0 - inside));
    }
    frag_color = vec4(col.rgb, col.a * outer);
}
)";

#undef UI_BLOCK

}  // namespace

std::string_view ui_fragment_shader(UiMaterial::Mode mode) {
    switch (mode) {
        case UiMaterial::IMAGE:
            return IMAGE_SHADER;
        case UiMaterial::GLYPHS:
            return GLYPH_SHADER;
        case UiMaterial::BOX:
            break;
    }
    return BOX_SHADER;
}

}  // namespace dunavrel_engine::ui
