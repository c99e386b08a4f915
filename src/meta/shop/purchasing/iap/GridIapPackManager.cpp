/*
 * Turns the configuration's list of store packs into a map by product id, rebuilt whole each time
 * the configuration changes. Setup registers Load, which refuses faulty entries one by one and
 * hands the others to ReadPack, which does the same for their items. Readers go through GetPack
 * and GetAmount, and OnGridIapsChange tells them when to ask again.
 */
#include "meta/shop/purchasing/iap/GridIapPackManager.h"

#include "backend/config/BackendConfigurationManager.h"
#include "backend/config/legacy/ObsoleteCommonBackendData.h"
#include "data/common/CurrencyTable.h"
#include "foundation/util/OutsideValues.h"

#include <fmt/format.h>

namespace Korvalen::Enterprise {

namespace {

// Needs an entry with an id, which Load has checked, as the id is dereferenced here without a
// test.
GridIapPack ReadPack(const BeIapuPack& entry, int position) {
    GridIapPack pack{.Id = *entry.Id, .Position = position, .ClickUrl = entry.ClickUrl.value_or("")};
    // Without a list of items ItemMap stays unset, which GetAmount answers with no value; that
    // differs from a map that is there but lacks the item.
    if (!entry.Items) return pack;

    pack.ItemMap.emplace();
    for (const BeGridIapPackItemReward& item : *entry.Items) {
        const std::string name = item.Name.value_or("");
        // An item of nothing that the game keeps is given by no purchase, and one listed again would not be either.
        const char* fault = !Brisklane::CurrencyTable::IsValidCurrency(name) ? "its item {:?} is nothing the game keeps"
                            : pack.ItemMap->contains(name)                   ? "its item {:?} is listed before"
                                                                             : nullptr;
        if (fault) {
            Outside::Refuse(fmt::format(R"(The store's pack {:?})", Outside::Shown(pack.Id)),
                            Outside::RefusedError("{}", fmt::format(fmt::runtime(fault), Outside::Shown(name))));
            continue;
        }
        pack.ItemMap->try_emplace(name, GridIapPackItem{name, item.Amount});
    }
    return pack;
}

} // namespace

void GridIapPackManager::Setup() {
    BackendConfigurationManager->RegisterAndTriggerConfigurationChanged(this, &GridIapPackManager::Load);
}

std::shared_ptr<GridIapPack> GridIapPackManager::GetPack(std::string_view id) const {
    const auto found = _packs.find(id);
    return found == _packs.end() ? nullptr : found->second;
}

std::optional<int> GridIapPackManager::GetAmount(const GridIapPack& pack, std::string_view itemId) {
    if (!pack.ItemMap) return std::nullopt;
    const auto found = pack.ItemMap->find(itemId);
    return found == pack.ItemMap->end() ? std::nullopt : std::optional(found->second.Amount);
}

void GridIapPackManager::Load(const ObsoleteCommonBackendData& configuration) {
    const bool wasReady = Ready();
    // Packs that callers still hold through their shared pointers outlive this, with their old
    // contents.
    _packs.clear();
    for (const BeIapuPack& entry : Json::OrEmpty(configuration.IapuPacks)) {
        const std::string id = entry.Id.value_or("");
        // A pack is sold as it is listed first; one whose items were all refused holds nothing to sell.
        const char* fault = id.empty()                            ? "it names no product"
                            : _packs.contains(id)                 ? "it is listed before"
                            : entry.Items && entry.Items->empty() ? "it holds no item that can be given"
                                                                  : nullptr;
        if (fault) {
            Outside::Refuse(fmt::format(R"(The store's pack {:?})", Outside::Shown(id)),
                            Outside::RefusedError("{}", fault));
            continue;
        }
        // Counts the packs accepted so far, so refused entries leave no gap: of three entries
        // whose second is refused, the first gets 0 and the third gets 1.
        const int position = static_cast<int>(_packs.size());
        _packs.try_emplace(id, std::make_shared<GridIapPack>(ReadPack(entry, position)));
    }
    // Silent only when there was nothing before and there is nothing now; a list that becomes
    // empty is still announced.
    if (wasReady || Ready()) OnGridIapsChange.Raise();
}

} // namespace Korvalen::Enterprise
