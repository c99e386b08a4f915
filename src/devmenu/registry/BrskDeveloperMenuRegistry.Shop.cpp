/*
 * Builds the shop and offers chapter: vault actions, offer popups, and test configurations for the
 * save-me feature with labels that show their effect. A save-me group button composes a backend
 * document in memory and feeds it to the manager's OnGridUpdate; the labels then read the
 * configuration the manager holds. Most of those labels go through SaveMeValue, which deals with a
 * missing manager or configuration in one place. The free text toggle is only read while a mock
 * document is composed, so set it before pressing a group button.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "config/GameBackendConfiguration.h"
#include "config/records/shop/SaveMeRecords.h"
#include "devmenu/registry/BrskDeveloperMenuTargets.h"
#include "dialogs/currency/BuyOfferInfiniteSaveMeDialogState.h"
#include "dialogs/modes/BuyOfferLavaPassDialogState.h"
#include "engine/core/Enum.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/SaveMeManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "states/home/characters/PurchaseCharacterState.h"

#include <fmt/format.h>

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;

std::string TrueOrFalse(bool value) {
    return value ? "True" : "False";
}

BrskGameStateManager* StateMachine() {
    return Registry::GetGameStateManager();
}

// The parameter is a std::function, and the target type can't be deduced from a lambda. Callers
// therefore name it, as in Invoke<VaultManager>.
template <class Target>
void Invoke(Target* target, const std::string& label, const std::function<void(Target&)>& step) {
    Registry::DebugInvokeOn<Target>(target, label, step);
}

/// The save-me configuration in force, or none.
const SaveMeConfig* SaveMeInForce() {
    const SaveMeManager* manager = Registry::GetSaveMeManager();
    return manager ? manager->Config.get() : nullptr;
}

// The read callback gets a reference and runs only when a configuration exists, so the label
// lambdas need no null tests. "Unavailable" covers both a missing manager and a missing
// configuration.
std::string SaveMeValue(const std::function<std::string(const SaveMeConfig&)>& read) {
    const SaveMeConfig* config = SaveMeInForce();
    return config ? read(*config) : "Unavailable";
}

// A float is widened to double on the way in, so one that has no exact binary form prints with
// more digits: 0.1f reads as 0.10000000149011612.
std::string Number(double value) {
    return fmt::format("{}", value);
}

// The caller supplies the text for an empty list, as the two combinations word it differently.
std::string BoostNames(const std::vector<PickupBoostType>& boosts, const char* none) {
    if (boosts.empty()) return none;
    std::string joined;
    // The separator goes before each name except the first, which is recognized by the still empty
    // result; two boosts A and B give "A, B" with no trailing comma.
    for (const PickupBoostType boost : boosts) joined += (joined.empty() ? "" : ", ") + Engine::EnumName(boost);
    return joined;
}

// The list is optional in the backend record, so the first use creates it. Later calls return the
// same list and keep what was added. The reference is valid only as long as the section lives.
auto& SaveMeStepsList(Config::SaveMeBackendConfig& section) {
    if (!section.SaveMeStepsConfig) section.SaveMeStepsConfig.emplace();
    return *section.SaveMeStepsConfig;
}

// Same create-on-first-use rule as for the steps, here for the booster frequencies.
auto& FrequencyList(Config::SaveMeBackendBoostersConfig& boosters) {
    if (!boosters.SingleBoostersFrequency) boosters.SingleBoostersFrequency.emplace();
    return *boosters.SingleBoostersFrequency;
}

// Composes a complete save-me section as a backend might send it. Only the two flags differ
// between the groups that use it, so any change to the other values affects groups B, C and D
// alike.
std::shared_ptr<Config::SaveMeBackendConfig> SaveMeMock(bool disableMultipleBoosters, bool disableSingleBooster) {
    auto section = std::make_shared<Config::SaveMeBackendConfig>();
    // Nine steps, each twice the price of the one before, from 5 up to 1280. They are added in
    // this order, and all of them allow the video.
    for (const int price : {5, 10, 20, 40, 80, 160, 320, 640, 1280}) {
        Config::SaveMeStep step;
        step.WatchVideo = true;
        step.Price = price;
        SaveMeStepsList(*section).push_back(step);
    }
    section->ContinueRunLocalizedTextEnabled = false;
    section->SaveMeTimer = 3.0f;
    section->DisableSaveMeDynamites = true;
    section->NumberOfSaveMeBeforeTutorial = 0;
    auto boosters = std::make_shared<Config::SaveMeBackendBoostersConfig>();
    // Takes the toggle's value at this moment. Flipping the toggle later leaves a configuration
    // already applied as it is, until a group button is pressed again.
    boosters->DisableFreeText = Registry::SaveMeDisableFreeText();
    boosters->DisableMultipleBoosters = disableMultipleBoosters;
    boosters->DisableSingleBooster = disableSingleBooster;
    boosters->MultipleBoostersCombination = {"plane", "magnet", "doubleCoins"};
    // Differs from the main combination only in its first entry, with the helmet in place of the
    // plane.
    boosters->FallbackMultipleBoostersCombination = {"helmet", "magnet", "doubleCoins"};
    // All five boosters get the same weight, so none is favored in the mock.
    for (const char* name : {"doubleCoins", "magnet", "helmet", "plane", "multiplier"}) {
        Config::SaveMeBackendSingleBoosterFrequencyConfig frequency;
        frequency.Booster = name;
        frequency.Weight = 1.0f;
        FrequencyList(*boosters).push_back(frequency);
    }
    section->BoostersConfig = boosters;
    return section;
}

// Takes a plain function pointer, which the static label methods of the registry provide. The
// section name is repeated here as a literal; change it together with the SaveMe constant in
// BuildShopOffersItems, or the labels part from their buttons.
Item::Pointer SaveMeLabel(std::string id, std::string title, std::string (*read)()) {
    return Item::Label(std::move(id), std::move(title), read, "Save Me", true);
}

const BrskDeveloperMenuChapterBuilder Chapter(BrskDeveloperMenuChapterId::ShopOffers, &Registry::BuildShopOffersItems);

} // namespace

void BrskDeveloperMenuRegistry::ChangeLootHaterState() {
    Invoke<VaultInfoDialogManager>(GetVaultInfoDialogManager(), "Change Loot Hater State",
                                   [](VaultInfoDialogManager& vaults) { vaults.ChangeLootHaterState(); });
}

void BrskDeveloperMenuRegistry::ForceOpenIapState() {
    Invoke<BrskGameStateManager>(StateMachine(), "Open IAP",
                                 [](BrskGameStateManager& states) { states.ForceOpenIap(); });
}

void BrskDeveloperMenuRegistry::ClearFreeVaultTime() {
    // Sets the time to the present moment in UTC instead of clearing a field.
    Invoke<VaultManager>(GetVaultManager(), "Clear Free Vault Time",
                         [](VaultManager& vaults) { vaults.SetFreeVaultTime(Engine::Clock::UtcNow()); });
}

void BrskDeveloperMenuRegistry::TryCrackActiveVault() {
    Invoke<VaultManager>(GetVaultManager(), "Try Crack Active Vault",
                         [](VaultManager& vaults) { vaults.TryCrackVault(5); });
}

void BrskDeveloperMenuRegistry::OpenLavaPassOfferDialog() {
    // The lambda picks the dialog out of the manager that OpenOfferDialog passes in. Its declared
    // return type is the common base, so the three offers can hand over different dialog classes
    // through one signature. This dialog is looked up by type with Joined, while the other two are
    // members of the manager.
    OpenOfferDialog("Lava Pass Offer", [](BrskDialogStateManager& dialogs) -> BaseDialogState* {
        return dialogs.Joined<BuyOfferLavaPassDialogState>();
    });
}

void BrskDeveloperMenuRegistry::OpenRemoveAdsOfferDialog() {
    OpenOfferDialog("Remove Ads Offer", [](BrskDialogStateManager& dialogs) -> BaseDialogState* {
        return dialogs.BuyOfferRemoveAdsDialogState.Get();
    });
}

void BrskDeveloperMenuRegistry::OpenInfiniteSaveMeOfferDialog() {
    OpenOfferDialog("Infinite Save Me Offer", [](BrskDialogStateManager& dialogs) -> BaseDialogState* {
        return dialogs.BuyOfferInfiniteSaveMeDialogState.Get();
    });
}

void BrskDeveloperMenuRegistry::OpenPurchaseCharacterOfferState() {
    BrskGameStateManager* states = StateMachine();
    // Asks for the blocked reason again at the press, because the situation may have changed since
    // the item was built. The null test comes first, as the step below uses the state machine
    // directly.
    if (!states || !GetPurchaseCharacterOfferBlockedReason().empty()) return;
    DebugInvoke("Random Purchase Character Offer",
                [states] { states->TryForceChangeState(states->PurchaseCharacterState); });
}

std::string BrskDeveloperMenuRegistry::GetLootHaterStateLabel() {
    const VaultInfoDialogManager* vaults = GetVaultInfoDialogManager();
    return vaults ? TrueOrFalse(vaults->UserIsLootHater()) : "Unavailable";
}

std::string BrskDeveloperMenuRegistry::GetPurchaseCharacterOfferBlockedReason() {
    BrskGameStateManager* states = StateMachine();
    // Without a state machine a null state is passed on, so GetMasterPopupBlockedReason also words
    // the answer for that case.
    return GetMasterPopupBlockedReason(states ? states->PurchaseCharacterState.Get() : nullptr);
}

void BrskDeveloperMenuRegistry::ActivateSaveMeGroupA() {
    // No document at all stands for a backend that sends none: the manager falls back to its defaults.
    Invoke<SaveMeManager>(GetSaveMeManager(), "Activate AB Test Group A",
                          [](SaveMeManager& saveMe) { saveMe.OnGridUpdate(GameBackendConfiguration{}); });
}

// Multiple boosters stay enabled and single ones are disabled. The flags say what to disable, so
// false means the feature is on.
void BrskDeveloperMenuRegistry::ActivateSaveMeGroupB() {
    ApplySaveMeMockConfiguration("Activate AB Test Group B", false, true);
}

// The reverse of group B: single boosters only.
void BrskDeveloperMenuRegistry::ActivateSaveMeGroupC() {
    ApplySaveMeMockConfiguration("Activate AB Test Group C", true, false);
}

// Neither kind is disabled, so this group has both.
void BrskDeveloperMenuRegistry::ActivateSaveMeGroupD() {
    ApplySaveMeMockConfiguration("Activate AB Test Group D", false, false);
}

void BrskDeveloperMenuRegistry::ApplySaveMeMockConfiguration(const std::string& actionLabel,
                                                             bool disableMultipleBoosters, bool disableSingleBooster) {
    // The closure captures the two flags by reference, so it may only run while this method is
    // still active. A step that is to be kept for later would need copies.
    Invoke<SaveMeManager>(GetSaveMeManager(), actionLabel, [&](SaveMeManager& saveMe) {
        GameBackendConfiguration document;
        // The inner object has to be created first, since the next line writes through its
        // pointer.
        document.ConfigKv = std::make_shared<Config::ConfigKv>();
        document.ConfigKv->SaveMeBackendConfig = SaveMeMock(disableMultipleBoosters, disableSingleBooster);
        // Uses the same entry point as group A, so the manager processes the mock like any other
        // document.
        saveMe.OnGridUpdate(document);
    });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeNextMultipleBoostersTimeLabel() {
    const SaveMeManager* manager = GetSaveMeManager();
    return manager ? manager->NextMultipleBoostersTime().ToString("G") : "Unavailable";
}

std::string BrskDeveloperMenuRegistry::GetSaveMeHasConfigLabel() {
    // Tells two cases apart that SaveMeInForce would merge: no manager gives "Unavailable", while
    // a manager without a configuration gives "False".
    if (!GetSaveMeManager()) return "Unavailable";
    const SaveMeConfig* config = SaveMeInForce();
    return TrueOrFalse(config && config->IsBe);
}

std::string BrskDeveloperMenuRegistry::GetSaveMeConfigHashLabel() {
    if (!GetSaveMeManager()) return "Unavailable";
    const SaveMeConfig* config = SaveMeInForce();
    // The hash is shown only for a configuration with IsBe set; otherwise, or with no
    // configuration at all, the text is "Default". It agrees with the Has Config label, which
    // applies the same test.
    return config && config->IsBe ? std::to_string(config->Hash) : "Default";
}

std::string BrskDeveloperMenuRegistry::GetSaveMeContinueRunLocalizedTextLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return TrueOrFalse(config.ContinueRunLocalizedTextEnabled); });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeTimerDurationLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return Number(config.TimerDuration); });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeDisableDynamitesLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return TrueOrFalse(config.DisableDynamites); });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeCrashesBeforeTutorialLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return std::to_string(config.NumberOfCrashesBeforeTutorial); });
}

// Sums up all options in one line. With three options priced 5, 10 and 20 it reports 3 stages, a
// minimum price of 5 and a maximum of 20.
std::string BrskDeveloperMenuRegistry::GetSaveMeStagesLabel() {
    return SaveMeValue([](const SaveMeConfig& config) {
        const auto& options = config.Options;
        const bool videos = std::ranges::any_of(options, &SaveMeOption::ShowWatchVideo);
        // An option counts only if its id is present and not empty; the presence test has to come
        // first, before the id is looked into.
        const bool iaps = std::ranges::any_of(
            options, [](const SaveMeOption& option) { return option.IapId && !option.IapId->empty(); });
        int minPrice = 0;
        int maxPrice = 0;
        // On an empty range minmax_element returns end iterators, which must not be dereferenced.
        // The prices then stay at 0.
        if (!options.empty()) {
            // The empty braces keep the default comparison, and the last argument makes it compare
            // by price. The results are iterators to options, not prices.
            const auto [min, max] = std::ranges::minmax_element(options, {}, &SaveMeOption::SaveMePrice);
            minPrice = min->SaveMePrice;
            maxPrice = max->SaveMePrice;
        }
        return fmt::format("Stages: {}; Videos: {}; IAPs: {}; Min Price: {}; Max Price: {}", options.size(),
                           TrueOrFalse(videos), TrueOrFalse(iaps), minPrice, maxPrice);
    });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeBoostersEnabledLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return TrueOrFalse(config.AreBoostersEnabled); });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeMultipleBoostersDisabledLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return TrueOrFalse(config.DisableMultipleBoosters); });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeSingleBoosterDisabledLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return TrueOrFalse(config.DisableSingleBooster); });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeIsFreeTextDisabledLabel() {
    return SaveMeValue([](const SaveMeConfig& config) { return TrueOrFalse(config.DisableBoostersFreeText); });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeMultipleBoostersLabel() {
    return SaveMeValue([](const SaveMeConfig& config) {
        // Tested before the list, so a combination that is configured but switched off, as in
        // group C, isn't shown as if it were in use. The explicit std::string gives both returns
        // the same type, which the lambda's deduced result needs.
        if (config.DisableMultipleBoosters) return std::string("Disabled in current config");
        return BoostNames(config.MultipleBoostersCombination, "No combination configured");
    });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeFallbackMultipleBoostersLabel() {
    return SaveMeValue([](const SaveMeConfig& config) {
        if (config.DisableMultipleBoosters) return std::string("Disabled in current config");
        return BoostNames(config.FallbackMultipleBoostersCombination, "No fallback configured");
    });
}

std::string BrskDeveloperMenuRegistry::GetSaveMeSingleBoosterFrequenciesLabel() {
    return SaveMeValue([](const SaveMeConfig& config) {
        // The checks run from the general to the specific, so the label names the broadest cause:
        // all boosters off, then single ones off, then nothing configured.
        if (!config.AreBoostersEnabled) return std::string("Boosters disabled in current config");
        if (config.DisableSingleBooster) return std::string("Single boosters disabled in current config");
        // No null test is needed here: SaveMeValue calls this lambda only when a configuration was
        // found, and that requires a manager.
        const auto frequencies = GetSaveMeManager()->GetRandomSingleBoosterFrequencies();
        if (frequencies.empty()) return std::string("No single booster frequencies configured");
        std::string joined;
        // Entries are joined with semicolons, giving a text such as "A - 40%; B - 60%".
        for (const auto& [boost, percent] : frequencies)
            joined += (joined.empty() ? "" : "; ") + fmt::format("{} - {}%", Engine::EnumName(boost), percent);
        return joined;
    });
}

// Offers made with CreateOfferPopupItem bring a method that tells why they are blocked; the other
// offers are plain actions. The save-me labels stand after the group buttons, so the effect of a
// press can be read below them.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildShopOffersItems() {
    constexpr const char* Shop = "Shop";
    constexpr const char* Offers = "Offer Popups";
    constexpr const char* SaveMe = "Save Me";
    BrskDeveloperMenuItems items{
        Item::Action("shop-offers-change-loot-hater", "Change Loot Hater State", &ChangeLootHaterState, Shop),
        Item::Label("shop-offers-loot-hater-state", "Loot Hater Enabled", &GetLootHaterStateLabel, Shop),
        Item::Action("shop-offers-open-iap", "Open IAP", &ForceOpenIapState, Shop),
        Item::Action("shop-offers-clear-free-vault-time", "Clear Free Vault Time", &ClearFreeVaultTime, Shop),
        Item::Action("shop-offers-try-crack-active-vault", "Try Crack Active Vault", &TryCrackActiveVault, Shop),
        CreateOfferPopupItem("shop-offers-lava-pass", "Lava Pass Offer", &OpenLavaPassOfferDialog,
                             &GetLavaPassOfferBlockedReason, Offers),
        Item::Action("shop-offers-remove-ads", "Remove Ads Offer", &OpenRemoveAdsOfferDialog, Offers),
        Item::Action("shop-offers-infinite-save-me", "Infinite Save Me Offer", &OpenInfiniteSaveMeOfferDialog, Offers),
        CreateOfferPopupItem("shop-offers-purchase-character", "Random Purchase Character Offer",
                             &OpenPurchaseCharacterOfferState, &GetPurchaseCharacterOfferBlockedReason, Offers),
        Item::Action("shop-offers-save-me-group-a", "Activate AB Test Group A", &ActivateSaveMeGroupA, SaveMe),
        Item::Action("shop-offers-save-me-group-b", "Activate AB Test Group B", &ActivateSaveMeGroupB, SaveMe),
        Item::Action("shop-offers-save-me-group-c", "Activate AB Test Group C", &ActivateSaveMeGroupC, SaveMe),
        Item::Action("shop-offers-save-me-group-d", "Activate AB Test Group D", &ActivateSaveMeGroupD, SaveMe),
        Item::Toggle(
            "shop-offers-save-me-disable-free-text", "Disable Single Booster Free Text",
            [] { return SaveMeDisableFreeText(); }, [](bool value) { SaveMeDisableFreeText() = value; }, SaveMe),
        SaveMeLabel("shop-offers-save-me-next-multiple-boosters-time", "Next Multiple Boosters Time",
                    &GetSaveMeNextMultipleBoostersTimeLabel),
        SaveMeLabel("shop-offers-save-me-has-config", "Has Config", &GetSaveMeHasConfigLabel),
        SaveMeLabel("shop-offers-save-me-config-hash", "Hash", &GetSaveMeConfigHashLabel),
        SaveMeLabel("shop-offers-save-me-continue-run-text", "Use Continue Run Title",
                    &GetSaveMeContinueRunLocalizedTextLabel),
        SaveMeLabel("shop-offers-save-me-timer-duration", "Timer Duration", &GetSaveMeTimerDurationLabel),
        SaveMeLabel("shop-offers-save-me-disable-dynamites", "Disable Dynamites", &GetSaveMeDisableDynamitesLabel),
        SaveMeLabel("shop-offers-save-me-crashes-before-tutorial", "Number Of Crashes Before Tutorial",
                    &GetSaveMeCrashesBeforeTutorialLabel),
        SaveMeLabel("shop-offers-save-me-stages", "Stages", &GetSaveMeStagesLabel),
        SaveMeLabel("shop-offers-save-me-boosters-enabled", "Boosters Enabled", &GetSaveMeBoostersEnabledLabel),
        SaveMeLabel("shop-offers-save-me-multiple-boosters-disabled", "Multiple Boosters Disabled",
                    &GetSaveMeMultipleBoostersDisabledLabel),
        SaveMeLabel("shop-offers-save-me-single-booster-disabled", "Single Booster Disabled",
                    &GetSaveMeSingleBoosterDisabledLabel),
        SaveMeLabel("shop-offers-save-me-is-free-text-disabled", "Is Free Text Disabled",
                    &GetSaveMeIsFreeTextDisabledLabel),
        SaveMeLabel("shop-offers-save-me-multiple-boosters", "Multiple Boosters", &GetSaveMeMultipleBoostersLabel),
        SaveMeLabel("shop-offers-save-me-fallback-multiple-boosters", "Fallback Multiple Boosters",
                    &GetSaveMeFallbackMultipleBoostersLabel),
        SaveMeLabel("shop-offers-save-me-single-booster-frequencies", "Single Booster",
                    &GetSaveMeSingleBoosterFrequenciesLabel),
    };
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
