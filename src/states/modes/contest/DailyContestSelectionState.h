#pragma once

#include "data/run/RunnerMode.h"
#include "flow/states/BaseUiState.h"
#include "ui/run/contest/DailyContestScreens.h"

#include <memory>

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskVideoClipManager;
class DailyContestManager;
class GameAudioEventManager;
class SharedEventsManager;
struct DailyContestOfferData;

/// The daily contest's start screen: what the day's offer costs and pays. Buying it with dynamite marks it used and
/// goes home, which starts the contest through its lobby; too little dynamite opens the shop, and coming back with
/// enough buys the offer that sent the player there.
class DailyContestSelectionState : public BaseUiState<DailyContestSelectionUiController> {
public:
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::DailyContestManager> DailyContestManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<GameAudioEventManager> GameAudioEventMng;

    using BaseUiState::BaseUiState;

    std::optional<std::string> LoadLevelName() const override { return "DailyContestSelection"; }

    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnVisibleEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

    virtual RunnerMode Mode() const = 0;
    /// What the spent dynamite is reported as.
    virtual std::string EventId() const { return "premium-race"; }
    virtual std::optional<std::string> EventItemId(const DailyContestOfferData& offer) const = 0;
    /// The same purchase as a card's button.
    void EnterContest(const std::shared_ptr<DailyContestOfferData>& offer) { TryToBuySelection(offer); }
    /// The offer that the shop or a video was for; none when there is none.
    const std::shared_ptr<DailyContestOfferData>& SavedOfferData() const { return _savedOfferData; }

private:
    void TryToBuySelection(const std::shared_ptr<DailyContestOfferData>& offer);
    void UseCurrentOfferAndGoToHomeState(const std::shared_ptr<DailyContestOfferData>& offer);

    std::shared_ptr<DailyContestOfferData> _savedOfferData;
};

/// A time trial's three difficulties, on the day's track.
class TimeTrialSelectionState : public DailyContestSelectionState {
public:
    using DailyContestSelectionState::DailyContestSelectionState;

    RunnerMode Mode() const override { return RunnerMode::TimeTrial; }
    std::optional<std::string> EventItemId(const DailyContestOfferData& offer) const override;
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
};

/// The day's survival run.
class SurvivalSelectionState : public DailyContestSelectionState {
public:
    using DailyContestSelectionState::DailyContestSelectionState;

    RunnerMode Mode() const override { return RunnerMode::Survival; }
    std::optional<std::string> EventItemId(const DailyContestOfferData&) const override { return "survival"; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
};

} // namespace Korvalen::Brisklane
