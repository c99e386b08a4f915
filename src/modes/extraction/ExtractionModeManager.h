#pragma once

#include "data/modes/ExtractionModeConfig.h"
#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

class PlaceableObject;
class TokenPickupsConfig;
enum class ExtractionModeStage;

/// Runs the extraction event, in which a run's loot is kept only by leaving in time.
class ExtractionModeManager : public Engine::Trackable {
public:
    void Init(TokenPickupsConfig* pickups);
    bool Enabled();
    /// None without an event.
    std::shared_ptr<ExtractionModeEventConfig> Config() const;
    DateTime EndTime() const;
    int SuccessCount() const;
    /// The template to put at a mission item spawn point, or none.
    Ref<PlaceableObject> GetMissionSpawnPointPickup(ExtractionModeStage stage);
    int RunCount() const;
    std::optional<std::string> LiveOpsEventId() const;
};

} // namespace Korvalen::Brisklane
