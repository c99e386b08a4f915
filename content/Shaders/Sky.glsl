// The gradient behind everything, on a grid of far-plane points that covers the screen.
#pragma cull off
#pragma depth test
varying vec3 vColor;

#ifdef VERTEX
#include "Vertex"
#include "Atmosphere"
uniform mat4 _ClipToDirection;

void main() {
    gl_Position = vec4(aPosition.xy, 1.0, 1.0);
    vColor = Grade(SkyColor((_ClipToDirection * vec4(aPosition.xy, 0.0, 1.0)).xyz), vec3(0.0));
}
#else
out vec4 oColor;

void main() { oColor = vec4(vColor, 1.0); }
#endif
