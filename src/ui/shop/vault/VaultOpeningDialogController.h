#pragma once

#include "data/shop/VaultConfig.h"
#include "media/audio/AudioEventObject.h"
#include "ui/toolkit/screens/DialogController.h"

namespace Korvalen::Engine {
class Animator;
} // namespace Korvalen::Engine

namespace Korvalen::Animation {
class AnimationStateMachineOld;
} // namespace Korvalen::Animation

namespace Korvalen::Brisklane {

class CurrencyState;
class DialogActionButton;
class VaultRewardCardController;
class VaultTutorialController;

/// Flies a vault's items out one by one. The real card brings the new item, while the fake one still shows the last.
class VaultOpeningDialogController : public DialogController {
public:
    Ref<DialogActionButton> TouchAnywhere;
    Ref<VaultRewardCardController> VaultRewardCard;
    Ref<VaultRewardCardController> FakeVaultRewardCard;
    Ref<Engine::Animator> DialogAnimator;
    Ref<Animation::AnimationStateMachineOld> VaultAsm;
    Ref<Brisklane::VaultTutorialController> VaultTutorialController;
    Audio::AudioEventObject AudioEventPickBag;
    Audio::AudioEventObject AudioEventPickBagReward;
    Audio::AudioEventObject AudioEventUpgradeAvailable;
    Audio::AudioEventObject AudioEventRewardShown;
    /// Seconds until a tap that came during a reveal takes effect.
    float AutoConfirmTimer = 0.1f;

    bool IsInteractive = false;
    bool LootAnimationInProgress = false;

    /// Raised in the middle of each reveal, and at once after the last.
    Event<> OnReplaceRewardItem;

    static bool AreAlmostEqual(float a, float b) { return std::abs(a - b) < 0.0001f; }

    void Init(std::shared_ptr<CurrencyState> currencyState);
    void DoPreshowSetup();
    void SetInteractive(bool interactive) { IsInteractive = interactive; }
    /// No item means that all have been taken.
    void ShowLootItem(const std::optional<VaultItem>& vaultItem, bool last, bool showNew, int remainingItems);
    void ApplyRewardItem(bool isCharacterOrYardUpgradeAvailableForCurrency);
    /// Hurries the reveal, and queues the tap.
    void SpeedUpAnimator();
    /// True once a queued tap is due.
    bool TryToAutoConfirm();

    // Called by the reveal's clip, in this order.
    void StartLootAnimation() { LootAnimationInProgress = true; }
    void ReplaceRewardItem() { OnReplaceRewardItem.Raise(); }
    void PlayBagRewardSfx() { AudioEventPickBagReward.Play(); }
    void PlayUpgradeAvailableSfx();
    void PlayRewardShownSfx();
    void EndLootAnimation();

protected:
    void OnCreated() override;

private:
    void SetSpeed(float speed);
    void FireOnVault(std::string_view trigger);

    std::shared_ptr<CurrencyState> _currencyState;
    std::optional<VaultItem> _nextVaultItem;
    bool _touchQueued = false;
    bool _autoConfirm = false;
};

} // namespace Korvalen::Brisklane
