#pragma once

#include "states/modes/contest/DailyContestSelectionState.h"
