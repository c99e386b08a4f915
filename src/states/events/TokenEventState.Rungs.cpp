/*
 * Runs the claim of a rung on the token event ladder, with payment held back until the climb has
 * played. In the usual path ClimbRung starts the climb, the closing reward dialog calls
 * AfterRewardDialog, and PayRung settles. A loot hater's interactive vault goes through a preview
 * instead: Claimed starts the climb, and the claim ends once PayFixedVault has paid and
 * OnDialogFullyClosed has seen the preview go, in either order. _rungFlow records how far a claim
 * has come, and _rungLeave holds the permission from Allows that one payment uses up.
 */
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

bool TokenEventState::ClimbRung(bool vaultPreviewConfirmed) {
    if (ClaimRunning() || !_config || _config->Rungs.empty()) return false;
    // Leave is asked for up front but kept in _rungLeave only when the climb starts; the preview
    // paths below drop it, and Claimed asks anew.
    const auto leave = TokenEventManager->Allows("rung");
    if (!leave) return false;
    const auto rung = TokenEventManager->CurrentRung();
    // A rung whose reward the cap would cut is not climbed by itself: a tap on it says why.
    if (!TokenEventManager->RungLandsWhole()) return true;
    // The first rung is the tutorial's and is handed over; every later one needs its tokens.
    if (TokenEventManager->ProgressionTokenEventTutorialDone() && !TokenEventManager->EnoughTokensToClimb()) {
        NotEnoughTokens();
        return false;
    }
    UiController()->ResetTutorialHand(false);
    if (TokenEventManager->CurrentRungIndex() > 0) TokenEventManager->SetShowGoButtonTutorialHand(false);

    std::shared_ptr<Reward> reward;
    if (TokenEventManager->UseFallbackReward()) {
        reward = CopyOf(*rung->FallbackReward);
    } else {
        reward = CopyOf(*rung->Reward);
        reward->Sprite = SpriteOf(rung->Icon);
    }

    if (TokenEventManager->UserIsLootHater()) {
        const bool isVault = reward->Type == RewardType::DiamondVault || reward->Type == RewardType::FreeVault;
        if (IsInteractive() && isVault) return OpenFixedVaultPreview(rung, reward);
        // Without interaction only an unconfirmed DiamondVault stops for a preview; a FreeVault
        // climbs straight on. _rungFlow is untouched, so a later call with vaultPreviewConfirmed
        // set can start the climb.
        if (!IsInteractive() && reward->Type == RewardType::DiamondVault && !vaultPreviewConfirmed) {
            const auto preview = GetVaultInfoForToken(*rung, *reward);
            preview->CustomButtonAction = DialogAction::ProgressWithDiamondVault;
            return DialogStateManager->OpenDialog(DialogStateManager->VaultInfoDialogState, preview);
        }
    }

    // The rung is claimed at this tap; its tokens are taken when its reward's dialog closes, whenever that is.
    _rungLeave = leave;
    StartClimb(RungFlow::Climbing, reward, [this, reward] {
        std::shared_ptr<RewardData> dialog;
        if (reward->Type == RewardType::Transport)
            dialog = std::make_shared<TransportRewardData>(reward->Sprite);
        else if (reward->Type == RewardType::Character)
            dialog = std::make_shared<CharacterRewardData>(reward->Sprite);
        else
            dialog = std::make_shared<RewardData>(reward);
        dialog->IsRungReward = true;
        // Once: a reward that opens the vault closes this dialog again while it is closing.
        dialog->OnCloseDelegate = [this, reward, closed = std::make_shared<bool>(false)] {
            if (!std::exchange(*closed, true)) AfterRewardDialog(reward);
        };
        ShowReward(std::move(dialog));
    });
    return true;
}

// ClaimWhenSettled is only a wish for a claim and must not count as running, or ClimbRung would
// refuse the very claim that was asked for.
bool TokenEventState::ClaimRunning() const {
    return _rungFlow != RungFlow::Idle && _rungFlow != RungFlow::ClaimWhenSettled;
}

// A wish made during a running claim is dropped, because overwriting _rungFlow would lose the
// state that PayFixedVault and OnDialogFullyClosed steer by.
void TokenEventState::ClaimWhenSettled() {
    if (!ClaimRunning()) _rungFlow = RungFlow::ClaimWhenSettled;
}

// A claim that was asked for is the claim of the current rung, so starting one takes the place of the wish.
void TokenEventState::StartClimb(RungFlow flow, std::shared_ptr<Reward> reward, std::function<void()> onClimbEnd) {
    _rungFlow = flow;
    TokenEventUiController& screen = *UiController();
    screen.SetTouchBlockerActive(true);
    if (!IsInteractive()) screen.ResetScrollPosition();

    const bool maxReached = TokenEventManager->MaxRungReached();
    const int target = maxReached ? static_cast<int>(_config->Rungs.size()) - 1 : TokenEventManager->NextRungIndex();
    if (maxReached) {
        TokenEventManager->SetFlowersColored(!TokenEventManager->FlowersColored());
        const int previous = TokenEventManager->MaterialSet();
        int next = Engine::Random::Range(1, 4);
        if (next >= previous && previous >= 1) ++next;
        TokenEventManager->SetMaterialSet(next);
    }
    screen.ClimbBeforeRewardDialog(target, std::move(onClimbEnd), maxReached, TokenEventManager->FlowersColored(),
                                   TokenEventManager->MaterialSet(), reward);
}

// Sets the tutorial flag, so a caller that still needs to know whether this was the tutorial's
// rung must read the flag first, as PayFixedVault does. It has to run before the payment, which
// takes the tokens credited here.
void TokenEventState::FinishTutorialRung() {
    TokenEventManager->SetProgressionTokenEventTutorialDone(true);
    TokenEventManager->SetShowGoButtonTutorialHand(IsInteractive());
    UiController()->SetTutorialObjectsStatus(true);
    // The tutorial's rung costs nothing: its price is handed over first, and then paid as every other rung is.
    CurrencyManager->GotFreeCurrencyWithoutAnalytics(BrskCurrencyManager::TokenCurrencyId,
                                                     TokenEventManager->CurrentRung()->PriceAmount);
}

void TokenEventState::AfterRewardDialog(std::shared_ptr<Reward> reward) {
    if (!TokenEventManager->ProgressionTokenEventTutorialDone()) {
        FinishTutorialRung();
        return EndClimb();
    }
    if (OpensAScreenOfItsOwn(*reward)) {
        // The prize's own screen comes first; the way back leads here, where Go can be pressed again.
        _playGameAfterClaim = false;
        // _rungFlow turns Idle only after the payment, so ClimbRung refuses a new claim while the
        // prize's screen is being opened.
        PayRung();
        _rungFlow = RungFlow::Idle;
        return;
    }
    const int price = TokenEventManager->CurrentRung()->PriceAmount;
    // PayRung has not run yet, so the balance still holds the price: 70 tokens at a price of 40
    // leave 30, the figure the screen gets for the move to the next rung.
    const int remaining = TokenEventManager->TokenBalance() - price;
    const int nextIndex = TokenEventManager->NextRungIndex();
    const auto next = _config->Rungs.at(nextIndex);
    UiController()->ClimbAfterRewardDialog(next, remaining, TokenEventManager->UseFallbackReward(*next),
                                           [this] { EndClimb(); });
    // What is left cannot pay the next rung: Go is shown while the ladder moves on, and no claim is asked for.
    if (IsInteractive() && remaining < next->PriceAmount) ShowGoHandOrClaim(remaining);
}

void TokenEventState::EndClimb() {
    PayRung();
    // Idle has to come before ShowGoHandOrClaim: ClaimWhenSettled ignores a wish while a claim
    // runs, and resetting afterwards would wipe out a wish already noted.
    _rungFlow = RungFlow::Idle;
    PrepareAndGenerateList(IsInteractive(), false, false);
    UiController()->SetTouchBlockerActive(false);
    if (IsInteractive()) ShowGoHandOrClaim(TokenEventManager->TokenBalance());
}

void TokenEventState::ShowGoHandOrClaim(int tokens) {
    const auto rung = TokenEventManager->CurrentRung();
    if (!rung) return;
    if (tokens < rung->PriceAmount) {
        if (TokenEventManager->ShowGoButtonTutorialHand()) UiController()->TryShowTutorialHandOnTheGoButton();
    } else {
        ClaimWhenSettled();
    }
}

void TokenEventState::PayRung() {
    // The leave is taken out before ClaimRung is called, so a second PayRung during the payout
    // finds it empty and does nothing.
    const auto leave = std::exchange(_rungLeave, std::nullopt);
    if (!leave) return;
    if (const auto paid = TokenEventManager->ClaimRung(*leave)) ShowRungReward(paid);
}

// Credits nothing itself; it runs after ClaimRung has returned the paid reward and only opens the
// matching screen or selects the character. Types without a case go straight to ShowPaidRung.
void TokenEventState::ShowRungReward(const std::shared_ptr<Reward>& paid) {
    switch (paid->Type) {
    case RewardType::DiamondVault:
    case RewardType::FreeVault: OpenVault(); break;
    case RewardType::LuckyCards: OpenLuckyCards(nullptr); break;
    case RewardType::Character: CharacterManager->SelectCharacter(paid->CurrencyId, true); break;
    default: break;
    }
    UiController()->ShowPaidRung(paid);
}

// The fixed vault of a player who wants no random loot: the preview is the claim, which ends once both the climb and
// the preview are over.

bool TokenEventState::OpenFixedVaultPreview(const std::shared_ptr<TokenRung>& rung, std::shared_ptr<Reward> reward) {
    const auto preview = GetVaultInfoForToken(*rung, *reward);
    auto claim = std::make_shared<FixedVaultClaimData>();
    // Configuration and rung index are noted as they stand when the preview opens; Claimed and
    // PayFixedVault compare them with the manager's to see whether the offer still holds.
    claim->Configuration = _config;
    claim->RungIndex = TokenEventManager->CurrentRungIndex();
    claim->Reward = std::move(reward);
    // The items listed in the preview stay with the claim and are later handed to
    // ClaimFixedVaultRung, so the payout works from the list the player saw.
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
    if (!claim || claim != ActiveFixedVaultClaim || claim->ClaimAccepted || ClaimRunning()) return;
    const auto leave = TokenEventManager->Allows("rung");
    if (!leave) return;
    // From here the press uses up the preview even if the claim proves stale, for example when it
    // was opened at rung index 4 and the index is now 5. A refused leave above keeps it active, so
    // the button can be tried again.
    ActiveFixedVaultClaim.reset();
    const bool stale =
        claim->Configuration != TokenEventManager->Configuration() ||
        claim->RungIndex != TokenEventManager->CurrentRungIndex() ||
        (TokenEventManager->ProgressionTokenEventTutorialDone() && !TokenEventManager->EnoughTokensToClimb());
    if (stale) return;
    claim->ClaimAccepted = true;
    _rungLeave = leave;
    StartClimb(RungFlow::VaultClaimed, claim->Reward, [this, claim] { PayFixedVault(claim); });
}

void TokenEventState::PayFixedVault(const std::shared_ptr<FixedVaultClaimData>& claim) {
    if (!claim->ClaimAccepted || claim->RewardGranted) return;
    // Time has passed during the climb, so the offer is compared again. On a mismatch nothing is
    // paid, and the flow ends with touches let through.
    if (claim->Configuration != TokenEventManager->Configuration() ||
        claim->RungIndex != TokenEventManager->CurrentRungIndex()) {
        _rungFlow = RungFlow::Idle;
        UiController()->SetTouchBlockerActive(false);
        return;
    }
    const auto leave = std::exchange(_rungLeave, std::nullopt);
    if (!leave) return;
    claim->RewardGranted = true;
    const bool wasTutorial = !TokenEventManager->ProgressionTokenEventTutorialDone();
    if (wasTutorial) FinishTutorialRung();
    if (TokenEventManager->ClaimFixedVaultRung(*leave, *claim->Reward, claim->VaultItems))
        UiController()->ShowPaidRung(claim->Reward);
    // A screen left during the claim forgets the preview: the claim then ends as the screen is entered again.
    const bool previewClosed = _rungFlow == RungFlow::VaultPreviewClosed;
    // Paid after the preview has closed, the claim can end at once; paid before, it waits in
    // VaultPaid or TutorialVaultPaid for OnDialogFullyClosed. Any other state is left as it is.
    if (previewClosed || _rungFlow == RungFlow::VaultClaimed)
        _rungFlow = wasTutorial ? RungFlow::TutorialVaultPaid : RungFlow::VaultPaid;
    if (previewClosed) EndFixedVaultClaim();
}

// Closing before the payment is only noted, and PayFixedVault then ends the claim; closing after
// the payment ends it here. Other dialogs and states change nothing.
void TokenEventState::OnDialogFullyClosed(BaseDialogState* dialog) {
    if (dialog != DialogStateManager->VaultInfoDialogState.Get()) return;
    if (_rungFlow == RungFlow::VaultClaimed) {
        _rungFlow = RungFlow::VaultPreviewClosed;
    } else if (_rungFlow == RungFlow::VaultPaid || _rungFlow == RungFlow::TutorialVaultPaid) {
        EndFixedVaultClaim();
    }
}

void TokenEventState::EndFixedVaultClaim() {
    // Taken before the reset, since _rungFlow is what remembers the tutorial here. After the
    // tutorial's rung neither the hand nor a further claim is asked for.
    const bool wasTutorial = _rungFlow == RungFlow::TutorialVaultPaid;
    _rungFlow = RungFlow::Idle;
    PrepareAndGenerateList(IsInteractive(), false, false);
    UiController()->SetTouchBlockerActive(false);
    if (!wasTutorial) ShowGoHandOrClaim(TokenEventManager->TokenBalance());
}

} // namespace Korvalen::Brisklane
