/*
 * Fills a row of the mission list and switches it between the face in progress, the compact face
 * and the claim animation. MissionCellController::SetData is the way in: it stores the mission and
 * the images, hides the row if there is no mission, picks the face and passes the mission on to
 * both. The claim animation and the mystery row's cover use the stored mission, so SetData must
 * run before them. Buttons are registered here only with the DialogAction they stand for.
 */
#include "ui/run/missions/MissionCellController.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "ui/run/missions/MissionCellData.h"
#include "ui/run/missions/MissionCellIconController.h"
#include "ui/toolkit/buttons/DialogActionButton.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {

DESCRIBE(MissionRewardImages) {
    REQUIRED(GoldBarSprite);
    REQUIRED(DiamondSprite);
    REQUIRED(DynamiteSprite);
}

DESCRIBE(MissionRewardsLayoutData) {
    REQUIRED(SingleRewardLayoutParent);
    REQUIRED(SingleRewardImage);
    REQUIRED(SingleRewardText);
    REQUIRED(DoubleRewardLayoutParent);
    REQUIRED(DoubleRewardImage1);
    REQUIRED(DoubleRewardText1);
    REQUIRED(DoubleRewardImage2);
    REQUIRED(DoubleRewardText2);
}

DESCRIBE(BaseMissionCellController, Engine::Component) {
    REQUIRED(DescriptionText);
    REQUIRED(Icon);
}

DESCRIBE(InProgressMissionCellController, BaseMissionCellController) {
    REQUIRED(ProgressBar);
    REQUIRED(ClaimRewardButton);
    REQUIRED(RewardLayoutData);
}

DESCRIBE(CompletedMissionCellController, BaseMissionCellController) {}

DESCRIBE(ClaimedRewardsMissionCellController, Engine::Component) {
    REQUIRED(RewardLayoutData);
    REQUIRED(ClickBlockerPanel);
    REQUIRED(MissionRewardsAnimationController);
    FIELD(AudioRewardClaimed);
    METHOD(PlayMissionClaimedAudio);
    METHOD(BlockClicks);
    METHOD(UnblockClicks);
}

DESCRIBE(MissionCellController, Engine::Component) {
    REQUIRED(MissionAnimationController);
    REQUIRED(InProgressMissionCellController);
    REQUIRED(CompletedMissionCellController);
    REQUIRED(ClaimedRewardsMissionCellController);
}

DESCRIBE(MysteryMissionCellController, MissionCellController) {
    REQUIRED(WatchAdPanel);
    REQUIRED(UnlockMissionButton);
    REQUIRED(WatchAdButton);
}

Engine::Sprite* MissionRewardImages::Of(CurrencyType type) const {
    switch (type) {
    case CurrencyType::GoldBar: return GoldBarSprite;
    case CurrencyType::Diamond: return DiamondSprite;
    case CurrencyType::Dynamite: return DynamiteSprite;
    // Covers currencies such as Vault and Token: a mission that pays one fails here instead of
    // showing a wrong picture.
    default: throw Engine::ArgumentError("type");
    }
}

void MissionRewardsLayoutData::Show(MissionConfig::Rewards rewards, MissionDifficulty difficulty,
                                    const MissionRewardImages& images) const {
    const auto fill = [&](const auto& reward, Engine::Image& image, Engine::Text& amount) {
        image.SetSprite(images.Of(reward.Type));
        amount.SetContent(StringFormatHelper::FormatCurrencyAmountLong(reward.Amount));
    };
    // Sorts by the order of the enum, so the same pair of currencies appears in the same places in
    // each cell. The list is a by-value parameter, so the mission's own order stays as it was.
    std::ranges::sort(rewards, {}, &MissionConfig::MissionRewardData::Type);
    // At most one of the two flags is true, and they also guard the indices below: rewards[1] is
    // read only if there are two entries. If neither holds, both layouts are hidden. Entries
    // beyond those a layout has room for are not drawn.
    const bool isDouble = difficulty == MissionDifficulty::Mystery && rewards.size() >= 2;
    const bool isSingle = difficulty != MissionDifficulty::Mystery && !rewards.empty();
    SingleRewardLayoutParent->SetActive(isSingle);
    DoubleRewardLayoutParent->SetActive(isDouble);
    if (isSingle) fill(rewards[0], *SingleRewardImage, *SingleRewardText);
    if (isDouble) {
        fill(rewards[0], *DoubleRewardImage1, *DoubleRewardText1);
        fill(rewards[1], *DoubleRewardImage2, *DoubleRewardText2);
    }
}

void BaseMissionCellController::Describe(const BaseMissionController& mission) {
    const MissionConfig& config = Need(mission.GetMissionConfig());
    const int condition = mission.GetMissionStringCondition();
    // The singular text takes no number. A mission without one falls back to the general text,
    // with 1 filled in.
    if (condition == 1 && !config.LocalizationKeySingle.empty()) {
        DescriptionText->Localize(config.LocalizationKeySingle);
    } else {
        // The format groups digits by the current culture, so 12000 reads 12,000 where a comma
        // separates thousands.
        DescriptionText->Localize(config.LocalizationKey, Engine::ToText(condition, "#,0", Engine::Culture::Current()));
    }
    Icon->Show(mission);
}

void InProgressMissionCellController::SetData(const BaseMissionController& mission, const MissionRewardImages& images) {
    // Either sign is enough, so a mission whose progress is complete can be claimed even while its
    // status is not yet Completed. The button and the bar take turns: one is shown exactly when
    // the other is hidden.
    const bool canClaim =
        mission.MissionStatus == MissionStatus::Completed || mission.CheckIfMissionProgressIsCompleted();
    ClaimRewardButton->Owner().SetActive(canClaim);
    ProgressBar->Owner().SetActive(!canClaim);
    // Progress can be absent; the bar's values are then left alone.
    if (mission.Progress) {
        ProgressBar->SetMaxValue(static_cast<float>(mission.Progress->Target));
        ProgressBar->SetValue(static_cast<float>(mission.Progress->Current));
        ProgressBar->SetText(StringFormatHelper::FormatProgress(mission.Progress->Current, mission.Progress->Target));
    }
    RewardLayoutData.Show(mission.MissionRewards, mission.MissionDifficulty, images);
}

void ClaimedRewardsMissionCellController::PlayMissionRewardAnimation(const BaseMissionController& mission,
                                                                     const MissionRewardImages& images) {
    RewardLayoutData.Show(mission.MissionRewards, mission.MissionDifficulty, images);
    // Enabled before the trigger is set, so that a running animator receives it.
    MissionRewardsAnimationController->SetEnabled(true);
    MissionRewardsAnimationController->SetTrigger(
        mission.MissionDifficulty == MissionDifficulty::Mystery ? "ClaimDouble" : "ClaimSingle");
}

// A plain switch, not a counter: one UnblockClicks undoes any number of calls to this.
void ClaimedRewardsMissionCellController::BlockClicks() {
    ClickBlockerPanel->SetActive(true);
}

void ClaimedRewardsMissionCellController::UnblockClicks() {
    ClickBlockerPanel->SetActive(false);
}

void MissionCellController::SetData(const MissionCellData& data, bool isOnPauseScreen,
                                    const MissionRewardImages& images) {
    // Sharing ownership keeps the mission alive for a later claim animation. The images are only
    // copied pointers, so the sprites must outlive the cell.
    _mission = data.MissionController;
    _images = images;
    const bool hasMission = Need(data.MissionConfig).GetMissionType() != MissionConfig::MissionType::Null;
    Owner().SetActive(hasMission);
    // Leaves before Mission() is used, so a hidden row needs no mission behind it.
    if (!hasMission) return;

    const MissionStatus status = Mission().MissionStatus;
    // A claimed mission is compact everywhere. A completed one is compact on the pause screen
    // only; elsewhere it keeps the full face, which holds the claim button.
    SetPanelsActive(status == MissionStatus::Claimed || (status == MissionStatus::Completed && isOnPauseScreen));
    // Both faces are described, whichever is showing, so neither is left with the text of an
    // earlier mission.
    InProgressMissionCellController->Describe(Mission());
    CompletedMissionCellController->Describe(Mission());
    InProgressMissionCellController->SetData(Mission(), images);
    // Virtual, so the mystery row adds its own buttons during this same call.
    RegisterButtonActions();
}

void MissionCellController::PlayClaimMissionRewardAnimation() {
    MissionAnimationController->SetEnabled(true);
    MissionAnimationController->SetTrigger("MissionComplete");
    ClaimedRewardsMissionCellController->PlayMissionRewardAnimation(Mission(), _images);
}

void MissionCellController::RegisterButtonActions() {
    // The difficulty goes along as the argument that tells this claim button from those of
    // missions of another difficulty.
    InProgressMissionCellController->ClaimRewardButton->RegisterClick(DialogAction::Claim, Mission().MissionDifficulty);
}

void MissionCellController::SetPanelsActive(bool isCompact) {
    // An animator left on could keep writing to the faces that are switched by hand here, so the
    // compact form turns it off.
    MissionAnimationController->SetEnabled(!isCompact);
    InProgressMissionCellController->Owner().SetActive(!isCompact);
    CompletedMissionCellController->Owner().SetActive(isCompact);
    if (isCompact) Engine::RectTransform::Of(Owner())->SetSize(Engine::Axis::Vertical, CompletedCellSizeHeight);
}

// Call this after SetData, which stores the mission asked here and may switch the animator on
// again. With the animator off, the cover simply follows the lock.
void MysteryMissionCellController::SetWatchAdPanelActive() {
    MissionAnimationController->SetEnabled(false);
    WatchAdPanel->SetActive(Mission().IsLocked());
}

// Pass true when online: the video button is then offered, and the unlock button otherwise.
// Exactly one of them shows.
void MysteryMissionCellController::SetOfflineMode(bool isOnline) {
    UnlockMissionButton->Owner().SetActive(!isOnline);
    WatchAdButton->Owner().SetActive(isOnline);
}

void MysteryMissionCellController::OnUnlockMissionClicked() {
    // Both buttons go dead at once, so a second click during the reveal cannot start another
    // unlock.
    UnlockMissionButton->SetInteractable(false);
    WatchAdButton->SetInteractable(false);
    // SetWatchAdPanelActive switched the animator off, and the reveal needs it back.
    MissionAnimationController->SetEnabled(true);
    MissionAnimationController->SetTrigger("MysteryMissionReveal");
}

void MysteryMissionCellController::RegisterButtonActions() {
    // The override replaces the base version, so without this call the claim button would not be
    // registered.
    MissionCellController::RegisterButtonActions();
    UnlockMissionButton->RegisterClick(DialogAction::Buy);
    WatchAdButton->RegisterClick(DialogAction::WatchVideo);
}

} // namespace Korvalen::Brisklane
