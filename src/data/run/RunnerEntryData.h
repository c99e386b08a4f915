#pragma once

#include "data/run/RunnerMode.h"
#include "engine/core/Payload.h"
#include "engine/core/math/Math.h"

#include <optional>
#include <string>

namespace Korvalen::Engine {
class Camera;
}

namespace Korvalen::Brisklane {

class WorldConfig;
enum class ObstacleArenaStage;

/// What the run state is entered with.
struct RunnerEntryData : Engine::Record {
    RunnerMode Mode = RunnerMode::InfiniteRun;
    /// The camera that the intro blends from. Without one the run has no intro.
    Ref<Engine::Camera> BuilderCamera;
    bool HelmetPowerupSelected = false;
    bool OverdrivePowerupSelected = false;
    bool Restart = false;
    /// Below 1 the run eases up to full speed.
    float StartTimeScale = 1;
    bool IsFreeFloorIsLavaRun = true;
    bool IsUsingFloorIsLavaPassCharacter = true;
    /// Starts the character at the yard's character position, plus the offset.
    bool OverrideCharacterStartPosition = false;
    Vector3 CharacterStartPositionOffset{0};
    WorldConfig* CustomStartWorld = nullptr;
    /// Empty runs with the selected character.
    std::string OverrideSelectedCharacterId;
    std::optional<Brisklane::ObstacleArenaStage> ObstacleArenaStage;
};

} // namespace Korvalen::Brisklane
