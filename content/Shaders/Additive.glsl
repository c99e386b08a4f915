// Adds light: beams, halos and force fields.
#define COVERAGE 0.0
#include "Glow"
