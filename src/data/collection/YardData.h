#pragma once

#include "data/collection/Customization.h"
#include "foundation/util/AssetReference.h"

#include <string>
#include <vector>

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

class BrskIapPack;

/// A yard: its content, what it costs, and what finishing it unlocks.
struct YardData : BaseData {
    static constexpr int NumberOfUpgrades = 5;

    struct YardElementLevel {
        Engine::Sprite* UISprite = nullptr;
    };

    /// The pictures of one element, level by level.
    struct YardElement {
        std::vector<YardElementLevel> YardLevels = std::vector<YardElementLevel>(NumberOfUpgrades);
    };

    AssetReference Yard;
    AssetReference UIAsset;
    /// Loaded into the yard in this order.
    std::vector<AssetReference> YardTemplates;
    /// The upgrade animation of each element.
    std::vector<AssetReference> YardASMs;
    AssetReference YardElementImages;
    bool InvertDownloadSizeColor = false;
    /// Empty for a yard that is built in.
    std::string AssetBundleName;
    int DynamiteUnlockPrice = 0;
    std::string CharacterUnlockID;
    std::string YardUnlockID;
    std::vector<BrskIapPack*> BuildIaps;
    std::vector<BrskIapPack*> UnlockIaps;
};

struct YardCustomizationList : BaseCustomizationList<YardData> {
    /// Yards keep the order of the list, whatever their indices.
    std::vector<const Customization*> GetCustomizations() const override { return InListOrder(); }
};

/// When yards are downloaded without being asked for.
struct YardConfiguration {
    int MaximumNumberOfAutomaticDownloads = 0;
    int NumberOfUpgradesLeftForAutomaticDownload = 0;
    int FirstFakeDownloadableYardIndex = 0;
};

} // namespace Korvalen::Brisklane
