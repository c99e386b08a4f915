/*
 * Turns the backend's correction packs into changes of currency, tokens, vaults and characters.
 * Packs come in through the callback that Init registers with the persistence manager, and each
 * goes to Adjust, which picks the currency or the character route by the pack's type. What cannot
 * be granted is thrown as an exception and caught pack by pack. A change that went through is
 * shown by a reward dialog where there is something to show, and the batch is saved once at its
 * end.
 */
#include "meta/shop/AdjustmentManager.h"

#include "data/collection/CharacterData.h"
#include "data/common/CachedSprite.h"
#include "data/rewards/Reward.h"
#include "data/rewards/RewardData.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "foundation/logging/KvLog.h"
#include "foundation/util/OutsideValues.h"
#include "meta/collection/CharacterManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/record/BrskPersistenceManager.h"

#include <algorithm>

namespace Korvalen::Brisklane {

void AdjustmentManager::Init() {
    _persistenceManager.RegisterAndTriggerAdjustments(
        Engine::Guarded(this, std::bind_front(&AdjustmentManager::ParseAdjustments, this)));
}

void AdjustmentManager::ParseAdjustments(const std::vector<BackendRewardPack>& packs) {
    // An empty batch leaves before the save, so it causes no write to disk.
    if (packs.empty()) return;
    for (const BackendRewardPack& pack : packs) {
        try {
            Adjust(pack);
        } catch (const std::exception& cause) {
            KvLog::Report.NotifyException(Engine::Error("Could not grant {}: {}", pack.ToString(), cause.what()));
        }
    }
    // Reached even when packs failed, because their exceptions end inside the loop; what the
    // others granted is still written.
    _persistenceManager.Save(PersistenceType::Disk);
}

void AdjustmentManager::Adjust(const BackendRewardPack& pack) {
    const std::string& value = Json::OrEmpty(pack.Value);
    if (pack.Type == "CURRENCY")
        AdjustCurrency(value, pack.Amount.value());
    else if (pack.Type == "UNLOCK" || pack.Type == "ADDON")
        AdjustCharacter(value);
    else
        throw Engine::ArgumentError("There is no such kind of pack");
}

// The amount is widened to 64 bits before it is negated, because the lowest int has no positive
// counterpart: -2147483648 is checked as 2147483648.
void AdjustmentManager::AdjustCurrency(const std::string& currencyId, int amount) {
    // Either way, as a credit or as a debit, no more than the cap.
    Outside::Amount(amount < 0 ? -std::int64_t{amount} : amount, "The adjustment's amount");
    if (currencyId == BrskCurrencyManager::TokenCurrencyId) {
        // Tokens belong to the event that runs: with none, there is nothing to hold them.
        if (!PurchaseHelper->GiveAdjustedTokens(amount)) throw Engine::ArgumentError("No token event is running");
    } else if (currencyId == BrskCurrencyManager::DiamondVaultCurrencyId) {
        // The dialog shows what was given or taken, as it does for a currency: a debit no more than the vaults that
        // wait to be opened.
        const int given = std::max(amount, -VaultManager->PendingPremiumVaultCount());
        // With 3 vaults waiting, a debit of 5 becomes max(-5, -3) = -3; with none waiting it
        // becomes 0, and neither the count nor a dialog is touched. A credit passes unchanged.
        if (given == 0) return;
        VaultManager->AdjustPremiumVaultCount(given);
        DialogStateManager->AutoOpenRewardDialog(
            std::make_shared<RewardData>(std::make_shared<Reward>(CurrencyType::Vault, given)));
    } else if (!PurchaseHelper->GiveAdjustedCurrency(currencyId, amount))
        throw Engine::ArgumentError("There is no such currency");
}

// The id is tried as a store id first, so where it would match one character by store id and
// another by plain id, the store id wins.
void AdjustmentManager::AdjustCharacter(const std::string& id) {
    const CharacterData* character = CharacterList->GetByIapId(id);
    if (!character) character = CharacterList->GetById(id);
    if (!character) throw Engine::ArgumentError("There is no such character");

    const std::string& customizationId = character->Customization.Id;
    // A false result ends the pack quietly: no dialog, and no exception to be reported.
    if (!CharacterManager->TryUnlockCharacterCustomization(customizationId)) return;
    const std::shared_ptr<CachedSprite> picture = CharacterManager->GetSpriteForCharacter(customizationId);
    // The unlock has already been made here, so a missing picture costs only the dialog.
    if (!picture) return;

    const auto reward = std::make_shared<CharacterRewardData>(picture->Sprite());
    // The delegate holds its own reference to the picture, which keeps it alive after this method
    // returns and until the closing dialog disposes of it.
    reward->OnCloseDelegate = [picture] { picture->Dispose(); };
    DialogStateManager->AutoOpenRewardDialog(reward);
    DialogStateManager->CheckAndOpenDialogStates(DialogStateManager->PendingRewardDialogs);
}

} // namespace Korvalen::Brisklane
