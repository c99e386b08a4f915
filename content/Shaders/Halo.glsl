// A soft round light on a quad.
#define COVERAGE 0.0
#define ROUND_FALLOFF 0.0
#include "Glow"
