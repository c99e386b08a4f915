// Flat colour that can be seen through or faded out.
#pragma queue 3000
#pragma blend
#pragma cull off
#define UNLIT
#define BLENDED
#include "Lit"
