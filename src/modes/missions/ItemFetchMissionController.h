#pragma once

#include "modes/missions/BaseMissionController.h"

namespace Korvalen::Engine {
class Sprite;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

/// Collect items that lie on the track only while the mission wants them.
class ItemFetchMissionController : public MissionController<ItemFetchMissionConfig> {
public:
    /// The items of the current run.
    ItemFetchData RunningItemFetchData;
    /// Level blocks since the last item appeared.
    int MainWorldSegmentsRan = 0;
    int SideWorldSegmentsRan = 0;

    Event<ItemFetchProgressData*, ItemFetchMissionController*> OnItemPickedUp;

    /// True when the next item is due, which starts the count again.
    bool EnoughSegmentsRan();
    /// The pool id of one of the wanted items, or 0.
    int GetItemHashId() const;
    void PickedUpItem(int itemTypeHash);
    /// The picture of each wanted item.
    std::vector<Engine::Sprite*> ItemIcons() const;

    int GetMissionStringCondition() const override { return 0; }
    void ResetProperties() override;
    void ResetProgress() override;
    void Save() override;
    void ClearPrefs() override;
    void StartRun(GameController* gameController = nullptr) override;
    void NewSegmentRan(bool mainWorld) override { ++(mainWorld ? MainWorldSegmentsRan : SideWorldSegmentsRan); }
    std::string MissionShortName() const override { return "ItemFetch"; }
    std::string MissionLongNameRanges() const override;

protected:
    void RefreshMissionTypeProgress() override;

private:
    const std::vector<ItemFetchMissionConfig::ItemTargetAmountPair>& GetTargetAmount() const;
    /// Puts a stored progress that no mission could have made back within what the mission draws.
    void SetBackOutOfBounds(ItemFetchProgressData& progress) const;
    ItemFetchProgressData* FetchProgress() const { return static_cast<ItemFetchProgressData*>(Progress.get()); }
};

} // namespace Korvalen::Brisklane
