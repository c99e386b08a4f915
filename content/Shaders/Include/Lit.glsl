// The body of the shaders that light each vertex and leave almost nothing to do for each pixel.
#pragma default _Color 1 1 1 1
#pragma default _Alpha 1
#pragma default _FadeOut 1
#pragma default _Tint 1 1 1 1
varying vec4 vColor;
#ifdef TEXTURED
varying vec2 vUv;
varying vec3 vAdded;
#endif

#ifdef VERTEX
#include "Vertex"
#include "Atmosphere"
#include "Light"
uniform vec4 _Color;
uniform float _Alpha;
uniform float _FadeOut;
uniform vec3 _Tint;
uniform float _TintAmount;
uniform float _Add;
uniform float _Haze;
uniform vec4 _CoinBrightness;

void main() {
    mat3x4 rows = ModelRows();
    vec3 world = WorldPosition(rows);
    gl_Position = Project(world);

    vec4 albedo = aColor * _Color;
#ifdef UNLIT
    vec3 color = albedo.rgb;
#else
    vec3 normal = WorldNormal(rows);
    float rim = 0.1 * (1.0 - abs(normal.y));
    vec3 color = Shade(albedo.rgb, normal, normalize(_CameraPosition - world), aExtra.xy, rim);
#endif
    color = Grade(mix(color, _Tint, _TintAmount), world) + _Add + _CoinBrightness.x * 0.25;

#ifdef FIXED_HAZE
    vec4 fog = vec4(SkyColor(world - _CameraPosition) * _Haze, 1.0 - _Haze);
#else
    vec4 fog = Fog(world);
#endif
#ifdef BLENDED
    float alpha = albedo.a * _Alpha * _FadeOut;
#else
    float alpha = 1.0;
#endif
#ifdef TEXTURED
    vUv = MainUv();
    vColor = vec4(color * fog.a, 1.0) * alpha;
    vAdded = fog.rgb * alpha;
#else
    vColor = vec4(min(color, 1.0) * fog.a + fog.rgb, 1.0) * alpha;
#endif
}
#else
uniform sampler2D _MainTex;
out vec4 oColor;

void main() {
#ifdef TEXTURED
    vec4 texel = texture(_MainTex, vUv);
    oColor = texel * vColor + vec4(vAdded * texel.a, 0.0);
#else
    oColor = vColor;
#endif
}
#endif
