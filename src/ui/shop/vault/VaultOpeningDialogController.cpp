/*
 * Reveals the items of an opened vault one at a time. ShowLootItem stores the item and fires
 * triggers on the dialog's animator and the vault's state machine; the clip then calls back to
 * swap the item, play sounds and fill the cards. ApplyRewardItem has to run after ShowLootItem and
 * before the cards are filled, since it hands the stored item to the real card. A tap during a
 * reveal speeds it up and is kept, until TryToAutoConfirm reports it after the end.
 */
#include "ui/shop/vault/VaultOpeningDialogController.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/anim/Animator.h"
#include "engine/core/time/Time.h"
#include "player/currency/CurrencyState.h"
#include "ui/shop/vault/VaultRewardCardController.h"
#include "ui/shop/vault/VaultTutorialController.h"
#include "ui/toolkit/buttons/DialogActionButton.h"

namespace Korvalen::Brisklane {

namespace {

// Compared with the normal speed of 1, which EndLootAnimation restores.
constexpr float HurriedSpeed = 9;
constexpr float AutoConfirmSeconds = 0.1f;
/// By the number of items that are still inside.
constexpr std::array BagTriggers{"ThirdBag", "SecondBag", "FirstBag"};

} // namespace

DESCRIBE(VaultOpeningDialogController, DialogController) {
    REQUIRED(TouchAnywhere);
    REQUIRED(VaultRewardCard);
    REQUIRED(FakeVaultRewardCard);
    REQUIRED(DialogAnimator);
    REQUIRED(VaultAsm);
    REQUIRED(VaultTutorialController);
    FIELD(AudioEventPickBag);
    FIELD(AudioEventPickBagReward);
    FIELD(AudioEventUpgradeAvailable);
    FIELD(AudioEventRewardShown);
    FIELD(AutoConfirmTimer);
    METHOD(StartLootAnimation);
    METHOD(ReplaceRewardItem);
    METHOD(PlayBagRewardSfx);
    METHOD(PlayUpgradeAvailableSfx);
    METHOD(PlayRewardShownSfx);
    METHOD(EndLootAnimation);
}

void VaultOpeningDialogController::OnCreated() {
    DialogController::OnCreated();
    TouchAnywhere->RegisterDown(DialogAction::Confirm);
}

void VaultOpeningDialogController::Init(std::shared_ptr<CurrencyState> currencyState) {
    _currencyState = std::move(currencyState);
    // Clears what an earlier opening left, so that an old tap can't confirm the first item of this
    // one.
    IsInteractive = false;
    LootAnimationInProgress = false;
    _touchQueued = false;
    _autoConfirm = false;
}

void VaultOpeningDialogController::DoPreshowSetup() {
    DialogAnimator->Rebind();
    DialogAnimator->Update(0);
    // Before the first reveal there is no earlier item for it to show.
    FakeVaultRewardCard->Owner().SetActive(false);
}

void VaultOpeningDialogController::ShowLootItem(const std::optional<VaultItem>& vaultItem, bool last, bool showNew,
                                                int remainingItems) {
    _nextVaultItem = vaultItem;
    // No clip runs without an item, so the event that a clip would raise midway is raised here at
    // once.
    if (!vaultItem) return ReplaceRewardItem();

    LootAnimationInProgress = true;
    FakeVaultRewardCard->Owner().SetActive(!showNew);
    DialogAnimator->SetTrigger(showNew ? "GetCurrencyFirst" : "GetCurrency");
    DialogAnimator->SetBool("ShouldShowNew", !last);
    if (!showNew && !last) FireOnVault("OpenNextBag");
    // With two items left this fires "FirstBag", with one "SecondBag", with none "ThirdBag". A
    // negative count, or three and more, fires nothing.
    if (remainingItems >= 0 && remainingItems < std::ssize(BagTriggers)) FireOnVault(BagTriggers[remainingItems]);
    if (!last) AudioEventPickBag.Play();
}

void VaultOpeningDialogController::ApplyRewardItem(bool isCharacterOrYardUpgradeAvailableForCurrency) {
    // Needs the item from ShowLootItem. EndLootAnimation later copies it from here to the fake
    // card.
    VaultRewardCard->PreviousVaultItem = Need(_nextVaultItem);
    VaultRewardCard->WasCharacterOrYardUpgradeAvailableForCurrency = isCharacterOrYardUpgradeAvailableForCurrency;
}

void VaultOpeningDialogController::SpeedUpAnimator() {
    SetSpeed(HurriedSpeed);
    _touchQueued = true;
}

bool VaultOpeningDialogController::TryToAutoConfirm() {
    if (!_autoConfirm) return false;
    // Each call takes off one frame's time, so call it once a frame. From 0.1 s with frames of
    // 0.04 s, three calls return false and the fourth returns true. The flag is then cleared, so
    // one tap confirms once.
    if (AutoConfirmTimer > 0) {
        AutoConfirmTimer -= Engine::Time::Delta();
        return false;
    }
    _autoConfirm = false;
    AutoConfirmTimer = AutoConfirmSeconds;
    return true;
}

void VaultOpeningDialogController::PlayUpgradeAvailableSfx() {
    if (VaultRewardCard->WasCharacterOrYardUpgradeAvailableForCurrency) AudioEventUpgradeAvailable.Play();
}

void VaultOpeningDialogController::PlayRewardShownSfx() {
    AudioEventRewardShown.Play();
    // Besides playing the sound, this is the step that fills the real card, with its balance
    // counting up.
    VaultRewardCard->PopulateWithVaultItem(Need(_nextVaultItem),
                                           VaultRewardCard->WasCharacterOrYardUpgradeAvailableForCurrency, true,
                                           Need(_currencyState));
}

void VaultOpeningDialogController::EndLootAnimation() {
    LootAnimationInProgress = false;
    SetSpeed(1);
    // The fake card takes over the item just shown, without counting, ready to stand in for it
    // during the next reveal.
    FakeVaultRewardCard->PopulateWithVaultItem(VaultRewardCard->PreviousVaultItem,
                                               VaultRewardCard->WasCharacterOrYardUpgradeAvailableForCurrency, false,
                                               Need(_currencyState));
    // The tap is passed on only now, so the wait before the confirmation starts when the reveal is
    // over.
    _autoConfirm = std::exchange(_touchQueued, false);
}

void VaultOpeningDialogController::SetSpeed(float speed) {
    VaultAsm->Speed = speed;
    DialogAnimator->Speed = speed;
}

void VaultOpeningDialogController::FireOnVault(std::string_view trigger) {
    VaultAsm->SetBoolTriggerParameter(VaultAsm->FindParameterIndex(trigger));
}

} // namespace Korvalen::Brisklane
