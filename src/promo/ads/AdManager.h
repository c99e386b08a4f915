#pragma once

#include "engine/core/Event.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {

class IAdPlugin;

/// Whether ads are shown at all, as the platform reports it.
class AdManager : public Engine::Trackable {
public:
    Event<bool> OnAdsEnabledChanged;

    explicit AdManager(IAdPlugin& adPlugin);

    bool AdsEnabled() const;

private:
    void AdsEnabledChanged(bool enabled) { OnAdsEnabledChanged.Raise(enabled); }

    IAdPlugin& _adPlugin;
};

} // namespace Korvalen::Enterprise
