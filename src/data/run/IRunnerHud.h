#pragma once

#include "engine/core/Ref.h"
#include "foundation/util/collections/FirstOfClass.h"

#include <span>

namespace Korvalen::Engine {
class Sprite;
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

struct CheckpointReward;
struct RobberFightReward;

/// The overdrive meter, as a run starts and stops an overdrive.
class IOverdriveHud {
public:
    /// The follow camera's field of view during an overdrive.
    virtual float OverdriveCameraFov() const = 0;
    virtual void PlayOverdriveCameraPS() = 0;
    virtual void StopOverdriveCameraPS() = 0;
    virtual void PlayOverdriveActivatedSfx() = 0;
    virtual void StopOverdriveActivatedSfx() = 0;
    virtual void PlayOverdriveFinishedSfx() = 0;
    virtual void StopOverdriveEnabledPS() = 0;
    virtual void HideTutorialHand() = 0;

protected:
    ~IOverdriveHud() = default;
};

/// The bar of the robber fight, which the chase fills with the player's hits.
class IRobberFightHud {
public:
    /// Where the first two stars stand on the bar, from 0 to 1.
    virtual void OnRobberFightStart(float firstStarPosition, float secondStarPosition) = 0;
    /// The share of the hits that the last reward needs.
    virtual void SetProgress(float progress) = 0;
    virtual void OnRobberFightEnd() = 0;
    /// While true, swipes do not move the runner.
    virtual bool IsRacoonChaseFightInProgress() const = 0;

protected:
    ~IRobberFightHud() = default;
};

/// A mode's own part of the run's screen. The mode's join adds it, and the mode's rules find it through an interface
/// of their own folder, which the part also implements.
class IRunnerHudPart {
public:
    virtual ~IRunnerHudPart() = default;
};

/// What a run asks of the screen that shows it. The run's scene sets the screen on `GameController`, and the screen
/// implements this, so that the run, its kinds and its placeables tell it what happened without its header.
class IRunnerHud {
public:
    // The run's course
    virtual void OnCrash() = 0;
    virtual void PayToContinue() = 0;
    virtual void HideUi() = 0;
    virtual void TriggerHeadStartExit() = 0;
    virtual void SetScorePanelData() = 0;
    virtual void ShowTutorialGoText(bool playSound) = 0;
    /// Where the tutorial's hand is placed.
    virtual const Ref<Engine::Transform>& TutorialHandRoot() const = 0;
    virtual void PlayChaseEntranceSting() = 0;

    // Rewards and pick-ups on their way to their counters
    virtual void ShowCheckpointReward(const CheckpointReward& reward) = 0;
    virtual void ShowDelayedCheckpointReward(float delaySeconds, const CheckpointReward& reward) = 0;
    virtual void ShowOrQueueRobberFightReward(const RobberFightReward& reward) = 0;
    virtual void CreateHealthFly(bool checkpoint) = 0;
    virtual void CreateTokenFly(int amount, bool doubleUp) = 0;

    // The timed events' counters, which the kinds that show event tokens show while an event runs
    /// Shows the digging event's counter with its icon, if it runs.
    virtual void SetDiggingEventData(bool enabled, Engine::Sprite* icon) = 0;

    // The panels of the other kinds of run
    virtual IOverdriveHud& OverdriveHud() const = 0;
    virtual IRobberFightHud& RobberFightHud() const = 0;
    virtual void SetCheckpointWaterGain(float amount) = 0;
    virtual void ShowIntermediateTime(float playerTime, float expectedTime) = 0;
    virtual void ResetIntermediateTime() = 0;
    virtual void DisplayIntermediateTime() = 0;

    // The modes' own parts
    /// The parts that the modes' joins add, in the joins' order; none before the first run.
    virtual std::span<IRunnerHudPart* const> Parts() const = 0;
    /// The part that is a `Part` (an interface of a mode's own), or none.
    template <class Part>
    Part* FindPart() const {
        return Enterprise::FirstOfClass<Part>(Parts());
    }

protected:
    ~IRunnerHud() = default;
};

} // namespace Korvalen::Brisklane
