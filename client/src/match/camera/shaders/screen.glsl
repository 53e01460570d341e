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

vec4 material_color(vec2 uv) {
    vec3 base = texture(scene, (uv - 0.5) * glow_tint.w + 0.5 + sizes.zw).rgb;
    vec4 lm = texture(light_map, uv + sizes.zw);
    vec3 light = lm.rgb * 2.0;
    vec3 color = base * light + glow_tint.rgb * (lm.a * fx.z);

    float gray = dot(color, vec3(0.3, 0.59, 0.11));
    color = mix(vec3(gray), color, fx.y);

    vec2 v = (uv - vec2(0.5, 0.5)) * sizes.xy;
    float vig = 1.0 - fx.x * smoothstep(0.50, 1.15, length(v));
    color = color * vig;

    color = mix(color, flash.rgb, flash.w);

    float fade = fx.w;
    if (fade > 0.0) {
        float r = length(v);
        float edge = smoothstep(fade * 1.15 - 0.15, fade * 1.15, r);
        color = color * (1.0 - fade * (1.0 - edge * 0.45));
    }
    return vec4(color, 1.0);
}
