// A character with a coloured edge, who can fade away.
#pragma queue 2450
#pragma blend
#pragma depth write
#pragma default _MultiplyColor 1 1 1 1
#pragma default _RimColor 1 1 1 1
#pragma default _RimPower 2
#pragma default _RimMultiplier 1
#define RIM_LIGHT
#include "Figure"
