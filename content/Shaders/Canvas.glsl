// The canvas's sprites and letters in one pass. aExtra.zw raises the picture's contrast: not at all for a sprite, and
// for a letter just so much that its distance field becomes an edge one pixel wide.
#pragma queue 3000
#pragma blend
#pragma depth off
#pragma cull off
#pragma unbent
varying vec4 vColor;
varying vec2 vUv;
varying vec2 vContrast;

#ifdef VERTEX
#include "Vertex"

void main() {
    gl_Position = Project(WorldPosition(ModelRows()));
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv;
    vContrast = vec2(1.0 + aExtra.z, aExtra.w);
}
#else
uniform sampler2D _MainTex;
out vec4 oColor;

void main() {
    oColor = clamp(texture(_MainTex, vUv) * vContrast.x + vContrast.y, 0.0, 1.0) * vColor;
}
#endif
