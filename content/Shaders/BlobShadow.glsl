// A soft round shadow on a quad.
#define COVERAGE 1.0
#define ROUND_FALLOFF 0.45
#include "Glow"
#pragma queue 2600
#pragma default _Color 0.1 0.08 0.25 0.42
