#pragma once

#include "engine/assets/Assets.h"
#include "foundation/util/collections/SelectionGroup.h"

namespace Korvalen::Engine {
class SceneObject;
}

namespace Korvalen::Brisklane {

/// A pick-up template with its weight.
struct ExtractionPickupItem : SelectionItem<Engine::SceneObject*> {};
struct ExtractionPickupSelector : SelectionGroup<ExtractionPickupItem> {};

struct ExtractionPickupsStageConfig {
    /// The percentage of mission points that carry a pick-up.
    int MissionPointRewardSpawnRate = 0;
    ExtractionPickupSelector MissionPointRewardList;
};

/// What lies on the track in each stage of an extraction run.
struct ExtractionPickupsConfig : Engine::Asset {
    ExtractionPickupsStageConfig Stage1Config;
    ExtractionPickupsStageConfig Stage2Config;
    ExtractionPickupsStageConfig Stage3Config;
};

} // namespace Korvalen::Brisklane
