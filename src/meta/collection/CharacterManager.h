#pragma once

#include "data/collection/CharacterData.h"
#include "data/collection/TransportType.h"
#include "data/common/CurrencyType.h"
#include "data/common/Nickname.h"
#include "engine/core/Dep.h"
#include "player/ConfigDispatcher.h"
#include "services/ServiceSources.h"
#include "services/ads/UpgradeTrack.h"
#include "services/analytics/TutorialState.h"

#include <array>
#include <memory>
#include <optional>
#include <string>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Enterprise {
class ComplianceManager;
class MainExecutor;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BrskCurrencyManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class BrskVideoClipManager;
class CachedSprite;
class Character3DManager;
class CharacterInstance;
class CharacterSelectionManager;
class CustomizationsManager;
class HomeScreen;
class ItemConfigEventManager;
class MainCharacterAnimationController;
class MetaNicknames;
class RentManager;
class SharedEventsManager;
class TutorialManager;
class WatchVideoManager;
class YardManager;
struct CharacterUpgradeConfig;
struct CharacterUpgradeTrack;
struct CurrencyAccount;
struct CurrencyConversionData;
struct DefaultGridConfig;

/// What pays for a power's level.
enum class CharacterUpgradeType { Currency, Video };

/// The player's characters: which one is selected and in the scene, which are owned or rented, how far their powers
/// are upgraded, and how screens picture them.
class CharacterManager : public Engine::Trackable, public UpdateItemConfigurationListener, public ServiceCharacters {
public:
    static constexpr const char* DefaultCharacterId = "orrin";
    static constexpr std::array PowerTypes{CurrencyType::Magnet, CurrencyType::Helmet, CurrencyType::Plane,
                                           CurrencyType::Doubler};

    Dep<ConfigDispatcher> GridDispatcher;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<Brisklane::CharacterSelectionManager> CharacterSelectionManager;
    Dep<Brisklane::SharedEventsManager> SharedEventsManager;
    Dep<Brisklane::TutorialManager> TutorialManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::WatchVideoManager> WatchVideoManager;
    Dep<Brisklane::DefaultGridConfig> DefaultGridConfig;
    Dep<BrskVideoClipManager> VideoClipManager;
    Dep<Brisklane::Character3DManager> Character3DManager;
    Dep<Brisklane::YardManager> YardManager;
    Dep<CharacterCustomizationList> CharacterList;
    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;
    Dep<Enterprise::ComplianceManager> ComplianceManager;
    Dep<Brisklane::RentManager> RentManager;
    Dep<MetaNicknames> MultiplayerManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::MainExecutor> MainExecutor;
    /// Home, which hands itself in as the machine starts it.
    Dep<Brisklane::HomeScreen> HomeScreen;

    /// None before `Init`.
    Ref<CharacterInstance> SelectedCharacter;
    std::shared_ptr<CharacterUpgradeConfig> CurrentCharacterUpgradeConfig;

    void Init();
    /// After the player's record has been replaced.
    void Restore();

    // Selection
    /// The stored selection while the player may use it; otherwise a fallback, which is then stored.
    std::string GetValidSelectedCharacterId();
    void LoadSavedSelectedCharacter();
    /// Makes it the character in the scene, with the props, but does not store the choice.
    void LoadCharacterAndSetSelected(std::string id);
    /// The same, and it takes the place of the last one.
    void SelectCharacter(std::string id, bool saveState);
    /// For a character that is loaded already.
    void SetCharacterSelected(std::string id, bool saveState);
    /// Stores the choice without touching the scene.
    void SaveCharacterCustomization(const std::string& id);
    Ref<MainCharacterAnimationController> SelectedCharacterAnimationController() const;
    const std::string& GetSelectedCharacterId() const;
    const std::optional<std::string>& GetSelectedCharacterIdOrNull() const { return _selectedId; }
    bool IsCharacterSelected(std::string_view id) const { return _selectedId == id; }
    bool SelectedCharacterHasData() const;
    /// The carousel's, or "".
    std::string GetCenterCharacterId() const override;
    const std::string& GetCharacterIdFromIndex(int index) const;
    std::vector<std::string> GetAllCharactersIds() const { return CharacterList->GetAllIds(); }
    /// Those that can be arena bots.
    std::vector<std::string> GetLowFidelityCharacterIds() const;

    // Ownership; a rent counts as unlocked
    bool CharacterCustomizationExists(std::string_view id) const;
    /// These throw for an unknown id.
    const Customization* GetCharacterCustomization(std::string_view id) const;
    bool IsCharacterUnlocked(std::string_view id) const;
    bool IsCharacterUnlocked(const Ref<CharacterInstance>& character) const;
    /// It exists and is unlocked.
    bool IsCharacterAvailable(std::string_view id) const;
    void UnlockCharacterCustomization(const std::string& id);
    /// False when the player already owns the character for good.
    bool TryUnlockCharacterCustomization(const std::string& id);
    void UnlockCharactersFromList(const std::vector<std::string>& ids);
    /// Ends a rent.
    void LockCharacterCustomization(const std::string& id);

    // Pictures and colours; the caller disposes a cached sprite
    /// What its pictures are named after.
    static std::string GetCharacterName(std::string_view id);
    static Engine::Sprite* GetLocalCharacterSprite(std::string_view id);
    static std::shared_ptr<CachedSprite> GetLocalSpriteForCharacter(std::string_view id);
    /// Downloads the portrait when the game has none.
    std::shared_ptr<CachedSprite> GetSpriteForCharacter(const std::string& id);
    /// Null when it has none.
    static std::shared_ptr<CachedSprite> GetBackgroundSpriteForCharacter(std::string_view id);
    static std::string CachePath();
    Color GetCharacterNameOutline(std::string_view id) const;
    float GetCharacterNameOutlineThickness(std::string_view id) const;
    Color GetCharacterNameTextColor(std::string_view id) const;

    // The name shown to other players; neither saves the record
    void SetMultiplayerNickname(const Nickname& name);
    /// None until the player has one: a new player in a country whose rules let them choose has none until they do.
    std::optional<Nickname> GetMultiplayerNickname();

    // The scene
    void ResetCharacterToYard();
    /// The same, at the origin.
    void TryResetSelectedCharacter();
    void EndRun(TransportType transportType);
    void EventCharacterTutorialStep(TutorialState tutorialState, int stepId);

    // Powers (CharacterManager.Powers.cpp)
    void UpdateItemConfig(const ItemConfig& config) override;
    void UpdateItemConfigToDefault(const std::string& itemId) override;
    void InitCharacterPowerLevels();
    static int GetTrackIndexForPowerType(CurrencyType powerType);
    int GetPowerLevel(const std::string& characterId, CurrencyType powerType) const;
    int GetPowerLevel(int customizationIndex, int trackIndex) const;
    int GetSelectedCharacterPowerLevel(CurrencyType powerType) const;
    int GetMaxPowerLevel(const std::string& characterId, CurrencyType currencyType) const;
    int GetMaxPowerLevel(CurrencyType currencyType) const;
    int GetPowerPrice(const std::string& characterId, CurrencyType currencyType, int level) const;
    int GetPowerPrice(CurrencyType currencyType, int level) const;
    /// What the player lacks for it, or null when the level was raised.
    std::shared_ptr<CurrencyConversionData> TryPowerUpgrade(const Ref<CharacterInstance>& character,
                                                            CurrencyType currencyType,
                                                            CharacterUpgradeType upgradeType);
    /// An empty id means the selected character.
    bool IsCharacterUpgradedToMax(const std::string& characterId = {}) const;
    std::optional<UpgradeTrack> GetVideoUpgradeableTrackForCurrentCharacter(bool selectedCharacter) const;
    const CurrencyAccount* HasEnoughCurrencyForAnyUpgradeForCharacter(const std::string& characterId,
                                                                      int customizationIndex) const;
    bool CanAnyCharacterBeUpgradeableForCurrency(CurrencyType currencyType) const;
    int NumberOfAllCharacterUpgrades() const override;
    void AdjustBalanceOfMagnetsForTutorial();
    void TrackUpgradeVideoButtonOffer(const std::string& eventId, CurrencyType powerType, std::optional<bool> gotReward,
                                      bool forceActive, const std::string& failReason = {},
                                      const std::string& providerId = {}, const std::string& screenId = {});

    // Rents (CharacterManager.Rent.cpp)
    bool RentCharacterCustomization(const std::string& id);
    void RemoveRentedSkin(const std::string& id, bool forceSelection = false);
    void RemoveRentedSkinOnHomeEnter(const std::string& id) { RemoveRentedSkin(id, true); }
    void ResolvePendingRentedSkinRemoval();
    void RestoreSelectedCharacterIfNeeded();
    std::string GetLastValidSelectedCharacterBeforeRent() const;
    void SelectPreviousAvailableCharacter(const std::string& unavailableId);
    bool IsSelectedCharacterAvailable() const;

private:
    void SetSelectedCharacterReference(const std::string& id);
    void ResetSelectedCharacter(Vector3 position);
    void OnRentEnded(const std::string& id) { RemoveRentedSkin(id); }

    void RememberPreviousCharacterForRent(const std::string& rentedId);
    /// Whether the player owns it for good.
    bool IsValidRentFallbackCharacter(const std::string& id) const;
    bool ShouldDelayRentedSkinRemoval() const;
    void TryUpdateHomeSceneCharacterData();

    const std::vector<const Customization*>& AllCharacters() const;
    const std::vector<CharacterUpgradeTrack>& TracksOf(const std::string& characterId) const;
    void SetPowerLevel(const std::string& characterId, CurrencyType powerType, int level);
    /// None at the highest level.
    std::optional<int> NextPowerPrice(const std::string& characterId, CurrencyType powerType) const;
    bool CanAffordNextLevel(const std::string& characterId, CurrencyType powerType) const;
    CurrencyAccount& AccountFor(CurrencyType powerType) const;

    /// Outlasts the instance, should that be destroyed.
    std::optional<std::string> _selectedId;
};

} // namespace Korvalen::Brisklane
