#pragma once

#include "data/run/RunEventsData.h"
#include "flow/dialogs/DialogStateSupport.h"
#include "foundation/util/collections/FirstOfClass.h"
#include "meta/shop/purchasing/PurchaseScreens.h"
#include "ui/run/saveme/SaveMeDialogData.h"

#include <map>
#include <ranges>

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
class InfiniteSaveMeIAPManager;
class PurchaseHelper;
class RunnerManager;
class RunnerStateData;
class SaveMeDialogController;
class SaveMeManager;
class SharedEventsManager;
class TutorialManager;
class WatchVideoManager;
class SaveMeDialogState;
enum class OfferStep;
enum class RunnerMode;

/// A kind of run's own offer to continue, in place of the dialog's usual one: what it shows, how it counts down, how
/// the player continues and declines, and how its offer is reported. The kind's join adds it to the dialog
/// (`SaveMeDialogState::AddPart`). What the dialog lends it is below.
class SaveMeDialogPart : public Engine::Trackable {
public:
    using Outcome = DetailedSegmentsData::SegmentStatus;

    explicit SaveMeDialogPart(SaveMeDialogState& dialog) : Dialog(dialog) {}

    /// Fills the data with the part's offer, once the dialog has filled its own.
    virtual void Fill(SaveMeDialogData& data) = 0;
    /// As the dialog opens, once its view has been given the data.
    virtual void OnEnter() {}
    /// As the dialog closes.
    virtual void OnExit() {}
    virtual void Listen(SaveMeDialogController& view) {}
    virtual void StopListening(SaveMeDialogController& view) {}
    /// Whether the player may close the dialog now, beyond what the dialog itself asks.
    virtual bool CanClose(const SaveMeDialogData& data) const { return true; }
    /// A frame of the countdown, while it runs.
    virtual void CountDown() = 0;
    /// The player takes the part's continue.
    virtual void Continue() = 0;
    /// The player declines the offer.
    virtual void Decline() = 0;
    /// How the analytics name the offer, where the part's own way to continue names it.
    virtual std::optional<std::string> OfferType(const SaveMeDialogData& data) const { return std::nullopt; }
    /// Reports the offer's step in the part's own way, instead of with the run's offers.
    virtual void AddOfferEvent(const OfferEventData& event) = 0;

protected:
    SaveMeDialogState& Dialog;

    RunnerStateData& Run() const;
    SaveMeDialogData& Data() const;
    /// The countdown's seconds left.
    float& Timer() const;
    bool IsVideoAvailable() const;
    bool IsTutorialCurrentlyShown() const;
    void ForgetInitialInfiniteSaveMeOfferShown() const;
    void CloseAsContinued(Outcome outcome) const;
    /// Changes from the dialog to `next`.
    bool ChangeState(Dep<BaseDialogState> next, Payload data = {}) const;
};

/// The offer to go on after a crash: for an extra life, dynamite, a video or the pack that makes it free for good.
/// A continue fires `ExtendGame`, with a shared `SaveMeBoostersData` after a video; a refusal or the end of the
/// countdown ends the run.
class SaveMeDialogState : public DialogStateSupport, public InfiniteSaveMeDialog {
public:
    using Text = std::optional<std::string>;

    static constexpr float DialogShownDelayForInfiniteSaveMeIAP = 0.6f;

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
    Dep<Brisklane::ExtractionModeManager> ExtractionModeManager;

    using DialogStateSupport::DialogStateSupport;

    /// Makes `part` the offer of runs of `kind`.
    void AddPart(RunnerMode kind, std::unique_ptr<SaveMeDialogPart> part);
    /// The part of class `Part` that a join added (include its header), or none.
    template <class Part>
    Part* FindPart() const {
        return Enterprise::FirstOfClass<Part>(_parts | std::views::values);
    }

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
    void AddContinueRunOfferEvent(OfferStep offerStep, bool isVideoOffer, std::optional<bool> gotReward = {},
                                  const Text& providerId = {}, const Text& failReason = {});
    bool IsOfferTypeBoth() const { return Option().ShowWatchVideo && Option().SaveMePrice > 0; }
    void OnSaveMe() { UserClickedOnSaveMe(); }
    void ExtendGame();

private:
    friend class SaveMeDialogPart;
    using Outcome = DetailedSegmentsData::SegmentStatus;

    RunnerStateData& Run() const;
    const SaveMeOption& Option() const { return _dialogData.SaveMeOption; }
    /// The part that makes the offer of this run's kind, if its join added one.
    SaveMeDialogPart* PartOf(const RunnerStateData& run) const;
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

    // SaveMeDialogState.Analytics.cpp
    std::string GetOfferType() const;
    void AddContinueRunCurrencyEvent(int price);
    void ReportInfiniteOfferShown();
    void ReportTutorialShown();

    /// Only while the dialog is open.
    std::shared_ptr<const SaveMeConfig> _config;
    /// Kept across a detour to another dialog, so that the offer stays the same.
    std::shared_ptr<SaveMeBoostersData> _saveMeBoostersData;
    SaveMeDialogData _dialogData;
    std::map<RunnerMode, std::unique_ptr<SaveMeDialogPart>> _parts;
    /// The part of the run that the dialog last opened for, which its analytics follow until the next opening.
    SaveMeDialogPart* _part = nullptr;
    float _timer = 0;
    float _boostersRevealDelay = 0;
    bool _disableTimer = false;
    bool _wasDialogShown = false;
    bool _isTutorialCurrentlyShown = false;
    bool _isInfiniteSaveMePurchaseInProgress = false;
    bool _initialInfiniteSaveMeOfferShown = false;
};

} // namespace Korvalen::Brisklane
