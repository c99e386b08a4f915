/*
 * Describes the settings of each store and picks those of the running build. Init records the
 * asset to read from, and must come before the first call of either static function. Config then
 * asks for the store group once and keeps the answer, while GetBuildStoreConfig chooses afresh at
 * each call.
 */
#include "data/common/BuildStoreConfigs.h"

#include "engine/assets/Describe.h"
#include "engine/core/Error.h"
#include "engine/core/Static.h"
#include "platform/native/Publishing.h"

namespace Korvalen::Brisklane {

DESCRIBE(BuildStoreConfig, Engine::Asset) {
    FIELD(RemoveAdsMessageVisible);
    FIELD(AdsEnabled);
    FIELD(VideoClipsEnabled);
    FIELD(ContactUrl);
}

DESCRIBE(BuildStoreConfigs, Engine::Asset) {
    // GetBuildStoreConfig dereferences these pointers without a null check. A new store needs a
    // field, an entry here and a case in that switch.
    REQUIRED(None);
    REQUIRED(AppStore);
    REQUIRED(GooglePlay);
    REQUIRED(GooglePlayPc);
    REQUIRED(Flexion);
    REQUIRED(China);
    REQUIRED(Amazon);
    REQUIRED(GlobalHuawei);
    REQUIRED(GooglePlayAuto);
    REQUIRED(AmazonKids);
    REQUIRED(Samsung);
    REQUIRED(SubscriptionPartnerA);
    REQUIRED(SubscriptionPartnerB);
}

namespace {

struct State {
    BuildStoreConfigs* Configs = nullptr;
    BuildStoreConfig* CachedBuildStoreConfig = nullptr;
};

} // namespace

// A choice that Config has already cached stays in force.
void BuildStoreConfigs::Init() {
    Engine::Static<State>().Configs = this;
}

BuildStoreConfig& BuildStoreConfigs::Config() {
    // A reference to the stored pointer, so that the assignment below reaches the shared state. If
    // the choice throws, the pointer stays null and the next call tries again.
    BuildStoreConfig*& cached = Engine::Static<State>().CachedBuildStoreConfig;
    if (!cached) cached = &GetBuildStoreConfig();
    return *cached;
}

BuildStoreConfig& BuildStoreConfigs::GetBuildStoreConfig() {
    const BuildStoreConfigs* configs = Engine::Static<State>().Configs;
    if (!configs) throw Engine::InvalidOperationError("BuildStoreConfigs has not been initialised");

    // Two groups differ in name from their fields: ChinaAndroid reads China, and Huawei reads
    // GlobalHuawei.
    switch (Publishing::Group()) {
    case StoreGroup::None: return *configs->None;
    case StoreGroup::AppStore: return *configs->AppStore;
    case StoreGroup::GooglePlay: return *configs->GooglePlay;
    case StoreGroup::GooglePlayPc: return *configs->GooglePlayPc;
    case StoreGroup::Flexion: return *configs->Flexion;
    case StoreGroup::ChinaAndroid: return *configs->China;
    case StoreGroup::Amazon: return *configs->Amazon;
    case StoreGroup::Huawei: return *configs->GlobalHuawei;
    case StoreGroup::GooglePlayAuto: return *configs->GooglePlayAuto;
    case StoreGroup::AmazonKids: return *configs->AmazonKids;
    case StoreGroup::Samsung: return *configs->Samsung;
    case StoreGroup::SubscriptionPartnerA: return *configs->SubscriptionPartnerA;
    case StoreGroup::SubscriptionPartnerB: return *configs->SubscriptionPartnerB;
    default: throw Engine::NotSupportedError("This store group has no build settings");
    }
}

} // namespace Korvalen::Brisklane
