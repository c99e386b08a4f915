// The body of the shaders for unlit, see-through things that fade out in fog. COVERAGE is 1 to cover what is behind
// and 0 to add light to it.
#pragma queue 3000
#pragma blend
#pragma cull off
#pragma default _Color 1 1 1 1
#pragma default _Intensity 1
#pragma default _Alpha 1
#pragma default _FadeOut 1
varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
#include "Vertex"
#include "Atmosphere"
uniform vec4 _Color;
uniform float _Intensity;
uniform float _Alpha;
uniform float _FadeOut;
uniform float _Add;

void main() {
    vec3 world = WorldPosition(ModelRows());
    gl_Position = Project(world);
    vec4 color = aColor * _Color;
    float strength = color.a * (_Intensity + _Add) * _Alpha * _FadeOut * Fog(world).a;
#ifdef TUNNEL_GLOW
    strength *= _TunnelGlowValue;
#endif
    vColor = vec4(color.rgb, COVERAGE) * strength;
    vUv = MainUv();
}
#else
uniform sampler2D _MainTex;
out vec4 oColor;

void main() {
    oColor = vColor;
#ifdef TEXTURED
    oColor *= texture(_MainTex, vUv);
#endif
#ifdef ROUND_FALLOFF
    vec2 offset = vUv * 2.0 - 1.0;
    oColor *= 1.0 - smoothstep(ROUND_FALLOFF, 1.0, length(offset));
#endif
}
#endif
