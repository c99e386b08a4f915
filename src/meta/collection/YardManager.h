#pragma once

#include "data/collection/YardData.h"
#include "data/collection/YardUpgradeConfig.h"
#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Math.h"
#include "player/ConfigDispatcher.h"
#include "player/TutorialSources.h"
#include "services/ServiceSources.h"

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Korvalen::Engine {
class Transform;
} // namespace Korvalen::Engine

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class JSONNode;
struct PurchasePack;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

namespace Config {
struct YardStepEntry;
}

class AchievementManager;
class AssetBundleManager;
class BrskCurrencyManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class Character3DManager;
class CharacterManager;
class CustomizationsManager;
class IapPacks;
class ItemConfigEventManager;
class PurchaseHelper;
class MetaReskins;
class SharedEventsManager;
class TutorialManager;
class WatchVideoManager;
class WorldConfig;
class YardBuilderScreen;
class YardController;
class YardLoader;
class YardWorlds;
struct CurrencyAccount;
struct DefaultGridConfig;
struct UpgradeTrack;

enum class TutorialState;

namespace Config {
struct GameBackendConfiguration;
}

/// How a building step is paid for.
enum class YardUpgradeType { Currency, Video };

/// The player's progress through the yards: which are unlocked, which is shown, how far each is built and what the
/// next steps cost. It also lays the yards' scene objects side by side. A yard's index is its place in `YardList`.
class YardManager : public Engine::Trackable,
                    public UpdateItemConfigurationListener,
                    public TutorialYards,
                    public ServiceYards {
public:
    static constexpr int MaxElementLevel = MaxYardElementLevel;
    static constexpr std::string_view OrrinYardId = "yard_orrin";
    static constexpr std::string_view ComingSoonYardId = "coming_soon";
    static constexpr std::string_view RaceYardId = "yard_multiplayer";
    static constexpr std::string_view ObstacleArenaYardId = "yard_obstacle_arena";
    static constexpr Vector3 CharacterYardOffset{0, 0, 0.3f};

    Dep<Brisklane::AchievementManager> AchievementManager;
    Dep<Brisklane::AssetBundleManager> AssetBundleManager;
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<ConfigDispatcher> GridDispatcher;
    Dep<Brisklane::IapPacks> IapPacks;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Brisklane::PurchaseHelper> PurchaseHelper;
    Dep<MetaReskins> RunnerReskinManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<YardWorlds> UniverseConfig;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<YardCustomizationList> YardList;
    Dep<Brisklane::YardLoader> YardLoader;
    /// The builder's screen, which hands itself in as the machine starts it.
    Dep<Brisklane::YardBuilderScreen> YardBuilderScreen;

    /// -1 until `Init`.
    int CurrentSelectedIndex = -1;
    int SelectedYardIndex() const override { return CurrentSelectedIndex; }
    /// These two are unset until the first `LoadYard`.
    const Customization* CurrentYardCustomization = nullptr;
    Ref<YardController> CurrentYardController;
    /// By yard index; empty while that yard is not in the scene.
    std::vector<Ref<YardController>> YardControllers;
    std::shared_ptr<YardUpgradeConfig> CurrentYardUpgradeConfig;
    /// Dynamite prices by the id of an in-app pack.
    std::map<std::string, int> UnlockBuildPrices;
    /// The ids of the prices' entries told of as naming no pack, so that each configuration read again says no more.
    std::set<std::string> RefusedPriceIds;
    int SelectedYardBeforeGoingToRaceYardIndex = 0;
    int SelectedYardBeforeGoingToObstacleYardIndex = 0;
    bool CanShowUnlockYardAnimation = false;
    bool YardUnlockScreenEnabled = false;
    bool UnlockYardWithIap = false;
    YardConfiguration Configuration;
    /// Since the last step that a video paid for.
    int GoldBarsSpentForUpgrade = 0;
    int DiamondsSpentForUpgrade = 0;

    /// Raised only for the yard that is shown.
    Event<const YardData*> OnYardUnlocked;
    Event<> OnUpgradeStarted;

    YardManager();
    void Init();
    /// Starts over from the player's record, after it was replaced.
    void Restore();

    // Ids and indices. An unknown id has the index -1.
    static bool IsSpecialYardId(std::string_view id) { return id == RaceYardId || id == ObstacleArenaYardId; }
    static bool IsProgressionYardId(std::string_view id) { return !IsSpecialYardId(id) && id != ComingSoonYardId; }
    int YardListCount() const { return static_cast<int>(YardList->List.size()); }
    int NumOfAllYards() const { return static_cast<int>(AllYardCustomizations().size()); }
    std::vector<const Customization*> AllYardCustomizations() const { return YardList->GetCustomizations(); }
    const YardData& GetYardData(int index) const;
    const YardData& CurrentYardData() const { return GetYardData(CurrentSelectedIndex); }
    int GetYardIndexFromId(std::string_view id) const;
    const std::string& GetYardIdFromIndex(int index) const { return GetYardData(index).Customization.Id; }
    const std::string& GetYardId(const YardData& yardData) const;
    const std::string& CurrentYardId() const { return GetYardIdFromIndex(CurrentSelectedIndex); }
    int OrrinYardIndex() const { return GetYardIndexFromId(OrrinYardId); }
    int ComingSoonYardIndex() const { return GetYardIndexFromId(ComingSoonYardId); }
    int RaceYardIndex() const { return GetYardIndexFromId(RaceYardId); }
    int ObstacleArenaYardIndex() const { return GetYardIndexFromId(ObstacleArenaYardId); }
    bool IsOnRaceYard() const { return CurrentSelectedIndex == RaceYardIndex(); }
    bool IsOnObstacleArenaYard() const { return CurrentSelectedIndex == ObstacleArenaYardIndex(); }
    bool IsOnSpecialModeYard() const { return IsOnRaceYard() || IsOnObstacleArenaYard(); }

    // Selection.
    bool CanSelectYard(int index) const;
    void SelectYardWhichWasSelectedInPreviousSession();
    void SaveCurrentSelectedIndex();
    /// The last yard that can be selected.
    int NewestYardIndex() const;
    const std::string& GetNewestYardId() const { return GetYardIdFromIndex(NewestYardIndex()); }
    int HighestUnlockedYardIndex() const;
    std::string GetHighestUnlockedYardId() const;

    // Unlocking.
    bool IsYardUnlocked(int index) const;
    bool IsYardUnlocked(const std::string& id) const;
    bool IsCurrentYardUnlocked() const override;
    bool IsCurrentYardUnlockedAndDownloaded() const;
    /// Also true for a world that has no yard.
    bool IsYardUnlockedAndDownloaded(const WorldConfig* world) const;
    /// Unlocks the character and the yard that finishing this yard brings.
    void UnlockNextYardCustomizations(int yardIndex);
    void UnlockYard(int yardIndex);
    void UnlockYardsFromList(const std::vector<std::string>& yardIds);
    /// Takes the yard's price in dynamite and unlocks it; false when the player cannot pay.
    bool TryUnlockYardWithDynamites(int yardIndex);
    bool CanProceedToNextYard() const;
    void CheckForNewCharacterUnlock();
    /// Mends records in which a yard was unlocked without its character.
    void CheckCorrectCharacterUnlocks();

    // What home may show on the current yard.
    bool CanShowDeliveryPackage() const { return IsCurrentYardUnlockedAndDownloaded(); }
    bool CanShowMissionsButtonOnCurrentYard() const;
    bool CanShowVaultButton() const;
    bool CanShowBuildButton() const;
    /// Where the tutorial's Go may stand in for Go: not on the arena's yard, whose Go takes a ticket.
    bool CanShowGoTutorialOnCurrentYard() const;
    bool IsNotificationAllowed() const { return HasEnoughCurrencyForCurrentYardUpgrade() != nullptr; }
    /// Invalid for a yard without a picture.
    const AssetReference& GetCurrentYardPreviewImage() const { return CurrentYardData().UIAsset; }

    // Building. Paying is the caller's business.
    int GetYardElementLevel(int yardIndex, int trackIndex) const;
    int GetCurrentYardElementLevel(int trackIndex) const {
        return GetYardElementLevel(CurrentSelectedIndex, trackIndex);
    }
    int GetAllYardUpgradesCount() const override;
    bool IsYardDone(int yardIndex) const override;
    bool IsCurrentYardDone() const { return IsYardDone(CurrentSelectedIndex); }
    bool IsPreviousYardBuilt() const { return IsYardDone(std::max(CurrentSelectedIndex - 1, 0)); }
    int GetNumberOfUpgradesLeftOnYard(int yardIndex) const;
    void UpgradeYard(int yardIndex, int trackIndex, bool forceInstant);
    void IncreaseYardElementLevel(int trackIndex, int yardIndex, bool forceInstant);
    void DecreaseCurrentYardElementLevel(int trackIndex);
    void NotifyDelegateAboutUpgradeStart() { OnUpgradeStarted.Raise(); }
    void BuildYardPurchase(int yardIndex);
    void BuildYard() { BuildYardPurchase(CurrentSelectedIndex); }

    // Prices.
    void UpdateItemConfig(const ItemConfig& config) override;
    void UpdateItemConfigToDefault(const std::string& itemId) override;
    /// Throws for invalid data.
    /// A step that cannot be used is passed over and reported; a table that lacks a yard that the game builds throws.
    /// Gives the yard and track (from 1) of each step passed over that names them.
    static std::vector<std::pair<std::string, int>>
    ParseYardConfigJSON(const std::vector<std::optional<Config::YardStepEntry>>& entries, YardUpgradeConfig& tables,
                        const std::vector<const Customization*>& yardCustomizations);
    const std::vector<YardUpgradeTrack>& GetCurrentUpgradeConfig() const { return TracksOf(CurrentSelectedIndex); }
    /// The track's next step; none once it is complete.
    std::optional<YardUpgradeTrackConfig> GetYardUpgradeConfig(int trackIndex, int yardIndex) const;
    CurrencyType GetYardUpgradeTrackCurrency(int trackIndex, int yardIndex) const;
    std::optional<int> GetUpgradePrice(int trackIndex) const;
    /// These two give the account that could pay for a step, or null.
    CurrencyAccount* HasEnoughCurrencyForCurrentYardUpgrade() const;
    CurrencyAccount* HasEnoughCurrencyForAnyUpgrade() const;
    bool IsUpgradeAvailableForCurrency(CurrencyType currencyType) const;
    std::optional<UpgradeTrack> GetVideoUpgradeableTrackForCurrentYard() const;
    /// Counts what was spent; a cost of 0 stands for a video, and starts the count anew.
    void PurchaseYard(CurrencyType currencyType, int upgradeCost);
    int GetYardDefaultDynamiteUnlockPrice(int index) const;
    int GetCurrentYardDefaultDynamiteUnlockPrice() const {
        return GetYardDefaultDynamiteUnlockPrice(CurrentSelectedIndex);
    }
    std::shared_ptr<Enterprise::PurchasePack> GetYardUnlockPurchasePack(int yardIndex) const;
    std::shared_ptr<Enterprise::PurchasePack> GetCurrentYardUnlockPurchasePack() const {
        return GetYardUnlockPurchasePack(CurrentSelectedIndex);
    }

    // Downloads. The automatic ones need a local network.
    void DownloadAllUnlockedYards();
    void CheckForYardDownloads() { DownloadAllUnlockedYards(); }
    void DownloadNextYardIfNeeded(int yardIndex);
    void DownloadCurrentYard();

    // The scene. From left to right (along +z) stand the race yard, the arena yard and then the others.
    /// Makes the yard the current one, and puts it beside the one that was.
    void LoadYard(int index, const Ref<Engine::Transform>& parent);
    void UnLoadYard(int index);
    void UnloadAllNonCurrentYards();
    void UnloadCurrentlySelectedYard();
    bool IsTargetYardOnTheLeft(int targetIndex, int previousSelectedIndex) const;
    /// On a move to a special yard from `previousIndex`: the yards that the ways back from them lead to.
    void RememberWayBack(int previousIndex);
    void SetCurrentYardActive(bool active);
    void TryEnableRunningTrack();
    Vector3 GetCharacterYardPosition() const;
    void SetSelectedCharacterPositionToCurrentYard();

    // Analytics.
    std::string AnalyticsCurrentRunMode() const { return IsOnRaceYard() ? "race" : "run"; }
    std::string GetAnalyticsItemIdForUpgrade(int selectedYardIndex, int trackIndex) const;
    void TrackUpgradeVideoButtonOffer(const std::string& eventId, int trackIndex, std::optional<bool> gotReward = {},
                                      bool forceActive = false, const std::optional<std::string>& failReason = {},
                                      const std::optional<std::string>& providerId = {});
    void AddEventBuildTutorialStep(TutorialState tutorialState, int stepId, const std::string& source);
    void AddEventYardTutorialStep(TutorialState tutorialState, int stepId);

    // For the developer menu.
    void UnlockAllCustomizations();
    void UnlockAndBuildAll();
    void UnlockCenterCharacter();

private:
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
    void UnlockListedYards(const std::vector<std::string>& yardIds);
    void UnlockCharacterIfLocked(const std::string& characterId);
    void AnimateUpgrade(int trackIndex);
    /// Empty for a yard that is never built.
    const std::vector<YardUpgradeTrack>& TracksOf(int yardIndex) const;
    int StepsLeft(int yardIndex, int trackIndex) const;
    void ReadSpendingCounters();
    CurrencyAccount* AffordingAccount(int yardIndex, std::optional<CurrencyType> currency = {}) const;

    Ref<YardController> LoadYardController(const Ref<Engine::Transform>& parent, int yardIndex);
    void ApplyTransitionYardPosition(int targetIndex, YardController& target);
    void UnloadYardOnSamePosition(int targetIndex, const YardController& target);
    void OnYardLoaded(const YardData* yardData, const Ref<YardController>& yardController);
    void NotifyWorlds(int previousIndex, int index);
    WorldConfig* WorldOf(int yardIndex) const;
};

} // namespace Korvalen::Brisklane
