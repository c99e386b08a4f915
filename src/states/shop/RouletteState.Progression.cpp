/*
 * Shows the progression bar's part of a spin, after the slice's own prize has been closed.
 * TryGiveRouletteProgressionReward takes the section that GiveReward paid and starts a chain of
 * bar animations, whose end events lead to the claim of the section's reward. The chain ends in
 * the offer of another video, in the reset of a full bar, or in a trip to the shop's vault or the
 * lucky cards, which come back with DataForReturning.
 */
#include "states/shop/RouletteState.h"

#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/YardManager.h"
#include "meta/shop/roulette/RouletteBqEvents.h"
#include "meta/shop/roulette/RouletteProgressionManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "states/shop/GachaState.h"
#include "states/shop/ShopState.h"
#include "ui/roulette/RouletteProgressionProgressBarController.h"

namespace Korvalen::Brisklane {

// The bar's events drive the steps: the reward flies, the bar advances, its section fills, and the
// reward is claimed. A full bar then runs its reset timeline, with a bookmark on the way.
void RouletteState::ListenToProgressionBar() {
    RouletteProgressionProgressBarController& bar = *UiController()->ProgressBar;
    bar.InitVfx();
    bar.FlyRewardTimelineFinished.Add(this, &RouletteState::AdvanceRouletteProgressionProgressBar);
    bar.SectionFillAnimationFinished.Add(this, &RouletteState::OnRouletteProgressionProgressBarAnimationFinished);
    bar.ResetTimelineBookmarkReached.Add(this, &RouletteState::OnRouletteProgressionResetTimelineBookmarkReached);
    bar.ResetTimelineFinished.Add(this, &RouletteState::OnRouletteProgressionResetTimelineFinished);
}

void RouletteState::Deinit() {
    // The callback captures this state, so it is dropped before the state is left.
    UiController()->WheelSpinEnd = nullptr;
    UiController()->ProgressBar->DeInitVfx();
}

void RouletteState::InitProgressionBar(bool showPreviousState) {
    Brisklane::RouletteProgressionManager& progression = *RouletteProgressionManager;
    UiController()->ProgressBar->Owner().SetActive(progression.Enabled());
    if (!progression.Enabled()) return;

    // A full bar counts as empty for the wheel that follows, unless the caller asks for the
    // previous state, which keeps it full on screen so that the reset can be played.
    const int reached = progression.IsFull() && !showPreviousState ? 0 : progression.LastUnlockedSectionPosition();
    const RouletteSkin& skin = UiController()->SkinFor(IsPremium(), IsDoubler());
    UiController()->ProgressBar->Init(reached, progression.GetRouletteProgressionSections(showPreviousState),
                                      skin.ProgressionTextColor, skin.RemainingRewardsTextColor,
                                      progression.ShouldShowCurrencyVolume());
}

void RouletteState::TryGiveRouletteProgressionReward() {
    // The section was paid with the slice; what is left here is to show it.
    const auto section = std::exchange(_paidSection, nullptr);
    // No section was paid, as when the bar is off, so the way leads straight to the next offer.
    if (!section) return ShowWatchAnotherUi(true);

    const auto reward = section->Reward;
    if (reward) {
        // Stored only for a section with a reward. For one without, it stays null, and the end of
        // the fill animation goes on as if the reward had been claimed.
        _pendingRewardSection = section;
        if (reward->Type == RewardType::Character) CharacterManager->SelectCharacter(reward->CurrencyId, true);
    }
    RouletteBqEvents::AddRouletteProgressionRandomRewardEvent(reward ? std::optional(reward->CurrencyId) : std::nullopt,
                                                              reward ? reward->Amount : 0, section->Position,
                                                              RouletteProgressionManager->Iteration(), IsDoubler());
    UiController()->ProgressBar->PlayFlyRewardTimeline();
}

void RouletteState::AdvanceRouletteProgressionProgressBar() {
    const int position = RouletteProgressionManager->LastUnlockedSectionPosition();
    const Color color = UiController()->SkinFor(IsPremium(), IsDoubler()).RemainingRewardsTextColor;
    // The text counts the sections still to come: with 5 sections and position 2 it shows 3, while
    // the bar fills up to 2.
    UiController()->ProgressBar->SetProgressionText(RouletteProgressionManager->SectionCount() - position, color);
    UiController()->ProgressBar->StartProgressBarAnimation(position);
}

void RouletteState::OnRouletteProgressionProgressBarAnimationFinished() {
    if (!_pendingRewardSection) return OnRouletteProgressionRewardClaimed();
    UiController()->ProgressBar->DisableSectionVfx(*_pendingRewardSection);
    ClaimRouletteProgressionPendingReward();
}

void RouletteState::ClaimRouletteProgressionPendingReward() {
    // Needs a pending section with a reward, which the animation handler has checked. Emptying the
    // field here means that one section is claimed once.
    const auto reward = std::exchange(_pendingRewardSection, nullptr)->Reward;
    switch (reward->Type) {
    case RewardType::Currency:
        return ShowProgressionReward(
            std::make_shared<RewardData>(nullptr, RewardList{reward}, false, reward->IsDouble));
    case RewardType::Character:
        return ShowProgressionReward(std::make_shared<CharacterRewardData>(SpriteOf(reward->CachedSprite)));
    case RewardType::DiamondVault:
    case RewardType::FreeVault: return OpenVault();
    case RewardType::LuckyCards:
        DialogStateManager->CloseCurrentDialogIfPresent();
        // Leaves this state, so no claimed step follows here. OnEnter resumes from the returned
        // data and plays the reset if the bar was full.
        ChangeState(GameStateManager->GachaState, GetGachaStateData());
        return;
    default: OnRouletteProgressionRewardClaimed();
    }
}

void RouletteState::ShowProgressionReward(const std::shared_ptr<RewardData>& reward) {
    reward->OnCloseDelegate = [this] { OnRouletteProgressionRewardClaimed(); };
    ShowReward(reward);
}

void RouletteState::OnRouletteProgressionRewardClaimed() {
    // A full bar is reset before another spin is offered.
    if (RouletteProgressionManager->IsFull()) return UiController()->ProgressBar->PlayResetTimeline();
    ShowWatchAnotherUi(true);
}

void RouletteState::OpenVault() {
    const auto shop = std::make_shared<ShopStateData>();
    shop->OpenVaultImmediately = true;
    shop->StateAfterOpeningVault = this;
    // Taken before ChangeState, since OnExit clears the return state that it copies.
    shop->StateDataAfterOpeningVault = DataForReturning();
    DialogStateManager->CloseCurrentDialogIfPresent();
    ChangeState(GameStateManager->ShopState, shop);
}

// The cards take their look from the bar's configuration and leave out the character skins that
// the bar's own sections give.
std::shared_ptr<GachaStateData> RouletteState::GetGachaStateData() {
    const RouletteProgressionConfiguration& bar = *RouletteProgressionManager->Configuration;
    const auto data = std::make_shared<GachaStateData>();
    data->Config = std::make_shared<GachaConfig>(GachaConfig{
        .Background = bar.GachaBackground,
        .TitleTextColor = bar.GachaTitleTextColor,
        .CardBackIcon = bar.GachaCardBackIcon,
        .CardBack = bar.GachaCardBack,
        .ExcludedRewardSkins = RouletteProgressionManager->GetSectionsRewardsCharactersSkinsIds(),
        .StateAfterCardsReveal = this,
        .StateDataAfterCardsReveal = DataForReturning(),
    });
    return data;
}

std::shared_ptr<RouletteStateData> RouletteState::DataForReturning() const {
    const auto data = std::make_shared<RouletteStateData>();
    data->AnalyticsEntryPoint = YardManager->AnalyticsCurrentRunMode();
    // Marks the spin as made: OnPreEnter then owes none, and OnEnter goes to the offer of another
    // video.
    data->UiState = RouletteUiState::WatchAnother;
    // Passed on because OnEnter would otherwise take the shop or the cards, as the previous state,
    // for the place to return to.
    data->ReturnToState = _visit.ReturnToState;
    data->ResetRouletteProgression = RouletteProgressionManager->IsFull();
    return data;
}

} // namespace Korvalen::Brisklane
