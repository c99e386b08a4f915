/*
 * Settles what a watched rewarded video pays in six features, and the shape in which its steps
 * reach analytics. The base dialog calls VideoWatchSuccess from its frame update once the answer
 * is in, and sends its events through Report. The handlers for characters and vaults close this
 * dialog first and then look up the current game state, so the reward goes to the screen
 * underneath. The double-gold one fires its action first and closes once that is accepted.
 */
#include "dialogs/video/FeatureWatchVideoDialogStates.h"

#include "dialogs/missions/MissionDialogState.h"
#include "engine/core/Cast.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/VaultManager.h"
#include "services/ads/WatchVideoManager.h"
#include "services/analytics/SharedEventsManager.h"
#include "states/home/characters/CharacterSelectionState.h"
#include "states/home/yard/YardUpgradeState.h"
#include "states/shop/ShopState.h"

namespace Korvalen::Brisklane {

void CharacterUpgradeWatchVideoDialogState::VideoWatchSuccess() {
    WatchVideoManager->DidWatchVideo(WatchVideoType::Character);
    // Comes before the upgrade because it throws when refused: the power is then not raised, and
    // the next frame's call can't raise it twice.
    Close();
    // With another state in front by now, the cast gives null and no upgrade is made.
    if (auto* selection = Engine::CastTo<CharacterSelectionState>(GameStateManager->CurrentState())) {
        selection->UpgradePower(PowerType(), CharacterUpgradeType::Video);
    }
}

void CharacterUpgradeWatchVideoDialogState::Report(const VideoEvent& event) {
    // A reason or provider that isn't known goes out as an empty string.
    CharacterManager->TrackUpgradeVideoButtonOffer(std::string(event.Id), PowerType(), event.Rewarded,
                                                   event.ForceActive, event.FailReason.value_or(""),
                                                   event.ProviderId.value_or(""), "CharacterSelectionState");
}

void DoubleBricksWatchVideoDialogState::VideoWatchSuccess() {
    // A refused action leaves the dialog open, and the base calls this again in the next frame.
    FireAndClose(GameAction::DoubleGoldBarsForVideo, true);
}

void DoubleBricksWatchVideoDialogState::Report(const VideoEvent& event) {
    SharedEventsManager->AddDoubleBarsVideoOfferEvent(event.Id, AnalyticsScreenId(), event.Rewarded, event.CustomData(),
                                                      true);
}

void MysteryMissionWatchVideoDialogState::VideoWatchSuccess() {
    // Set ahead of the change, so that the flag is in place when the missions dialog is entered.
    // The failure path leaves it untouched.
    DialogStateManager->MissionDialogState->PlayUnlockMysteryMissionAnimation = true;
    ChangeState(DialogStateManager->MissionDialogState);
}

void MysteryMissionWatchVideoDialogState::VideoWatchFail() {
    ChangeState(DialogStateManager->MissionDialogState);
}

void MysteryMissionWatchVideoDialogState::Report(const VideoEvent& event) {
    // Worked out from the id, not from the event's own ForceActive: a "fail" goes out with false
    // here, although its ForceActive is true.
    const bool forceActive = event.Id == "complete";
    BigQueryEventBuilder::Create("video-offers", event.Id, forceActive).SetP1("video").SetP2("daily-mission").Add();
}

void OpenFreeVaultWatchVideoDialogState::VideoWatchSuccess() {
    Close();
    // Unlike the handlers for the character, the vault and the yard, this one doesn't tell
    // WatchVideoManager of the video.
    if (auto* shop = Engine::CastTo<ShopState>(GameStateManager->CurrentState()))
        shop->OpenFreeVault(VaultOpenType::Video, true);
}

void OpenFreeVaultWatchVideoDialogState::Report(const VideoEvent& event) {
    const JSONNode data = event.CustomData();
    // Joins the failReason and providerId that CustomData has put in where they are known.
    data["screenId"] = "ShopState";
    SharedEventsManager->AddVideoOfferEvent(event.Id, "free-vault", std::nullopt, event.Rewarded, std::nullopt, data,
                                            event.ForceActive);
}

void OpenVaultWatchVideoDialogState::VideoWatchSuccess() {
    WatchVideoManager->DidWatchVideo(WatchVideoType::Vault);
    Close();
    if (auto* shop = Engine::CastTo<ShopState>(GameStateManager->CurrentState())) shop->OpenVault(VaultOpenType::Video);
}

void OpenVaultWatchVideoDialogState::Report(const VideoEvent& event) {
    VaultManager->TrackVaultVideoOffer(std::string(event.Id), event.Rewarded, event.ForceActive, event.FailReason,
                                       event.ProviderId);
}

void YardUpgradeWatchVideoDialogState::VideoWatchSuccess() {
    WatchVideoManager->DidWatchVideo(WatchVideoType::Yard);
    Close();
    // Goes to the yard state whether or not it is the current one. No track is passed: TrackIndex
    // serves just the analytics below.
    GameStateManager->YardCustomizationState->UpgradeYard(YardUpgradeType::Video);
}

void YardUpgradeWatchVideoDialogState::Report(const VideoEvent& event) {
    YardManager->TrackUpgradeVideoButtonOffer(std::string(event.Id), TrackIndex(), event.Rewarded, event.ForceActive,
                                              event.FailReason, event.ProviderId);
}

} // namespace Korvalen::Brisklane
