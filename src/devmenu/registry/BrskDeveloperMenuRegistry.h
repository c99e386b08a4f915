#pragma once

#include "devmenu/shell/BrskDeveloperMenuItemDefinition.h"

#include "engine/core/Payload.h"

#include <map>

namespace Korvalen::Enterprise {
class ManualNewsManager;
class UrlManager;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class AchievementManager;
class EventTime;
class RouletteProgressionDebugController;
class TransportMetaCollectionDebugController;
class BaseDialogState;
class BaseGameState;
class BrskCurrencyManager;
class BrskDeveloperMenuTargets;
class BrskDialogStateManager;
class BrskGameStateManager;
class IMasterPopupState;
class BrskMasterPopupManager;
class DoublerRouletteEventManager;
class EnvironmentShaderController;
class GachaRewardManager;
class GameController;
class MiscDebugSettings;
class MissionManager;
class PremiumRouletteEventManager;
class RunnerInputController;
class RunnerManager;
class SaveMeManager;
class TutorialManager;
class VaultInfoDialogManager;
class VaultManager;
class VideoRewardManager;
class YardManager;
struct BrskUser;
enum class CurrencyType;
enum class RunnerMode;

/// Where a chapter's items come from. A chapter's file declares one at namespace scope:
///
///     const BrskDeveloperMenuChapterBuilder Runner(BrskDeveloperMenuChapterId::Runner, &BuildRunnerItems);
///
/// A chapter without one shows that nothing has been moved into it yet.
struct BrskDeveloperMenuChapterBuilder {
    BrskDeveloperMenuChapterBuilder(BrskDeveloperMenuChapterId id, BrskDeveloperMenuItems (*build)());
};

/// The catalogue that the developer menu's pages take everything from, and the machinery through which its items act
/// on the game. It keeps no lists: chapters and items are new on every query. Outside the menu only the game calls it,
/// to hand it the targets.
struct BrskDeveloperMenuRegistry {
    static constexpr Engine::Color ActiveSectionColor{40 / 255.0f, 155 / 255.0f, 70 / 255.0f, 0.98f};
    static constexpr Engine::Color InactiveSectionColor{186 / 255.0f, 47 / 255.0f, 47 / 255.0f, 0.98f};
    static constexpr Engine::Color RunnerRootButtonColor{0.18f, 0.35f, 0.58f, 0.98f};
    static bool& SaveMeDisableFreeText();
    static bool& IsLocalizationChangeInProgress();

    // Context and chapters.
    static BrskDeveloperMenuContext GetCurrentContext();
    /// The chapters offered in the context, by sort order.
    static std::vector<BrskDeveloperMenuChapterDefinition> GetChapters(BrskDeveloperMenuContext context);
    /// The ids of `GetChapters`, without making the chapters.
    static std::vector<BrskDeveloperMenuChapterId> GetChapterIds(BrskDeveloperMenuContext context);
    /// Whether the context offers the chapter, without making anything: a page asks it in every frame.
    static bool OffersChapter(BrskDeveloperMenuChapterId id, BrskDeveloperMenuContext context);
    static std::optional<BrskDeveloperMenuChapterDefinition> GetChapter(BrskDeveloperMenuChapterId id,
                                                                        BrskDeveloperMenuContext context);
    static bool UsesGroupedLayout(BrskDeveloperMenuChapterId id);
    /// The root page's most-used items, the same in both contexts.
    static BrskDeveloperMenuItems GetRootItems(BrskDeveloperMenuContext context);

    // Sections and colours.
    static std::string GetNormalizedSectionName(const std::string& section);
    static std::vector<std::string> GetPreferredSectionOrder(BrskDeveloperMenuChapterId id);
    /// The LiveOps chapter's sections in the order of its parts, then "Pending".
    static std::vector<std::string> GetLiveOpsSectionOrder();
    static std::vector<std::string> GetGroupedSections(BrskDeveloperMenuChapterId id,
                                                       const BrskDeveloperMenuItems& items);
    static std::map<std::string, Engine::Color> GetSectionButtonColors(BrskDeveloperMenuChapterId id,
                                                                       const std::vector<std::string>& sections,
                                                                       const std::string& selectedSection);
    static bool TryGetItemButtonColor(const BrskDeveloperMenuItemDefinition* item, Engine::Color& color);
    static bool IsScreenBackgroundRootItem(const std::string& itemId);
    /// Whether the live-ops feature behind a section of the LiveOps chapter is running.
    static bool IsLiveOpsSectionActive(const std::string& section);
    static BrskDeveloperMenuItems BuildChapterItems(const BrskDeveloperMenuItems& items,
                                                    const BrskDeveloperMenuItems& blockedItems = {});

    // Invocation. An error that an action raises reaches the caller, and nothing is recorded.
    static void DebugInvoke(const std::string& actionLabel, const std::function<void()>& action = {});
    /// Does nothing at all, silently, when the target is missing.
    template <class Target>
    static void DebugInvokeOn(Target* target, const std::string& actionLabel,
                              const std::function<void(Target&)>& action) {
        if (!target) return;
        DebugInvoke(actionLabel, [&] { action(*target); });
    }
    /// On what the game gave the menu, which stands for `Main` here.
    static void DebugInvokeOnMain(const std::string& label,
                                  const std::function<void(BrskDeveloperMenuTargets&)>& action);
    static void DebugInvokeOnCurrency(const std::string& label,
                                      const std::function<void(BrskCurrencyManager&)>& action);
    static void DebugInvokeOnUser(const std::string& label, const std::function<void(BrskUser&)>& action);
    static void DebugInvokeOnYard(const std::string& label, const std::function<void(YardManager&)>& action);
    static void DebugInvokeOnAchievement(const std::string& label,
                                         const std::function<void(AchievementManager&)>& action);
    static void DebugInvokeOnMisc(const std::string& label, const std::function<void(MiscDebugSettings&)>& action);
    static void DebugInvokeOnMission(const std::string& label, const std::function<void(MissionManager&)>& action);
    static void DebugInvokeOnEnvironment(const std::string& label,
                                         const std::function<void(EnvironmentShaderController&)>& action);
    static void DebugInvokeOnRunnerInput(const std::string& label,
                                         const std::function<void(RunnerInputController&)>& action);
    static void DebugInvokeOnTutorial(const std::string& label, const std::function<void(TutorialManager&)>& action);
    static void DebugInvokeOnRunnerManager(const std::string& label, const std::function<void(RunnerManager&)>& action);
    static void DebugInvokeOnGameController(const std::string& label,
                                            const std::function<void(GameController&)>& action);
    // The feature debug controllers: without them, as in a release build, these do nothing.
    static void
    DebugInvokeOnRouletteProgressionDebug(const std::string& label,
                                          const std::function<void(RouletteProgressionDebugController&)>& action);
    static void DebugInvokeOnTransportMetaCollectionDebug(
        const std::string& label, const std::function<void(TransportMetaCollectionDebugController&)>& action);
    static void DebugInvokeOnPremiumRoulette(const std::string& label,
                                             const std::function<void(PremiumRouletteEventManager&)>& action);
    static void DebugInvokeOnDoublerRoulette(const std::string& label,
                                             const std::function<void(DoublerRouletteEventManager&)>& action);

    // Lookups: each starts at what the game gave the menu and answers none without it.
    /// The game hands the menu its targets once it has made them, and takes them back as they go.
    static void SetTargets(BrskDeveloperMenuTargets* targets);
    static BrskDeveloperMenuTargets* GetTargets();
    static BrskGameStateManager* GetGameStateManager();
    static BrskCurrencyManager* GetCurrencyManager();
    static std::shared_ptr<BrskUser> GetUserEntity();
    static YardManager* GetYardManager();
    static AchievementManager* GetAchievementManager();
    static MiscDebugSettings* GetMiscDebugSettings();
    static MissionManager* GetMissionManager();
    static EnvironmentShaderController* GetEnvironmentShaderController();
    static RunnerInputController* GetRunnerInputController();
    static TutorialManager* GetTutorialManager();
    static RunnerManager* GetRunnerManager();
    static PremiumRouletteEventManager* GetPremiumRouletteManager();
    static DoublerRouletteEventManager* GetDoublerRouletteManager();
    static SaveMeManager* GetSaveMeManager();
    static VideoRewardManager* GetVideoRewardManager();
    static VaultManager* GetVaultManager();
    static VaultInfoDialogManager* GetVaultInfoDialogManager();
    static Enterprise::ManualNewsManager* GetManualNewsManager();
    static Enterprise::UrlManager* GetUrlManager();
    static BrskDialogStateManager* GetDialogStateManager();
    static BrskMasterPopupManager* GetMasterPopupManager();
    static GachaRewardManager* GetGachaRewardManager();
    static RouletteProgressionDebugController* GetRouletteProgressionDebugController();
    static TransportMetaCollectionDebugController* GetTransportMetaCollectionDebugController();
    /// The run's controller while the current state is a run, else none.
    static GameController* GetGameController();
    static bool CanControlRunnerSpeed();
    static bool CanAccessEnvironment();
    static bool CanAccessRunnerInput();

    // Texts.
    /// "floor_is_lava" reads "Floor Is Lava".
    static std::string FormatChoiceLabel(const std::string& rawValue);
    static std::string GetCurrentLanguageLabel();
    static int32_t GetLocalizationLanguageChoice();
    /// Starts the change and returns at once; a change already under way, or an index out of range, does nothing.
    static void SetLocalizationLanguageChoice(int32_t languageIndex);
    static std::string GetCurrentSessionIdLabel();
    static std::string GetRunCountLabel();

    // Cheat operations: each records its label as a recent action, also when its target is missing.
    static void DebugSendLogs();
    static void DebugSendAllLogs();
    static void DebugOpenNativeSettings();
    static void DebugCurrencyZero();
    static void DebugCurrencySome();
    static void DebugCurrencyPlenty();
    static void DebugUnlockAllCustomizations();
    static void DebugUnlockAndBuildAll();
    /// Does nothing at all, not even a record.
    static void DebugUnlockAllTransports() {}
    static void DebugYardDebug();
    static void DebugAddOneRun();
    static void DebugForceNewSession();
    static void DebugResetAndQuit();
    static void DebugSyncUserState();
    static void DebugRemoveCurrentUserFromICloud();
    static void DebugRequestNewGrid();
    static void DebugSkipAllTutorials();
    static void DebugSkipRunTutorial();
    static void DebugSkipBuildTutorial();

    // The chapters' builders: each makes new items on every call.
    static BrskDeveloperMenuItems BuildRunnerItems();
    static BrskDeveloperMenuItems BuildGeneralGameItems();
    static BrskDeveloperMenuItems BuildGeneralTechItems();
    static BrskDeveloperMenuItems BuildAdsItems();
    static BrskDeveloperMenuItems BuildLiveOpsItems();
    static BrskDeveloperMenuItems BuildLiveOpsChoiceItems();
    static BrskDeveloperMenuItems BuildTutorialItems();
    static BrskDeveloperMenuItems BuildDialogsItems();
    static BrskDeveloperMenuItems BuildProgressionItems();
    static BrskDeveloperMenuItems BuildMissionsItems();
    static BrskDeveloperMenuItems BuildShopOffersItems();
    static BrskDeveloperMenuItems BuildCompetitionItems();
    static BrskDeveloperMenuItems BuildDiagnosticsItems();

    // The run's speed: nothing happens, and nothing is recorded, outside a run.
    static void DebugIncreaseRunnerSpeed();
    static void DebugDecreaseRunnerSpeed();
    static void DebugSetRunnerSpeed(float speed);

    // Dialogs. A missing manager or state opens nothing and records nothing.
    using DialogSelector = std::function<BaseDialogState*(BrskDialogStateManager&)>;
    using ReasonProvider = std::function<std::string()>;
    static void OpenDialog(const std::string& actionLabel, const DialogSelector& selector, const Payload& data = {});
    static void OpenOfferDialog(const std::string& actionLabel, const DialogSelector& selector);
    /// A blocked action while the provider gives a reason, otherwise a plain one.
    static BrskDeveloperMenuItemDefinition::Pointer CreateDialogActionItem(std::string id, std::string title,
                                                                           std::function<void()> action,
                                                                           const ReasonProvider& blockedReason = {},
                                                                           std::string section = {});
    static BrskDeveloperMenuItemDefinition::Pointer CreateOfferPopupItem(std::string id, std::string title,
                                                                         std::function<void()> action,
                                                                         const ReasonProvider& blockedReason = {},
                                                                         std::string section = {});
    static std::string GetMasterPopupBlockedReason(IMasterPopupState* popupState);
    static std::string GetRateThisAppBlockedReason();
    static std::string GetManualNewsBlockedReason();
    static std::string GetAutoNewsBlockedReason();
    static void OpenNoInternetConnectionDialog();
    static void OpenFreeVaultNoInternetConnectionDialog();
    static void OpenChooseNicknameDialog();
    static void OpenRateThisAppDialog();
    static void OpenToastDialog();
    static void OpenRewardProbabilitiesDialog();
    static void OpenManualNewsDialog();
    static void OpenAutoNewsDialog();
    static void OpenYardUnlockedDialog();
    static void OpenCouponCodeDialog();
    static void OpenMetalVaultInfoDialog();
    static void OpenDiamondVaultInfoDialog();
    static void OpenPowerInfoDialog(CurrencyType type);

    // Shop and offers.
    static void ChangeLootHaterState();
    static void ForceOpenIapState();
    static void ClearFreeVaultTime();
    static void TryCrackActiveVault();
    static void OpenLavaPassOfferDialog();
    static void OpenRemoveAdsOfferDialog();
    static void OpenInfiniteSaveMeOfferDialog();
    static void OpenPurchaseCharacterOfferState();
    static std::string GetLootHaterStateLabel();
    static std::string GetLavaPassOfferBlockedReason();
    static std::string GetPurchaseCharacterOfferBlockedReason();

    // Save-me test groups: A drops every mock, B to D apply one.
    static void ActivateSaveMeGroupA();
    static void ActivateSaveMeGroupB();
    static void ActivateSaveMeGroupC();
    static void ActivateSaveMeGroupD();
    static void ApplySaveMeMockConfiguration(const std::string& actionLabel, bool disableMultipleBoosters,
                                             bool disableSingleBooster);
    static std::string GetSaveMeNextMultipleBoostersTimeLabel();
    static std::string GetSaveMeHasConfigLabel();
    static std::string GetSaveMeConfigHashLabel();
    static std::string GetSaveMeContinueRunLocalizedTextLabel();
    static std::string GetSaveMeTimerDurationLabel();
    static std::string GetSaveMeDisableDynamitesLabel();
    static std::string GetSaveMeCrashesBeforeTutorialLabel();
    static std::string GetSaveMeStagesLabel();
    static std::string GetSaveMeBoostersEnabledLabel();
    static std::string GetSaveMeMultipleBoostersDisabledLabel();
    static std::string GetSaveMeSingleBoosterDisabledLabel();
    static std::string GetSaveMeIsFreeTextDisabledLabel();
    static std::string GetSaveMeMultipleBoostersLabel();
    static std::string GetSaveMeFallbackMultipleBoostersLabel();
    static std::string GetSaveMeSingleBoosterFrequenciesLabel();

    // Progression.
    static void AddProgressionCurrencyItems(BrskDeveloperMenuItems& items);
    static void AddProgressionUserDataItems(BrskDeveloperMenuItems& items);
    static void AddProgressionYardItems(BrskDeveloperMenuItems& items);
    static void AddProgressionAchievementItems(BrskDeveloperMenuItems& items);

    // Missions.
    static void EnsureMissionDebugInitialized();
    static BrskDeveloperMenuItemDefinition::Pointer CreateMissionActionItem(std::string id, std::string title,
                                                                            std::function<void()> action,
                                                                            const ReasonProvider& blockedReason = {},
                                                                            std::string section = {});
    static std::string GetMissionBaseBlockedReason();
    static std::string GetMissionSelectionBlockedReason();
    static bool CanSelectSpecificMission();

    // LiveOps read-outs.
    /// "Expired", "1d 02h 03m" from a day on, "23h 59m 59s" below.
    static std::string FormatTimeLeft(EventTime endTime);
    static std::string GetDoublerRouletteStatusLabel();
    static std::string GetDoublerRouletteTimeLeftLabel();
    static std::string GetPremiumRouletteStatusLabel();
    static std::string GetPremiumRouletteTimeLeftLabel();
    static std::string GetRouletteProgressionStatusLabel();
    static std::string GetRouletteProgressionTimeLeftLabel();
    static std::string GetTransportMetaCollectionStatusLabel();
    static std::string GetMasterPopupOpenedLabel();
    static std::string GetMasterPopupGlobalCooldownLabel();
    static std::string GetMasterPopupRemainingCooldownLabel();

private:
    static BrskDeveloperMenuItems BuildMostUsedItems();
};

} // namespace Korvalen::Brisklane
