/*
 * Turns on a subway entrance's SubwayOpen node at spawn when the universe config names a chase
 * world; otherwise the node stays as Subway::OnSpawn left it.
 */
#include "runner/placeables/bossfight/RacoonChaseEntrance.h"

#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"
#include "runner/GameController.h"
#include "runner/world/UniverseConfig.h"

namespace Korvalen::Brisklane {

DESCRIBE(RacoonChaseEntrance, Subway) {}

void RacoonChaseEntrance::OnSpawn(TemplatePoolManager& pools) {
    Subway::OnSpawn(pools);
    SideWorld = Game().UniverseConfig->RacoonChaseWorld;
    if (SideWorld && SubwayOpen) SubwayOpen->SetActive(true);
}

} // namespace Korvalen::Brisklane
