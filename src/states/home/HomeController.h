#pragma once

#include "engine/core/Dep.h"
#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Engine {
class ParticleSystem;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class BrskDialogStateManager;
class CharacterManager;
class DeliveryPackageController;
class DoublerRouletteEventManager;
class GoogleOutOfRunUnit;
class HomeUiController;
class TransportMetaCollectionTransportController;
class VaultManager;
class YardController;
class YardManager;
class YardRobberRootAnimationController;
struct TransportData;

/// The logic of the home scene: it moves from yard to yard, celebrates a new one, and looks after the robber, the
/// chests and the transport that stand in it.
class HomeController : public StateControllerBehaviour {
public:
    struct Managers {
        Dep<YardManager> Yards;
        Dep<CharacterManager> Characters;
        Dep<VaultManager> Vaults;
        Dep<BrskDialogStateManager> Dialogs;
        Dep<DoublerRouletteEventManager> DoublerRoulette;
    };

    Ref<Engine::Transform> YardParent;
    /// The parent of loose effects.
    Ref<Engine::Transform> VFXTransform;
    Ref<HomeUiController> UiController;
    Ref<Brisklane::YardRobberRootAnimationController> YardRobberRootAnimationController;
    Ref<Brisklane::GoogleOutOfRunUnit> GoogleOutOfRunUnit;
    Ref<Brisklane::DeliveryPackageController> NormalDeliveryPackageController;
    Ref<Brisklane::DeliveryPackageController> DoublerDeliveryPackageController;
    Ref<TransportMetaCollectionTransportController> TransportController;
    Ref<Engine::ParticleSystem> CharacterLevelUpPS;
    Audio::AudioEventObject CharacterLevelUpAudio;
    Audio::AudioEventObject AudioEventSwipe;
    float UnlockingFadeInTime = 2;
    float YardUnlockedDialogDelayTime = 2;

    /// Whichever of the two chests is in use.
    Ref<Brisklane::DeliveryPackageController> DeliveryPackageController;
    /// While the camera travels, a tap on Go only sets the second flag, and is carried out on arrival.
    bool PostponeGoAction = false;
    bool AutoFireGoAction = false;

    void Init(const Managers& managers, bool playCharacterIdleAnimations, std::function<void()> onYardUnlockFinish);
    void OnUpdate() override;
    /// Keeps the yard alive; also called during a run.
    void OnYardActiveUpdate();
    void UpdateVaultState();
    /// False when it is the current yard, or none.
    bool GoToYard(int yardIndex, bool instantCharacterPlacement = false);

    bool IsNewYardUnlocking() const { return _isNewYardUnlocking; }
    void ShowYardUnlockedDialogWithDelay();
    void StartYardUnlockedAnimation(bool canShowDialog);
    void OnYardUnlockedAnimationFinished();
    /// Call it every frame; true once, when the dialog is due.
    bool DelayYardUnlockedDialogUpdate();
    void TriggerYardUnlockFinish();

    void HideRobber();
    void HideRobberWithoutVfx();
    void ResetRobber(bool firstStart);
    /// After a change of yard.
    void ResetRobber();
    bool IsRobberActive() const;

    void InitGoogleAd(const std::string& analyticsScreenId);
    void DeInitGoogleAd();
    void EnableGoogleAdObject();
    void DisableGoogleAdObject();

    void SetTransportYard(const Ref<YardController>& yard);
    void SetTransportActive(bool active);
    void TryShowSelectedTransport(TransportData& transport);
    void TryMarkTransportAppearInterrupted();

protected:
    void OnCreated() override;

private:
    void CheckDeliveryPackage();
    void VaultUpdate();
    void LoadYardsOnTheWay(int from, int to);
    void UnlockYardUpdate();
    void PlayLevelUpEffect();

    Managers _managers;
    std::function<void()> _yardUnlockFinish;
    float _vaultStateUpdateTimer = 0;
    float _unlockYardTimer = 0;
    float _yardUnlockedDialogTimer = 0;
    bool _isNewYardUnlocking = false;
    bool _animateUnlockYard = false;
    bool _hasPlayedLevelUp = false;
    bool _yardUnlockedAnimationFinished = false;
};

} // namespace Korvalen::Brisklane
