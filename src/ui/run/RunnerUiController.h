#pragma once

#include "data/rewards/CheckpointReward.h"
#include "data/run/IRunnerHud.h"
#include "engine/assets/JoinedFields.h"
#include "engine/core/time/DateTime.h"
#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"
#include "ui/run/hud/HighScoreApproachController.h"

namespace Korvalen::Engine {
class CanvasGroup;
class Image;
class Sprite;
class Text;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class CharacterBoostController;
struct RunHud;
class CharacterPathKinematics;
class FlyingPickupPool;
class GameActionButton;
class GameController;
class HealthUiController;
class HighScoreMeshController;
class ImageTextController;
class MultiplierEffectController;
class OverdriveUiController;
class PowersUiController;
class RaccoonFightUiController;
class RunnerHudParts;
class RunnerMissionPanelController;
class RunnerMultiplierEffectEvents;
class RunnerRewardUIController;
class RunnerStateData;
class RunnerUiAnimationController;
class ScorePanelController;
class TimeImageTextController;
class TutorialGoController;
struct RobberFightReward;
enum class MissionDifficulty;

/// The screen of a run. It computes nothing: it reads the run's record once a frame, and is told of what needs an
/// answer at once. The run's mode decides which of its panels show.
class RunnerUiController : public StateControllerUiBehaviour, public IRunnerHud {
public:
    // The run, set by the scene that includes this screen
    Ref<Brisklane::GameController> GameController;
    Ref<Brisklane::CharacterPathKinematics> CharacterPathKinematics;
    Ref<Brisklane::CharacterBoostController> CharacterBoostController;

    Ref<Engine::Camera> UiCamera;
    Ref<Engine::Transform> TutorialRoot;
    Ref<Brisklane::RunnerUiAnimationController> RunnerUiAnimationController;
    Ref<GameActionButton> PauseButton;
    Ref<Brisklane::TutorialGoController> TutorialGoController;
    Audio::AudioEventObject AudioEventGo;

    // Score and currencies
    Ref<Brisklane::ScorePanelController> ScorePanelController;
    Ref<Brisklane::MultiplierEffectController> MultiplierEffectController;
    Ref<RunnerMultiplierEffectEvents> MultiplierEffectEvents;
    Ref<Engine::SceneObject> CurrencyPanel;
    Ref<ImageTextController> CoinsITC;
    Ref<Engine::SceneObject> DiggingEventCurrencyPanel;
    Ref<ImageTextController> DiggingEventTokensItc;
    Ref<Engine::Image> DiggingEventIcon;
    Ref<Engine::CanvasGroup> DoubleUpCanvasGroup;
    Ref<Engine::Image> TokenDoubleUpIcon;
    Ref<Engine::Text> DoubleUpTimerText;

    // The high score
    Brisklane::HighScoreApproachController HighScoreApproachController;
    /// The points that are still missing.
    Ref<ImageTextController> HighScoreITC;
    Ref<HighScoreMeshController> HighScoreMeshControllerSmall;
    Ref<HighScoreMeshController> HighScoreMeshControllerLarge;
    Ref<Engine::Image> ProfileImage;
    Engine::Sprite* DefaultProfileImage = nullptr;
    Audio::AudioEventObject HighScoreTriggered;

    // The head start
    Ref<Engine::SceneObject> HeadStartSubRoot;
    Ref<GameActionButton> HeadStartButton;
    Ref<ImageTextController> HeadStartItc;
    /// Seconds for which it is on offer.
    float HeadStartHideTime = 8;
    /// The score runs up to `HeadStartScore` in this time, and is written only every so many frames.
    float HeadStartTotalTime = 4;
    int HeadStartScore = 1850;
    int HeadStartSkippedFrames = 10;

    // Power-ups. Their buttons work in development builds only.
    Ref<Brisklane::PowersUiController> PowersUiController;
    Ref<Engine::CanvasGroup> PowersCanvasGroup;
    Ref<GameActionButton> MagnetButton, ShieldButton, RocketButton, CoinsButton, MultiplierButton;

    // Rewards and missions
    Ref<Brisklane::RunnerRewardUIController> RunnerRewardUIController;
    Ref<RunnerMissionPanelController> MissionPanel;
    Ref<Brisklane::RaccoonFightUiController> RaccoonFightUiController;
    Audio::AudioEventObject RaccoonFightEntranceSting;

    // Flying pick-ups
    Ref<Brisklane::FlyingPickupPool> FlyingPickupPool;
    Ref<Engine::Transform> FlyStartTransform;
    Ref<Engine::Transform> TokenRewardEndPosition;

    // The panels of the other modes
    Ref<Engine::SceneObject> CheckpointGreenPanel;
    Ref<TimeImageTextController> CheckpointGreenImageTextController;
    Ref<Engine::SceneObject> CheckpointRedPanel;
    Ref<TimeImageTextController> CheckpointRedImageTextController;
    Ref<Brisklane::HealthUiController> HealthUiController;
    Ref<Engine::Transform> HealthPanel;
    Ref<Brisklane::OverdriveUiController> OverdriveUiController;
    /// The objects of the modes' own parts, which their files add to the screen's keys.
    Engine::JoinedFields Joined;

    /// The offer of a head start has been taken or has closed.
    bool WasHeadStartPressed = false;
    float HeadStartHideTimer = 0;
    bool HasCrashed = false;
    bool IsDebugMode = false;

    const Ref<Brisklane::CharacterPathKinematics>& GetCharacterPathKinematics() const {
        return CharacterPathKinematics;
    }
    const Ref<Engine::Transform>& TutorialHandRoot() const override { return TutorialRoot; }
    IOverdriveHud& OverdriveHud() const override;
    IRobberFightHud& RobberFightHud() const override;
    std::span<IRunnerHudPart* const> Parts() const override;

    /// Takes the modes' `parts`, which outlive the screen and find their objects on it now, before a run starts.
    void UseParts(const RunnerHudParts& parts);
    void OnRunStart(RunnerStateData& run);
    void OnUpdate() override;
    void OnCrash() override;
    void PayToContinue() override;
    void HideUi() override;
    void EndRun();
    void SetScorePanelData() override;
    void ShowTutorialGoText(bool playSound) override;
    void PlayChaseEntranceSting() override { RaccoonFightEntranceSting.Play(); }
    void ToggleDebugPowers();

    void TriggerHeadStart();
    void TriggerHeadStartExit() override;
    /// Takes the offer away, unbought.
    void TriggerHeadStartClose();

    void ShowCheckpointReward(const CheckpointReward& reward) override;
    void ShowDelayedCheckpointReward(float delaySeconds, const CheckpointReward& reward) override;
    void ShowOrQueueRobberFightReward(const RobberFightReward& reward) override;

    // For the screen's clips
    void IncreaseHeadStartScore() { _headStartTimer = HeadStartTotalTime; }
    void PlayHighScoreReachedSound() { HighScoreTriggered.Play(); }
    void OnProgressBarShown();

    // For the modes' parts that fly a pick-up to their own panel
    /// Puts the start of the flies where the character's head is on screen.
    void MoveFlyStartToCharacter();
    /// How far to the side a fly swings on its way, at random.
    static Vector3 RandomFlySwing();
    /// Between the two flies of a doubled pick-up.
    static constexpr float SecondsBetweenFlies = 0.12f;

    // RunnerUiController.Modes.cpp: timed events and the other modes
    void SetDiggingEventData(bool enabled, Engine::Sprite* icon) override;
    /// The expiry is a local time of day, today's where the run starts: the countdown goes to that moment, which a
    /// later move of the clock or the zone, or midnight, leaves where it is.
    void ShowDoubleUp(Engine::Sprite* tokenImage, TimeSpan expirationTimeOfDay);
    void StopDoubleUpCounter() { _doubleUpEnd.reset(); }
    void CreateHealthFly(bool checkpoint) override;
    void CreateTokenFly(int amount, bool doubleUp) override;
    void SetCheckpointWaterGain(float amount) override;
    void ShowIntermediateTime(float playerTime, float expectedTime) override;
    void ResetIntermediateTime() override;
    void DisplayIntermediateTime() override {}
    void PlayOverdriveEnabledPSIfNeeded();

protected:
    void OnCreated() override;

private:
    void ShareRunWithWidgets();
    /// What the run's kind shows.
    RunHud Panels() const;
    int ShownGoldBars() const;
    void ShowPanelsOfMode();
    void UpdateHeadStartOffer();
    void UpdateHeadStartScore();
    void OnHighScoreVisibilityChanged(bool visible);
    void OnRemainingScoreUpdated(int64_t remaining);
    void OnMissionCompleted(MissionDifficulty difficulty);
    Engine::Task<> ShowRewardAfter(float delaySeconds, CheckpointReward reward);

    void UpdateEventCounters();
    void UpdateDoubleUpTimer();
    void UpdateModePanels();

    Dep<RunnerStateData> _run;
    const RunnerHudParts* _parts = nullptr;
    float _headStartTimer = 0;
    int _framesCounter = 0;
    bool _diggingEventEnabled = false;
    /// UTC.
    std::optional<DateTime> _doubleUpEnd;
};

} // namespace Korvalen::Brisklane
