#pragma once

#include "runner/placeables/ObstacleGroup.h"

namespace Korvalen::Brisklane {

class ItemFetchMissionController;

class MissionItemSpawnPointProxyReference : public PlaceableObjectProxyReference {};

/// A place for what the run's mode, missions or event want collected.
class MissionItemSpawnPoint : public ObstacleGroup {
public:
    const std::type_info& CorrespondingType() const override { return typeid(MissionItemSpawnPointProxyReference); }
    void OnPlaced(PlaceableLocation location) override;

private:
    static bool CanSpawnMissionItem(ItemFetchMissionController* mission);
    void TrySpawnExtractionItem();
    void TrySpawnToken();
};

} // namespace Korvalen::Brisklane
