// Everything solid: sun and sky light, fog and the bend.
#include "Lit"
