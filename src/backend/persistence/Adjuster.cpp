#include "backend/persistence/Adjuster.h"

#include "backend/persistence/SavedDataDamage.h"
#include "backend/persistence/StoredJson.h"
#include "engine/core/Log.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "foundation/util/StringUtils.h"
#include "platform/analytics/FrameworkBqEvents.h"

#include <algorithm>

namespace Korvalen::Enterprise {
namespace {

/// A list that cannot be read is dropped from the store.
template <class T>
std::vector<T> GetPreferenceAsList(IPreferences& preferences, const std::string& key) {
    std::vector<T> list;
    if (!StoredJson::TryLoad(preferences, key, list)) preferences.Remove(key);
    return list;
}

/// The ids of the adjustments applied. Where neither copy can be read (each told as it was read), the list is made
/// whole as none: the backend offers an adjustment only until the save that follows its payment confirms it, so that
/// one that it offers afterwards was not paid here.
std::vector<std::string> AppliedIds(IPreferences& preferences) {
    const std::string key = Adjuster::AdjustmentIdsPrefKey;
    if (auto ids = SavedDataDamage::ReadPaidList(preferences, key, Outside::MostEntriesOfAList)) return *ids;
    SavedDataDamage::WritePaidList(preferences, key, {});
    Engine::Log::Warning(fmt::format("The saved {} is made whole as none: the backend offers again only the "
                                     "adjustments that no save confirmed",
                                     key));
    return {};
}

} // namespace

JSON_KEYS(Adjustment) {
    keys.Add("aId", &Adjustment::Id);
    // A pack that cannot be used is refused alone: the others are paid, and the adjustment is confirmed.
    keys.AddAs<Json::Refusing>("pRs", &Adjustment::AdjustmentPacks);
}

Adjuster::Adjuster(IPreferences& preferences)
    : PendingAdjustments(GetPreferenceAsList<BackendRewardPack>(preferences, PendingAdjustmentIdsPrefKey)),
      _preferences(preferences), _appliedAdjustments(AppliedIds(preferences)) {}

bool Adjuster::ApplyAdjustment(const Adjustment& adjustment) {
    const std::string& id = Json::OrEmpty(adjustment.Id);
    if (!StringUtils::HasText(id) || WasIdParsedBefore(id)) {
        AdjustInfoAdjustFailed::Create(Json::Serialize(adjustment)).Post();
        return false;
    }
    SaveId(id);
    std::ranges::copy(Json::OrEmpty(adjustment.AdjustmentPacks), std::back_inserter(PendingAdjustments));
    return true;
}

bool Adjuster::WasIdParsedBefore(const std::string& id) const {
    return std::ranges::count(_appliedAdjustments, id) > 0;
}

void Adjuster::SaveId(const std::string& id) {
    _appliedAdjustments.push_back(id);
    // The newest are kept: an adjustment far older than the bound is long confirmed, and never offered again.
    if (_appliedAdjustments.size() > Outside::MostEntriesOfAList)
        _appliedAdjustments.erase(_appliedAdjustments.begin());
    SavedDataDamage::WritePaidList(_preferences, AdjustmentIdsPrefKey, _appliedAdjustments);
}

void Adjuster::SavePendingAdjustments() {
    StoredJson::Store(_preferences, PendingAdjustmentIdsPrefKey, PendingAdjustments);
}

} // namespace Korvalen::Enterprise
