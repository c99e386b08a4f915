#pragma once

#include "states/modes/DailyContestGameOverState.h"
