/*
 * Runs the mission of gathering certain items along the track. Segment counters for the main and
 * side worlds decide when an item is due, GetItemHashId picks which one, and PickedUpItem counts
 * it if the mission wants it. The progress, with its list of items, is stored as one JSON text and
 * is brought back within bounds when it is loaded. StartRun copies that list for the run, so it
 * comes before the picking.
 */
#include "modes/missions/ItemFetchMissionController.h"

#include "backend/persistence/IPreferences.h"
#include "engine/core/math/Random.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "foundation/util/OutsideValues.h"
#include "runner/placeables/pickups/EventPickups.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* ProgressKey = "ItemFetchMissionData.ItemFetchMissionDataKey";
/// A run counts from here, so that its first item comes early.
constexpr int MainWorldSegmentsAtStart = 5;

MissionItemPickup& ItemAt(const ItemFetchMissionConfig& config, int index) {
    // An index outside the configured list makes `at` throw instead of reading past its end.
    return *Need(config.PickupItems.at(static_cast<size_t>(index))).GetComponent<MissionItemPickup>();
}

bool TakeIfDue(int& segmentsRan, int needed) {
    if (segmentsRan < needed) return false;
    // The count starts over only when an item is due. With 8 segments needed, a counter starting
    // at 5 is due after 3 more, and from then on after a full 8.
    segmentsRan = 0;
    return true;
}

} // namespace

bool ItemFetchMissionController::EnoughSegmentsRan() {
    // Both counters are checked before the results are joined. Calling TakeIfDue inside the `||`
    // would skip the side world whenever the main world is due, and leave its counter standing.
    const bool isDueInMainWorld = TakeIfDue(MainWorldSegmentsRan, Config->MainWorldSegments);
    const bool isDueInSideWorld = TakeIfDue(SideWorldSegmentsRan, Config->SideWorldSegments);
    return isDueInMainWorld || isDueInSideWorld;
}

int ItemFetchMissionController::GetItemHashId() const {
    const auto& items = RunningItemFetchData.PickupItemsData;
    // The choice comes from the copy made at the start of the run; an empty list gives 0.
    return items.empty() ? 0 : items[Engine::Random::Range(0, static_cast<int>(items.size()))].ItemTypeHash;
}

void ItemFetchMissionController::PickedUpItem(int itemTypeHash) {
    if (!CanUpdateLogic() || !Progress || Progress->IsCompleted()) return;

    const auto& wanted = Need(FetchProgress()->FetchProgressData).PickupItemsData;
    // Items are matched by type hash, and one that is not on the mission's list changes nothing.
    if (std::ranges::find(wanted, itemTypeHash, &PickupItemData::ItemTypeHash) == wanted.end()) return;
    ++Progress->Current;
    // Raised after the count and before the completion check, so listeners see the last item
    // arrive first.
    OnItemPickedUp.Raise(FetchProgress(), this);
    CompleteMissionIfReached();
}

std::vector<Engine::Sprite*> ItemFetchMissionController::ItemIcons() const {
    std::vector<Engine::Sprite*> icons;
    if (!Progress) return icons;
    for (const PickupItemData& item : Need(FetchProgress()->FetchProgressData).PickupItemsData) {
        icons.push_back(ItemAt(*Config, item.MissionPickupIndex).ItemIcon);
    }
    return icons;
}

void ItemFetchMissionController::ResetProperties() {
    std::vector<PickupItemData> items;
    for (int index = 0; index < std::ssize(Config->PickupItems); ++index) {
        // Keeps both the hash, which PickedUpItem compares, and the position, by which ItemIcons
        // finds the item in the configuration again.
        items.push_back({ItemAt(*Config, index).HashId, index});
    }
    // Set before the base reset, which calls ResetProgress and so saves this new progress.
    Progress = std::make_shared<ItemFetchProgressData>(GetTargetAmount(), std::move(items));
    MissionController::ResetProperties();
}

void ItemFetchMissionController::ResetProgress() {
    if (Progress) FetchProgress()->ResetProgress();
    Save();
}

void ItemFetchMissionController::Save() {
    if (Progress) Preferences->Set(ProgressKey, Json::Serialize(*FetchProgress()));
}

void ItemFetchMissionController::ClearPrefs() {
    Preferences->Remove(ProgressKey);
}

void ItemFetchMissionController::StartRun(GameController* gameController) {
    MainWorldSegmentsRan = MainWorldSegmentsAtStart;
    SideWorldSegmentsRan = 0;
    if (!Progress) return;
    MissionController::StartRun(gameController);
    // Copied only when the mission still counts; one that is already complete leaves the earlier
    // copy in place.
    if (IsUpdatingLogic) RunningItemFetchData = Need(FetchProgress()->FetchProgressData);
}

std::string ItemFetchMissionController::MissionLongNameRanges() const {
    std::string name = MissionShortName();
    // Each range adds its own part: 3 to 5 and 6 to 8 add "_3-5_6-8".
    for (const auto [min, max] : GetTargetAmount()) name += fmt::format("_{}-{}", min, max);
    return name;
}

void ItemFetchMissionController::RefreshMissionTypeProgress() {
    const auto stored = Preferences->GetStringOrNull(ProgressKey);
    if (!stored) {
        // With nothing stored, a new mission is made and saved at once, so the next load finds it.
        ResetProperties();
        return;
    }
    try {
        auto progress = Json::ReadKept<std::shared_ptr<ItemFetchProgressData>>(*stored, "The item mission's progress");
        if (progress && progress->FetchProgressData) {
            // The bounds are put right before the progress is taken over, so the other methods do
            // not see the raw values. A text without fetch data is passed over, and the present
            // progress stays.
            SetBackOutOfBounds(*progress);
            Progress = std::move(progress);
        }
    } catch (const Engine::FormatError&) {
        // A damaged text leaves the progress as it was.
    }
}

void ItemFetchMissionController::SetBackOutOfBounds(ItemFetchProgressData& progress) const {
    // A stored target of no items, which a damaged save may hold, would complete the mission, and pay it, at its next
    // look: it is set back to the least that the mission draws, and the progress to none at least.
    std::vector<int> bounds;
    for (const auto& pair : GetTargetAmount())
        bounds.insert(bounds.end(), {pair.MinTargetAmount, pair.MaxTargetAmount});
    // Both ends of each range are compared, so a range written the wrong way round still yields
    // its lower end. Ranges of 4 to 6 and 3 to 8 give 3, and no ranges at all give 1.
    const int least = bounds.empty() ? 1 : std::clamp(std::ranges::min(bounds), 1, Outside::Cap);
    const auto outside = [](int target) { return target < 1 || target > Outside::Cap; };
    int& drawn = progress.FetchProgressData->CachedRandomTargetAmount;
    // The drawn amount is repaired first because it is the fallback for the target. With a least
    // of 3, a drawn 7 and a target of 0 give a target of 7; if both are 0, both become 3.
    if (outside(drawn)) drawn = least;
    if (outside(progress.Target)) progress.Target = drawn;
    // The count may stay above the target, so a finished mission remains finished.
    progress.Current = std::clamp(progress.Current, 0, Outside::Cap);
}

const std::vector<ItemFetchMissionConfig::ItemTargetAmountPair>& ItemFetchMissionController::GetTargetAmount() const {
    // An empty hard list falls back to the easy one. The result refers to the configuration's own
    // list, so it lasts only as long as that does.
    return IsHardMissionEligible() && !Config->HardPickupItems.empty() ? Config->HardPickupItems
                                                                       : Config->EasyPickupItems;
}

} // namespace Korvalen::Brisklane
