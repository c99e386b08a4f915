// The body of the character shaders, which light each pixel so that round shapes stay round close up.
#pragma default _Color 1 1 1 1
// Packed four to a varying: the renderer sets up and interpolates each varying of every triangle as four numbers.
varying vec4 vAlbedoAndLeft; // The fog's share of the surface that is left, in a.
varying vec4 vNormalAndGlow;
varying vec4 vToCameraAndShine;
varying vec3 vFogAdded;
#ifdef TEXTURED
varying vec2 vUv;
#endif

#ifdef VERTEX
#include "Vertex"
#include "Atmosphere"
uniform vec4 _Color;
uniform float _OutlineWidth;

void main() {
    mat3x4 rows = ModelRows();
    vec3 world = WorldPosition(rows);
    vec3 normal = WorldNormal(rows);
#ifdef OUTLINE_PASS
    // Set back along the line of sight, so that only the silhouette is lined.
    world += normal * _OutlineWidth + normalize(world - _CameraPosition) * 0.3;
#endif
    gl_Position = Project(world);
    vec4 fog = Fog(world);
    vAlbedoAndLeft = vec4(Grade(aColor.rgb * _Color.rgb, world), fog.a);
    vNormalAndGlow = vec4(normal, aExtra.x);
    vToCameraAndShine = vec4(normalize(_CameraPosition - world), aExtra.y);
    vFogAdded = fog.rgb;
#ifdef TEXTURED
    vUv = MainUv();
#endif
}
#else
#include "Light"
uniform sampler2D _MainTex;
uniform float _Add;
uniform vec3 _OutlineColor;
uniform vec3 _MultiplyColor;
uniform vec3 _RimColor;
uniform float _RimPower;
uniform float _RimMultiplier;
out vec4 oColor;

void main() {
    vec3 albedo = vAlbedoAndLeft.rgb;
#ifdef TEXTURED
    albedo *= texture(_MainTex, vUv).rgb;
#endif
    vec3 normal = normalize(vNormalAndGlow.xyz);
    vec3 toCamera = vToCameraAndShine.xyz;
    vec2 finish = vec2(vNormalAndGlow.w, vToCameraAndShine.w);
    vec3 color = Shade(albedo, normal, toCamera, finish + vec2(0.0, 0.12), 0.3) + _Add;
    float alpha = 1.0;
#ifdef RIM_LIGHT
    // The figure fades away as the multiplying colour goes to black.
    alpha = max(_MultiplyColor.r, max(_MultiplyColor.g, _MultiplyColor.b));
    float edge = pow(1.0 - clamp(dot(normal, toCamera), 0.0, 0.999), _RimPower);
    color = color * _MultiplyColor + _RimColor * edge * _RimMultiplier * alpha;
#endif
#ifdef OUTLINE_PASS
    color = _OutlineColor;
#endif
    oColor = vec4(color * vAlbedoAndLeft.a + vFogAdded * alpha, alpha);
}
#endif
