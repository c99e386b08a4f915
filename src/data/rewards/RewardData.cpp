/*
 * Fills in the data that opens the reward dialog, with constructors that delegate down to one
 * taking a show time.
 */
#include "data/rewards/RewardData.h"

#include "data/shop/IapPack.h"

namespace Korvalen::Brisklane {

// The int constant selects the timed overload; a bool in its place would make this constructor
// delegate to itself.
RewardData::RewardData(const Enterprise::IapPack* pack, std::optional<RewardList> rewards, bool showIcon,
                       bool doubleReward)
    : RewardData(pack, std::move(rewards), showIcon, DefaultDialogShowTime) {
    DoubleReward = doubleReward;
}

RewardData::RewardData(const Enterprise::IapPack* pack, std::optional<RewardList> rewards, bool showIcon, int showTime)
    : IapPack(pack), BoughtCurrencies(std::move(rewards)), ShowIcon(showIcon), DialogShowTime(showTime) {}

RewardData::RewardData(std::shared_ptr<Reward> reward, std::function<void()> onClose, const Enterprise::IapPack* pack)
    : RewardData(pack, RewardList{std::move(reward)}, false) {
    OnCloseDelegate = std::move(onClose);
}

// An empty list, not an absent one; the icon is on and the time is 3 seconds by default.
InfiniteSaveMeReward::InfiniteSaveMeReward(BaseDialogState* stateOnClose) : RewardData(nullptr, RewardList()) {
    StateToSwitchToOnClose = stateOnClose;
}

// Starts from the default constructor, whose time of 0 would leave the dialog waiting for the
// player.
RemoveAdsRewardData::RemoveAdsRewardData() {
    DialogShowTime = 2;
}

} // namespace Korvalen::Brisklane
