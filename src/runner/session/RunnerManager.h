#pragma once

#include "character/animation/CharacterRun.h"
#include "data/run/RunnerConfiguration.h"
#include "data/run/RunnerStateData.h"
#include "engine/core/Dep.h"
#include "engine/core/Payload.h"
#include "meta/collection/RunCrashFreeze.h"
#include "services/ServiceSources.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class BannerAdManager;
class GameCenterManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseGameState;
class BrskBackendHelper;
class BrskCurrencyManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class Character3DManager;
class CharacterManager;
class DailyContestManager;
class ExtractionModeManager;
class FloorIsLavaManager;
class MissionManager;
class MultiplayerManager;
class ObstacleArenaManager;
class PerformanceManager;
class PurchaseHelper;
class RunnerConfigurationManager;
class RunEvents;
class RunnerPersonalizationManager;
class TransportMetaCollectionManager;
class TutorialManager;
class UniverseConfig;
class UserDifficultyManager;
class YardManager;
enum class TutorialState;
struct DefaultGridConfig;

namespace Config {
struct GameBackendConfiguration;
}

/// Stands between the game states and the run. It owns the record that every run reuses, prepares it before a run and
/// settles it into the player's record afterwards.
class RunnerManager : public Engine::Trackable, public RunCrashFreeze, public CharacterRun, public ServiceRuns {
public:
    /// Set from the developer menu.
    struct DeveloperSwitches {
        bool ForceSpawnBicycleDebug = false;
        bool ShowBannerDebug = false;
        bool AllowBannerOnAllDevicesDebug = false;
        bool ShowBannerOnBottomDebug = false;
    };

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<BrskBackendHelper> BackendHelper;
    Dep<Enterprise::BannerAdManager> BannerAdManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<Brisklane::FloorIsLavaManager> FloorIsLavaManager;
    Dep<Enterprise::GameCenterManager> GameCenterManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::MissionManager> MissionManager;
    Dep<Brisklane::MultiplayerManager> MultiplayerManager;
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<Brisklane::PerformanceManager> PerformanceManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::RunEvents> RunEvents;
    Dep<Brisklane::RunnerPersonalizationManager> RunnerPersonalizationManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Brisklane::UniverseConfig> UniverseConfig;
    Dep<Brisklane::UserDifficultyManager> UserDifficultyManager;
    Dep<Brisklane::YardManager> YardManager;

    /// Made by `Init`.
    std::shared_ptr<Brisklane::RunnerStateData> RunnerStateData;
    /// A new rule from the backend takes effect at the home screen only.
    std::optional<RunnerBannerConfig> BannerConfig;

    RunnerManager();
    ~RunnerManager() override;
    static DeveloperSwitches& Switches();

    void Init();
    RunnerConfiguration& Configuration() const;
    bool IsBannerAllowedInRun() const override;
    Brisklane::RunnerStateData* CurrentRunData() const override { return RunnerStateData.get(); }
    ServiceWorld& CurrentRunWorld() const override;
    bool PlaysThroughCrashFreeze(const CharacterInstance& character) const override;

    // What the characters' clips read of the live run, and switch in it
    bool IsJumpingAfterTouchingLava() const override;
    bool IsAtBottomOfFullPipe() const override;
    bool IsOnJumpRamp() const override;
    std::optional<bool> AscendingHalfPipeOnLeft() const override;
    bool IsSlingShotting() const override;
    bool HelmetOn() const override;
    bool IsRunning() const override;
    bool IsOnGirder() const override;
    bool IsOnGround() const override;
    bool IsRunOver() const override;
    bool IsSkateboarding() const override;
    const CharacterRigController& PlayerRig() const override;
    bool SplashesOnFall() const override;
    bool IsRelicRush() const override;
    void PlayEffect(CharacterRunEffect effect) override;
    void StopEffect(CharacterRunEffect effect) override;
    void EnableFightInput() override;
    void SetInFullPipeLoopAnimation(bool inLoop) override;
    void ApplyDebugBannerConfig();

    Brisklane::RunnerStateData& PrepareDataForRun(RunnerMode mode, bool useIntro, const std::string& startedActivityId);
    bool CanShowHeadStart(RunnerMode mode) const;
    WorldConfig* GetStartWorld(RunnerMode mode) const;
    static IntroType GetIntroType(RunnerMode mode);
    /// Of the running event's token.
    float GetSpawnProbability() const;

    /// Takes the price, saved at once, and notes the purchase; false, taking and noting nothing, where the bars are
    /// short of it.
    bool BuyHeadStart(int amount);
    void TriggerOverdrive();
    void TryAddGoTutorialEventStep(TutorialState tutorialState);

    void EndRun();

    // The parts of the settlement that the run's mode chooses
    /// Credits what was collected since its last call.
    void GiveEarnedGoldBars();
    void SetRaceOrTimeTrialResults();
    void SettleSpeedPersonalization();

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void StateExit(BaseGameState* newState, const Payload& data) { TrySetRunnerBannerConfig(newState); }
    void TrySetRunnerBannerConfig(const BaseGameState* state);

    int GoldBarBalance() const;
    RunSetup MakeRunSetup(RunnerMode mode, bool useIntro) const;
    void CopyTutorialFlags();
    void CopyPowerLevels();
    void PrepareTokens();
    void AddEventRunTutorialStep(int64_t elapsedTime, TutorialState tutorialState, int stepId);
    void AddEventGoTutorialStep(TutorialState tutorialState, int stepId);

    void SettleTutorials();
    void SettleHighScore();
    void SetEndRacePersonalizationData();

    std::unique_ptr<RunnerConfigurationManager> _configurationManager;
    /// The rule that the backend last sent.
    std::optional<RunnerBannerConfig> _cachedBannerConfig;
    bool _goTutorialShown = false;
};

} // namespace Korvalen::Brisklane
