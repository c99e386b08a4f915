#include "states/events/TokenEventState.h"
#include "data/common/CachedSprite.h"
#include "data/rewards/RewardData.h"
#include "dialogs/shop/VaultInfoDialogState.h"
#include "engine/core/math/Random.h"
#include "events/token/TokenEventManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "meta/collection/CharacterManager.h"
#include "meta/collection/TransportMetaCollectionManager.h"
#include "meta/shop/VaultManager.h"
#include "meta/shop/vault/VaultInfoDialogManager.h"
#include "player/currency/BrskCurrencyManager.h"

namespace Korvalen::Brisklane {

namespace {

std::shared_ptr<Reward> CopyOf(const Reward& reward) {
    return std::make_shared<Reward>(reward);
}

bool OpensAScreenOfItsOwn(const Reward& reward) {
    return reward.Type == RewardType::DiamondVault || reward.Type == RewardType::LuckyCards ||
           reward.Type == RewardType::FreeVault;
}

} // namespace

bool TokenEventState::ProgressStage(bool vaultPreviewConfirmed) {
    if (ProgressionFlowEnabled || !_config || _config->Milestones.empty()) return false;
    const auto leave = TokenEventManager->Allows("rung");
    if (!leave) return false;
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

    if (TokenEventManager->UserIsLootHater()) {
        const bool isVault = reward->Type == RewardType::DiamondVault || reward->Type == RewardType::FreeVault;
        if (IsInteractive() && isVault) return OpenFixedVaultPreview(milestone, reward);
        if (!IsInteractive() && reward->Type == RewardType::DiamondVault && !vaultPreviewConfirmed) {
            const auto preview = GetVaultInfoForToken(*milestone, *reward);
            preview->CustomButtonAction = DialogAction::ProgressWithDiamondVault;
            return DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState, preview);
        }
    }

    // The rung is sold at this tap; its tokens are taken when its reward's dialog closes, whenever that is.
    _rungLeave = leave;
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
    const int stage =
        maxReached ? static_cast<int>(_config->Milestones.size()) - 1 : TokenEventManager->NextMilestoneIndex();
    if (maxReached) {
        TokenEventManager->SetFlowersColored(!TokenEventManager->FlowersColored());
        const int previous = TokenEventManager->MaterialSet();
        int next = Engine::Random::Range(1, 4);
        if (next >= previous && previous >= 1) ++next;
        TokenEventManager->SetMaterialSet(next);
    }
    screen.ProgressStageBeforeRewardDialog(stage, std::move(onAnimationEnd), maxReached,
                                           TokenEventManager->FlowersColored(), TokenEventManager->MaterialSet(),
                                           reward);
}

void TokenEventState::FinishTutorialMilestone() {
    TokenEventManager->SetProgressionTokenEventTutorialDone(true);
    TokenEventManager->SetShowGoButtonTutorialHand(IsInteractive());
    UiController()->SetTutorialObjectsStatus(true);
    // The tutorial's rung costs nothing: its price is handed over first, and then paid as every other rung is.
    CurrencyManager->GotFreeCurrencyWithoutAnalytics(BrskCurrencyManager::TokenCurrencyId,
                                                     TokenEventManager->CurrentMilestone()->PriceAmount);
}

void TokenEventState::AfterRewardDialog(std::shared_ptr<Reward> reward) {
    if (!TokenEventManager->ProgressionTokenEventTutorialDone()) {
        FinishTutorialMilestone();
        return CompleteFlow();
    }
    if (OpensAScreenOfItsOwn(*reward)) {
        // The prize's own screen comes first; the way back leads here, where Go can be pressed again.
        _playGameAfterFlow = false;
        DebitAndReward();
        ProgressionFlowEnabled = false;
        return;
    }
    const int price = TokenEventManager->CurrentMilestone()->PriceAmount;
    const int remaining = TokenEventManager->TokenBalance() - price;
    const int nextIndex = TokenEventManager->NextMilestoneIndex();
    const auto next = _config->Milestones.at(nextIndex);
    UiController()->ProgressStageAfterRewardDialog(next, remaining, TokenEventManager->UseFallbackReward(*next),
                                                   [this] { CompleteFlow(); });
    if (IsInteractive() && remaining < next->PriceAmount) ShowGoHandOrAutoClaim(remaining);
}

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

void TokenEventState::DebitAndReward() {
    const auto leave = std::exchange(_rungLeave, std::nullopt);
    if (!leave) return;
    if (const auto paid = TokenEventManager->ClaimRung(*leave)) ShowRungReward(paid);
}

void TokenEventState::ShowRungReward(const std::shared_ptr<Reward>& paid) {
    switch (paid->Type) {
    case RewardType::DiamondVault:
    case RewardType::FreeVault: OpenVault(); break;
    case RewardType::LuckyCards: OpenLuckyCards(nullptr); break;
    case RewardType::Character: CharacterManager->SelectCharacter(paid->CurrencyId, true); break;
    default: break;
    }
    UiController()->RewardUserForProgression(paid);
}

// The fixed vault of a player who wants no random loot: the preview is the claim.

bool TokenEventState::OpenFixedVaultPreview(const std::shared_ptr<TokenMilestone>& milestone,
                                            std::shared_ptr<Reward> reward) {
    const auto preview = GetVaultInfoForToken(*milestone, *reward);
    auto claim = std::make_shared<FixedVaultClaimData>();
    claim->Configuration = _config;
    claim->MilestoneIndex = TokenEventManager->CurrentMilestoneIndex();
    claim->Reward = std::move(reward);
    claim->VaultItems = preview->Rewards;
    preview->CustomButtonAction = DialogAction::Claim;
    preview->CustomButtonActionData = claim;
    preview->CustomButtonTextLocalizationKey = VaultInfoDialogData::ClaimButtonLocalizationKey;
    ActiveFixedVaultClaim = claim;
    const bool opened = DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState, preview);
    if (!opened) ActiveFixedVaultClaim.reset();
    return opened;
}

void TokenEventState::Claimed(const Payload& data) {
    const auto claim = data.Shared<FixedVaultClaimData>();
    if (!claim || claim != ActiveFixedVaultClaim || claim->ClaimAccepted || ProgressionFlowEnabled) return;
    const auto leave = TokenEventManager->Allows("rung");
    if (!leave) return;
    ActiveFixedVaultClaim.reset();
    const bool stale =
        claim->Configuration != TokenEventManager->Configuration() ||
        claim->MilestoneIndex != TokenEventManager->CurrentMilestoneIndex() ||
        (TokenEventManager->ProgressionTokenEventTutorialDone() && !TokenEventManager->EnoughTokensToProgress());
    if (stale) return;
    claim->ClaimAccepted = true;
    _rungLeave = leave;
    WaitingForFixedVaultClaimDialogClose = true;
    FixedVaultClaimDialogClosed = FixedVaultRewardReadyToFinish = false;
    StartFlow(claim->Reward, [this, claim] { CompleteFixedVaultClaim(claim); });
}

void TokenEventState::CompleteFixedVaultClaim(const std::shared_ptr<FixedVaultClaimData>& claim) {
    if (!claim->ClaimAccepted || claim->RewardGranted) return;
    if (claim->Configuration != TokenEventManager->Configuration() ||
        claim->MilestoneIndex != TokenEventManager->CurrentMilestoneIndex()) {
        ClearFixedVaultClaim();
        ProgressionFlowEnabled = false;
        UiController()->SetTouchBlockerActive(false);
        return;
    }
    const auto leave = std::exchange(_rungLeave, std::nullopt);
    if (!leave) return;
    claim->RewardGranted = true;
    const bool wasTutorial = !TokenEventManager->ProgressionTokenEventTutorialDone();
    if (wasTutorial) FinishTutorialMilestone();
    if (TokenEventManager->ClaimFixedVaultRung(*leave, *claim->Reward, claim->VaultItems))
        UiController()->RewardUserForProgression(claim->Reward);
    FixedVaultClaimWasTutorial = wasTutorial;
    FixedVaultRewardReadyToFinish = true;
    TryFinishFixedVaultClaim();
}

void TokenEventState::OnDialogFullyClosed(BaseDialogState* dialog) {
    if (!WaitingForFixedVaultClaimDialogClose || dialog != DialogStateManager->VaultInfoDialogState.Get()) return;
    FixedVaultClaimDialogClosed = true;
    TryFinishFixedVaultClaim();
}

void TokenEventState::TryFinishFixedVaultClaim() {
    if (!WaitingForFixedVaultClaimDialogClose || !FixedVaultClaimDialogClosed || !FixedVaultRewardReadyToFinish) return;
    const bool wasTutorial = FixedVaultClaimWasTutorial;
    ClearFixedVaultClaim();
    ProgressionFlowEnabled = false;
    PrepareAndGenerateList(IsInteractive(), false, false);
    UiController()->SetTouchBlockerActive(false);
    if (!wasTutorial) ShowGoHandOrAutoClaim(TokenEventManager->TokenBalance());
}

void TokenEventState::ClearFixedVaultClaim() {
    WaitingForFixedVaultClaimDialogClose = FixedVaultClaimDialogClosed = false;
    FixedVaultRewardReadyToFinish = FixedVaultClaimWasTutorial = false;
}

} // namespace Korvalen::Brisklane
