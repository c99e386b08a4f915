/*
 * Describes the fields of the product assets, builds product ids out of a group's prefix and each
 * product's suffix, and finds products by either the whole id or the suffix.
 */
#include "meta/shop/purchasing/iap/IapPackAsset.h"

#include "data/common/FindAsset.h"
#include "engine/assets/Describe.h"

namespace Korvalen::Enterprise {

DESCRIBE(IapPackAsset, Engine::Asset) {
    FIELD(Id);
    FIELD(SuffixId);
    FIELD(IsConsumable);
    FIELD(RemoveAds);
    FIELD(IapType);
}

DESCRIBE(IapPacksGroup, Engine::Asset) {
    FIELD(StoreIapPrefix);
    FIELD(IapPacks);
}

void IapPackAsset::CreateId(const std::string& prefix) {
    // The prefix "shop" and the suffix "gems" give "shop.gems". The id is rebuilt from the suffix
    // each time, so a repeated call does not add the prefix twice.
    Id = prefix.empty() ? SuffixId : prefix + "." + SuffixId;
}

IapPackAsset* IapPacksGroup::GetIapPackById(std::string_view id) const {
    return Brisklane::FindAsset(IapPacks, id, &IapPackAsset::Id);
}

IapPackAsset* IapPacksGroup::GetIapPackByIdSuffix(std::string_view suffix) const {
    return Brisklane::FindAsset(IapPacks, suffix, &IapPackAsset::SuffixId);
}

void IapPacksGroup::CreateIDsForIapPacks() {
    for (IapPackAsset* pack : IapPacks) Need(pack).CreateId(StoreIapPrefix);
}

} // namespace Korvalen::Enterprise
