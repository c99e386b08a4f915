// A colour over the whole screen, wherever its quad stands: dips to white or black, and vignettes.
#pragma queue 4000
#pragma blend
#pragma depth off
#pragma cull off
#pragma fullscreen
#pragma default _Color 1 1 1 1
varying vec2 vOffset;

#ifdef VERTEX
#include "Vertex"

void main() {
    vOffset = aUv * 2.0 - 1.0;
    gl_Position = vec4(vOffset, 0.0, 1.0);
}
#else
uniform vec4 _Color;
uniform float _Intensity;
uniform vec4 _DipToBlackValue;
uniform float _Vignette; // 1 keeps the middle of the screen clear.
out vec4 oColor;

void main() {
    float edge = mix(1.0, smoothstep(0.35, 1.6, dot(vOffset, vOffset)), _Vignette);
    oColor = vec4(_Color.rgb, 1.0) * _Color.a * clamp(_Intensity + _DipToBlackValue.x, 0.0, 1.0) * edge;
}
#endif
