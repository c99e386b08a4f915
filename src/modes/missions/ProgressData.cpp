/*
 * Holds the progress of missions in the form in which it is saved, and draws what an item-fetch
 * mission asks for. The drawn amount is kept apart from the running target, so that a reset can
 * restore it.
 */
#include "modes/missions/ProgressData.h"

#include "engine/core/math/Random.h"
#include "foundation/json/JsonSerializer.h"

namespace Korvalen::Brisklane {

JSON_KEYS(ProgressData) {
    keys.AddAs<Json::Signed>("t", &ProgressData::Target);
    keys.AddAs<Json::Signed>("c", &ProgressData::Current);
}

JSON_KEYS(PickupItemData) {
    keys.AddAs<Json::Signed>("iTH", &PickupItemData::ItemTypeHash);
    keys.AddAs<Json::Signed>("mPI", &PickupItemData::MissionPickupIndex);
}

JSON_KEYS(ItemFetchData) {
    keys.AddAs<Json::Signed>("cRTA", &ItemFetchData::CachedRandomTargetAmount);
    keys.Add("pID", &ItemFetchData::PickupItemsData);
}

JSON_KEYS(ItemFetchProgressData) {
    keys.Add("iFPD", &ItemFetchProgressData::FetchProgressData);
    keys.Inherit<ProgressData>();
}

std::string ProgressData::ToString() const {
    return fmt::format("{}/{}", Current, Target);
}

ItemFetchProgressData::ItemFetchProgressData(const std::vector<ItemFetchMissionConfig::ItemTargetAmountPair>& targets,
                                             std::vector<PickupItemData> items) {
    // Without a pair there would be no bounds to take a span from.
    if (targets.empty()) throw Engine::ArgumentError("An item-fetch mission needs a target");

    std::vector<int> bounds;
    // The bounds of the pairs are pooled: 5 to 10 and 20 to 30 give one draw from 5 up to 29, the
    // upper end being excluded.
    for (const auto& pair : targets) bounds.insert(bounds.end(), {pair.MinTargetAmount, pair.MaxTargetAmount});
    const auto [least, most] = std::ranges::minmax(bounds);

    ItemFetchData& wanted = FetchProgressData.emplace();
    wanted.CachedRandomTargetAmount = Engine::Random::Range(least, most);
    // Drawn items leave the list, which is the constructor's own copy, so no entry is drawn twice.
    while (wanted.PickupItemsData.size() < targets.size() && !items.empty()) {
        const auto drawn = items.begin() + Engine::Random::Range(0, static_cast<int>(items.size()));
        wanted.PickupItemsData.push_back(*drawn);
        items.erase(drawn);
    }
    // Copies the drawn amount into Target, which would otherwise stay 0 and count as completed.
    ResetProgress();
}

void ItemFetchProgressData::ResetProgress() {
    Current = 0;
    if (FetchProgressData) Target = FetchProgressData->CachedRandomTargetAmount;
}

} // namespace Korvalen::Brisklane
