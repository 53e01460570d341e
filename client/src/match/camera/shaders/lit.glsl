#version 330 core
// The light map: ambient light, darkened outside the arena by a contact shadow and a distance
// falloff, plus up to 96 point lights; rgb stores light / 2, alpha the glow in the air, in plain
// bytes (which a software rasteriser filters in integers). The map is a grid of 20 by 12 tiles,
// each listing the lights that reach it (byte 0 of its two words the count, 255 for every light;
// then the lights' indices, ascending), so that a texel adds up its tile's lights only, in the
// order it would add up all of them.
in vec2 uv;
out vec4 frag_color;

layout(std140) uniform Material {
    vec4 canvas;
    vec4 ambient;
    vec4 arena;
    vec4 effects;
    vec4 flash;
    vec4 extra;
    vec4 lights[96];
    vec4 colors[96];
    uvec4 tiles[480];
};

void add_light(uint i, vec2 p, inout vec3 light, inout float glow) {
    vec4 l = lights[i];
    vec4 c = colors[i];
    vec2 d = p - l.xy;
    d.y = d.y * c.w;
    float t = length(d) / max(l.z, 0.001);
    if (t < 1.0) {
        float k = 1.0 - t;
        float k2 = k * k;
        light += c.rgb * (k2 * l.w);
        glow += dot(c.rgb, vec3(0.333, 0.333, 0.334)) * (k2 * k * l.w);
    }
}

void main() {
    vec2 size = canvas.xy;
    vec2 p = uv * size;
    vec3 light = ambient.rgb;
    float glow = 0.0;

    float dx = max(max(arena.x - p.x, p.x - arena.z), 0.0);
    float dy = max(max(arena.y - p.y, p.y - arena.w), 0.0);
    float dist = length(vec2(dx, dy));
    if (dist > 0.0) {
        // Below the arena the wall's shadow reaches further (three-quarter view).
        float below = p.y >= arena.w ? 1.45 : 1.0;
        float contact = 1.0 - 0.56 * exp(-pow(dist / (11.0 * below), 1.35));
        float falloff = mix(1.0, 0.42, smoothstep(6.0, 130.0, dist));
        light = light * (ambient.w * contact * falloff);
    }

    // The upload never stores more than 96; the clamp keeps a bad count inside the arrays.
    uint count = uint(clamp(effects.y, 0.0, 96.0));
    ivec2 cell = clamp(ivec2(floor(uv * vec2(20.0, 12.0))), ivec2(0), ivec2(19, 11));
    int tile = 2 * (cell.y * 20 + cell.x);
    uint listed = tiles[tile].x & 255u;
    if (listed == 255u) {
        for (uint i = 0u; i < count; ++i) add_light(i, p, light, glow);
    } else {
        for (uint k = 1u; k <= listed; ++k) {
            uint word = tiles[tile + int(k >> 4u)][(k >> 2u) & 3u];
            uint i = (word >> (8u * (k & 3u))) & 255u;
            if (i < count) add_light(i, p, light, glow);
        }
    }

    frag_color = vec4(clamp(light * 0.5, 0.0, 1.0), clamp(glow, 0.0, 1.0));
}
