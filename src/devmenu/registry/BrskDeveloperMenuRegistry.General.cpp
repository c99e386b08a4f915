/*
 * Builds three chapters of the developer menu: general game actions, general technical actions and
 * advertising. Each build function lists its items in display order and passes them through
 * BuildChapterItems. Most entries point at registry functions defined elsewhere, while the toggles
 * read and write shared debug switches directly through small lambdas. Because those switches are
 * shared, the same setting can appear in two chapters and stay in step.
 */
#include "devmenu/registry/BrskDeveloperMenuRegistry.h"
#include "meta/shop/roulette/VideoRewardManager.h"
#include "promo/ads/VideoAdManager.h"
#include "services/BuildStoreFeatures.h"
#include "services/SupportedLanguages.h"
#include "services/debug/MiscDebugSettings.h"

namespace Korvalen::Brisklane {

namespace {

using Registry = BrskDeveloperMenuRegistry;
using Item = BrskDeveloperMenuItemDefinition;
using ChapterId = BrskDeveloperMenuChapterId;

std::string YesOrNo(bool value) {
    return value ? "True" : "False";
}

// Used in both the technical and the Ads chapter. Both items act on the one ForceNoFill switch, so
// flipping either changes what the other reads. The id is a parameter so that the two items remain
// distinct.
Item::Pointer ForceNoFill(std::string id, std::string section = {}) {
    return Item::Toggle(
        std::move(id), "Force No Fill", [] { return MiscDebugSettings::Switches().ForceNoFill; },
        [](bool value) { MiscDebugSettings::Switches().ForceNoFill = value; }, std::move(section));
}

// An option's value is its position in SupportedLanguageCodes: the first code gets 0, the second
// 1, and so on. The getter and setter passed below must count in the same order, or the menu would
// mark or set the wrong language.
Item::Pointer LanguageChoice() {
    std::vector<BrskDeveloperMenuChoiceOption> options;
    int32_t index = 0;
    for (const auto code : SupportedLanguageCodes)
        options.emplace_back(Registry::FormatChoiceLabel(std::string(code)), index++);
    return Item::Choice("general-game-l10n", "L10n", std::move(options), &Registry::GetLocalizationLanguageChoice,
                        &Registry::SetLocalizationLanguageChoice, {}, 3);
}

// These three objects are built during static initialisation and pair a chapter with its build
// function; no items are created yet.
const BrskDeveloperMenuChapterBuilder GeneralGame(ChapterId::GeneralGame, &Registry::BuildGeneralGameItems);
const BrskDeveloperMenuChapterBuilder GeneralTech(ChapterId::GeneralTech, &Registry::BuildGeneralTechItems);
const BrskDeveloperMenuChapterBuilder Ads(ChapterId::Ads, &Registry::BuildAdsItems);

} // namespace

// The speed actions also carry CanControlRunnerSpeed, passed as a function so that it can be asked
// after the item is built. The empty braces before it stand for the section, which these items
// leave unset.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildGeneralGameItems() {
    BrskDeveloperMenuItems items{
        Item::Action("general-game-currency-zero", "Currency Zero", &DebugCurrencyZero),
        Item::Action("general-game-currency-plenty", "Currency Plenty", &DebugCurrencyPlenty),
        Item::Action("general-game-unlock-build-all", "Yards Unlock All & Build All", &DebugUnlockAndBuildAll),
        Item::Action("general-game-run-plus-one", "Run +1", &DebugAddOneRun),
        Item::Label("general-game-run-count", "Run Count", &GetRunCountLabel),
        Item::Action("general-game-speed-minus", "Speed --", &DebugDecreaseRunnerSpeed, {}, &CanControlRunnerSpeed),
        Item::Action(
            "general-game-speed-default", "Speed = 12", [] { DebugSetRunnerSpeed(12); }, {}, &CanControlRunnerSpeed),
        Item::Action("general-game-speed-plus", "Speed ++", &DebugIncreaseRunnerSpeed, {}, &CanControlRunnerSpeed),
        Item::Action("general-game-reset-quit", "Reset & Quit", &DebugResetAndQuit),
        LanguageChoice(),
        Item::Label("general-game-current-language", "Current Language", &GetCurrentLanguageLabel),
    };
    // Addressed by position, counting from 0: index 2 is "Yards Unlock All & Build All". An item
    // inserted above it would move the gap to a different entry, so update the index together with
    // the list.
    items[2]->WithSpacingAfter();
    return BuildChapterItems(items);
}

BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildGeneralTechItems() {
    BrskDeveloperMenuItems items{
        Item::Action("general-tech-send-logs", "Send Logs", &DebugSendLogs),
        Item::Action("general-tech-send-all-logs", "Send All Logs", &DebugSendAllLogs),
        Item::Action("general-tech-native-settings", "Native Settings", &DebugOpenNativeSettings),
        ForceNoFill("general-tech-force-no-fill"),
        Item::Action("general-tech-session-plus-plus", "Session++", &DebugForceNewSession),
        Item::Label("general-tech-session-id", "Session ID", &GetCurrentSessionIdLabel),
        Item::Action("general-tech-sync-user", "Sync User State To BE", &DebugSyncUserState),
        Item::Action("general-tech-remove-current-user-from-icloud", "Clear iCloud", &DebugRemoveCurrentUserFromICloud),
        Item::Action("general-tech-request-new-grid", "Request New Grid", &DebugRequestNewGrid),
    };
    // Positions again: 3 is the Force No Fill toggle and 5 is the Session ID label, which keeps
    // Session++ and the ID it affects in one group. Adding or removing an earlier item shifts
    // both.
    items[3]->WithSpacingAfter();
    items[5]->WithSpacingAfter();
    return BuildChapterItems(items);
}

// Items fall into two sections: Core holds the switches and the log action, and the other holds
// read-only labels about the build. AutocompleteVideo is both read and assigned through its return
// value, so the toggle changes the manager's own flag.
BrskDeveloperMenuItems BrskDeveloperMenuRegistry::BuildAdsItems() {
    constexpr const char* Core = "Core";
    constexpr const char* Build = "Build Store Features";
    BrskDeveloperMenuItems items{
        ForceNoFill("ads-force-no-fill", Core),
        Item::Toggle(
            "ads-autocomplete", "Autocomplete Ads", [] { return VideoAdManager::AutocompleteVideo(); },
            [](bool value) { VideoAdManager::AutocompleteVideo() = value; }, Core),
        Item::Toggle(
            "ads-force-jackpot", "Force Jackpot",
            [] {
                // The manager is looked up on each read, and a missing one shows as off instead of
                // being dereferenced.
                const VideoRewardManager* manager = GetVideoRewardManager();
                return manager && manager->DbgForceJackpot;
            },
            [](bool value) {
                // With no manager the new value is dropped, so the toggle goes on reading false.
                if (VideoRewardManager* manager = GetVideoRewardManager()) manager->DbgForceJackpot = value;
            },
            Core),
        Item::Action("ads-send-all-logs", "Send All Logs", &DebugSendAllLogs, Core),
        Item::Label(
            "ads-build-ads-enabled", "Ads Enabled", [] { return YesOrNo(BuildStoreFeatures::AreAdsEnabled()); }, Build),
        Item::Label(
            "ads-build-video-gallery-enabled", "Video Gallery Enabled",
            [] { return YesOrNo(BuildStoreFeatures::IsVideoGalleryEnabled()); }, Build),
        Item::Label(
            "ads-build-cross-promo-enabled", "Cross Promo Enabled",
            [] { return YesOrNo(BuildStoreFeatures::IsCrossPromoEnabled()); }, Build),
    };
    return BuildChapterItems(items);
}

} // namespace Korvalen::Brisklane
