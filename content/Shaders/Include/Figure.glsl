// The body of the character shaders, which light each pixel so that round shapes stay round close up.
#pragma default _Color 1 1 1 1
varying vec3 vAlbedo;
varying vec3 vNormal;
varying vec3 vToCamera;
varying vec4 vFog;
varying vec4 vUvAndFinish;

#ifdef VERTEX
#include "Vertex"
#include "Atmosphere"
uniform vec4 _Color;
uniform float _OutlineWidth;

void main() {
    mat3x4 rows = ModelRows();
    vec3 world = WorldPosition(rows);
    vNormal = WorldNormal(rows);
#ifdef OUTLINE_PASS
    // Set back along the line of sight, so that only the silhouette is lined.
    world += vNormal * _OutlineWidth + normalize(world - _CameraPosition) * 0.3;
#endif
    gl_Position = Project(world);
    vAlbedo = Grade(aColor.rgb * _Color.rgb, world);
    vToCamera = normalize(_CameraPosition - world);
    vFog = Fog(world);
    vUvAndFinish = vec4(MainUv(), aExtra.xy);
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
    vec3 albedo = vAlbedo;
#ifdef TEXTURED
    albedo *= texture(_MainTex, vUvAndFinish.xy).rgb;
#endif
    vec3 normal = normalize(vNormal);
    vec3 color = Shade(albedo, normal, vToCamera, vUvAndFinish.zw + vec2(0.0, 0.12), 0.3) + _Add;
    float alpha = 1.0;
#ifdef RIM_LIGHT
    // The figure fades away as the multiplying colour goes to black.
    alpha = max(_MultiplyColor.r, max(_MultiplyColor.g, _MultiplyColor.b));
    float edge = pow(1.0 - clamp(dot(normal, vToCamera), 0.0, 0.999), _RimPower);
    color = color * _MultiplyColor + _RimColor * edge * _RimMultiplier * alpha;
#endif
#ifdef OUTLINE_PASS
    color = _OutlineColor;
#endif
    oColor = vec4(color * vFog.a + vFog.rgb * alpha, alpha);
}
#endif
