// A canvas's letters where they stand in the 3-D world: hidden by what is nearer, and bent and fogged like the world
// around them. aExtra.zw raises the picture's contrast as in the canvas's own shader.
#pragma queue 3000
#pragma blend
#pragma depth test
#pragma cull off
varying vec4 vColor;
varying vec2 vUv;
varying vec2 vContrast;
varying vec4 vFog;

#ifdef VERTEX
#include "Vertex"
#include "Atmosphere"

void main() {
    vec3 world = WorldPosition(ModelRows());
    gl_Position = Project(world);
    vColor = vec4(aColor.rgb * aColor.a, aColor.a);
    vUv = aUv;
    vContrast = vec2(1.0 + aExtra.z, aExtra.w);
    vFog = Fog(world);
}
#else
uniform sampler2D _MainTex;
out vec4 oColor;

void main() {
    vec4 color = clamp(texture(_MainTex, vUv) * vContrast.x + vContrast.y, 0.0, 1.0) * vColor;
    oColor = vec4(color.rgb * vFog.a + vFog.rgb * color.a, color.a);
}
#endif
