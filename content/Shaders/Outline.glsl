// A character with a line around them.
#pragma outline
#pragma default _OutlineColor 1 1 1 1
#pragma default _OutlineWidth 0.03
#include "Figure"
