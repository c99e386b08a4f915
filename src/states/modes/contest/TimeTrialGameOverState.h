#pragma once

#include "states/modes/contest/DailyContestGameOverState.h"
