// The screen composite: the scene times the light map, the tinted glow, saturation,
// vignette, flash and the radial fade between screens. A function of the texture coordinate,
// so that the renderer may work it out as it presents the frame. The coordinate spans the scene
// and the light map with their margin beyond the canvas; the shake moves both by `sizes.zw`,
// the punch magnifies the scene alone about its centre by 1 / `glow_tint.w`, and the vignette
// and the fade stay with the window (`sizes.xy`: the quad's extent in canvas heights).
layout(std140) uniform Material {
    vec4 sizes;
    vec4 fx;
    vec4 flash;
    vec4 glow_tint;
};
uniform sampler2D scene;
uniform sampler2D light_map;

// The scene under the window's texture coordinate.
vec3 window_base(vec2 uv) {
    return texture(scene, (uv - 0.5) * glow_tint.w + 0.5 + sizes.zw).rgb;
}

// What the scene's colour is multiplied by (the light, darkened by the vignette, the flash's
// cover and the fade), the glow added under saturation and the flash added over it.
void screen_terms(vec2 uv, out vec3 times, out vec3 glow, out vec3 flash_add) {
    vec4 lm = texture(light_map, uv + sizes.zw);
    vec2 v = (uv - vec2(0.5, 0.5)) * sizes.xy;
    float r = length(v);
    float vig = 1.0 - fx.x * smoothstep(0.50, 1.15, r);
    float fade = fx.w;
    float kept = 1.0;
    if (fade > 0.0) {
        float edge = smoothstep(fade * 1.15 - 0.15, fade * 1.15, r);
        kept = 1.0 - fade * (1.0 - edge * 0.45);
    }
    float k = vig * (1.0 - flash.w) * kept;
    times = lm.rgb * (2.0 * k);
    glow = glow_tint.rgb * (lm.a * fx.z * k);
    flash_add = flash.rgb * (flash.w * kept);
}

// Without saturation, the composite is the scene times one term plus another.
void window_terms(vec2 uv, out vec3 times, out vec3 plus) {
    vec3 glow;
    vec3 flash_add;
    screen_terms(uv, times, glow, flash_add);
    plus = glow + flash_add;
}

vec4 material_color(vec2 uv) {
    vec3 times;
    vec3 glow;
    vec3 flash_add;
    screen_terms(uv, times, glow, flash_add);
    vec3 color = window_base(uv) * times + glow;
    // Saturation mixes the colour with its grey: it commutes with the scalars in the terms.
    float gray = dot(color, vec3(0.3, 0.59, 0.11));
    color = mix(vec3(gray), color, fx.y);
    return vec4(color + flash_add, 1.0);
}
