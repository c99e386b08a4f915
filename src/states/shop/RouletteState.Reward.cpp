#include "states/shop/RouletteState.h"

#include "data/events/DiggingEventConfig.h"
#include "dialogs/rewards/RewardDialogState.h"
#include "events/digging/DiggingEventManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/shop/PurchaseHelper.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

void RouletteState::GiveReward() {
    if (std::exchange(_wasUserReward, true)) return;
    OweSpin(false);
    // The bar's section is filled and paid with the slice, in the frame in which the spin stops being owed, so that a
    // spin that a closed game offers again fills one section, not two; the screen shows it once the prize is shown.
    _paidSection = RouletteProgressionManager->Enabled()
                       ? RouletteProgressionManager->UnlockNextSection(_isCurrentRouletteDoubled)
                       : nullptr;
    const bool isDoubled = _isCurrentRouletteDoubled;
    VideoReward doubled = *_selectedReward;
    doubled.Value *= 2;
    const bool isCharacter = _selectedReward == _randomCharacterReward;
    PurchaseHelper->GiveRandomVideoReward(isDoubled && !isCharacter ? doubled : *_selectedReward, IsPremium(),
                                          isDoubled);

    const std::shared_ptr<RewardData> reward = DescribeReward();
    // Tokens on top only where the slice pays some: the digging wheel's prizes are tokens themselves.
    if ((EventTokens->Enabled() || DiggingEventManager->Enabled()) && _selectedReward->TokenAmount > 0)
        return GiveTokensWith(reward);
    reward->OnCloseDelegate = [this] { OnCloseRewardDialogState(); };
    ShowReward(reward);
}

std::shared_ptr<RewardData> RouletteState::DescribeReward() const {
    if (_selectedReward == _randomCharacterReward) {
        return std::make_shared<CharacterRewardData>(SpriteOf(_randomCharacterReward->CharacterCreative));
    }
    const auto prize =
        std::make_shared<Reward>(_selectedReward->CurrencyType, _selectedReward->Value, _selectedReward->Sprite);
    return std::make_shared<RewardData>(nullptr, RewardList{prize}, false, _isCurrentRouletteDoubled);
}

void RouletteState::GiveTokensWith(const std::shared_ptr<RewardData>& reward) {
    const bool isDigging = DiggingEventManager->Enabled();
    const int amount = _selectedReward->TokenAmount;
    Engine::Sprite* picture =
        isDigging ? DiggingEventManager->DiggingEventConfig()->TokenCreative : SpriteOf(EventTokens->TokenPicture());
    const RewardList prize{std::make_shared<Reward>(CurrencyType::Token, amount, picture)};
    const auto tokens = std::make_shared<RewardData>(nullptr, prize, false, _isCurrentRouletteDoubled);
    tokens->OnCloseDelegate = [this] { OnCloseRewardDialogState(); };

    const std::shared_ptr<RewardDataGroup> ladder = isDigging ? nullptr : Tokens().Ladder(*tokens, amount);
    const auto group = ladder ? ladder : std::make_shared<RewardDataGroup>();
    group->RewardDatas = {reward, tokens};
    ShowReward(group);

    PurchaseHelper->GiveTokenVideoReward(_isCurrentRouletteDoubled ? amount * 2 : amount, IsPremium(),
                                         _isCurrentRouletteDoubled);
    if (ladder) Tokens().ReportRungReady();
}

void RouletteState::ShowReward(const Payload& rewardData) {
    // The way on leads through the reward's closing, so the odds dialog must not keep it from opening.
    DialogStateManager->CloseCurrentDialogIfPresent();
    DialogStateManager->OpenDialog(DialogStateManager->RewardDialogState, rewardData);
}

void RouletteState::OnCloseRewardDialogState() {
    if (Tokens().HasLeft()) return;
    if (RouletteProgressionManager->Enabled()) return TryGiveRouletteProgressionReward();
    ShowWatchAnotherUi(true);
}

} // namespace Korvalen::Brisklane
