#pragma once

#include "data/modes/DailyContest.h"
#include "flow/states/BaseUiState.h"
#include "foundation/json/JSONNode.h"
#include "ui/run/contest/DailyContestScreens.h"

#include <memory>

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class DailyContestManager;
class DailyContestVideoOffers;
class GameAudioEventManager;
class RunnerManager;
class RunnerStateData;

/// The result of a daily contest, passed or failed, with one more try: for a video while videos may pay for it, or
/// else for five dynamite. Its data is refilled from the run on every visit.
class DailyContestGameOverState : public BaseUiState<DailyContestGameOverUiController> {
public:
    static constexpr int RetryPrice = 5;

    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::DailyContestVideoOffers> DailyContestVideoOffers;

    std::shared_ptr<DailyContestVideoStateData> VideoStateData;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "DailyContestGameOver"; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;
    bool ReleasesUnusedResourcesOnEnter() const override { return true; }

    virtual DailyContestData& Data() = 0;
    /// "easy", "medium", "hard" or "survival".
    virtual std::string DifficultyId() const = 0;
    /// The attempt that a retry would be: the first retry is the second attempt.
    int AttemptNumber() const;

protected:
    bool CanOpenPopups(BaseGameState*) const override { return false; }

    virtual void SetData();
    virtual void GetData();
    virtual void Retry();
    virtual void RetryTakeCurrency();
    virtual void RetryAnalytics();
    RunnerStateData& Run() const;
    Enterprise::JSONNode DifficultyData() const;
    void SendRetryShowEvent();

private:
    void TryToBuyRetry();
};

class TimeTrialGameOverState : public DailyContestGameOverState {
public:
    using DailyContestGameOverState::DailyContestGameOverState;

    TimeTrialData& Data() override { return _data; }
    std::string DifficultyId() const override;

protected:
    void SetData() override;
    void GetData() override;

private:
    TimeTrialData _data;
};

class SurvivalGameOverState : public DailyContestGameOverState {
public:
    using DailyContestGameOverState::DailyContestGameOverState;

    SurvivalData& Data() override { return _data; }
    std::string DifficultyId() const override;

protected:
    void SetData() override;
    void GetData() override;

private:
    SurvivalData _data;
};

} // namespace Korvalen::Brisklane
