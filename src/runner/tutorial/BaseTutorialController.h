#pragma once

#include "engine/core/Ref.h"

#include <cstdint>
#include <span>
#include <string>

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class GameController;
class IRunnerHud;
class RunnerStateData;
enum class TutorialState;

/// Teaches swipes inside a run. Each tutorial trigger that the runner passes is one step: an enabling step lets one
/// kind of move through, and a demanding step stops the clock and shows a hand unless that move has been made.
class BaseTutorialController : public Engine::Trackable {
public:
    /// What a demanding step wants to find.
    enum class AllowedActions { Jump, Duck, FirstLane, SecondLane, ThirdLane };
    enum class TutorialStepEnum { EnableUp, Up, EnableDown, Down, EnableRight, Right, EnableLeft, Left, Go };

    TutorialStepEnum CurrentTutorialStep = TutorialStepEnum::EnableUp;
    bool IsTutorialInProgress = false;
    /// The clock stands still until the player makes the move.
    bool TutorialPause = false;

    virtual bool IsTutorialDone() const = 0;
    virtual bool ShouldLoadTutorialLevel() const;
    virtual void NextRunTutorialLevel() { ++_tutorialLevelCount; }

    /// At the start of every run.
    virtual void Init(const Ref<IRunnerHud>& hud, const Ref<CharacterPathKinematics>& runner,
                      const Ref<GameController>& gameController);
    virtual void StartTutorial();
    /// Closes the input until the first trigger. False when the tutorial is done.
    virtual bool TryToStartTutorial();
    virtual void TryToPauseTutorialStepOnCollision();
    virtual void Pause();
    virtual void Resume();
    virtual void EndRun();

protected:
    virtual int NumberOfTutorialLevels() const = 0;
    virtual std::span<const TutorialStepEnum> StepsSequence() const = 0;
    /// An enabling step and the demanding step after it share one action.
    virtual std::span<const AllowedActions> ActionsSequence() const = 0;
    int NumberOfTutorialSteps() const { return static_cast<int>(StepsSequence().size()); }

    virtual void OnTutorialShownAfterAction() {}
    /// The player has made a move.
    virtual void TryToResumeTutorialStep();
    virtual void NextTutorialStep() { ++_tutorialStepCount; }
    void EndTutorial(bool showGoText);
    void ResumeClock();
    void AddAnalyticsEvent(std::string eventId, int64_t elapsedMs, TutorialState state) const;
    RunnerStateData& Run() const;

    Ref<IRunnerHud> _hud;
    Ref<CharacterPathKinematics> _runner;
    Ref<GameController> _gameController;
    int _tutorialStepCount = 0;
    int _tutorialAnalyticsStep = 0;

private:
    void AdvanceTutorial();
    void WaitForMove();
    bool IsDoing(AllowedActions action) const;
    void SetTutorialSwipeAnimation(TutorialStepEnum step) const;
    void ListenToMoves(bool listen);

    int _tutorialLevelCount = 0;
};

} // namespace Korvalen::Brisklane
