/*
 * Runs the vault part of the shop screen: the camera, the countdown, the slots, the buttons and
 * the animation machines behind them. ShowVault has to come first, as it stores the camera's
 * resting place and sets the flag that lets the per-frame update run. Opening takes two steps:
 * TriggerVaultOpenAnimation only notes the request, and VaultOnUpdate fires it once the camera has
 * come close enough. ShowLootDisplayPanel then hides the interface for the loot and, when the loot
 * is put away, sends everything back to idle. The canvas machine takes the vault's state and the
 * hiding state as two separate numbers.
 */
#include "ui/shop/ShopUiController.h"

#include "animation/machine/AnimationStateMachineOld.h"
#include "engine/anim/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "foundation/localization/L10n.h"
#include "foundation/util/Interpolation.h"
#include "player/currency/BrskCurrencyManager.h"
#include "services/TimerTextHelper.h"
#include "services/analytics/SharedEventsManager.h"
#include "ui/shop/vault/DiamondVaultController.h"
#include "ui/shop/vault/VaultSlotController.h"
#include "ui/shop/vault/VaultTutorialController.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/images/InterpolatedSpritesheetController.h"
#include "ui/toolkit/text/CutToFit.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyBarController.h"

namespace Korvalen::Brisklane {

namespace {

using Animation::AnimationStateMachineOld;

constexpr const char* WhatsInsideKey = "vault.whats_inside";

// The values of the canvas machine's two parameters.
enum class VaultState { Default, Ready, Cracking, CrackingWithoutIntro };
// Both enums reach the machine as plain integers, so their order matters: Default to
// CrackingWithoutIntro are 0 to 3, and these are 1 to 3. Inserting or moving a name would send
// different numbers.
enum class HidingState { PaidLoot = 1, Interface, FreeLoot };

constexpr float SlotEntryInterval = 0.3f;
constexpr float SlotExitDelay = 0.5f;
constexpr float SlotExitInterval = 0.15f;
constexpr float SlotExitSeconds = 0.25f;

void Fire(AnimationStateMachineOld& machine, std::string_view trigger) {
    machine.SetBoolTriggerParameter(machine.FindParameterIndex(trigger));
}

void Set(AnimationStateMachineOld& machine, VaultState state) {
    machine.SetIntParameter(machine.FindParameterIndex("VaultState"), static_cast<int>(state));
}

void Set(AnimationStateMachineOld& machine, HidingState state) {
    machine.SetIntParameter(machine.FindParameterIndex("HidingState"), static_cast<int>(state));
}

} // namespace

void ShopUiController::InitData(const VaultData& vaultData, TimeSpan timeLeft, Dep<SharedEventsManager> trackingManager,
                                std::shared_ptr<CurrencyState> currencyState, bool userIsLootHater) {
    // Both members are set before IncrementCountdown, which reads the balance and may report an
    // event through the tracking manager straight away.
    _trackingManager = trackingManager;
    _currencyState = std::move(currencyState);
    IncrementCountdown(timeLeft, _currencyState->GetBalance(BrskCurrencyManager::VaultCurrencyId));
    BuyPriceText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(vaultData.CurrentVaultConfig->VaultBuyPrice));
    SetOpenNowPrice(vaultData.CurrentVaultConfig->ModifiedSpeedUpPrice);
    FillDiamondVault(vaultData);
    VaultInfoButton->SetActive(!userIsLootHater);
    DiamondVaultInfoButton->SetActive(!userIsLootHater);
    CurrencyBar->UpdateCurrency(*_currencyState);
}

void ShopUiController::FillDiamondVault(const VaultData& vaultData) {
    // The presence of a purchase pack decides the currency: with one the diamond vault costs
    // money, without one dynamite. The pack and the price override must therefore be set before
    // this runs.
    const bool forMoney = PremiumVaultPurchasePack != nullptr;
    // The override wins over the configured price. The result is shown only when the vault is not
    // sold for money.
    const int dynamite = PremiumVaultDynamiteIAPPrice.value_or(vaultData.CurrentVaultConfig->DiamontVaultOriginalPrice);
    // The premium configuration must hold a range for diamonds; its two ends go into the "what's
    // inside" text below.
    const auto [least, most] =
        Need(vaultData.PremiumVaultConfig).PremiumMinMaxes.at(BrskCurrencyManager::DiamondCurrencyId);

    DiamondVaultController->DynamiteIcon->SetActive(!forMoney);
    if (forMoney)
        SetContentCutToFit(*DiamondVaultController->PriceText, PremiumVaultPurchasePack->FormattedPrice());
    else
        DiamondVaultController->PriceText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(dynamite));
    DiamondVaultController->BuyButton->RegisterClick(GameAction::BuyPremiumVault, forMoney);
    DiamondVaultController->WhatsInsideText->SetContent(
        L10n::GetText(WhatsInsideKey, StringFormatHelper::FormatCurrencyAmountLong(least),
                      StringFormatHelper::FormatCurrencyAmountLong(most), "[0]"));
}

void ShopUiController::ShowVault() {
    // A second call must do nothing. By then the camera may be on its way to the loot, and storing
    // that place as the idle one would shift its resting point.
    if (VaultPanel->IsActiveSelf()) return;
    VaultPanel->SetActive(true);
    VaultASM->Reset();
    // Taken before the ready flag is set, because from then on VaultOnUpdate moves the camera
    // between this place and the looting one.
    _idleCameraPosition = VaultCamera->LocalPosition();
    if (SparksAnimation) SparksAnimation->Init();
    _vaultReady = true;
}

void ShopUiController::VaultOnUpdate() {
    const float seconds = Engine::Time::Delta();
    // The sign gives the direction: the timer climbs towards 1 while looting and falls back to 0
    // otherwise. With a looting speed of 2, a frame of 0.1 seconds adds 0.2. A change of mode
    // midway turns the camera round from where it stands.
    const float speed = _mode == LootingMode::Looting ? ToLootingCameraSpeed : -ToIdleCameraSpeed;
    _cameraTimer = Math::Clamp01(_cameraTimer + speed * seconds);
    VaultCamera->SetLocalPosition(Interpolation::SmoothStep(_idleCameraPosition, LootingCameraPosition, _cameraTimer));

    // The order of the two conditions matters. The request is cleared only once the camera has
    // passed the threshold; tested the other way round, the first frame would use it up and the
    // vault would never open.
    if (_cameraTimer >= NormalizedVaultTriggerTime && std::exchange(_shouldOpenAnimationStart, false)) {
        (_openVaultWithDynamite ? AudioEventOpenDynamite : AudioEventOpen).Play();
        Fire(*VaultASM, _openVaultWithDynamite ? "OpenDynamite" : "Open");
    }
    // Runs on below zero on purpose: SetVaultSlots takes a negative value as the sign that the
    // last slot animation is over.
    _animatingVaultsCooldown -= seconds;
    if (SparksAnimation) SparksAnimation->OnUpdate();
}

// A running countdown arms the flag, and the first call that finds the time up with a vault in
// stock reports the event and clears it, so repeated calls report it once. With the time up and no
// vault, nothing changes.
void ShopUiController::IncrementCountdown(TimeSpan timeLeft, int vaultBalance) {
    if (timeLeft > TimeSpan::Zero()) {
        _openButtonEventTriggered = true;
        StartCountdown(timeLeft);
    } else if (vaultBalance > 0) {
        GoToReadyState();
        if (std::exchange(_openButtonEventTriggered, false)) _trackingManager->AddEventVaultAvailable("timeout");
    }
}

void ShopUiController::StartCountdown(TimeSpan timeLeft) {
    CountdownText->SetContent(TimerTextHelper::GetFormattedTimerText(timeLeft));
}

void ShopUiController::SetOpenNowPrice(int price) {
    OpenNowPriceText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(price));
}

void ShopUiController::SetVaultSlots(int vaultBalance, int previousVaultBalance) {
    // Read and reset in one step. Zero doesn't count as settled, so a second call before the next
    // frame sees the slots as still moving and places the waiting ones without animation.
    const bool haveSlotsSettled = std::exchange(_animatingVaultsCooldown, 0) < 0;
    for (int index = 0; index < std::ssize(VaultSlotControllers); ++index) {
        VaultSlotController::Change change{.Active = index < vaultBalance, .VaultBalance = vaultBalance};
        // When vaults are added, only the new slots animate, one after another. From 1 to 3, slot
        // 1 starts at once and slot 2 after 0.3 seconds. Older slots get a negative delay, but
        // they are not animated. An unchanged balance animates nothing.
        if (vaultBalance >= previousVaultBalance) {
            change.Unlocked = change.Active;
            change.Animated = change.Active && index >= previousVaultBalance;
            change.Delay = static_cast<float>(index - previousVaultBalance) * SlotEntryInterval;
        } else if (index == 0) {
            // A vault was used up: the front slot changes without delay, and it animates only if
            // another vault takes its place.
            change.Animated = change.Active;
        } else {
            // The waiting vaults move up, the one that takes the front a little ahead of the others.
            if (index == 1 && vaultBalance > 0) AudioEventVaultSwitch.Play();
            // The slot just past the new balance is included, since it is the one being emptied.
            // From 3 to 2, slot 1 waits 0.65 seconds and slot 2, now inactive, 1.3. With 0.25
            // seconds added for each, the cooldown comes to 2.45.
            change.Animated = haveSlotsSettled && index <= vaultBalance;
            change.Delay = SlotExitDelay * (index == 1 ? 1 : 2) + SlotExitInterval * static_cast<float>(index);
            if (change.Animated) _animatingVaultsCooldown += change.Delay + SlotExitSeconds;
        }
        VaultSlotControllers[index]->SetUnlocked(change, AudioEventIntro);
    }
}

void ShopUiController::EnableVaultSlotController() {
    for (const auto& slot : VaultSlotControllers) slot->SetEnabled(true);
}

// Clears the sparks already in the air as well as stopping new ones.
void ShopUiController::DisableCrackingSparks() {
    CrackingSparks->Stop(true, Engine::ParticleStopBehavior::StopEmittingAndClear);
}

void ShopUiController::StartWeldingSfx(bool start, bool withIntro) {
    if (!start) return AudioEventWeldLoop.Stop();
    if (withIntro) AudioEventWeldIntro.Play();
    AudioEventWeldLoop.Play();
}

// A null part matches no button and so hides them all, which is how the callers below pass "none".
// The chosen button gets a single call and is not switched off on the way.
void ShopUiController::ShowOnlyButton(const Part& shown) {
    for (const Part& button : {BuyVaultButton, CrackButton, OpenButton, OpenNowButton, FreeOpenNowButton,
                               WatchVideoButton, WatchVideoDisabledButton}) {
        button->SetActive(button == shown);
    }
}

void ShopUiController::ShowBuyVaultButton(bool show) {
    // The countdown label takes the place of the buy button, so the two are switched in opposite
    // directions.
    ShowOnlyButton(show ? BuyVaultButton : nullptr);
    ToggleCountdownLabel(!show);
}

void ShopUiController::ShowCrackButton(bool show) {
    ShowOnlyButton(show ? CrackButton : nullptr);
}

void ShopUiController::ShowOpenButton() {
    ShowMainReadyToOpenVfx(true);
    ShowOnlyButton(OpenButton);
}

// No state means no way to open early, and all four early-opening buttons go off. During the
// tutorial the real state is overruled, so only the free button can appear, and only while the
// tutorial is at its free opening.
void ShopUiController::UpdateOpenNowButton(std::optional<VaultOpenState> state, bool hideAllButtons) {
    if (hideAllButtons) {
        for (const Part& button : {BuyVaultButton, CrackButton, OpenButton}) button->SetActive(false);
    }
    // This runs every frame, and a button that is switched off even for a moment forgets the finger on it.
    const bool isTutorial = VaultTutorialController->TutorialInProgress;
    const VaultOpenState offered =
        isTutorial ? VaultOpenState::NotAvailable : state.value_or(VaultOpenState::NotAvailable);
    // Stays on in the video states too: for Video this button and the watch button are both
    // active.
    OpenNowButton->SetActive(offered != VaultOpenState::NotAvailable);
    WatchVideoButton->SetActive(offered == VaultOpenState::Video);
    WatchVideoDisabledButton->SetActive(offered == VaultOpenState::VideoNoInternet);
    FreeOpenNowButton->SetActive(state && isTutorial && VaultTutorialController->TutorialFreeOpenNowInProgress);
    // Only ever switched on here; losing the state doesn't switch it off.
    if (state) CrackingShine->SetActive(true);
}

void ShopUiController::WobbleButtons() {
    ButtonWobbleAnimator->SetTrigger("Wobble");
}

void ShopUiController::VaultTouched() {
    AudioEventShake.Play();
    Fire(*VaultCanvasAsm, "Shake");
}

void ShopUiController::GoToDefaultState() {
    Set(*VaultCanvasAsm, VaultState::Default);
}

void ShopUiController::GoToReadyState() {
    Set(*VaultCanvasAsm, VaultState::Ready);
}

void ShopUiController::GoToCrackingState(bool skipIntro) {
    Set(*VaultCanvasAsm, skipIntro ? VaultState::CrackingWithoutIntro : VaultState::Cracking);
}

void ShopUiController::ResetCanvasAnimator() {
    VaultCanvasAsm->Reset();
}

void ShopUiController::ShowVaultMesh(VaultType type) {
    MetalVault->SetActive(type == VaultType::Metal);
    DiamondVault->SetActive(type == VaultType::Diamond);
    WoodVault->SetActive(type == VaultType::Wood);
}

void ShopUiController::StartVaultIntroAnimation() {
    // The flag is spent by the first call, so the intro plays once until ShowLootDisplayPanel, on
    // closing the loot, allows it again.
    if (std::exchange(CanIntroVault, false)) Fire(*VaultASM, "Intro");
}

// Fires nothing itself. The machine is reset now, and the open trigger follows from VaultOnUpdate,
// which needs the looting mode to bring the camera up to the threshold. The dynamite choice is
// kept because the sound, the trigger and later the explosion particles all depend on it.
void ShopUiController::TriggerVaultOpenAnimation(bool shouldExplode) {
    VaultASM->Reset();
    _openVaultWithDynamite = shouldExplode;
    _shouldOpenAnimationStart = true;
}

// The second argument counts only when showing. Hiding the loot sets the idle mode, which makes
// VaultOnUpdate bring the camera back, and leaves the metal vault standing, ready for its next
// intro.
void ShopUiController::ShowLootDisplayPanel(bool show, bool free) {
    if (show) {
        AudioEventWeldLoop.Stop();
        ShowCrackingSaw(false);
        Set(*VaultCanvasAsm, free ? HidingState::FreeLoot : HidingState::PaidLoot);
        return;
    }
    _mode = LootingMode::Idle;
    ShowUi();
    VaultASM->Reset();
    ShowVaultMesh(VaultType::Metal);
    CanIntroVault = true;
    AudioEventOutro.Play();
}

void ShopUiController::ShowUi() {
    Set(*VaultCanvasAsm, HidingState::Interface);
}

void ShopUiController::PlayVaultExplosionParticlesIfNeeded() {
    if (_openVaultWithDynamite) DynamiteExplosion->Play();
}

void ShopUiController::PlayVaultShockwave() {
    Shockwave->Play();
}

void ShopUiController::UpdateFreeVaultState(FreeVaultOpenState state) {
    using enum FreeVaultOpenState;
    FreeVaultButton->SetActive(state == Free);
    FreeVaultCountdownLabel->SetActive(state == NotAvailable);
    FreeVaultWatchVideoButton->SetActive(state == Video);
    // No connection and no video to show look the same to the player: one disabled button serves
    // both.
    FreeVaultWatchVideoDisabledButton->SetActive(state == NoInternet || state == NoFill);
    // Lit for the video states as well, even when the video can't be played now; only a running
    // countdown turns it off.
    FreeVaultReadyToOpenVfx->SetActive(state != NotAvailable);
    FreeVaultHeader->SetOverrideSprite(state != NotAvailable ? FreeVaultReadyHeaderSprite : nullptr);
}

void ShopUiController::UpdateFreeVaultCountdown(TimeSpan timeLeft) {
    FreeVaultTimeLabel->SetContent(TimerTextHelper::GetFormattedTimerText(timeLeft));
}

void ShopUiController::DisplayDiamondVaultIfAvailable(bool available) {
    DiamondVaultController->Owner().SetActive(available);
}

} // namespace Korvalen::Brisklane
