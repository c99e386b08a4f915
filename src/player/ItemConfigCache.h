#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Task.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>

namespace Korvalen::Brisklane {

class ItemConfigEventManager;
struct ItemConfig;

/// Keeps one file per type of item configuration, and downloads them one at a time. Main thread only; parsing, hashing
/// and writing happen on a worker.
class ItemConfigCache : public Engine::Trackable {
public:
    static constexpr const char* VaultLootKey = "QV_VAULT_LOOT";
    static constexpr const char* FreeVaultLootKey = "QV_FREE_VAULT_LOOT";
    static constexpr const char* DiamondVaultLootKey = "QV_DIAMOND_VAULT_LOOT";
    static constexpr const char* VideoLootKey = "QV_VIDEO_LOOT";
    static constexpr const char* PremiumVideoLootKey = "QV_PREMIUM_VIDEO_LOOT";
    static constexpr const char* YardAddOnsKey = "QV_YARD_ADDONS";
    static constexpr const char* CharacterUpgradesKey = "QV_CHARACTER_UPGRADES";
    static constexpr const char* GachaLootKey = "QV_LUCKYCARDS_LOOT";
    static constexpr const char* MultiplierLootKey = "LOOT_TABLE_MULTIPLIER";
    static constexpr std::array SupportedItemConfigurations{
        VaultLootKey,  FreeVaultLootKey,     DiamondVaultLootKey, VideoLootKey,     PremiumVideoLootKey,
        YardAddOnsKey, CharacterUpgradesKey, GachaLootKey,        MultiplierLootKey};

    Dep<Brisklane::ItemConfigEventManager> ItemConfigEventManager;

    void Init();
    void ClearPrefs();

    /// The type's configuration when its file came from this address; otherwise none.
    std::shared_ptr<ItemConfig> TryToGetCachedItems(const std::string& url, const std::string& type);
    /// Fills in a `config` that has its type and address. A failure throws, and leaves the earlier file in place.
    Engine::Task<> DownloadAndCacheItems(std::shared_ptr<ItemConfig> config, std::string backendHash);
    std::filesystem::path GetFilePath(const std::string& type) const;

    /// A type's file: the address that it came from, the hash of its text, and the text itself.
    struct File {
        std::string Url;
        std::string Hash;
        std::string Text;
    };

private:
    const File& Load(const std::string& type);

    std::string _userAgentName;
    std::filesystem::path _persistentFilePath;
    /// The parsed files, by type.
    std::map<std::string, File> _cachedItems;
    Engine::Semaphore _downloadQueue;
};

} // namespace Korvalen::Brisklane
