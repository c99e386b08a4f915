// Flat colour, with fog and the bend.
#define UNLIT
#include "Lit"
