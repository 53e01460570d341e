// The UI material's shader.
#include "engine/src/ui/ui_material.hpp"

#include <array>
#include <string>

namespace dunavrel_engine::ui {

namespace {

// What every mode's shader starts with: its inputs and the block, read from the uniform block
// when a mesh is drawn alone, from the vertex's flat copies when meshes are drawn in batches.
constexpr std::string_view ONE_HEAD = R"(#version 330 core
in vec2 uv;
layout(std140) uniform Material {
    vec4 color;
    vec4 border_left;
    vec4 border_right;
    vec4 border_top;
    vec4 border_bottom;
    vec4 widths;
    vec4 radii;
    vec4 params;
};
uniform sampler2D tex;
out vec4 frag_color;
)";

// The defines give each flat input the name of the matching member of the uniform block, so one
// mode body compiles unchanged under either head. The numbering follows the field order of
// `UiMaterial::Block`: a field added or moved there must move here and in the other head too, or a
// body reads the wrong vector.
constexpr std::string_view BATCHED_HEAD = R"(#version 330 core
in vec2 uv;
flat in vec4 material_0;
flat in vec4 material_1;
flat in vec4 material_2;
flat in vec4 material_3;
flat in vec4 material_4;
flat in vec4 material_5;
flat in vec4 material_6;
flat in vec4 material_7;
#define color material_0
#define border_left material_1
#define border_right material_2
#define border_top material_3
#define border_bottom material_4
#define widths material_5
#define radii material_6
#define params material_7
uniform sampler2D tex;
out vec4 frag_color;
)";

// The tint multiplies alpha as well as colour, so white leaves the texture as it is and a tint
// alpha of 0.5 halves its opacity.
constexpr std::string_view IMAGE_SHADER = R"(
void main() {
    frag_color = texture(tex, uv) * color;
}
)";

// A picture of nodes drawn ahead: opaque, as its nodes promise to have filled it.
constexpr std::string_view PICTURE_SHADER = R"(
void main() {
    frag_color = vec4(texture(tex, uv).rgb, 1.0);
}
)";

// Only the atlas's alpha is read, as coverage; the colour comes wholly from the block. Coverage
// 0.5 under a text alpha of 0.5 gives 0.25.
constexpr std::string_view GLYPH_SHADER = R"(
void main() {
    frag_color = vec4(color.rgb, color.a * texture(tex, uv).a);
}
)";

// `rounded_box` gives a signed distance, negative inside, and dividing it by its change per pixel
// makes the edge fade over about one pixel, with 0.5 on the outline. Radii are capped at half the
// shorter side: 30 on a 100 by 40 box becomes 20. The inner corner loses the widest border, so
// radius 8 with widths 2, 2, 4, 2 leaves 4. The smallest depth-to-width ratio picks the border
// colour: 1 into a left border of 4 (0.25) beats 1 into a top border of 2 (0.5). With a clear fill
// the border's alpha fades instead, keeping the fill's colour out of its edge.
constexpr std::string_view BOX_SHADER = R"(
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

std::string_view body(UiMaterial::Mode mode) {
    switch (mode) {
        case UiMaterial::IMAGE:
            return IMAGE_SHADER;
        case UiMaterial::GLYPHS:
            return GLYPH_SHADER;
        case UiMaterial::PICTURE:
            return PICTURE_SHADER;
        // BOX leaves the switch for the shared return, which also covers a value outside the enum.
        case UiMaterial::BOX:
            break;
    }
    return BOX_SHADER;
}

// The shaders of the modes, one way of reading the block.
struct Shaders {
    // Indexed by the mode's value, so the size must exceed the largest one, PICTURE = 3. A new
    // mode needs room here, a place in the constructor's list and a case in `body`.
    std::array<std::string, 4> texts;
    explicit Shaders(std::string_view head) {
        // The head goes first because GLSL wants `#version` ahead of everything but comments and
        // white space.
        for (const UiMaterial::Mode m :
             {UiMaterial::BOX, UiMaterial::IMAGE, UiMaterial::GLYPHS, UiMaterial::PICTURE})
            texts[m] = std::string(head) + std::string(body(m));
    }
};

}  // namespace

std::string_view ui_fragment_shader(UiMaterial::Mode mode) {
    // Built on the first call and never changed afterwards, so the returned views stay valid until
    // the program's statics are destroyed.
    static const Shaders shaders(ONE_HEAD);
    return shaders.texts[mode];
}

std::string_view ui_batched_fragment_shader(UiMaterial::Mode mode) {
    static const Shaders shaders(BATCHED_HEAD);
    return shaders.texts[mode];
}

}  // namespace dunavrel_engine::ui
