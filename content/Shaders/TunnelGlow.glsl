// The light at the end of a tunnel, which dies away as the runner comes out into the next world.
#define COVERAGE 1.0
#define TUNNEL_GLOW
#include "Glow"
