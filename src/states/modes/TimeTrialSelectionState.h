#pragma once

#include "states/modes/DailyContestSelectionState.h"
