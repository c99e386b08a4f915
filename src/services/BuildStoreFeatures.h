#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Ref.h"

namespace Korvalen::Enterprise {
class BackendConfigurationManager;
}

namespace Korvalen::Brisklane::Config {
struct GameBackendConfiguration;
}

namespace Korvalen::Brisklane {

/// The switches that depend on the store this build is published in. The backend configuration can turn ads and the
/// video gallery on or off for any store. All are off until `Init`.
class BuildStoreFeatures : public Engine::Trackable {
public:
    Dep<Enterprise::BackendConfigurationManager> BackendConfigurationManager;

    void Init();

    static bool AreAdsEnabled();
    static bool IsVideoGalleryEnabled();
    static bool IsCrossPromoEnabled();
    /// Whether toggling the frame-rate display also changes `IsFPSEnabled`.
    static bool IsUIEnabled();
    static bool IsFPSEnabled();
    static void SetFPSEnabled(bool enabled);

    static bool AreAdsEnabledDefault();
    static bool IsVideoGalleryEnabledDefault() { return AreAdsEnabledDefault(); }

private:
    static void SetDefaults();
    void OnGridUpdate(const Config::GameBackendConfiguration& configuration);
};

} // namespace Korvalen::Brisklane
