#pragma once

#include "data/run/SaveMeConfig.h"
#include "engine/core/Dep.h"
#include "engine/core/Payload.h"
#include "engine/core/time/CountedDay.h"
#include "engine/core/time/DateTime.h"
#include "player/TutorialSources.h"

#include <span>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane::Config {
struct GameBackendConfiguration;
struct SaveMeBackendConfig;
} // namespace Korvalen::Brisklane::Config

namespace Korvalen::Brisklane {

class BaseGameState;
class BrskGameStateManager;

/// Holds the terms on which a run goes on after a crash: the built-in ones, or the backend's, which take effect at the
/// home screen only.
class SaveMeManager : public Engine::Trackable, public TutorialSaveMe {
public:
    Dep<GlobalSaveMeConfig> GlobalConfig;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Enterprise::IPreferences> Preferences;

    /// Replaced, never changed.
    std::shared_ptr<const SaveMeConfig> Config;
    int NumberOfPreviousCrashes = 0;
    bool ShouldShowTutorial = false;

    void Init();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    /// What the backend's section leaves open comes from `GlobalConfig`.
    SaveMeConfig Parse(const Config::SaveMeBackendConfig& section) const;

    /// The offer that follows `saveMeCount` continues; free with an extra life.
    static SaveMeOption GetOption(const std::vector<SaveMeOption>& options, int saveMeCount, int extraLives);
    void UserCrashed();
    void EnableTutorial() override;

    /// Draws among the boosters that both the run's world and the world of its block allow (each world's
    /// `AllowedSaveMeBoosters`); none when they have no weighted booster in common.
    std::optional<PickupBoostType>
    GetRandomSingleBooster(std::span<const PickupBoostType> worldBoosters,
                           std::span<const PickupBoostType> levelBlockWorldBoosters) const;
    /// In percent.
    std::map<PickupBoostType, float> GetRandomSingleBoosterFrequencies() const;
    /// Several boosters at once are handed out once a local day, which a move of the device's zone neither ends sooner
    /// nor gives again.
    bool HasMultipleBoosters() const { return MultipleBoostersDay().IsOver(); }
    /// When they come again, on the local clock; the earliest date-time before the first.
    DateTime NextMultipleBoostersTime() const;
    /// Counts today as the day on which they were handed out.
    void SetNextMultipleBoostersTime();
    float BoostersRevealDelayDuration() const { return GlobalConfig->BoostersRevealDelayDuration; }
    int TotalMultipleBoostersCombination() const { return GlobalConfig->TotalMultipleBoostersCombination; }

private:
    Engine::CountedDay MultipleBoostersDay() const;
    void StateExit(BaseGameState* nextState, const Payload&) { TrySetConfig(nextState); }
    void TrySetConfig(const BaseGameState* state);

    std::shared_ptr<const SaveMeConfig> _defaultConfig;
    std::shared_ptr<const Config::SaveMeBackendConfig> _cachedBackendConfig;
};

} // namespace Korvalen::Brisklane
