#pragma once

#include "data/modes/MissionConfig.h"
#include "foundation/json/JsonRecord.h"

namespace Korvalen::Brisklane {

/// How far a mission has got.
struct ProgressData {
    int Target = 0;
    int Current = 0;

    ProgressData() = default;
    ProgressData(int current, int target) : Target(target), Current(current) {}
    ProgressData(const ProgressData&) = default;
    ProgressData& operator=(const ProgressData&) = default;
    virtual ~ProgressData() = default;

    bool IsCompleted() const { return Current >= Target; }
    /// "3/10".
    std::string ToString() const;

    JSON_RECORD(ProgressData);
};

/// One kind of item that a mission asks for.
struct PickupItemData {
    /// The pool id of the pick-up's template.
    int ItemTypeHash = 0;
    /// Into the configuration's `PickupItems`.
    int MissionPickupIndex = 0;

    JSON_RECORD(PickupItemData);
};

struct ItemFetchData {
    int CachedRandomTargetAmount = 0;
    std::vector<PickupItemData> PickupItemsData;

    JSON_RECORD(ItemFetchData);
};

/// The progress of an item-fetch mission, with the items that count.
struct ItemFetchProgressData : ProgressData {
    std::optional<ItemFetchData> FetchProgressData;

    ItemFetchProgressData() = default;
    /// Draws a target within the span of all pairs, and a different one of the `items` for each pair while they last.
    ItemFetchProgressData(const std::vector<ItemFetchMissionConfig::ItemTargetAmountPair>& targets,
                          std::vector<PickupItemData> items);

    void ResetProgress();

    JSON_RECORD(ItemFetchProgressData);
};

} // namespace Korvalen::Brisklane
