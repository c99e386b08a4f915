#pragma once

#include "engine/assets/Assets.h"

#include <string>
#include <vector>

namespace Korvalen::Enterprise {

/// A product in the framework's own kind of catalogue.
struct IapPackAsset : Engine::Asset {
    /// Made by `CreateId`.
    std::string Id;
    std::string SuffixId;
    bool IsConsumable = false;
    bool RemoveAds = true;
    std::string IapType;

    void CreateId(const std::string& prefix);
};

/// Products whose ids share a prefix.
struct IapPacksGroup : Engine::Asset {
    std::string StoreIapPrefix;
    std::vector<IapPackAsset*> IapPacks;

    const std::vector<IapPackAsset*>& GetIapPacks() const { return IapPacks; }
    /// These give null when nothing matches.
    IapPackAsset* GetIapPackById(std::string_view id) const;
    IapPackAsset* GetIapPackByIdSuffix(std::string_view suffix) const;
    void CreateIDsForIapPacks();
};

} // namespace Korvalen::Enterprise
