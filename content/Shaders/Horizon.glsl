// Distant scenery: lit, but neither bent nor fogged, and behind everything else.
#pragma queue 1000
#pragma unbent
#define NO_FOG
#include "Lit"
