/*
 * Holds one shared set of feature switches, filled with store-based defaults and then partly
 * overwritten by the backend configuration. The static getters read that set without an instance,
 * but an instance must run `Init` to fill it and to subscribe to updates. An update that lacks the
 * needed settings puts the whole set back to the defaults.
 */
#include "services/BuildStoreFeatures.h"

#include "backend/config/BackendConfigurationManager.h"
#include "config/GameBackendConfiguration.h"
#include "engine/core/Static.h"
#include "foundation/util/BuildConfig.h"
#include "platform/native/Publishing.h"
#include "services/debug/MiscDebugSettings.h"

namespace Korvalen::Brisklane {
namespace {

struct Switches {
    bool AreAdsEnabled = false;
    bool IsVideoGalleryEnabled = false;
    bool IsCrossPromoEnabled = false;
    bool IsUIEnabled = false;
    bool IsFPSEnabled = false;
};

Switches& Current() {
    return Engine::Static<Switches>();
}

/// Only the developer menu turns the frame rate on, and a build without the menu has none of its code.
bool ShowsFrameRate() {
    if constexpr (BuildConfig::IsDevel)
        return MiscDebugSettings::Switches().ShowFpsPing;
    else
        return false;
}

} // namespace

void BuildStoreFeatures::Init() {
    // The defaults go in before the subscription, so that they cannot overwrite a configuration
    // delivered during registration.
    SetDefaults();
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &BuildStoreFeatures::OnGridUpdate);
}

void BuildStoreFeatures::SetDefaults() {
    Current() = {.AreAdsEnabled = AreAdsEnabledDefault(),
                 .IsVideoGalleryEnabled = IsVideoGalleryEnabledDefault(),
                 .IsCrossPromoEnabled = true,
                 .IsUIEnabled = true,
                 .IsFPSEnabled = ShowsFrameRate()};
}

void BuildStoreFeatures::OnGridUpdate(const Config::GameBackendConfiguration& configuration) {
    // Falling back replaces the whole set, so a value given by `SetFPSEnabled` is lost too and the
    // frame rate follows `ShowsFrameRate` again.
    if (!BackendConfigurationManager->Ready() || !configuration.Ext || !configuration.Ext->GameConfig)
        return SetDefaults();

    // Only these two come from the backend; the other switches keep their values.
    Current().AreAdsEnabled = configuration.Ext->GameConfig->AdsEnabled;
    Current().IsVideoGalleryEnabled = configuration.Ext->GameConfig->VideoGalleryEnabled;
}

bool BuildStoreFeatures::AreAdsEnabledDefault() {
    using enum StoreGroup;
    // These store groups start without ads, and without the video gallery too, as its default is
    // this same result.
    return !Publishing::IsStoreGroupAnyOf({SubscriptionPartnerA, SubscriptionPartnerB, Huawei});
}

bool BuildStoreFeatures::AreAdsEnabled() {
    return Current().AreAdsEnabled;
}

bool BuildStoreFeatures::IsVideoGalleryEnabled() {
    return Current().IsVideoGalleryEnabled;
}

bool BuildStoreFeatures::IsCrossPromoEnabled() {
    return Current().IsCrossPromoEnabled;
}

bool BuildStoreFeatures::IsUIEnabled() {
    return Current().IsUIEnabled;
}

bool BuildStoreFeatures::IsFPSEnabled() {
    return Current().IsFPSEnabled;
}

void BuildStoreFeatures::SetFPSEnabled(bool enabled) {
    Current().IsFPSEnabled = enabled;
}

} // namespace Korvalen::Brisklane
