#pragma once

#include "data/rewards/Reward.h"
#include "engine/core/Ref.h"

#include <optional>
#include <string>

namespace Korvalen::Enterprise {
struct IapPack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

// What a delivered purchase, or a rewarded video's answer, shows on the screens and dialogs that sold it, which stand
// above the shop. The shop and the character choice hand themselves to the purchasing manager as the machine starts
// them; a dialog is asked as the one that is open.

/// The shop.
class ShopScreen {
public:
    /// Leaves the shop to show off a character that was bought or rented.
    virtual void SelectCharacter(const std::string& characterId) = 0;
    virtual void OpenVaultStateAfterDiamondVaultPurchase() = 0;

protected:
    ~ShopScreen() = default;
};

/// The character choice.
class CharacterSelectionScreen {
public:
    virtual void SelectCharacter(const std::string& characterId, bool forceEvenIfNotInCenter) = 0;

protected:
    ~CharacterSelectionScreen() = default;
};

/// A dialog that sells a pack while it is open.
class PurchaseRewardDialog {
public:
    /// Shows what was bought, in place of the usual reward dialog.
    virtual void PurchaseValidated(const Enterprise::IapPack* pack, const RewardList& boughtRewards) = 0;

protected:
    ~PurchaseRewardDialog() = default;
};

/// The save-me dialog, which shows the infinite save-me that is bought while it is open.
class InfiniteSaveMeDialog {
public:
    virtual void InfiniteSaveMeIapPurchaseValidated() = 0;

protected:
    ~InfiniteSaveMeDialog() = default;
};

/// A dialog that plays a rewarded video, told how the video ended.
class RewardedVideoDialog {
public:
    using Text = std::optional<std::string>;

    /// The last such dialog that closed because its time ran out, if any: one for all of them.
    static Ref<RewardedVideoDialog>& LastTimedOut();

    virtual void GotReward(const Text& providerId) = 0;
    virtual void RewardWasCanceled(const Text& providerId) = 0;
    /// Reports an answer that came after the dialog had closed.
    virtual void GotCallbackAfterEngineTimeoutAnalytics(const Text& providerId, bool rewarded) = 0;

protected:
    ~RewardedVideoDialog() = default;
};

} // namespace Korvalen::Brisklane
