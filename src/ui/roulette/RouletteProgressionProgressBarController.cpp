/*
 * Draws the roulette's progression bar with its sections, and plays the animations for a newly
 * unlocked one. Init fills in the sections and the starting value; StartProgressBarAnimation then
 * arms a fill that UpdateProgressBarAnimation advances at each call, until EndProgressBarAnimation
 * plays the hit timeline on the section reached. InitVfx turns the timelines' signals into this
 * class's events, so it has to be called before any timeline is played if the listeners are to
 * hear of it. Section numbers count from 1, while the controllers are indexed from 0.
 */
#include "ui/roulette/RouletteProgressionProgressBarController.h"

#include "data/common/CachedSprite.h"
#include "data/common/TextureNames.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "media/timeline/TimelineBookmark.h"
#include "media/timeline/TimelineDirector.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

namespace Korvalen::Brisklane {

namespace {

using Timeline::ITimelineDirector, Timeline::TimelineBookmark;

// A currency with no picture name gives an empty string, while a type not listed here throws.
// Characters would throw too, so TrySetReward deals with them before it calls this.
std::string SpriteNameOf(const Reward& reward) {
    switch (reward.Type) {
    case RewardType::Currency:
        return TextureNames::GetSpriteNameForCurrencyType(reward.CurrencyId, TextureNames::CurrencyImageType::Reward)
            .value_or("");
    case RewardType::DiamondVault:
    case RewardType::LuckyCards:
    case RewardType::FreeVault: return *TextureNames::GetSpriteNameForRewardType(reward.Type);
    default: throw Engine::Error("Unknown reward type {}", Engine::EnumName(reward.Type));
    }
}

// Gives the colour as rich text wants it and drops the alpha: (1, 0.2, 0) becomes #FF3300.
// Clamping keeps each channel to two digits.
std::string HexOf(Color color) {
    const auto byte = [](float channel) { return Math::RoundToInt(Math::Clamp01(channel) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b));
}

} // namespace

DESCRIBE(RouletteProgressionProgressBarSectionController, Engine::Component) {
    REQUIRED(FlareVfx);
    REQUIRED(RingVfx);
    REQUIRED(AmountText);
    REQUIRED(RegularSectionPanel);
    REQUIRED(RegularRewardIcon);
    REQUIRED(RegularCharacterRewardImage);
    REQUIRED(FinalSectionPanel);
    REQUIRED(FinalRewardIcon);
    REQUIRED(FinalCharacterRewardImage);
    FIELD(ObstacleArenaTicketRewardSprite);
}

DESCRIBE(RouletteProgressionProgressBarController, Engine::Component) {
    REQUIRED(ProgressBar);
    REQUIRED(SectionsControllers);
    REQUIRED(SectionFillUpdateAnimationCurve);
    FIELD(SectionFillUpdateAnimationDuration);
    REQUIRED(ParticlesRectTransform);
    REQUIRED(Particles);
    REQUIRED(ProgressionText);
    REQUIRED(ProgressionTextLocalizer);
    REQUIRED(ProgressionLocKey);
    REQUIRED(OneMoreTimeLocKey);
    REQUIRED(CongratulationsLocKey);
    REQUIRED(FlyRewardTimeline);
    REQUIRED(HitRewardTimeline);
    REQUIRED(ResetTimeline);
    REQUIRED(FlyRewardTimelineBookmarkEndKey);
    REQUIRED(ResetTimelineBookmarkKey);
    REQUIRED(HitRewardTimelineRewardIconKey);
    REQUIRED(HitRewardTimelineParticleKey);
    REQUIRED(HitRewardTimelineGlowKey);
}

void RouletteProgressionProgressBarSectionController::TrySetSection(const RouletteProgressionSection& section,
                                                                    bool showVolumeText) {
    // Null for a section without a reward, which the code below allows for.
    const RouletteProgressionReward* reward = section.Reward.get();
    IsFinal = section.Type == RouletteProgressionSectionType::Final;
    RegularSectionPanel->SetActive(!IsFinal);
    FinalSectionPanel->SetActive(IsFinal);
    // Only the panel on show gets its picture; the hidden one keeps whatever it had.
    if (IsFinal) {
        TrySetReward(reward, *FinalRewardIcon, *FinalCharacterRewardImage);
    } else {
        TrySetReward(reward, *RegularRewardIcon, *RegularCharacterRewardImage);
    }
    FlareVfx->SetActive(reward && reward->State == RouletteProgressionRewardState::Locked);
    // Decided here rather than in TrySetReward, which writes the amount for every kind of reward.
    AmountText->Owner().SetActive(showVolumeText && reward && reward->Type == RewardType::Currency);
}

void RouletteProgressionProgressBarSectionController::TrySetReward(const Reward* reward, AtlasImage& rewardIcon,
                                                                   Engine::Image& characterRewardImage) {
    const bool isCharacter = reward && reward->Type == RewardType::Character;
    rewardIcon.Owner().SetActive(reward && !isCharacter);
    characterRewardImage.Owner().SetActive(isCharacter);
    // Cleared before the early return, so that a controller reused for a section without a reward
    // answers false from HasReward.
    RewardIcon = nullptr;
    if (!reward) return;

    RewardIcon = isCharacter ? &characterRewardImage.GetTransform() : &rewardIcon.GetTransform();
    AmountText->SetContent(StringFormatHelper::FormatCurrencyAmountLong(reward->Amount));
    if (isCharacter) {
        characterRewardImage.SetSprite(reward->CachedSprite ? reward->CachedSprite->Sprite() : nullptr);
    } else if (reward->CurrencyType() == CurrencyType::ObstacleArenaTicket && ObstacleArenaTicketRewardSprite) {
        // The assigned picture wins for this currency; when none is assigned, the lookup by name
        // below is used.
        rewardIcon.SetSpriteAndMaterial(ObstacleArenaTicketRewardSprite);
    } else {
        rewardIcon.SetSpriteAndMaterialWithName(SpriteNameOf(*reward));
    }
}

// The fly timeline counts as finished at its end bookmark, not when it stops. The hit timeline's
// stop is what ends the whole fill animation for a section that has a reward.
void RouletteProgressionProgressBarController::InitVfx() {
    FlyRewardTimeline->Player().BookmarkReached.Add(this, [this](const TimelineBookmark* bookmark) {
        if (bookmark->Name == FlyRewardTimelineBookmarkEndKey) FlyRewardTimelineFinished.Raise();
    });
    ResetTimeline->Player().BookmarkReached.Add(this, [this](const TimelineBookmark* bookmark) {
        if (bookmark->Name == ResetTimelineBookmarkKey) ResetTimelineBookmarkReached.Raise();
    });
    HitRewardTimeline->Player().Stopped.Add(this, [this](ITimelineDirector*) { SectionFillAnimationFinished.Raise(); });
    ResetTimeline->Player().Stopped.Add(this, [this](ITimelineDirector*) { ResetTimelineFinished.Raise(); });
}

// The handlers capture this object, so they have to be gone before it is. Removal goes by owner
// and needs no record of which signals were joined.
void RouletteProgressionProgressBarController::DeInitVfx() {
    for (const auto& timeline : {FlyRewardTimeline, HitRewardTimeline, ResetTimeline}) {
        timeline->Player().BookmarkReached.RemoveAll(this);
        timeline->Player().Stopped.RemoveAll(this);
    }
}

void RouletteProgressionProgressBarController::Init(
    int lastUnlockedSection, const std::vector<std::shared_ptr<RouletteProgressionSection>>& sections,
    Color progressionTextColor, Color remainingRewardsTextColor, bool showVolumeText) {
    // Checked before anything is changed, so a list that is too long leaves the bar as it was.
    if (sections.size() > SectionsControllers.size()) {
        throw Engine::Error("Not enough sections controllers to display all sections. Max: {}. Got: {}",
                            SectionsControllers.size(), sections.size());
    }
    _lastUnlockedSection = lastUnlockedSection;
    _totalSections = static_cast<int>(sections.size());
    // Drops a fill still under way, which would otherwise go on moving the new bar towards the old
    // target.
    _updateAnimationTime.reset();
    Particles->Stop();
    // Needs _totalSections from above, since the value is divided by it.
    SetProgressBarValue(static_cast<float>(lastUnlockedSection));

    for (size_t index = 0; index < SectionsControllers.size(); ++index) {
        // Spare controllers are hidden: with 5 controllers and 3 sections, the last two go dark.
        SectionsControllers[index]->Owner().SetActive(index < sections.size());
        if (index < sections.size()) SectionsControllers[index]->TrySetSection(*sections[index], showVolumeText);
    }
    ProgressionText->SetColor(progressionTextColor);
    SetProgressionText(_totalSections - lastUnlockedSection, remainingRewardsTextColor);
}

void RouletteProgressionProgressBarController::SetProgressBarValue(float sections) {
    const float share = sections / static_cast<float>(_totalSections);
    ProgressBar->SetValue(share);
    // Both horizontal anchors sit at the filled share, so the particles stay at the fill's edge
    // whatever the bar's width. At 2.5 of 5 sections that is 0.5; the vertical anchors are kept.
    ParticlesRectTransform->SetAnchors({share, ParticlesRectTransform->AnchorMin().y},
                                       {share, ParticlesRectTransform->AnchorMax().y});
    ParticlesRectTransform->SetAnchoredPosition({0, 0});
}

void RouletteProgressionProgressBarController::SetProgressionText(int remainingRewards, Color color) {
    if (remainingRewards < 1) {
        ProgressionTextLocalizer->Localize(CongratulationsLocKey);
    } else if (remainingRewards == 1) {
        // This text is given only the colour, whereas the one for several is given the number
        // already wrapped in its colour tag.
        ProgressionTextLocalizer->Localize(OneMoreTimeLocKey, HexOf(color));
    } else {
        ProgressionTextLocalizer->Localize(ProgressionLocKey,
                                           fmt::format("<color={}>{}</color>", HexOf(color), remainingRewards));
    }
}

void RouletteProgressionProgressBarController::DisableSectionVfx(const RouletteProgressionSection& section) {
    // Position counts from 1, so position 1 means controller 0; one outside the list makes at()
    // throw.
    SectionsControllers.at(section.Position - 1)->FlareVfx->SetActive(false);
}

void RouletteProgressionProgressBarController::PlayFlyRewardTimeline() {
    FlyRewardTimeline->PlayFromStart();
}

void RouletteProgressionProgressBarController::PlayResetTimeline() {
    ResetTimeline->PlayFromStart();
}

// Only arms the fill. _lastUnlockedSection stays the starting point until the end, and the bar
// first moves in UpdateProgressBarAnimation.
void RouletteProgressionProgressBarController::StartProgressBarAnimation(int newUnlockedSection) {
    _newUnlockedSection = newUnlockedSection;
    _updateAnimationTime = 0;
    Particles->Play();
}

void RouletteProgressionProgressBarController::UpdateProgressBarAnimation() {
    if (!_updateAnimationTime) return;
    // The time can step past 1 on a long frame, so it is clamped before the curve is read.
    const float eased = SectionFillUpdateAnimationCurve.Evaluate(Math::Clamp01(*_updateAnimationTime));
    SetProgressBarValue(
        Math::Lerp(static_cast<float>(_lastUnlockedSection), static_cast<float>(_newUnlockedSection), eased));
    // Tested after drawing and before advancing, so the end position is always drawn. With a
    // duration of 0.5 s and frames of 0.25 s, the calls draw at 0, 0.5 and 1, and the third ends
    // the fill. The return matters: ending clears the time that the next line would add to.
    if (*_updateAnimationTime >= 1) return EndProgressBarAnimation();
    *_updateAnimationTime += Engine::Time::Delta() / SectionFillUpdateAnimationDuration;
}

void RouletteProgressionProgressBarController::EndProgressBarAnimation() {
    // Cleared before any event is raised, so a listener can start another fill without having it
    // undone here.
    _updateAnimationTime.reset();
    _lastUnlockedSection = _newUnlockedSection;
    Particles->Stop();

    const auto section = SectionsControllers.at(_lastUnlockedSection - 1);
    // No timeline plays without a reward, so the event is raised directly; otherwise it comes from
    // the handler in InitVfx once the hit timeline stops.
    if (!section->HasReward()) return SectionFillAnimationFinished.Raise();
    HitRewardTimeline->SetTrackBinding(HitRewardTimelineRewardIconKey, section->RewardIcon);
    // The final section plays without the ring, and binding null also releases the ring of the
    // section hit before.
    HitRewardTimeline->SetTrackBinding(HitRewardTimelineParticleKey, section->IsFinal ? nullptr : section->RingVfx);
    HitRewardTimeline->SetTrackBinding(HitRewardTimelineGlowKey, section->FlareVfx);
    HitRewardTimeline->RefreshBindings();
    HitRewardTimeline->PlayFromStart();
}

} // namespace Korvalen::Brisklane
