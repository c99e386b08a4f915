#pragma once

#include "runner/tutorial/BaseTutorialController.h"

#include <functional>

namespace Korvalen::Brisklane {

/// The first run's lesson in jumping, sliding and changing lane, and the prompt to tap in the first robber fight.
class RunnerTutorialController : public BaseTutorialController {
public:
    /// The stop is the prompt to tap.
    bool HammerTutorialPause = false;

    bool IsTutorialDone() const override;
    void StartTutorial() override;
    void Resume() override;

    void TryToPauseForHammerTutorial();
    void TryToResumeHammerTutorial();
    void ShowHammerHelperHand(bool afterDelay, std::function<void()> onShown = {});

protected:
    int NumberOfTutorialLevels() const override { return 2; }
    std::span<const TutorialStepEnum> StepsSequence() const override;
    std::span<const AllowedActions> ActionsSequence() const override;
    void OnTutorialShownAfterAction() override;
    void TryToResumeTutorialStep() override;
    void NextTutorialStep() override;

private:
    void Report(TutorialState state) const;
};

/// Moves the player out of the way of the boss's truck.
class BossFightTutorialController : public BaseTutorialController {
public:
    bool IsTutorialDone() const override;
    void StartTutorial() override;
    void EndRun() override;

protected:
    int NumberOfTutorialLevels() const override { return 1; }
    std::span<const TutorialStepEnum> StepsSequence() const override;
    std::span<const AllowedActions> ActionsSequence() const override;
    void OnTutorialShownAfterAction() override;
    void TryToResumeTutorialStep() override;
    void NextTutorialStep() override;

private:
    void Report(TutorialState state) const;
};

} // namespace Korvalen::Brisklane
