// A canvas sprite without its colours, in those of _Color.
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

void main() {
    gl_Position = Project(WorldPosition(ModelRows()));
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv;
}
#else
uniform sampler2D _MainTex;
uniform vec4 _Color;
out vec4 oColor;

void main() {
    vec4 picture = texture(_MainTex, vUv) * vColor;
    float gray = dot(picture.rgb, vec3(0.3, 0.55, 0.15));
    oColor = vec4(gray * _Color.rgb, picture.a) * _Color.a;
}
#endif
