#pragma once

#include "engine/assets/Assets.h"

#include <string>

namespace Korvalen::Brisklane {

/// What one store's build may do.
struct BuildStoreConfig : Engine::Asset {
    bool RemoveAdsMessageVisible = true;
    bool AdsEnabled = true;
    bool VideoClipsEnabled = true;
    std::string ContactUrl = "https://korvalen.example/contact";
};

/// The settings of every store, and the choice of this build's.
struct BuildStoreConfigs : Engine::Asset {
    BuildStoreConfig* None = nullptr;
    BuildStoreConfig* AppStore = nullptr;
    BuildStoreConfig* GooglePlay = nullptr;
    BuildStoreConfig* GooglePlayPc = nullptr;
    BuildStoreConfig* Flexion = nullptr;
    BuildStoreConfig* China = nullptr;
    BuildStoreConfig* Amazon = nullptr;
    BuildStoreConfig* GlobalHuawei = nullptr;
    BuildStoreConfig* GooglePlayAuto = nullptr;
    BuildStoreConfig* AmazonKids = nullptr;
    BuildStoreConfig* Samsung = nullptr;
    BuildStoreConfig* SubscriptionPartnerA = nullptr;
    BuildStoreConfig* SubscriptionPartnerB = nullptr;

    /// Makes this the asset that the static functions read.
    void Init();

    /// This build's settings, chosen on first use.
    static BuildStoreConfig& Config();
    /// Throws for a store group that no build is made for (the other phone platform's).
    static BuildStoreConfig& GetBuildStoreConfig();
};

} // namespace Korvalen::Brisklane
