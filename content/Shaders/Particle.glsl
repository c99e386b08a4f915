// Particles and trails; each vertex says how much it adds light instead of covering.
#define COVERAGE (1.0 - aExtra.x)
#include "Glow"
