/*
 * Moves currency in and out of the player's accounts on behalf of the shop, the runs, the vaults
 * and the events. Most methods only choose the currency and the labels under which the currency
 * manager books the change. A few credit an account directly, without labels, and the two
 * adjustments also queue a reward dialog. The balance check is a separate step from the ordinary
 * debits, so callers ask first and take afterwards.
 */
#include "meta/shop/PurchaseHelper.h"

#include "data/common/CachedSprite.h"
#include "data/common/CurrencyConversionData.h"
#include "data/events/DiggingEventConfig.h"
#include "data/events/TokenEventConfig.h"
#include "data/rewards/RewardData.h"
#include "engine/core/Cast.h"
#include "engine/core/text/Unicode.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/MetaDiggingEvent.h"
#include "meta/MetaTokenEvent.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/roulette/PremiumRouletteEventManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "player/currency/PrizeRoom.h"
#include "player/record/BrskPersistenceManager.h"
#include "services/analytics/AppsflyerPlugin.h"
#include "services/analytics/SharedEventsManager.h"

namespace Korvalen::Brisklane {

namespace {

using Text = PurchaseHelper::Text;

constexpr const char* GoldBars = BrskCurrencyManager::GoldBarCurrencyId;
constexpr const char* Dynamite = BrskCurrencyManager::DynamiteCurrencyId;
constexpr const char* Tokens = BrskCurrencyManager::TokenCurrencyId;

/// Analytics data that names a timed event; none without one.
template <class EventConfig>
Text EventIdData(const std::shared_ptr<EventConfig>& event) {
    if (!event) return std::nullopt;
    JSONClass data;
    data["eventId"] = event->Id;
    return data.ToString();
}

// Premium outranks doubler: with both flags set the kind is "premium".
std::string RouletteKind(bool isPremium, bool isDoubler) {
    if (isPremium) return "premium";
    return isDoubler ? "doubler" : "normal";
}

} // namespace

// Only asks the account; nothing is set aside, so the amount still has to be taken by another
// call.
bool PurchaseHelper::HasEnoughCurrencyToSpend(std::string_view currencyId, int amount) const {
    return CurrencyManager->CurrencyState()->GetAccount(currencyId)->CanDebit(amount);
}

int PurchaseHelper::GetVaultBalance() const {
    return CurrencyManager->CurrencyState()->GetBalance(BrskCurrencyManager::VaultCurrencyId);
}

// At a rate of 100 bricks for a dynamite, 250 missing bars give 2.5, rounded up to 3, so that the
// conversion covers the whole gap. The casts keep the fraction that an integer division would
// drop. A rate below 1 returns 0 before the division, so 0 can also mean that there is no usable
// rate.
int PurchaseHelper::GetMissingDynamiteCurrencyForGoldBars(int missingGoldBars) const {
    if (BricksForDynamite() < 1) return 0;
    return Math::CeilToInt(static_cast<float>(missingGoldBars) / static_cast<float>(BricksForDynamite()));
}

// Both refusals, too few dynamites and gold that would not be paid whole, return false before
// anything is taken. A conversion into any currency but gold bars is a caller's mistake and
// throws.
bool PurchaseHelper::MakeDynamitesToBricksConversion(const CurrencyConversionData& data, int priceInDynamites) {
    if (data.CurrencyId != GoldBars) {
        throw Engine::ArgumentError("Invalid currency for bricks conversion {}", data.CurrencyId);
    }
    if (!HasEnoughDynamitesToSpend(priceInDynamites)) return false;
    // Has to come before the debit: otherwise the player could pay the full price and receive only
    // part of the gold.
    if (!PrizeRoom::PaysWhole(*CurrencyManager, GoldBars, ConvertDynamitesToBricks(priceInDynamites))) {
        BalanceFull.Raise();
        return false;
    }

    const Text item = data.GetBqPurchaseId();
    const Text world = data.GetWorldIdIfPossible();
    // The debit and the credit carry the same label, item and world, so that the two halves of one
    // conversion can be matched.
    CurrencyManager->TakeCurrency(Dynamite, priceInDynamites, "conversion", item, world);
    CurrencyManager->GotFreeCurrency(GoldBars, ConvertDynamitesToBricks(priceInDynamites), "conversion", item, world);
    return true;
}

// Goes straight to the account, so unlike the GotFreeCurrency calls it passes on no source or
// item.
void PurchaseHelper::GiveRideEarnedGoldBars(int amount) {
    CurrencyManager->CurrencyState()->GetAccount(GoldBars)->Credit(amount);
}

void PurchaseHelper::GiveLavaTokens(int amount) {
    CurrencyManager->CurrencyState()->GetAccount(BrskCurrencyManager::FloorIsLavaTokenCurrencyId)->Credit(amount);
}

void PurchaseHelper::TakeSaveMeDynamites(int amount) {
    // Saved at once: a run killed after its save-me was paid would otherwise give the price back at the next launch.
    CurrencyManager->TakeCurrencyWithoutAnalytics(Dynamite, amount);
}

PurchaseHelper::Text PurchaseHelper::TokenRewardEventData() const {
    return EventIdData(TokenEventManager->Configuration());
}

// The number of retries travels as text in the last label, as it does for survival; there the
// fixed word "survival" stands in the place of the difficulty.
void PurchaseHelper::GiveTimeTrialEarnedReward(std::string_view currencyId, int amount, const Text& difficultyId,
                                               int retries) {
    CurrencyManager->GotFreeCurrency(currencyId, amount, "premium-race", difficultyId, std::to_string(retries));
}

void PurchaseHelper::GiveSurvivalEarnedReward(std::string_view currencyId, int amount, int retries) {
    CurrencyManager->GotFreeCurrency(currencyId, amount, "premium-race", "survival", std::to_string(retries));
}

// The source is put in lower case, here and in the other vault methods, so that "Shop" and "shop"
// are booked as one.
void PurchaseHelper::GiveVault(int amount, std::string_view source) {
    CurrencyManager->GotFreeCurrency(BrskCurrencyManager::VaultCurrencyId, amount, "vault", Engine::ToLower(source));
}

void PurchaseHelper::TakeVault(int amount, std::string_view source) {
    CurrencyManager->TakeCurrency(BrskCurrencyManager::VaultCurrencyId, amount, "vault", Engine::ToLower(source));
}

// The credit is made for whatever currency the vault held. The extra report needs both conditions:
// diamonds from another vault, or another currency from a diamond vault, do not trigger it.
void PurchaseHelper::GiveVaultReward(int amount, std::string_view source, std::string_view currencyId,
                                     VaultOpenType vaultType) {
    CurrencyManager->GotFreeCurrency(currencyId, amount, "vault", Engine::ToLower(source));
    if (vaultType == VaultOpenType::Diamond && currencyId == BrskCurrencyManager::DiamondCurrencyId) {
        AppsflyerPlugin::ReportDiamondVaultPurchase();
    }
}

// A character reward is handed to the roulette manager and ends here, with no currency booked. Any
// other reward is credited with its kind of roulette and, where a token event is configured, that
// event's id.
void PurchaseHelper::GiveRandomVideoReward(const VideoReward& reward, bool isPremium, bool isDoubler) {
    if (const auto* character = Engine::CastTo<const CharacterVideoReward>(&reward)) {
        return PremiumRouletteEventManager->UnlockCharacter(character->CharacterId);
    }
    CurrencyManager->GotFreeCurrency(BrskCurrencyManager::GetCurrencyId(reward.CurrencyType), reward.Value, "clips", {},
                                     RouletteKind(isPremium, isDoubler), TokenRewardEventData());
}

// The currency is tokens either way; only the event named in the data differs. An enabled digging
// event takes precedence over the token event.
void PurchaseHelper::GiveTokenVideoReward(int amount, bool isPremium, bool isDoubler) {
    const Text event = DiggingEventManager->Enabled() ? EventIdData(DiggingEventManager->DiggingEventConfig())
                                                      : TokenRewardEventData();
    CurrencyManager->GotFreeCurrency(Tokens, amount, "clips", {}, RouletteKind(isPremium, isDoubler), event);
}

// False means only that the currency is unknown, which AdjustmentManager turns into a reported
// error. When nothing can be adjusted the result is still true, but no dialog is queued and
// `onShown` is not passed on.
bool PurchaseHelper::GiveAdjustedCurrency(const std::string& currencyId, int amount, std::function<void()> onShown) {
    if (!BrskCurrencyManager::IsValidCurrency(currencyId)) return false;
    // The dialog shows what was given or taken, which for a debit is at most the balance.
    amount = CurrencyManager->AdjustableAmount(currencyId, amount);
    // With a balance of 30, a debit of 50 has been cut to -30 by now; with an empty balance it is
    // 0, and a dialog would have nothing to show.
    if (amount == 0) return true;
    CurrencyManager->AdjustCurrency(currencyId, amount, true, true);
    const auto reward = std::make_shared<Reward>(currencyId, amount);
    DialogStateManager->AutoOpenRewardDialog(std::make_shared<RewardData>(reward, std::move(onShown)));
    return true;
}

// Follows GiveAdjustedCurrency, but false here means that no token event is enabled, and the
// dialog can carry the event's own icon.
bool PurchaseHelper::GiveAdjustedTokens(int amount, std::function<void()> onShown) {
    if (!TokenEventManager->Enabled()) return false;
    amount = CurrencyManager->AdjustableAmount(Tokens, amount);
    if (amount == 0) return true;
    CurrencyManager->AdjustCurrency(Tokens, amount, true, true);
    const auto event = TokenEventManager->Configuration();
    // The event's configuration and its icon are each checked, since either may be absent; the
    // reward is then built with a null icon.
    Engine::Sprite* icon = event && event->TokenIconCreative ? event->TokenIconCreative->Sprite() : nullptr;
    const auto reward = std::make_shared<Reward>(CurrencyType::Token, amount, icon);
    DialogStateManager->AutoOpenRewardDialog(std::make_shared<RewardData>(reward, std::move(onShown)));
    return true;
}

// Callers must bring a `leave` for the digging event, which is handed on to the currency manager
// with the debit.
void PurchaseHelper::TakeTokenToDig(const LiveActOf<Brisklane::DiggingEventManager>& leave, int amount) {
    CurrencyManager->TakeCurrencyWithoutAnalytics(leave, Tokens, amount);
}

// This debit and the four after it differ in currency, label and item; the label is what tells the
// purposes apart in the books.
void PurchaseHelper::TakeDynamiteToBlastVault(int amount, const Text& trackingItemId) {
    CurrencyManager->TakeCurrency(Dynamite, amount, "vault-blast", trackingItemId, true, true);
}

void PurchaseHelper::TakeDynamiteToBuySpecialCharacter(int amount, const std::string& characterId) {
    CurrencyManager->TakeCurrency(Dynamite, amount, "special-character", characterId, true, true);
}

void PurchaseHelper::TakeGoldToBuySpecialCharacter(int amount, const std::string& characterId) {
    CurrencyManager->TakeCurrency(GoldBars, amount, "special-character", characterId, true, true);
}

void PurchaseHelper::TakeDynamiteToDoubleGoldBars(int amount, const Text& trackingItemId) {
    CurrencyManager->TakeCurrency(Dynamite, amount, "double-bars", trackingItemId, true, true);
}

// Takes the price and nothing more: the yard itself has to be unlocked by the caller.
void PurchaseHelper::UnlockYardForDynamites(int amount, const std::string& worldId) {
    CurrencyManager->TakeCurrency(Dynamite, amount, "early-unlock", worldId, true, true);
}

// Shares the label "items" with the premium vault below, so only the item name separates the two
// purchases.
void PurchaseHelper::TakeGoldToBuyVault(int price) {
    CurrencyManager->TakeCurrency(GoldBars, price, "items", "vault");
}

void PurchaseHelper::TakeDynamiteToBuyPremiumVault(int price) {
    CurrencyManager->TakeCurrency(Dynamite, price, "items", "diamond-vault");
}

void PurchaseHelper::TakeDynamiteToBuyPowerup(int price, const std::string& powerupId, const Text& p5) {
    CurrencyManager->TakeCurrency(Dynamite, price, "booster", powerupId, p5);
}

// The item goes before the world in the call, while the parameters come in the opposite order.
// Both are strings, so swapping them would still compile and would book the purchase under the
// wrong ids.
void PurchaseHelper::PurchaseYard(int amount, CurrencyType currencyType, const std::string& worldId,
                                  const std::string& itemId) {
    CurrencyManager->TakeCurrency(BrskCurrencyManager::GetCurrencyId(currencyType), amount, "building", itemId,
                                  worldId);
}

} // namespace Korvalen::Brisklane
