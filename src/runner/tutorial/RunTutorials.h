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

/// Steers the player into the lane of the first extraction point.
class ExtractionPointTutorialController : public BaseTutorialController {
public:
    static constexpr int LeftLaneIndex = 0;
    static constexpr int ExtractionPointLaneIndex = 2;

    bool IsTutorialDone() const override;
    void StartTutorial() override;
    bool TryToStartTutorial() override;
    void TryToPauseTutorialStepOnCollision() override;
    void EndRun() override;

    void HandleExtractionPointEntered();
    void TryCompleteTutorial();
    void CleanupTutorialRestrictions();

protected:
    int NumberOfTutorialLevels() const override { return 0; }
    std::span<const TutorialStepEnum> StepsSequence() const override;
    std::span<const AllowedActions> ActionsSequence() const override { return {&_wantedLane, 1}; }
    void TryToResumeTutorialStep() override;

private:
    bool CanRunTutorial() const;
    bool TryStartOrContinueTutorial();
    void ShowLaneGuide(AllowedActions lane, int stepCount);
    void SkipPrompt(int stepCount);

    AllowedActions _wantedLane = AllowedActions::SecondLane;
};

} // namespace Korvalen::Brisklane
