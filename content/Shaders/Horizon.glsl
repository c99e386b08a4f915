// Distant scenery: not bent, behind everything else, and evenly veiled by the sky in place of fog.
#pragma queue 1000
#pragma unbent
#pragma default _Haze 0.45
#define FIXED_HAZE
#include "Lit"
