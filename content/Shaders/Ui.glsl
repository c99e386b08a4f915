// Screen elements: the picture times the tint.
#pragma queue 3000
#pragma blend
#pragma depth off
#pragma cull off
#pragma unbent
#pragma default _Color 1 1 1 1
varying vec4 vColor;
varying vec2 vUv;

#ifdef VERTEX
#include "Vertex"
uniform vec4 _Color;

void main() {
    gl_Position = Project(WorldPosition(ModelRows()));
    vec4 tint = aColor * _Color;
    vColor = vec4(tint.rgb * tint.a, tint.a);
    vUv = MainUv();
}
#else
uniform sampler2D _MainTex;
out vec4 oColor;

void main() {
#ifdef TEXTURED
    oColor = texture(_MainTex, vUv) * vColor;
#else
    oColor = vColor;
#endif
}
#endif
