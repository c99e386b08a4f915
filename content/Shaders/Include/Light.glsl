// A warm sun over cool light from the sky. Shade is tinted and never black, so colours stay saturated.
uniform vec3 _SunDirection; // Towards the sun.
uniform vec3 _SunColor;
uniform vec3 _SkyLight;
uniform vec3 _GroundLight;
#pragma default _SunDirection -0.44 0.7 -0.56
#pragma default _SunColor 0.32 0.28 0.14
#pragma default _SkyLight 0.77 0.8 0.91
#pragma default _GroundLight 0.74 0.69 0.78

// `finish` is glow and shine.
vec3 Shade(vec3 albedo, vec3 normal, vec3 toCamera, vec2 finish, float rimStrength) {
    float sun = smoothstep(-0.25, 0.85, dot(normal, _SunDirection));
    vec3 light = mix(_GroundLight, _SkyLight, normal.y * 0.5 + 0.5) + _SunColor * sun;
    vec3 color = albedo * light;
    color *= mix(albedo * 0.3 + 0.76, vec3(1.0), sun);

    float edge = 1.0 - clamp(dot(normal, toCamera), 0.0, 1.0);
    color += (albedo * 0.5 + 0.5) * edge * edge * edge * rimStrength;
    float highlight = max(dot(normal, normalize(_SunDirection + toCamera)), 0.0);
    highlight *= highlight;
    highlight *= highlight;
    highlight *= highlight;
    color += highlight * highlight * finish.y * 0.5;
    return mix(color, albedo * 1.08, finish.x);
}
