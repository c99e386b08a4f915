#include "ui/run/race/MultiplayerDialogControllers.h"

#include "data/common/TextureNames.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/text/Unicode.h"
#include "foundation/localization/L10n.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/ImageTextController.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/tween/TweenSequencer.h"

#include <algorithm>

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

/// The tier's prize in `preferred` when it pays that currency, else its first.
const Reward* PrizeOf(const WeeklyRacingRewardTier& tier, std::string_view preferred) {
    if (const Reward* reward = RewardIn(tier.Rewards, preferred)) return reward;
    return tier.Rewards.empty() ? nullptr : tier.Rewards.front().get();
}

/// A prize's picture and amount; a prize with no picture of its own shows its amount alone.
void ShowPrize(AtlasImage& picture, ImageTextController& amount, const Reward& reward) {
    const std::optional<std::string> name = TextureNames::GetSpriteNameForReward(reward);
    picture.Owner().SetActive(name.has_value());
    if (name) picture.SetSpriteAndMaterialWithName(*name);
    amount.SetValueWithX(reward.Amount);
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
    REQUIRED(Tier0RewardImage);
    REQUIRED(Tier1RewardImage);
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
    // The best tier is shown with its dynamite, the next with its diamonds; a tier that pays neither shows what it
    // pays, in its own picture.
    // A tier whose share of the players is not known shows its badge and prize alone.
    const auto showShare = [](Engine::Text& label, int percentage) {
        const bool known = percentage >= 1 && percentage <= 100;
        label.Owner().SetActive(known);
        if (known) label.SetContent(TopPlayersText(percentage));
    };
    if (const auto* best = TierOf(WeeklyRacingRewardTiers, 0)) {
        showShare(*Tier0Text, best->TierPercentage);
        if (const Reward* prize = PrizeOf(*best, "dynamite"))
            ShowPrize(*Tier0RewardImage, *Tier0RewardImageTextController, *prize);
    }
    if (const auto* next = TierOf(WeeklyRacingRewardTiers, 1)) {
        showShare(*Tier1Text, next->TierPercentage);
        if (const Reward* prize = PrizeOf(*next, "diamond"))
            ShowPrize(*Tier1RewardImage, *Tier1RewardImageTextController, *prize);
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
    REQUIRED(RewardDiamondImage);
    REQUIRED(RewardDynamiteImage);
    REQUIRED(EntrySequence);
}

void WeeklyRacingRewardDialogController::OnCreated() {
    DialogController::OnCreated();
    CloseButton->RegisterClick(DialogAction::Confirm);
    TouchAnywhereButton->RegisterClick(DialogAction::Confirm);
}

void WeeklyRacingRewardDialogController::SetData(const WeeklyRacingRewardClaim& claim) {
    // A claim whose share of the players is not known shows its prizes under the dialog's title alone.
    const bool knowsShare = claim.TierPercentage >= 1 && claim.TierPercentage <= 100;
    CongratulationsText->Owner().SetActive(knowsShare);
    // Through the label's localizer, which breaks Arabic into lines in reading order; shaped as one, the lines of a
    // wrapped sentence would stand in the wrong order.
    const auto localizer = CongratulationsText->GetComponent<Localizer>();
    if (knowsShare && localizer) localizer->Localize("weeklyrace.top_congratulations", claim.TierPercentage);
    if (knowsShare && !localizer)
        CongratulationsText->SetContent(L10n::GetText("weeklyrace.top_congratulations", claim.TierPercentage));
    struct Place {
        Engine::SceneObject& Object;
        AtlasImage& Picture;
        ImageTextController& Amount;
        const Reward* Prize;
    };
    Place places[] = {
        {*RewardDiamond, *RewardDiamondImage, *RewardDiamondImageTextController, RewardIn(claim.Rewards, "diamond")},
        {*RewardDynamite, *RewardDynamiteImage, *RewardDynamiteImageTextController,
         RewardIn(claim.Rewards, "dynamite")},
    };
    static_assert(std::extent_v<decltype(places)> == WeeklyRacingRewardClaim::MostPrizes, "a place for each prize");
    // Every other prize takes a place that the claim leaves free, so that nothing paid goes unshown.
    for (const auto& reward : claim.Rewards) {
        if (std::ranges::any_of(places, [&](const Place& place) { return place.Prize == reward.get(); })) continue;
        const auto free = std::ranges::find(places, nullptr, &Place::Prize);
        if (free == std::end(places)) break;
        free->Prize = reward.get();
    }
    for (const Place& place : places) {
        if (!place.Prize) continue;
        place.Object.SetActive(true);
        ShowPrize(place.Picture, place.Amount, *place.Prize);
    }
}

void WeeklyRacingRewardDialogController::PlayEntrySequence() {
    EntrySequence->Play();
}

} // namespace Korvalen::Brisklane
