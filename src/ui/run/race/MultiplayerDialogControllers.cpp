#include "ui/run/race/MultiplayerDialogControllers.h"

#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Unicode.h"
#include "foundation/localization/L10n.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/tween/TweenSequencer.h"

namespace Korvalen::Brisklane {

DESCRIBE(MultiplayerUnlockInfoDialogController, DialogController) {
    REQUIRED(BackgroundButton);
    REQUIRED(CloseButton);
    FIELD(Caption);
    REQUIRED(CaptionLocalizer);
}

DESCRIBE(MultiplayerUnlockedDialogController, DialogController) {
    REQUIRED(BackgroundButton);
    REQUIRED(CloseButton);
}

void MultiplayerUnlockInfoDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
    CloseButton->RegisterClick(DialogAction::Close);
}

void MultiplayerUnlockInfoDialogController::SetNumberOfRuns(int runsMissing) {
    CaptionLocalizer->Localize(runsMissing > 1 ? "multiplayer.race_locked_p" : "multiplayer.race_locked_s",
                               runsMissing);
}

void MultiplayerUnlockedDialogController::OnCreated() {
    DialogController::OnCreated();
    BackgroundButton->RegisterClick(DialogAction::Close);
    CloseButton->RegisterClick(DialogAction::Close);
}

namespace {

const Reward* RewardIn(const RewardList& rewards, std::string_view currencyId) {
    const auto found =
        std::ranges::find_if(rewards, [currencyId](const auto& r) { return r->CurrencyId == currencyId; });
    return found == rewards.end() ? nullptr : found->get();
}

const WeeklyRacingRewardTier* TierOf(const std::vector<WeeklyRacingRewardTier>& tiers, int tier) {
    const auto found = std::ranges::find(tiers, tier, &WeeklyRacingRewardTier::Tier);
    return found == tiers.end() ? nullptr : &*found;
}

std::string TopPlayersText(int percentage) {
    return Engine::ToUpper(L10n::GetText("weeklyrace.top_players", percentage), Engine::Culture::Current());
}

} // namespace

DESCRIBE(WeeklyRacingDialogController, DialogController) {
    REQUIRED(CloseButton);
    REQUIRED(TouchAnywhereButton);
    REQUIRED(TimeLeftText);
    REQUIRED(Tier0Text);
    REQUIRED(Tier1Text);
    REQUIRED(Tier0RewardImageTextController);
    REQUIRED(Tier1RewardImageTextController);
    REQUIRED(EntrySequence);
}

void WeeklyRacingDialogController::OnCreated() {
    DialogController::OnCreated();
    CloseButton->RegisterClick(DialogAction::Close);
    TouchAnywhereButton->RegisterClick(DialogAction::Confirm);
}

void WeeklyRacingDialogController::SetData(std::vector<WeeklyRacingRewardTier> tiers) {
    WeeklyRacingRewardTiers = std::move(tiers);
    SetUi();
}

void WeeklyRacingDialogController::SetUi() {
    // The best tier is shown with its dynamite, the next with its diamonds.
    if (const auto* best = TierOf(WeeklyRacingRewardTiers, 0)) {
        Tier0Text->SetContent(TopPlayersText(best->TierPercentage));
        if (const Reward* dynamite = RewardIn(best->Rewards, "dynamite"))
            Tier0RewardImageTextController->SetValueWithX(dynamite->Amount);
    }
    if (const auto* next = TierOf(WeeklyRacingRewardTiers, 1)) {
        Tier1Text->SetContent(TopPlayersText(next->TierPercentage));
        if (const Reward* diamonds = RewardIn(next->Rewards, "diamond"))
            Tier1RewardImageTextController->SetValueWithX(diamonds->Amount);
    }
}

void WeeklyRacingDialogController::PlayEntrySequence() {
    EntrySequence->Play();
}

void WeeklyRacingDialogController::UpdateTimer(const std::string& timerText) {
    if (TimeLeftText->Content() != timerText) TimeLeftText->SetContent(timerText);
}

DESCRIBE(WeeklyRacingRewardDialogController, DialogController) {
    REQUIRED(CloseButton);
    REQUIRED(TouchAnywhereButton);
    REQUIRED(CongratulationsText);
    REQUIRED(RewardDiamond);
    REQUIRED(RewardDynamite);
    REQUIRED(RewardDiamondImageTextController);
    REQUIRED(RewardDynamiteImageTextController);
    REQUIRED(EntrySequence);
}

void WeeklyRacingRewardDialogController::OnCreated() {
    DialogController::OnCreated();
    CloseButton->RegisterClick(DialogAction::Confirm);
    TouchAnywhereButton->RegisterClick(DialogAction::Confirm);
}

void WeeklyRacingRewardDialogController::SetData(const WeeklyRacingRewardClaim& claim) {
    // Through the label's localizer, which breaks Arabic into lines in reading order; shaped as one, the lines of a
    // wrapped sentence would stand in the wrong order.
    if (const auto localizer = CongratulationsText->GetComponent<Localizer>()) {
        localizer->Localize("weeklyrace.top_congratulations", claim.TierPercentage);
    } else {
        CongratulationsText->SetContent(L10n::GetText("weeklyrace.top_congratulations", claim.TierPercentage));
    }
    if (const Reward* diamonds = RewardIn(claim.Rewards, "diamond")) {
        RewardDiamond->SetActive(true);
        RewardDiamondImageTextController->SetValueWithX(diamonds->Amount);
    }
    if (const Reward* dynamite = RewardIn(claim.Rewards, "dynamite")) {
        RewardDynamite->SetActive(true);
        RewardDynamiteImageTextController->SetValueWithX(dynamite->Amount);
    }
}

void WeeklyRacingRewardDialogController::PlayEntrySequence() {
    EntrySequence->Play();
}

} // namespace Korvalen::Brisklane
