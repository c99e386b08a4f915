#include "modes/missions/ItemFetchMissionController.h"

#include "backend/persistence/IPreferences.h"
#include "engine/core/math/Random.h"
#include "foundation/json/JsonSerializer.h"
#include "foundation/json/OutsideForms.h"
#include "runner/placeables/pickups/EventPickups.h"

namespace Korvalen::Brisklane {

namespace {

constexpr const char* ProgressKey = "ItemFetchMissionData.ItemFetchMissionDataKey";
/// A run counts from here, so that its first item comes early.
constexpr int MainWorldSegmentsAtStart = 5;

MissionItemPickup& ItemAt(const ItemFetchMissionConfig& config, int index) {
    return *Need(config.PickupItems.at(static_cast<size_t>(index))).GetComponent<MissionItemPickup>();
}

bool TakeIfDue(int& segmentsRan, int needed) {
    if (segmentsRan < needed) return false;
    segmentsRan = 0;
    return true;
}

} // namespace

bool ItemFetchMissionController::EnoughSegmentsRan() {
    const bool isDueInMainWorld = TakeIfDue(MainWorldSegmentsRan, Config->MainWorldSegments);
    const bool isDueInSideWorld = TakeIfDue(SideWorldSegmentsRan, Config->SideWorldSegments);
    return isDueInMainWorld || isDueInSideWorld;
}

int ItemFetchMissionController::GetItemHashId() const {
    const auto& items = RunningItemFetchData.PickupItemsData;
    return items.empty() ? 0 : items[Engine::Random::Range(0, static_cast<int>(items.size()))].ItemTypeHash;
}

void ItemFetchMissionController::PickedUpItem(int itemTypeHash) {
    if (!CanUpdateLogic() || !Progress || Progress->IsCompleted()) return;

    const auto& wanted = Need(FetchProgress()->FetchProgressData).PickupItemsData;
    if (std::ranges::find(wanted, itemTypeHash, &PickupItemData::ItemTypeHash) == wanted.end()) return;
    ++Progress->Current;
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
        items.push_back({ItemAt(*Config, index).HashId, index});
    }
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
    if (IsUpdatingLogic) RunningItemFetchData = Need(FetchProgress()->FetchProgressData);
}

std::string ItemFetchMissionController::MissionLongNameRanges() const {
    std::string name = MissionShortName();
    for (const auto [min, max] : GetTargetAmount()) name += fmt::format("_{}-{}", min, max);
    return name;
}

void ItemFetchMissionController::RefreshMissionTypeProgress() {
    const auto stored = Preferences->GetStringOrNull(ProgressKey);
    if (!stored) {
        ResetProperties();
        return;
    }
    try {
        auto progress = Json::ReadKept<std::shared_ptr<ItemFetchProgressData>>(*stored, "The item mission's progress");
        if (progress && progress->FetchProgressData) Progress = std::move(progress);
    } catch (const Engine::FormatError&) {
        // A damaged text leaves the progress as it was.
    }
}

const std::vector<ItemFetchMissionConfig::ItemTargetAmountPair>& ItemFetchMissionController::GetTargetAmount() const {
    return IsHardMissionEligible() && !Config->HardPickupItems.empty() ? Config->HardPickupItems
                                                                       : Config->EasyPickupItems;
}

} // namespace Korvalen::Brisklane
