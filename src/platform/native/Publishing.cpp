/*
 * Turns the store and publisher ids that the activity reports into enumeration values, and answers
 * questions about the store group. An id is fetched on first use, looked up in a table and cached,
 * so later questions need no native call. The group checks all go through `Group`.
 */
#include "platform/native/Publishing.h"

#include "engine/core/Enum.h"
#include "engine/core/Static.h"
#include "platform/native/AndroidPluginManager.h"

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

using enum StoreGroup;

// The match is exact, including case, and several ids may share a group: `googleplaypc` and
// `googlepc` both give `GooglePlayPc`. No id here leads to `AppStore`, `ChinaAppStore` or
// `AppleArcade`.
constexpr std::pair<std::string_view, StoreGroup> GroupIds[] = {
    {"googleplay", GooglePlay},
    {"googleplaypc", GooglePlayPc},
    {"googlepc", GooglePlayPc},
    {"googleplayauto", GooglePlayAuto},
    {"amazon", Amazon},
    {"subscriptiona", SubscriptionPartnerA},
    {"chinageneral", ChinaAndroid},
    {"flexion", Flexion},
    {"ghuawei", Huawei},
    {"gsamsung", Samsung},
    {"subscriptionb", SubscriptionPartnerB},
    {"amazonkids", AmazonKids},
};

// An id that is not listed gives `Korvalen`, the first value, so the result does not tell an
// unknown publisher from that one.
constexpr std::pair<std::string_view, Publisher> PublisherIds[] = {
    {"korvalen", Publisher::Korvalen},  {"north", Publisher::PartnerNorth}, {"east", Publisher::PartnerEast},
    {"south", Publisher::PartnerSouth}, {"west", Publisher::PartnerWest},
};

/// Asks the activity once. An id that the table lacks gives the enumeration's first value.
template <class Value, size_t Count>
Value Resolve(std::string_view method, const std::pair<std::string_view, Value> (&ids)[Count]) {
    // The cache is keyed by the value type, not by `method`: a second method with the same type
    // would get the first one's answer.
    auto& cached = Engine::Static<std::optional<Value>>();
    if (!cached) {
        const auto id = AndroidPluginManager::Instance().ActivityCall<std::string>(method);
        const auto found = std::ranges::find_if(ids, [&](const auto& entry) { return entry.first == id; });
        // The fallback is stored too, so an unknown id is not asked for again.
        cached = found == std::end(ids) ? Value() : found->second;
    }
    return *cached;
}

} // namespace

// Repeats the values of the enumeration in the header, so a new store group has to be added in
// both places.
DESCRIBE_ENUM(StoreGroup, None, AppStore, GooglePlay, GooglePlayPc, GooglePlayAuto, Flexion, ChinaAndroid, Amazon,
              SubscriptionPartnerA, SubscriptionPartnerB, Huawei, AmazonKids, ChinaAppStore, AppleArcade, Samsung);

StoreGroup Publishing::Group() {
    return Resolve("getStoreGroup", GroupIds);
}

Publisher Publishing::Publisher() {
    return Resolve("getPublisherId", PublisherIds);
}

bool Publishing::IsStoreGroupAnyOf(std::initializer_list<StoreGroup> groups) {
    return std::ranges::find(groups, Group()) != groups.end();
}

bool Publishing::IsSubscriptionBasedGroup() {
    return IsStoreGroupAnyOf({SubscriptionPartnerA, SubscriptionPartnerB, AppleArcade, AmazonKids});
}

// `None` counts as custom too. For example, `googleplay` gives false, while `googlepc` or an
// unknown id gives true.
bool Publishing::IsCustomBuild() {
    return !IsStoreGroupAnyOf({AppStore, GooglePlay});
}

bool Publishing::IsChina() {
    return IsStoreGroupAnyOf({ChinaAppStore, ChinaAndroid});
}

} // namespace Korvalen::Enterprise
