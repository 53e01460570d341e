#version 330 core
// The light map: ambient light, darkened outside the arena by a contact shadow and a distance
// falloff, plus up to 96 point lights; rgb stores light / 2, alpha the glow in the air.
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
};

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
    for (uint i = 0u; i < count; ++i) {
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

    frag_color = vec4(clamp(light * 0.5, 0.0, 1.0), clamp(glow, 0.0, 1.0));
}
