// Sky, fog and the tints that lie over the whole world. Needs Vertex.glsl.
uniform vec3 _NearFogColor;
uniform vec4 _FogParameters;  // Start, end of the first stage, end of the second, 1 / length of the first.
uniform vec4 _FogParameters2; // y: 1 / length of the second stage.
uniform vec3 _SkyColor;
uniform float _TunnelGlowValue;
uniform float _UnderwaterFactor;
uniform float _Grayout;
uniform float _GameTime;
#pragma default _NearFogColor 0.8 0.93 1
#pragma default _SkyColor 0.2 0.6 1
#pragma keyword UNDERWATER

const float FirstStageFog = 0.22;

vec3 SkyColor(vec3 direction) {
    float height = clamp(normalize(direction).y * 2.1 + 0.12, 0.0, 1.0);
    return mix(_NearFogColor, _SkyColor, height * (2.0 - height));
}

// rgb: what the fog adds; a: how much of the surface is left. A light haze comes first; then things melt into the sky.
vec4 Fog(vec3 world) {
    float ahead = (_ViewProjection * vec4(world, 1.0)).w;
    float haze = clamp((ahead - _FogParameters.x) * _FogParameters.w, 0.0, 1.0) * FirstStageFog;
    float melt = clamp((ahead - _FogParameters.y) * _FogParameters2.y, 0.0, 1.0);
    melt *= melt * (3.0 - 2.0 * melt);
    vec3 added = mix(_NearFogColor * haze, SkyColor(Bend(world) - _CameraPosition), melt);
    return vec4(added, (1.0 - haze) * (1.0 - melt));
}

vec3 Grade(vec3 color, vec3 world) {
#ifdef UNDERWATER
    float ripple = sin(world.x * 1.3 + _GameTime * 1.7) * sin(world.z * 0.9 - _GameTime * 1.1);
    color *= mix(vec3(1.0), vec3(0.62, 0.93, 1.08) + 0.12 * ripple, _UnderwaterFactor);
#endif
    float gray = dot(color, vec3(0.3, 0.55, 0.15));
    return mix(color, vec3(gray) * vec3(0.9, 0.93, 1.0), clamp(_Grayout, 0.0, 1.0) * 0.85);
}
