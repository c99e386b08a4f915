/*
 * Runs the claim of a token event milestone from the tap to the payout. ProgressStage checks that
 * a claim may start and builds the reward, StartFlow plays the stage animation, and the reward
 * dialog shown at its end hands control to AfterRewardDialog when it closes. The tokens are taken
 * only after that, in DebitAndReward, which also moves the milestone index on.
 * ProgressionFlowEnabled is true from StartFlow until the payout and keeps ProgressStage from
 * starting a second claim in between.
 */
#include "states/events/TokenEventState.h"
#include "data/rewards/RewardData.h"
#include "dialogs/BrskDialogStateManager.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "engine/core/math/Random.h"
#include "events/token/TokenEventManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "player/currency/BrskCurrencyManager.h"
#include "ui/toolkit/images/CachedSprite.h"

namespace Korvalen::Brisklane {

namespace {

// The copy lets ProgressStage write its own Sprite into the reward without changing the
// milestone's Reward.
std::shared_ptr<Reward> CopyOf(const Reward& reward) {
    return std::make_shared<Reward>(reward);
}

Engine::Sprite* SpriteOf(const std::shared_ptr<CachedSprite>& picture) {
    return picture ? picture->Sprite() : nullptr;
}

bool OpensAScreenOfItsOwn(const Reward& reward) {
    return reward.Type == RewardType::DiamondVault || reward.Type == RewardType::LuckyCards ||
           reward.Type == RewardType::FreeVault;
}

} // namespace

// Answers true when the stage animation has started or the vault preview was asked for, and false
// when a claim is already running, there are no milestones, or tokens are short.
bool TokenEventState::ProgressStage(bool vaultPreviewConfirmed) {
    if (ProgressionFlowEnabled || !_config || _config->Milestones.empty()) return false;
    const auto milestone = TokenEventManager->CurrentMilestone();
    // The first rung is the tutorial's and is handed over; every later one needs its tokens.
    if (TokenEventManager->ProgressionTokenEventTutorialDone() && !TokenEventManager->EnoughTokensToProgress()) {
        NotEnoughTokens();
        return false;
    }
    UiController()->ResetTutorialHand(false);
    if (TokenEventManager->CurrentMilestoneIndex() > 0) TokenEventManager->SetShowGoButtonTutorialHand(false);

    std::shared_ptr<Reward> reward;
    if (TokenEventManager->UseFallbackReward()) {
        reward = CopyOf(*milestone->FallbackReward);
    } else {
        reward = CopyOf(*milestone->Reward);
        reward->Sprite = SpriteOf(milestone->Icon);
    }

    if (TokenEventManager->UserIsLootHater() && !IsInteractive() && reward->Type == RewardType::DiamondVault &&
        !vaultPreviewConfirmed) {
        // No flow has started at this point, so ProgressionFlowEnabled is still false and
        // ProgressStage can be called again with vaultPreviewConfirmed set, which skips this
        // branch.
        DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState);
        return true;
    }

    StartFlow(reward, [this, reward] {
        std::shared_ptr<RewardData> dialog;
        if (reward->Type == RewardType::Transport)
            dialog = std::make_shared<TransportRewardData>(reward->Sprite);
        else if (reward->Type == RewardType::Character)
            dialog = std::make_shared<CharacterRewardData>(reward->Sprite);
        else
            dialog = std::make_shared<RewardData>(reward);
        dialog->IsMilestoneReward = true;
        // Once: a reward that opens the vault closes this dialog again while it is closing.
        dialog->OnCloseDelegate = [this, reward, closed = std::make_shared<bool>(false)] {
            // The flag is set before AfterRewardDialog runs, and every copy of the delegate shares
            // it. A nested close caused by OpenVault therefore finds it true and does not debit a
            // second milestone.
            if (!std::exchange(*closed, true)) AfterRewardDialog(reward);
        };
        ShowReward(std::move(dialog));
    });
    return true;
}

void TokenEventState::StartFlow(std::shared_ptr<Reward> reward, std::function<void()> onAnimationEnd) {
    ProgressionFlowEnabled = true;
    TokenEventUiController& screen = *UiController();
    screen.SetTouchBlockerActive(true);
    if (!IsInteractive()) screen.ResetScrollPosition();

    const bool maxReached = TokenEventManager->MaxMilestoneReached();
    // Once the maximum is reached the target stays on the final entry: with 5 milestones the stage
    // is 5 - 1 = 4.
    const int stage =
        maxReached ? static_cast<int>(_config->Milestones.size()) - 1 : TokenEventManager->NextMilestoneIndex();
    if (maxReached) {
        TokenEventManager->SetFlowersColored(!TokenEventManager->FlowersColored());
        const int previous = TokenEventManager->MaterialSet();
        // The draw skips the set in use. With previous 2, a draw of 1 stays 1, 2 becomes 3 and 3
        // becomes 4, so 2 cannot come up. A previous below 1 shifts nothing.
        int next = Engine::Random::Range(1, 4);
        if (next >= previous && previous >= 1) ++next;
        TokenEventManager->SetMaterialSet(next);
    }
    screen.ProgressStageBeforeRewardDialog(stage, std::move(onAnimationEnd), maxReached,
                                           TokenEventManager->FlowersColored(), TokenEventManager->MaterialSet(),
                                           reward);
}

void TokenEventState::AfterRewardDialog(std::shared_ptr<Reward> reward) {
    if (!TokenEventManager->ProgressionTokenEventTutorialDone()) {
        TokenEventManager->SetProgressionTokenEventTutorialDone(true);
        TokenEventManager->SetShowGoButtonTutorialHand(IsInteractive());
        UiController()->SetTutorialObjectsStatus(true);
        // The tutorial's rung costs nothing: its price is handed over first, and then paid as every other rung is.
        CurrencyManager->GotFreeCurrencyWithoutAnalytics(BrskCurrencyManager::TokenCurrencyId,
                                                         TokenEventManager->CurrentMilestone()->PriceAmount);
        return CompleteFlow();
    }
    if (OpensAScreenOfItsOwn(*reward)) {
        DebitAndReward();
        ProgressionFlowEnabled = false;
        return;
    }
    const int price = TokenEventManager->CurrentMilestone()->PriceAmount;
    // The price is still in the balance here because the debit waits for CompleteFlow, so it is
    // subtracted by hand: a balance of 50 with a price of 30 gives 20.
    const int remaining = TokenEventManager->TokenBalance() - price;
    const int nextIndex = TokenEventManager->NextMilestoneIndex();
    const auto next = _config->Milestones.at(nextIndex);
    UiController()->ProgressStageAfterRewardDialog(next, remaining, TokenEventManager->UseFallbackReward(*next),
                                                   [this] { CompleteFlow(); });
    if (IsInteractive() && remaining < next->PriceAmount) ShowGoHandOrAutoClaim(remaining);
}

// DebitAndReward comes first because it takes the tokens and moves the index; the hand check at
// the end then compares the reduced balance with the new current milestone.
void TokenEventState::CompleteFlow() {
    DebitAndReward();
    ProgressionFlowEnabled = false;
    PrepareAndGenerateList(IsInteractive(), false, false);
    UiController()->SetTouchBlockerActive(false);
    if (IsInteractive()) ShowGoHandOrAutoClaim(TokenEventManager->TokenBalance());
}

void TokenEventState::ShowGoHandOrAutoClaim(int tokens) {
    const auto milestone = TokenEventManager->CurrentMilestone();
    if (!milestone) return;
    if (tokens < milestone->PriceAmount) {
        if (TokenEventManager->ShowGoButtonTutorialHand()) UiController()->TryShowTutorialHandOnTheGoButton();
    } else {
        ShouldAutoClaimReward = true;
    }
}

// Price and reward are read before anything changes, and the index moves last, so the debit, the
// reward and the claimed event all belong to the same milestone.
void TokenEventState::DebitAndReward() {
    const int price = TokenEventManager->CurrentMilestone()->PriceAmount;
    const auto reward = TokenEventManager->CurrentMilestoneReward();
    CurrencyManager->TakeCurrencyWithoutAnalytics(BrskCurrencyManager::TokenCurrencyId, price);
    GiveReward(reward);
    TokenEventManager->AddRewardClaimedEvent(*reward, price);
    TokenEventManager->SetCurrentMilestoneIndex(TokenEventManager->CurrentMilestoneIndex() + 1);
}

// For characters and transports CurrencyId carries the id of the item to unlock. Types without a
// case are not granted by the switch but still reach the screen's RewardUserForProgression.
void TokenEventState::GiveReward(const std::shared_ptr<Reward>& reward) {
    switch (reward->Type) {
    case RewardType::Currency:
        CurrencyManager->GotFreeCurrencyWithoutAnalytics(reward->CurrencyId, reward->Amount);
        break;
    case RewardType::DiamondVault:
        VaultManager->AdjustPremiumVaultCount(1);
        OpenVault();
        break;
    case RewardType::Character:
        CharacterManager->UnlockCharacterCustomization(reward->CurrencyId);
        CharacterManager->SelectCharacter(reward->CurrencyId, true);
        break;
    case RewardType::LuckyCards: OpenLuckyCards(nullptr); break;
    case RewardType::FreeVault:
        VaultManager->AddFreeVault(VaultOpenType::Free);
        OpenVault();
        break;
    case RewardType::Transport:
        TransportMetaCollectionManager->UnlockTransport(reward->CurrencyId);
        // While the entry point is locked, the transport is unlocked but not selected.
        if (TransportMetaCollectionManager->IsEntryPointUnlocked())
            TransportMetaCollectionManager->SetSelectedTransport(reward->CurrencyId, true);
        break;
    default: break;
    }
    UiController()->RewardUserForProgression(reward);
}

void TokenEventState::OnDialogFullyClosed(BaseDialogState*) {}

} // namespace Korvalen::Brisklane
