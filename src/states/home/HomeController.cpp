/*
 * Runs the home scene frame by frame and carries out changes of yard. Init stores the managers
 * that the other methods read, so it has to come before OnUpdate and GoToYard. Unlocking a yard
 * spans several calls: StartYardUnlockedAnimation sets the timers, UnlockYardUpdate counts the
 * fade down and calls back, OnYardUnlockedAnimationFinished starts a second countdown, and
 * DelayYardUnlockedDialogUpdate reports its end and gives input back.
 */
#include "states/home/HomeController.h"

#include "character/animation/CharacterAnimationEvents.h"
#include "character/animation/MainCharacterAnimationController.h"
#include "character/model/CharacterInstance.h"
#include "character/props/HammerControllers.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/collection/yard/DeliveryPackageController.h"
#include "meta/collection/yard/GoogleOutOfRunUnit.h"
#include "meta/collection/yard/TransportMetaCollectionTransportController.h"
#include "meta/collection/yard/YardController.h"
#include "meta/collection/yard/YardRobberRootAnimationController.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/DoublerRouletteEventManager.h"
#include "runner/world/environment/EnvironmentShaderController.h"
#include "ui/home/BuilderCameraController.h"
#include "ui/home/HomeAnimationEvents.h"
#include "ui/home/HomeUiController.h"

namespace Korvalen::Brisklane {

namespace {

using BuildAction = MainCharacterAnimationController::BuildAction;
using StartAction = YardRobberRootAnimationController::StartAction;

constexpr float VaultUpdateInterval = 0.3f;
/// The level-up effect goes off when this fraction of the fade is left.
constexpr float LevelUpMoment = 1 / 3.7f;
/// From the character's place.
constexpr Vector3 LevelUpOffset{-1.53f, 1.3f, 0};

} // namespace

// DeliveryPackageController is not listed: CheckDeliveryPackage points it at one of the two listed
// packages at run time.
DESCRIBE(HomeController, StateControllerBehaviour) {
    REQUIRED(YardParent);
    REQUIRED(VFXTransform);
    REQUIRED(UiController);
    REQUIRED(YardRobberRootAnimationController);
    REQUIRED(GoogleOutOfRunUnit);
    REQUIRED(NormalDeliveryPackageController);
    REQUIRED(DoublerDeliveryPackageController);
    REQUIRED(TransportController);
    REQUIRED(CharacterLevelUpPS);
    FIELD(CharacterLevelUpAudio);
    FIELD(AudioEventSwipe);
    FIELD(UnlockingFadeInTime);
    FIELD(YardUnlockedDialogDelayTime);
}

void HomeController::OnCreated() {
    StateControllerBehaviour::OnCreated();
    // The characters' props put their loose effects here, without knowing home.
    CharacterHammerEffectController::HomeEffectsParent() = VFXTransform;
}

void HomeController::Init(const Managers& managers, bool playCharacterIdleAnimations,
                          std::function<void()> onYardUnlockFinish) {
    _managers = managers;
    _yardUnlockFinish = std::move(onYardUnlockFinish);
    PostponeGoAction = AutoFireGoAction = false;
    _yardUnlockedDialogTimer = _unlockYardTimer = 0;
    _isNewYardUnlocking = _animateUnlockYard = _yardUnlockedAnimationFinished = false;

    // Removing first keeps a single subscription per handler when Init runs again; with Add alone
    // the handler would pile up.
    const auto listen = [this](Event<>& event, void (HomeController::*handler)()) {
        event.Remove(this, handler);
        event.Add(this, handler);
    };
    CharacterInstance& character = *managers.Characters->SelectedCharacter;
    listen(managers.Yards->OnUpgradeStarted, &HomeController::HideRobber);
    listen(character.CharacterAnimationEvents->OnIntroStart, &HomeController::HideRobber);
    listen(UiController->BackgroundAnimationController->OnBackgroundSwitched, &HomeController::HideRobberWithoutVfx);
    YardRobberRootAnimationController->YardManager = managers.Yards;
    YardRobberRootAnimationController->DialogStateManager = managers.Dialogs;

    character.MainCharacterAnimationController->SetAnimationPlayIdleActions(playCharacterIdleAnimations);
    UpdateVaultState();
    ActiveComponentFactory::GetActiveComponent<EnvironmentShaderController>()->ApplyDefaultEnvironmentConfig();
    // Has to precede the next line, which uses the controller chosen here.
    CheckDeliveryPackage();
    DeliveryPackageController->SetHomeScene(true);
    TransportController->Init();
}

void HomeController::OnUpdate() {
    CheckDeliveryPackage();
    VaultUpdate();
    UnlockYardUpdate();
    YardRobberRootAnimationController->OnUpdate();
    OnYardActiveUpdate();
}

// Does not choose the package itself: a caller other than OnUpdate gets the one
// CheckDeliveryPackage picked last, so Init must have run.
void HomeController::OnYardActiveUpdate() {
    DeliveryPackageController->OnUpdate();
    _managers.Yards->CurrentYardController->OnUpdate();
    TransportController->OnUpdate(Engine::Time::Delta());
}

// OnUpdate repeats this every frame, so the choice follows the doubler event as it starts or ends.
void HomeController::CheckDeliveryPackage() {
    const bool isDoubled = _managers.DoublerRoulette->IsActive();
    DeliveryPackageController = isDoubled ? DoublerDeliveryPackageController : NormalDeliveryPackageController;
    (isDoubled ? NormalDeliveryPackageController : DoublerDeliveryPackageController)->Hide();
}

// The timer restarts from 0 and drops the excess. With frames of 0.125 s it reads 0.125, 0.25 and
// 0.375, so the third frame refreshes the display.
void HomeController::VaultUpdate() {
    _vaultStateUpdateTimer += Engine::Time::Delta();
    if (_vaultStateUpdateTimer <= VaultUpdateInterval) return;
    _vaultStateUpdateTimer = 0;
    UpdateVaultState();
}

void HomeController::UpdateVaultState() {
    VaultManager& vaults = *_managers.Vaults;
    UiController->UpdateVaultState(vaults.GetCountdownTimeLeft(), vaults.FreeVaultAvailableAndReadyToOpen(),
                                   vaults.IsVaultReadyToOpen());
}

// From yard to yard

bool HomeController::GoToYard(int yardIndex, bool instantCharacterPlacement) {
    if (!_managers.Yards) throw Engine::InvalidOperationError("GoToYard: YardManager is null");
    YardManager& yards = *_managers.Yards;
    const int previous = yards.CurrentSelectedIndex;
    // Refused before anything is changed, so a caller that gets false finds the scene as it was.
    // With 5 yards, indices 0 to 4 pass, except the current one.
    if (yardIndex == previous || yardIndex < 0 || yardIndex >= yards.YardListCount()) return false;

    PostponeGoAction = true;
    const bool isSpecial = YardManager::IsSpecialYardId(yards.GetYardIdFromIndex(yardIndex));
    const bool isOnTheLeft = yards.IsTargetYardOnTheLeft(yardIndex, previous);
    // Asked before the target is loaded, while the old yard is still the current one. A trip to or
    // from a special yard skips the yards between.
    if (!isSpecial && !yards.IsOnSpecialModeYard()) LoadYardsOnTheWay(previous, yardIndex);
    // Loaded after the yards in between, because the lines below take CurrentYardController to be
    // the target.
    yards.LoadYard(yardIndex, YardParent);
    if (isSpecial) yards.RememberWayBack(previous);

    const bool isLocked = !yards.IsYardUnlocked(yardIndex);
    GoogleOutOfRunUnit->TrySetVisibility(!isLocked && !isSpecial);
    DeliveryPackageController->SetYard(yards.CurrentYardController);
    SetTransportYard(yards.CurrentYardController);
    UiController->IsCurrentUILocked = isLocked;
    UpdateVaultState();
    HideRobber();
    AudioEventSwipe.Play();

    // Instant placement puts the character in the yard whatever the yard's state, and plays no
    // swipe. Otherwise the yard must be unlocked and downloaded for the placement, but the swipe
    // plays either way.
    if (instantCharacterPlacement || yards.IsCurrentYardUnlockedAndDownloaded())
        _managers.Characters->ResetCharacterToYard();
    if (!instantCharacterPlacement) {
        CharacterInstance& character = *_managers.Characters->SelectedCharacter;
        character.Reset();
        character.MainCharacterAnimationController->SetAnimationBuildAction(isOnTheLeft ? BuildAction::SwipeLeft
                                                                                        : BuildAction::SwipeRight);
    }
    return true;
}

// Loads the yards strictly between the two, in travel order: from 2 to 5 loads 3 and 4, from 5 to
// 2 loads 4 and 3. The indices must differ, or the loop would step away from its end; GoToYard has
// already returned if they are equal.
void HomeController::LoadYardsOnTheWay(int from, int to) {
    const int step = to > from ? 1 : -1;
    for (int index = from + step; index != to; index += step) _managers.Yards->LoadYard(index, YardParent);
}

// A new yard

void HomeController::ShowYardUnlockedDialogWithDelay() {
    // IsNewYardUnlocking outlasts the fade: it stays true until DelayYardUnlockedDialogUpdate or
    // Init clears it, and HomeState drops actions while it is.
    _isNewYardUnlocking = _animateUnlockYard = true;
    _hasPlayedLevelUp = false;
    _unlockYardTimer = UnlockingFadeInTime;
    _yardUnlockedDialogTimer = YardUnlockedDialogDelayTime;
}

// Without the dialog the character is only placed and reset, and no fade starts. With it, the UI
// stays locked after this call until DelayYardUnlockedDialogUpdate makes it interactable again.
void HomeController::StartYardUnlockedAnimation(bool canShowDialog) {
    CharacterInstance& character = *_managers.Characters->SelectedCharacter;
    _managers.Characters->ResetCharacterToYard();
    character.Reset();
    if (!canShowDialog) return;

    character.MainCharacterAnimationController->SetAnimationBuildAction(BuildAction::SwipeRight);
    ShowYardUnlockedDialogWithDelay();
    UiController->SetUiVisible(false);
    UiController->SetUIInteractable(false, false, false);
}

void HomeController::UnlockYardUpdate() {
    if (!_animateUnlockYard) return;
    // && skips the exchange until the time is reached, so the effect plays once per unlock. With a
    // fade of 2 s the limit is 2 / 3.7, or about 0.54 s left.
    if (_unlockYardTimer <= UnlockingFadeInTime * LevelUpMoment && !std::exchange(_hasPlayedLevelUp, true))
        PlayLevelUpEffect();
    BuilderCameraController::SetSceneGrayout(_unlockYardTimer + 0.3f / UnlockingFadeInTime);

    // The frame that takes the timer to 0 or below still returns here; the next one ends the fade.
    if (_unlockYardTimer > 0) {
        _unlockYardTimer -= Engine::Time::Delta();
        return;
    }
    // Cleared before the callback, so that an unlock started from inside it is not switched off
    // again.
    _animateUnlockYard = false;
    TriggerYardUnlockFinish();
}

void HomeController::PlayLevelUpEffect() {
    CharacterLevelUpPS->GetTransform().SetPosition(_managers.Yards->GetCharacterYardPosition() +
                                                   YardManager::CharacterYardOffset + LevelUpOffset);
    CharacterLevelUpPS->Replay();
    CharacterLevelUpAudio.Play();
}

void HomeController::TriggerYardUnlockFinish() {
    if (_yardUnlockFinish) _yardUnlockFinish();
}

// The countdown in DelayYardUnlockedDialogUpdate stands still until this call, which gives it one
// second to run.
void HomeController::OnYardUnlockedAnimationFinished() {
    _yardUnlockedAnimationFinished = true;
    _yardUnlockedDialogTimer = 1;
}

// Clearing the finished flag makes it return true just once: later calls stop at the first check
// until another animation ends.
bool HomeController::DelayYardUnlockedDialogUpdate() {
    if (!_yardUnlockedAnimationFinished) return false;
    _yardUnlockedDialogTimer -= Engine::Time::Delta();
    if (_yardUnlockedDialogTimer > 0) return false;

    UiController->SetUIInteractable(true, false, false);
    _isNewYardUnlocking = _yardUnlockedAnimationFinished = false;
    return true;
}

// What stands in the yard

void HomeController::HideRobber() {
    YardRobberRootAnimationController->Hide();
}

void HomeController::HideRobberWithoutVfx() {
    YardRobberRootAnimationController->Hide(false);
}

// False does not stand for a change of yard; that has its own overload and start action.
void HomeController::ResetRobber(bool firstStart) {
    YardRobberRootAnimationController->Reset(firstStart ? StartAction::Intro : StartAction::Direct);
}

void HomeController::ResetRobber() {
    YardRobberRootAnimationController->Reset(StartAction::YardChange);
}

bool HomeController::IsRobberActive() const {
    return YardRobberRootAnimationController->Owner().IsActiveSelf();
}

void HomeController::InitGoogleAd(const std::string& analyticsScreenId) {
    GoogleOutOfRunUnit->Init(analyticsScreenId);
}

void HomeController::DeInitGoogleAd() {
    GoogleOutOfRunUnit->DeInit();
}

// Skips the locked and special checks that GoToYard makes before asking for visibility.
void HomeController::EnableGoogleAdObject() {
    GoogleOutOfRunUnit->TrySetVisibility(true);
}

void HomeController::DisableGoogleAdObject() {
    GoogleOutOfRunUnit->TrySetVisibility(false);
}

void HomeController::SetTransportYard(const Ref<YardController>& yard) {
    TransportController->SetYard(yard);
}

void HomeController::SetTransportActive(bool active) {
    TransportController->SetActive(active);
}

void HomeController::TryShowSelectedTransport(TransportData& transport) {
    TransportController->TryShowSelectedTransport(transport);
}

void HomeController::TryMarkTransportAppearInterrupted() {
    TransportController->TryMarkAppearInterrupted();
}

} // namespace Korvalen::Brisklane
