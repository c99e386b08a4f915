#pragma once

#include "engine/core/Event.h"
#include "ui/events/arena/ObstacleArenaDialogControllers.h"
#include "ui/events/arena/ObstacleArenaPlayersCounter.h"
#include "ui/events/arena/ObstacleArenaSaveMePanelController.h"
