#pragma once

#include "data/run/RunEventsData.h"
#include "flow/dialogs/DialogStateSupport.h"
#include "meta/shop/purchasing/PurchaseScreens.h"
#include "ui/run/saveme/SaveMeDialogData.h"

namespace Korvalen::Enterprise {
class AntiAddictionManager;
class StoreManager;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class CharacterManager;
class ExtractionModeManager;
class GameAudioEventManager;
class InfiniteSaveMeIAPManager;
class ObstacleArenaManager;
class PurchaseHelper;
class RunnerManager;
class RunnerStateData;
class SaveMeDialogController;
class SaveMeManager;
class SharedEventsManager;
class TransportMetaCollectionManager;
class TutorialManager;
class WatchVideoManager;
enum class OfferStep;

/// The offer to go on after a crash: for an extra life, dynamite, a video or the pack that makes it free for good.
/// A continue fires `ExtendGame`, with a shared `SaveMeBoostersData` after a video; a refusal or the end of the
/// countdown ends the run.
class SaveMeDialogState : public DialogStateSupport, public InfiniteSaveMeDialog {
public:
    using Text = std::optional<std::string>;

    static constexpr float DialogShownDelayForInfiniteSaveMeIAP = 0.6f;
    static constexpr float ObstacleArenaSaveMeTimerDuration = 5;

    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::StoreManager> StoreManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::RunnerManager> RunnerManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Enterprise::AntiAddictionManager> AntiAddictionManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::SaveMeManager> SaveMeManager;
    Dep<Brisklane::InfiniteSaveMeIAPManager> InfiniteSaveMeIAPManager;
    Dep<Brisklane::GameAudioEventManager> GameAudioEventManager;
    Dep<Brisklane::ObstacleArenaManager> ObstacleArenaManager;
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;
    Dep<Brisklane::TransportMetaCollectionManager> TransportMetaCollectionManager;

    /// The arena's panel opens without its animation, once.
    bool OpenObstacleArenaFromInstantBookmarkOnNextEnter = false;

    using DialogStateSupport::DialogStateSupport;

    Ref<SaveMeDialogController> DialogController() const;

    bool CanOpen() override;
    bool BlockOtherDialogs(BaseDialogState* other) override;
    bool SupportsAdBanner() const override { return false; }
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnUpdate() override;

    /// Pays the dynamite, if there is enough, and continues. The dialog stays as it is.
    void PurchaseContinueRunning();
    void GoToPreviousDialogState();
    void InfiniteSaveMeIapPurchaseValidated() override;
    bool TryContinueObstacleArenaSaveMeWithWatchVideoFromNoTickets();
    void AddContinueRunOfferEvent(OfferStep offerStep, bool isVideoOffer, std::optional<bool> gotReward = {},
                                  const Text& providerId = {}, const Text& failReason = {});
    bool IsOfferTypeBoth() const { return Option().ShowWatchVideo && Option().SaveMePrice > 0; }
    void OnSaveMe() { UserClickedOnSaveMe(); }
    void ExtendGame();

private:
    using Outcome = DetailedSegmentsData::SegmentStatus;

    RunnerStateData& Run() const;
    const SaveMeOption& Option() const { return _dialogData.SaveMeOption; }
    bool IsArena() const;
    int GetExtraLives() const;
    int DynamiteBalance() const;
    bool IsVideoAvailable() const;
    bool CanContinueRunForDynamites(const SaveMeOption& option) const;
    std::shared_ptr<Enterprise::PurchasePack> PackForMissingDynamite(const SaveMeOption& option) const;

    // Opening
    void Listen();
    void StopListening();
    void FillDialogData(bool isNewCrash);
    void PlayEntry(bool isNewCrash);
    SaveMeBoostersData GetBoostersData(bool showWatchVideo) const;
    void TryShowTutorial();
    void HideTutorial();

    // The countdown
    void ResetTimer();
    void RevealBoostersWhenDue();
    void CountDown();
    void OnDialogShown();
    void OnBoostersShown();
    void OnPurchaseCancelOrError();
    bool CanCloseDialog() const;
    void TryToOpenInterstitialOrGoToGameOver();

    // Continuing
    void ContinueForFree();
    void ContinueWithSingleButton();
    void ContinueWithVideo();
    void TryBuySaveMeWithDynamites();
    void ContinueAfterBuyingDynamite();
    void CloseAsContinued(Outcome outcome);
    /// The outcome, the close of the stretch since the last continue (which moves the price ladder on), the tutorial.
    void RecordContinue(Outcome outcome);
    void UserClickedOnSaveMe();

    // SaveMeDialogState.Arena.cpp
    bool CanShowObstacleArenaWatchAdButton() const;
    void FillArenaOffer();
    void FillArenaFinalReward();
    void DisposeArenaFinalReward();
    void CountDownInArena();
    void OnObstacleArenaSaveMeShown();
    void ContinueInArena();
    void QuitObstacleArenaRun();

    // SaveMeDialogState.Analytics.cpp
    std::string GetOfferType() const;
    void AddArenaOfferEvent(const OfferEventData& event);
    void AddContinueRunCurrencyEvent(int price);
    void ReportInfiniteOfferShown();
    void ReportTutorialShown();

    /// Only while the dialog is open.
    std::shared_ptr<const SaveMeConfig> _config;
    /// Kept across a detour to another dialog, so that the offer stays the same.
    std::shared_ptr<SaveMeBoostersData> _saveMeBoostersData;
    SaveMeDialogData _dialogData;
    float _timer = 0;
    float _boostersRevealDelay = 0;
    bool _disableTimer = false;
    bool _wasDialogShown = false;
    bool _isTutorialCurrentlyShown = false;
    bool _isInfiniteSaveMePurchaseInProgress = false;
    bool _initialInfiniteSaveMeOfferShown = false;
};

} // namespace Korvalen::Brisklane
