/*
 * Declares the state behind the daily missions dialog, which other code can use in three ways: as
 * a dialog, as a master popup that answers whether it may open, and as the holder of a mystery
 * reveal still to be played. The private methods do the work behind the overrides.
 */
#pragma once

#include "flow/dialogs/CommonDialogState.h"
#include "flow/popups/IMasterPopupState.h"
#include "modes/missions/MysteryMissionReveal.h"

namespace Korvalen::Brisklane {

class BaseMissionController;
class BrskCurrencyManager;
class BrskGameStateManager;
class BrskVideoClipManager;
class MissionDialogController;
class MissionManager;
class PurchaseHelper;
class SharedEventsManager;
class TutorialManager;
class YardManager;
// Opaque, with int beneath, which is enough to pass it by value; the full definition must keep
// that type.
enum class MissionDifficulty;

/// Shows the three daily missions, pays those that are complete, and unlocks the mystery mission.
class MissionDialogState : public CommonDialogState<MissionDialogController>,
                           public IMasterPopupState,
                           public MysteryMissionReveal {
public:
    /// Dynamite, when there is no video to pay with.
    static constexpr int OfflineMysteryMissionUnlockCost = 3;

    // A member with its type's name hides that type inside the class, so the type is written with
    // Brisklane:: in front.
    Dep<Brisklane::MissionManager> MissionManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<Brisklane::YardManager> YardManager;

    // OnEnter's copy of the manager's flag, handed to the view on each refresh.
    bool AutoOpenMissionsPanel = false;
    /// A video has paid for the mystery mission, which the next opening reveals.
    bool PlayUnlockMysteryMissionAnimation = false;

    using CommonDialogState::CommonDialogState;

    std::string DialogTemplateName() const override { return "MissionDialog"; }
    bool BlockOtherDialogs(BaseDialogState* other) override;
    void OnEnter(BaseDialogState* previousState, const Payload& data) override;
    void OnExit(BaseDialogState* nextState, const Payload& data) override;
    void OnAction(DialogAction action, const Payload& data) override;
    void OnAppResume() override;
    void OnUpdate() override;
    std::string CanOpenMasterPopup(const std::string& previousStateName, const std::string& currentStateName,
                                   Enterprise::MasterPopupResolution& resolution) override;
    // Opens nothing itself: it saves the flag that a later OnEnter copies.
    void ReopenMissionDialogAfterPurchase();
    bool IsMysteryMissionRevealPending() const override { return PlayUnlockMysteryMissionAnimation; }

private:
    // The Mystery slot must hold a controller. Do not keep the reference across a change of
    // missions.
    const BaseMissionController& MysteryMission() const;
    void ShowMissions();
    void UnlockMysteryMission();
    void UnlockWithVideo();
    void UnlockWithDynamite();
    void OfferDynamite();
    void OpenShop();
    void HandleMissionClaim(MissionDifficulty difficulty);
    void ReportMissions(std::string_view eventId);
    void ReportVideoOffer(std::string_view eventId, const std::optional<std::string>& customData = {});
    void ReportDynamiteOffer(std::string_view eventId);
};

} // namespace Korvalen::Brisklane
