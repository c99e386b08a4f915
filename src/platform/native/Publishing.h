#pragma once

#include "foundation/Enterprise.h"

#include <initializer_list>

namespace Korvalen::Enterprise {

enum class StoreGroup {
    None,
    AppStore,
    GooglePlay,
    GooglePlayPc,
    GooglePlayAuto,
    Flexion,
    ChinaAndroid,
    Amazon,
    /// The two partners that sell the game by subscription.
    SubscriptionPartnerA,
    SubscriptionPartnerB,
    Huawei,
    AmazonKids,
    ChinaAppStore,
    AppleArcade,
    Samsung,
};

enum class Publisher { Korvalen, PartnerNorth, PartnerEast, PartnerSouth, PartnerWest };

/// Where and by whom this build is published.
struct Publishing {
    /// `None` for a store that the game does not know.
    static StoreGroup Group();
    static Enterprise::Publisher Publisher();

    static bool IsStoreGroupAnyOf(std::initializer_list<StoreGroup> groups);
    /// Such stores allow neither ad buttons nor purchase offers.
    static bool IsSubscriptionBasedGroup();
    static bool IsCustomBuild();
    static bool IsChina();
};

} // namespace Korvalen::Enterprise
