/*
 * Describes the pick-ups of the three extraction stages to the asset system.
 */
#include "data/run/ExtractionPickupsConfig.h"

#include "engine/assets/Describe.h"
#include "engine/scene/SceneObject.h"

namespace Korvalen::Brisklane {

DESCRIBE(ExtractionPickupsStageConfig) {
    FIELD(MissionPointRewardSpawnRate);
    FIELD(MissionPointRewardList);
}

DESCRIBE(ExtractionPickupsConfig, Engine::Asset) {
    FIELD(Stage1Config);
    FIELD(Stage2Config);
    FIELD(Stage3Config);
}

// The item adds no fields of its own, so the helper for its selection base describes it; the
// selector below works likewise.
DESCRIBE(ExtractionPickupItem) {
    DescribeSelectionItem(type);
}

DESCRIBE(ExtractionPickupSelector) {
    DescribeSelectionGroup(type);
}

} // namespace Korvalen::Brisklane
