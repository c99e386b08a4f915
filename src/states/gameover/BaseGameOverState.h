#pragma once

#include "flow/states/CommonGameState.h"

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class Character3DManager;
class GameAudioEventManager;
class GameOverUiControllerBase;
class PurchaseHelper;
class RunEvents;
class RunnerManager;
class RunnerStateData;
class SharedEventsManager;
class VaultManager;
enum class TransportType;

/// What the result screens of the endless run, the race and extraction share: the offer to double the gold, the ways
/// home and into the next run, and saving on exit.
class BaseGameOverState : public ControllerPairState {
public:
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<Brisklane::RunEvents> RunEvents;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<GameAudioEventManager> GameAudioEventMng;
    Dep<Brisklane::VaultManager> VaultManager;
    Dep<BrskPersistenceManager> PersistenceManager;

    bool CanLoadGrid() const override { return true; }
    void OnEnter(BaseGameState* previousState, const Payload& data) override;
    void OnExit(BaseGameState* nextState, const Payload& data) override;
    void OnAction(GameAction action, const Payload& data) override;

    /// The dynamite that doubling costs: one for every `ratio` gold bars, or part of that.
    static int DoublingPrice(int goldBars, int ratio);

protected:
    /// `screenType` derives from `GameOverUiControllerBase`.
    BaseGameOverState(BrskGameStateManager& gameStateManager, BrskDialogStateManager& dialogStateManager,
                      const std::type_info& screenType);

    virtual int NumberOfEarnedGoldBars() const = 0;
    virtual std::string DoubleGoldBarsAnalyticsItemId() const = 0;
    /// Once for each run, however often its result is visited.
    virtual void DoEnterAnalytics() {}
    virtual void DoExitAnalytics(BaseGameState* nextState) {}
    virtual void CloseGameOverAndRestartRun() { FadeOut(); }

    bool CanOpenPopups(BaseGameState* previousState) const override { return false; }
    RunnerStateData& Run() const;
    const std::string& AnalyticsScreenId() const { return Name(); }
    bool AreOpeningTutorialsDone() const;
    /// Leaves the screen on through the next change of state, until its fade has ended.
    void FadeOut();
    void ToggleDoubleItToDynamiteIfPossible();
    /// Readies the selected character for the result's stage, with the props of its transport; the screen's
    /// `OnCharacterShow` then calls `ShowCharacterForGameOver`, which brings it into view.
    void PoseCharacterForGameOver(TransportType transport, bool isRecord);
    void ShowCharacterForGameOver();

    std::function<void()> OpeningWatchVideoDialog;
    bool OfferingVideoForDoubleBars = false;
    bool DoubleItAlreadyUsed = false;

private:
    GameOverUiControllerBase& Screen() const;
    int DoubleItPrice() const;
    void OfferDoubling(bool isFirstVisit);
    void TryDouble();
    bool DoubleGoldBarsIfUserHasEnoughDynamites();
    void GiveDoubledGoldBarsAndUpdateUI(const std::optional<std::string>& offerType);
    void ReportDoubleOffer(std::string_view eventId);
    void CloseToHome();
    void OnFadeOutEnd() { Activate(false); }

    /// The player went to the shop for the dynamite. It holds for this run's result only.
    bool _tryToDoubleEarnedGoldBarsOnEnter = false;
};

} // namespace Korvalen::Brisklane
