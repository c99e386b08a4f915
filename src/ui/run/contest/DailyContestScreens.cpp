/*
 * Fills the daily contest's start and result screens from offer and result data. On the start
 * screen Init picks the panel for the mode, and the setters then write prices and prizes and
 * register the purchase with its offer as the payload. The result screen is filled in two steps:
 * the general SetData chooses between passed and failed, then the overload for the time trial or
 * the survival run adds its own figures. Both screens share the survival bar, which needs its
 * rewards set before its slider value.
 */
#include "ui/run/contest/DailyContestScreens.h"

#include "data/common/TextureNames.h"
#include "data/modes/DailyContest.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/text/Text.h"
#include "engine/scene/SceneObject.h"
#include "foundation/localization/L10n.h"
#include "player/currency/CurrencyState.h"
#include "services/TimerTextHelper.h"
#include "ui/toolkit/buttons/GameActionButton.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/CurrencyController.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

#include <cmath>

namespace Korvalen::Brisklane {

namespace {

using ImageType = TextureNames::CurrencyImageType;

// A currency without a sprite of this kind yields an empty name instead of an error.
std::string SpriteOf(const std::string& currencyId, ImageType type) {
    return TextureNames::GetSpriteNameForCurrencyType(currencyId, type).value_or("");
}

// The contest's prices and counts sit on narrow buttons and under small pictures: an amount in the millions, which a
// server may send, is written short ("1.5M", "1B") so that it still reads there.
std::string Amount(int64_t amount) {
    return StringFormatHelper::FormatCurrencyAmountSemiShort(amount);
}

// For objects that the content may leave out; required ones are switched directly.
void SetActive(const Ref<Engine::SceneObject>& object, bool active) {
    if (object) object->SetActive(active);
}

// Badges and rewards are matched by index. With three badges and two rewards the third badge gets
// null and hides; rewards past the last badge are not shown.
void ShowRewards(const std::vector<Ref<DailyContestRewardController>>& badges, const RewardList& rewards) {
    for (size_t index = 0; index < badges.size(); ++index)
        badges[index]->Show(index < rewards.size() ? rewards[index].get() : nullptr);
}

} // namespace

DESCRIBE(DailyContestRewardController, Engine::Component) {
    REQUIRED(CurrencyImage);
    REQUIRED(AmmountText);
}

// CurrencyId is not described here because SetRewards fills it at run time.
DESCRIBE(SurvivalRewardBarController::Reward) {
    REQUIRED(Image);
    REQUIRED(Checkmark);
    FIELD(TextAmount);
}

DESCRIBE(SurvivalRewardBarController, Engine::Component) {
    FIELD(Rewards);
    REQUIRED(ProgressBar);
}

DESCRIBE(DifficultyCellController, Engine::Component) {
    REQUIRED(TimeText);
    FIELD(RewardsList);
    REQUIRED(PriceButton);
    REQUIRED(PriceText);
    REQUIRED(PriceCurrency);
}

// The parts of both panels are required, whichever mode is shown later. CurrencyState is not
// content: it has to be assigned by code, and OnUpdate waits for it.
DESCRIBE(DailyContestSelectionUiController, StateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(OpenIAPDynamiteButton);
    REQUIRED(BricksCurrencyController);
    REQUIRED(DynamiteCurrencyController);
    REQUIRED(TimeTrialPanel);
    REQUIRED(DifficultyControllerEasy);
    REQUIRED(DifficultyControllerMedium);
    REQUIRED(DifficultyControllerHard);
    REQUIRED(SurvivalPanel);
    REQUIRED(RewardBarController);
    REQUIRED(SurvivalBuyButton);
    REQUIRED(SurvivalPriceDynamitesButtonAmount);
}

DESCRIBE(DailyContestGameOverUiController, StateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(TryAgainVideoButton);
    REQUIRED(TryAgainDynamiteButton);
    REQUIRED(TryAgainDynamitePriceText);
    REQUIRED(RewardPanel);
    FIELD(FlexRewardPanel);
    REQUIRED(RewardButton);
    REQUIRED(TryAgainPanel);
    FIELD(RewardsList);
    REQUIRED(TrophyImagePassed);
    REQUIRED(TrophyImageFailed);
    REQUIRED(TimeScore);
    FIELD(TimeTypeImagePassed);
    FIELD(TimeTypeImageFailed);
    REQUIRED(ProgressBar);
    REQUIRED(RewardBarController);
    REQUIRED(CongratulationsLocalizer);
    REQUIRED(TimeSpentText);
    REQUIRED(TimeLeftText);
    FIELD(AudioEventOnDailyContestLost);
}

// Badges

void DailyContestRewardController::SetData(const std::string& spriteName, int64_t amount) {
    CurrencyImage->SetSpriteAndMaterialWithName(spriteName);
    AmmountText->SetContent(StringFormatHelper::FormatCurrencyAmountGainedSemiShort(amount));
}

void DailyContestRewardController::Show(const Reward* reward) {
    // Switches the badge's whole object. A hidden badge keeps its old picture and text until it is
    // shown with a reward again.
    Owner().SetActive(reward != nullptr);
    if (reward) SetData(SpriteOf(reward->CurrencyId, ImageType::Reward), reward->Amount);
}

// The survival bar

void SurvivalRewardBarController::SetRewards(const RewardList& rewards) {
    // The server may send a survival run fewer prizes than the bar has slots (the first and the third checkpoint's
    // alone): the slots past its prizes are hidden. One that sends more shows the first of them.
    for (size_t index = 0; index < Rewards.size(); ++index) {
        Reward& slot = Rewards[index];
        // A null entry within the list hides its slot just like a missing one.
        const bool shown = index < rewards.size() && rewards[index];
        // The empty id is what marks a slot as having no prize; SetRewardStyle relies on it to
        // leave the slot alone.
        slot.CurrencyId = shown ? rewards[index]->CurrencyId : std::string();
        slot.Image->Owner().SetActive(shown);
        if (slot.TextAmount) slot.TextAmount->Owner().SetActive(shown);
        if (!shown) {
            // Cleared here because SetRewardStyle skips a slot without a prize, so a checkmark
            // from earlier data would otherwise stay.
            slot.Checkmark->SetActive(false);
            continue;
        }
        // Every prize starts with its normal picture and its checkmark untouched; the
        // SetSliderValue that follows decides both by the checkpoints passed.
        slot.Image->SetSpriteAndMaterialWithName(SpriteOf(slot.CurrencyId, ImageType::SurvivalReward));
        if (slot.TextAmount) slot.TextAmount->SetContent(L10n::GetText("common.times", Amount(rewards[index]->Amount)));
    }
}

void SurvivalRewardBarController::SetSliderValue(float checkpointsPassed) {
    // The value is a float, so three checkpoints give 3 / 5 = 0.6 and not an integer 0.
    ProgressBar->SetValue(checkpointsPassed / SurvivalCheckpoints);
    const int count = static_cast<int>(Rewards.size());
    // The slots pay at one, three and five checkpoints.
    int passed = 0;
    // Tested from the highest threshold down, since 5 also satisfies the lower ones. With three
    // slots, 0 checkpoints pass none, 1 or 2 pass one, 3 or 4 pass two, and 5 pass all three. The
    // count is that of the bar's slots, not of the prizes sent.
    if (checkpointsPassed >= 5)
        passed = count;
    else if (checkpointsPassed >= 3)
        passed = count - 1;
    else if (checkpointsPassed >= 1)
        passed = 1;
    for (int index = 0; index < count; ++index) SetRewardStyle(Rewards[index], index < passed);
}

void SurvivalRewardBarController::SetRewardStyle(Reward& slot, bool passed) {
    // A slot without a prize stays hidden.
    if (slot.CurrencyId.empty()) return;
    slot.Checkmark->SetActive(passed);
    // A prize not yet passed uses the missed picture, so the same bar can show both a run to come
    // and a finished one.
    slot.Image->SetSpriteAndMaterialWithName(
        SpriteOf(slot.CurrencyId, passed ? ImageType::SurvivalReward : ImageType::SurvivalMissed));
}

// A time-trial card

void DifficultyCellController::OnCreated() {
    // The button has an action from its creation on; FillCard registers the purchase once there is
    // an offer to sell.
    PriceButton->RegisterClick(GameAction::Close);
}

void DifficultyCellController::SetData(const std::shared_ptr<TimeTrialOfferData>& offer, int trackIndex) {
    // The time to beat depends on the track as well as on the difficulty, hence the index. The
    // offer is read unchecked and must not be null.
    TimeText->SetContent(L10n::GetText("timetrial.s", offer->GetTimeForTrack(trackIndex)));
    PriceText->SetContent(Amount(offer->PriceAmount));
    PriceCurrency->SetSpriteAndMaterialWithName(SpriteOf(offer->PriceCurrencyId, ImageType::Currency));
    ShowRewards(RewardsList, offer->RewardsList);
}

// The start screen

void DailyContestSelectionUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    OpenIAPDynamiteButton->RegisterClick(GameAction::Iap);
}

void DailyContestSelectionUiController::OnUpdate() {
    // The counters are refreshed on each update, so a changed balance shows without a call from
    // outside. Until the state is assigned they are left alone.
    if (!CurrencyState) return;
    BricksCurrencyController->UpdateCurrency(*CurrencyState);
    DynamiteCurrencyController->UpdateCurrency(*CurrencyState);
}

void DailyContestSelectionUiController::Init(RunnerMode mode) {
    // Checked before either panel is touched, so a wrong mode leaves the screen as it was.
    if (mode != RunnerMode::Survival && mode != RunnerMode::TimeTrial)
        throw Engine::ArgumentError("mode: {} is no daily contest", static_cast<int>(mode));
    SurvivalPanel->SetActive(mode == RunnerMode::Survival);
    TimeTrialPanel->SetActive(mode == RunnerMode::TimeTrial);
}

namespace {

void FillCard(DifficultyCellController& card, const std::shared_ptr<TimeTrialOfferData>& offer, int trackIndex) {
    card.SetData(offer, trackIndex);
    // The offer is passed as its base type, the same as in SetSurvivalData, so whoever handles the
    // purchase finds one payload type for both contests.
    card.PriceButton->RegisterClick(GameAction::Buy, Payload(std::shared_ptr<DailyContestOfferData>(offer)));
}

} // namespace

void DailyContestSelectionUiController::SetEasyDifficultyData(const std::shared_ptr<TimeTrialOfferData>& offer,
                                                              int trackIndex) {
    FillCard(*DifficultyControllerEasy, offer, trackIndex);
}

void DailyContestSelectionUiController::SetMediumDifficultyData(const std::shared_ptr<TimeTrialOfferData>& offer,
                                                                int trackIndex) {
    FillCard(*DifficultyControllerMedium, offer, trackIndex);
}

void DailyContestSelectionUiController::SetHardDifficultyData(const std::shared_ptr<TimeTrialOfferData>& offer,
                                                              int trackIndex) {
    FillCard(*DifficultyControllerHard, offer, trackIndex);
}

void DailyContestSelectionUiController::SetSurvivalData(const std::shared_ptr<SurvivalOfferData>& offer) {
    SurvivalBuyButton->RegisterClick(GameAction::Buy, Payload(std::shared_ptr<DailyContestOfferData>(offer)));
    SurvivalPriceDynamitesButtonAmount->SetContent(Amount(offer->PriceAmount));
    RewardBarController->SetRewards(offer->RewardsList);
    // Must follow SetRewards, which sets the ids that the styling reads. At zero each slot with a
    // prize shows the missed picture and no checkmark.
    RewardBarController->SetSliderValue(0);
}

void DailyContestSelectionUiController::SetDynamiteBuyButtonInteractable(bool interactable) {
    OpenIAPDynamiteButton->SetInteractable(interactable);
}

// The result screen

void DailyContestGameOverUiController::OnCreated() {
    StateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    RewardButton->RegisterClick(GameAction::Close);
    // Both retry buttons send the same action without a payload. What tells them apart is which
    // one SetData leaves active.
    TryAgainVideoButton->RegisterClick(GameAction::PlayGame);
    TryAgainDynamiteButton->RegisterClick(GameAction::PlayGame);
}

// The general part of the result, to be called before the survival overload: SwitchScreen hides
// the reward panel of a failed run, and that overload may open it again.
void DailyContestGameOverUiController::SetData(const DailyContestData& data) {
    CongratulationsLocalizer->Localize(data.Completed ? "timetrial_title_result_passed"
                                                      : "timetrial_title_result_failed");
    if (data.Completed) SetRewards(data.RewardsList);
    // Exactly one of the two retry buttons is switched on: the video when it is allowed, otherwise
    // dynamite.
    TryAgainVideoButton->Owner().SetActive(data.CanUseWatchVideoForRestart);
    TryAgainDynamiteButton->Owner().SetActive(!data.CanUseWatchVideoForRestart);
    SwitchScreen(data.Completed);
    TryAgainDynamitePriceText->SetContent(Amount(data.RetryPrice));
}

void DailyContestGameOverUiController::SwitchScreen(bool completed) {
    TrophyImagePassed->SetActive(completed);
    TrophyImageFailed->SetActive(!completed);
    // These two pictures are optional, so they go through the helper that tolerates a missing
    // object.
    SetActive(TimeTypeImagePassed, completed);
    SetActive(TimeTypeImageFailed, !completed);
    RewardPanel->SetActive(completed);
    TryAgainPanel->SetActive(!completed);
}

void DailyContestGameOverUiController::SetRewards(const RewardList& rewards) {
    ShowRewards(RewardsList, rewards);
}

void DailyContestGameOverUiController::SetData(const TimeTrialData& data) {
    ProgressBar->SetActive(false);
    TimeScore->SetActive(true);
    TimeSpentText->SetContent(TimerTextHelper::GetTimeTextWithMiliseconds(TimeSpan::FromSeconds(data.TimeSpent)));
    // The sign is dropped: -2.5 seconds left reads as 2.5. The passed and failed pictures set by
    // SwitchScreen tell the two cases apart.
    TimeLeftText->SetContent(
        TimerTextHelper::GetTimeTextWithMiliseconds(TimeSpan::FromSeconds(std::abs(data.TimeLeft))));
}

void DailyContestGameOverUiController::SetData(const SurvivalData& data, const RewardList& offerRewards) {
    ProgressBar->SetActive(true);
    TimeScore->SetActive(false);
    RewardBarController->SetRewards(offerRewards);
    // A completed run fills the bar whatever its checkpoint count says; a failed one stops at the
    // count it reached.
    RewardBarController->SetSliderValue(data.Completed ? SurvivalRewardBarController::SurvivalCheckpoints
                                                       : static_cast<float>(data.NumberCheckpointsPassed));
    // A run that failed can still have earned prizes at the checkpoints it passed. With none, the
    // panels stay as SwitchScreen left them.
    if (data.EarnedRewards.empty()) return;
    RewardPanel->SetActive(true);
    SetActive(FlexRewardPanel, true);
    RewardList earned;
    for (const auto& reward : data.EarnedRewards)
        earned.push_back(std::make_shared<Brisklane::Reward>(reward->CurrencyId, reward->Amount));
    // Replaces the badges that the general SetData may have filled. The list can be local because
    // the badges take the picture and amount at once and keep no pointer to a reward.
    SetRewards(earned);
}

void DailyContestGameOverUiController::TryToPlayLostSound(const DailyContestData& data, bool playSound) {
    if (!data.Completed && playSound) AudioEventOnDailyContestLost.Play();
}

bool DailyContestGameOverUiController::TryAgainButtonVisible() const {
    // Asks for the state in the hierarchy and not the button's own flag: SetData leaves one of the
    // two active even for a passed run, so the own flag alone would not tell whether a parent
    // hides it.
    return TryAgainVideoButton->Owner().IsActiveInHierarchy() || TryAgainDynamiteButton->Owner().IsActiveInHierarchy();
}

} // namespace Korvalen::Brisklane
