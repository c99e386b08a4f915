/*
 * Declares a tutorial whose prompt depends on the lane the player is in: one field holds the
 * action wanted now, and the base class reads it through ActionsSequence.
 */
#pragma once

#include "runner/tutorial/BaseTutorialController.h"

namespace Korvalen::Brisklane {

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
    // Points at the field itself, so a later change of `_wantedLane` shows through the span, which
    // must not outlive this controller.
    std::span<const AllowedActions> ActionsSequence() const override { return {&_wantedLane, 1}; }
    void TryToResumeTutorialStep() override;

private:
    bool CanRunTutorial() const;
    bool TryStartOrContinueTutorial();
    void ShowLaneGuide(AllowedActions lane, int stepCount);
    void SkipPrompt(int stepCount);

    // Written by ShowLaneGuide before it hands over to the base class.
    AllowedActions _wantedLane = AllowedActions::SecondLane;
};

} // namespace Korvalen::Brisklane
