// The world shader for things that can be seen through or faded out.
#pragma queue 3000
#pragma blend
#define BLENDED
#include "Lit"
