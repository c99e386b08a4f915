#pragma once

#include "data/collection/TransportData.h"
#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

#include <map>
#include <optional>

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
class IPreferences;
} // namespace Korvalen::Enterprise

namespace Korvalen::Brisklane {

class BaseGameState;
class BrskCurrencyManager;
class BrskGameStateManager;
class BrskPersistenceManager;
class CachedSprite;
class CharacterManager;
class CustomizationsManager;
class MetaReskins;
class TutorialManager;

namespace Config {
struct GameBackendConfiguration;
struct TransportMetaCollectionBackendConfig;
} // namespace Config

/// The bicycles and skateboards that the player can collect: their prices, which are owned and which is ridden.
class TransportMetaCollectionManager : public Engine::Trackable {
public:
    using Entries = std::vector<std::shared_ptr<TransportMetaCollectionTransportConfig>>;
    using BackendSection = Brisklane::Config::TransportMetaCollectionBackendConfig;

    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;
    Dep<Brisklane::CharacterManager> CharacterManager;
    Dep<BrskCurrencyManager> CurrencyManager;
    Dep<Brisklane::CustomizationsManager> CustomizationsManager;
    Dep<BrskGameStateManager> GameStateManager;
    Dep<Brisklane::GlobalTransportMetaCollectionConfig> GlobalTransportMetaCollectionConfig;
    Dep<BrskPersistenceManager> PersistenceManager;
    Dep<Enterprise::IPreferences> Preferences;
    Dep<MetaReskins> RunnerReskinManager;
    Dep<Brisklane::TransportCustomizationList> TransportCustomizationList;
    Dep<Brisklane::TutorialManager> TutorialManager;

    /// Both are set from `Init` on.
    Dep<TransportData> SelectedTransport;
    Dep<TransportData> NoTransportData;
    /// The selected one does not count.
    bool IsAnyTransportUnlocked = false;
    /// Home clears it once the character has reacted.
    bool HasSelectedNewTransport = false;

    void Init();
    void LoadSavedSelectedTransport();

    /// In display order.
    const Entries& Transports() const { return _config ? _config->TransportsConfigurations : _defaultTransports; }
    void SetConfig(std::optional<TransportMetaCollectionConfig> newConfig);
    /// None while the built-in collection is in force.
    const std::optional<TransportMetaCollectionConfig>& Config() const { return _config; }
    /// None for a section without rides. A ride that the game does not know, one listed again, or one priced in a
    /// currency that it lacks is passed over and reported, as is such an id in the order; the others keep theirs.
    std::optional<TransportMetaCollectionConfig> TryParseBackendConfiguration(const BackendSection& section) const;

    void SetSelectedTransport(const std::string& transportId, bool shouldSaveState);
    void UnlockTransport(const std::string& transportId);
    bool IsTransportUnlocked(const std::string& transportId) const;
    bool CheckTransportExists(const std::string& transportId) const;
    int NumberOfTransportUnlocks() const;
    bool IsNotificationAllowed() const;
    /// Empty for an unknown id.
    std::string GetTransportLocalizationKey(const std::string& transportId) const;
    /// The caller disposes it.
    std::shared_ptr<CachedSprite> GetSpriteForTransport(const std::string& transportId) const;

    /// Opens the collection to a player who has come far enough.
    void TryUnlock();
    bool IsEntryPointUnlocked() const;
    /// How often the collection has been opened.
    int EnterNumber() const;
    void SetEnterNumber(int number);

    /// Gives the new count.
    int HandleWatchVideoForTransport(const std::string& transportId);
    int GetWatchedVideosForTransport(const std::string& transportId) const;
    /// Forgets the watched videos.
    void ResetPreferences();
    /// Takes up the document's collection for the current state; the developer menu hands it mocks.
    void OnGridUpdate(const Brisklane::Config::GameBackendConfiguration& configuration);

private:
    void SetNoTransportData();
    void SetDefaultTransportsConfiguration();
    void StateExit(BaseGameState* nextState, const Payload&) { TrySetConfig(nextState); }
    void TrySetConfig(const BaseGameState* gameState);
    void SetTransportsState();
    std::map<std::string, int> WatchedVideosPerTransport() const;

    Entries _defaultTransports;
    std::optional<TransportMetaCollectionConfig> _config;
    std::shared_ptr<BackendSection> _cachedBackendConfig;
    /// The section that the configuration in force was last read from.
    std::shared_ptr<BackendSection> _sectionRead;
};

} // namespace Korvalen::Brisklane
