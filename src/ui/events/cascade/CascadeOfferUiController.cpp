/*
 * Drives the cascade offer's screen: a countdown, a row of cards with one deal each, and the
 * themed art around them. SetOfferCells hands out the deals and InitOfferCells then draws them; a
 * card without a deal draws nothing. The first card is the one in play, so video progress, claimed
 * amounts and the tutorial hand all go to it. A claim only sets an animator trigger; the
 * animator's state changes come back through a relay, and the step from transition to idle raises
 * ShuffleAnimationFinished. Cards share the deal objects with their caller and read them anew at
 * each redraw.
 */
#include "ui/events/cascade/CascadeOfferUiController.h"

#include "data/common/TextureNames.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Describe.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/graphics/MeshModifier.h"
#include "engine/canvas/layout/Fitters.h"
#include "engine/canvas/sprites/Sprite.h"
#include "engine/canvas/text/Text.h"
#include "engine/core/Error.h"
#include "engine/core/time/Countdown.h"
#include "engine/core/time/Time.h"
#include "engine/render/effects/ParticleSystem.h"
#include "engine/scene/SceneObject.h"
#include "flow/tutorial/TutorialHandHelper.h"
#include "foundation/localization/L10n.h"
#include "media/audio/AudioEventManager.h"
#include "services/TimerTextHelper.h"
#include "ui/events/AnimatorLayerStateEnter.h"
#include "ui/toolkit/buttons/GameActionButtonPlus.h"
#include "ui/toolkit/images/AtlasImage.h"
#include "ui/toolkit/images/MeshEffects.h"
#include "ui/toolkit/text/Localizer.h"
#include "ui/toolkit/text/StringFormatHelper.h"
#include "ui/toolkit/widgets/KvProgressBar.h"

#include <algorithm>

namespace Korvalen::Brisklane {

namespace {

// The order matters: the manager's instance is asked for its language only once the manager is
// known to be initialised.
bool TextsLoaded() {
    return L10n::IsLocalizationManagerInitialised() && L10n::LocalizationManagerInstance().IsLanguageLoaded();
}

template <class T>
void Show(const Ref<T>& component, bool visible) {
    // Switches the whole scene object that carries the component, and skips a reference that was
    // left empty.
    if (component) component->Owner().SetActive(visible);
}

void Show(const Ref<Engine::SceneObject>& object, bool visible) {
    if (object) object->SetActive(visible);
}

/// A vault, a character and the lucky cards are one of a kind: their card shows no amount.
bool ShowsAmount(const Reward& reward) {
    return reward.Type != RewardType::DiamondVault && reward.Type != RewardType::Character &&
           reward.Type != RewardType::LuckyCards && reward.Type != RewardType::FreeVault;
}

// With three children and index 1 the middle one stays; an index outside the range, such as -1,
// removes them all. Destroyed children do not come back, so the index is meant for the full set.
void KeepOnlyChild(const Ref<Engine::SceneObject>& parent, int index) {
    if (!parent) return;
    const auto span = parent->GetTransform().Children();
    // Works on a copy of the child list, because destroying children may change the list that the
    // span looks at.
    const std::vector<Engine::Transform*> children(span.begin(), span.end());
    for (int i = 0; i < std::ssize(children); ++i)
        if (i != index) Engine::Destroy(&children[i]->Owner());
}

} // namespace

// In these three descriptions, references marked REQUIRED are used below without a null check. One
// that is changed to FIELD needs a check wherever it is used.
DESCRIBE(CascadeOfferTimerController, Engine::Component) {
    REQUIRED(TimerText);
    REQUIRED(TimerPanel);
    REQUIRED(ExpiredPanel);
    FIELD(ExpiredText);
    FIELD(TextOutline);
}

DESCRIBE(CascadeOfferDealController, Engine::Component) {
    REQUIRED(BackgroundImage);
    REQUIRED(RewardButton);
    FIELD(RewardSimpleImageMaterial);
    REQUIRED(SingleRewardIcon);
    REQUIRED(SingleRewardAmountText);
    REQUIRED(SingleRewardClaimedAmountText);
    REQUIRED(FirstRewardIcon);
    REQUIRED(FirstRewardAmountText);
    REQUIRED(FirstRewardClaimedAmountText);
    REQUIRED(SecondRewardIcon);
    REQUIRED(SecondRewardAmountText);
    REQUIRED(SecondRewardClaimedAmountText);
    REQUIRED(FreeFooter);
    REQUIRED(WatchAdFooter);
    REQUIRED(WatchMultipleAdFooter);
    REQUIRED(BuyWithDynamiteFooter);
    REQUIRED(DynamiteRequiredAmountText);
    FIELD(MultipleWatchAdDividers);
    REQUIRED(MultipleWatchAdProgressBar);
    FIELD(MultipleWatchAdCountText);
    FIELD(LockedOverlay);
    FIELD(Animator);
    FIELD(ProgressFillDuration);
}

DESCRIBE(CascadeOfferUiController, DynamicStateControllerUiBehaviour) {
    REQUIRED(CloseButton);
    REQUIRED(BackgroundImage);
    REQUIRED(HeaderImage);
    FIELD(HeaderAspectRatioFitter);
    REQUIRED(HeaderBorderImage);
    REQUIRED(HeaderTitleBackgroundImage);
    REQUIRED(HeaderTitleText);
    FIELD(HeaderTitleTextOutline);
    FIELD(HeaderTitleTextShadow);
    FIELD(HeaderTitleTextGradient);
    FIELD(HeaderTitleTextLocalizer);
    REQUIRED(CascadeOfferTimer);
    REQUIRED(CascadeOfferCells);
    REQUIRED(Animator);
    REQUIRED(TouchBlocker);
    FIELD(AudioEventShine);
    FIELD(AudioEventCardShuffle);
    FIELD(AudioEventCardReward);
    FIELD(AudioEventUnlock);
    FIELD(UnlockParticlesParent);
    FIELD(ClaimParticleParent);
    FIELD(BackgroundParticleParent);
    FIELD(RoadIcons);
    FIELD(TutorialHandOffset);
    // These five are exposed by name, so renaming one breaks whatever refers to it by that name.
    METHOD(PlayShuffleSound);
    METHOD(PlayShineSound);
    METHOD(PlayRewardSound);
    METHOD(PlayUnlockSound);
    METHOD(PlayUnlockParticles);
}

// The countdown.

void CascadeOfferTimerController::SetEndTime(EventTime endTime) {
    _endTime = endTime;
    // Has to be cleared before UpdateTimer, which returns at once while it is set. This lets an
    // expired timer start again; if the new end has passed too, the same call brings the expired
    // panel back.
    _didOfferExpire = false;
    TimerPanel->SetActive(true);
    ExpiredPanel->SetActive(false);
    UpdateTimer();
}

// An empty optional leaves the present colour as it is.
void CascadeOfferTimerController::SetTextColor(std::optional<Color> textColor, std::optional<Color> outlineColor) {
    if (textColor && ExpiredText) ExpiredText->SetColor(*textColor);
    if (outlineColor && TextOutline) TextOutline->SetEffectColor(*outlineColor);
}

void CascadeOfferTimerController::OnFrame() {
    // Until the language is loaded, a frame changes neither the time text nor the panels.
    if (TextsLoaded()) UpdateTimer();
}

void CascadeOfferTimerController::UpdateTimer() {
    if (_didOfferExpire) return;
    const TimeSpan remaining = Engine::Countdown::Until(_endTime);
    // The last second already counts as over: 1.0 seconds left still shows a time, 0.9 shows the
    // expired panel. An end time in the past lands here as well.
    if (remaining < TimeSpan::FromSeconds(1)) {
        TimerPanel->SetActive(false);
        ExpiredPanel->SetActive(true);
        // Latches the result, so later frames skip the work until SetEndTime is called.
        _didOfferExpire = true;
        return;
    }
    TimerText->SetContent(TimerTextHelper::GetFormattedTimerText(remaining));
}

// One card.

void CascadeOfferDealController::SetNewCascadeOffer(std::shared_ptr<Brisklane::CascadeOfferDeal> deal) {
    // Only stores the deal; the card keeps its old look until Init is called.
    _deal = std::move(deal);
}

void CascadeOfferDealController::Init() {
    if (!_deal) return;
    // Everything is hidden first, so a card that gets another deal keeps nothing from the last
    // one, for instance a second icon when the new deal has a single reward.
    for (const auto& icon : {SingleRewardIcon, FirstRewardIcon, SecondRewardIcon}) Show(icon, false);
    for (const auto& text : {SingleRewardAmountText, SingleRewardClaimedAmountText, FirstRewardAmountText,
                             FirstRewardClaimedAmountText, SecondRewardAmountText, SecondRewardClaimedAmountText})
        Show(text, false);

    // A locked deal keeps this action whatever its type, so a tap on it can never start a purchase
    // or a video.
    GameAction action = GameAction::Locked;
    if (!_deal->Locked) {
        switch (_deal->Type) {
        case CascadeOfferRewardType::Free: action = GameAction::Free; break;
        case CascadeOfferRewardType::Dynamite: action = GameAction::BuyWithDynamite; break;
        case CascadeOfferRewardType::Video: action = GameAction::WatchVideo; break;
        }
    }
    RewardButton->RegisterClick(action, Payload(_deal));
    Show(LockedOverlay, _deal->Locked);

    const RewardList& rewards = _deal->Rewards;
    // A deal without rewards leaves icons and amounts hidden, and from a deal with more than two
    // only the first two are shown.
    if (rewards.size() == 1) {
        ShowReward(*rewards[0], *SingleRewardIcon, *SingleRewardAmountText, ShowsAmount(*rewards[0]));
    } else if (rewards.size() >= 2) {
        // In a pair both amounts show whatever the reward types are.
        // EnabledRewardsClaimedAmountText makes the same choice, and the two must agree, or a
        // claimed amount would appear where none stood before.
        ShowReward(*rewards[0], *FirstRewardIcon, *FirstRewardAmountText, true);
        ShowReward(*rewards[1], *SecondRewardIcon, *SecondRewardAmountText, true);
    }
    UpdateFooter();
}

void CascadeOfferDealController::ShowReward(const Reward& reward, AtlasImage& icon, Engine::Text& amount,
                                            bool showAmount) {
    bool pictured = true;
    switch (reward.Type) {
    case RewardType::Currency: {
        // A currency without a picture shows its amount alone, not the pile of bars that the card is made with.
        const auto name = TextureNames::GetSpriteNameForCurrencyRewardAndAmount(reward.CurrencyId, reward.Amount);
        if (name) icon.SetSpriteName(*name);
        pictured = name.has_value();
        break;
    }
    case RewardType::DiamondVault:
    case RewardType::FreeVault: icon.SetSpriteName(*TextureNames::GetSpriteNameForRewardType(reward.Type)); break;
    case RewardType::Character:
    // These pictures come with the reward as a sprite, not as a name to look up, so the card
    // supplies the material to draw them with.
    case RewardType::LuckyCards: icon.SetSpriteAndMaterial(reward.Sprite, RewardSimpleImageMaterial); break;
    // Leaves before anything is switched on, so a type without a case here stays as Init left it,
    // with icon and amount hidden.
    default: return;
    }
    icon.Owner().SetActive(pictured);
    // Millions shortened, as the price is: a prize of a billion stays readable on half a card.
    amount.SetContent(StringFormatHelper::FormatCurrencyAmountSemiShort(reward.Amount));
    amount.Owner().SetActive(showAmount);
}

// Hides all four footers and then shows the one for the deal's type. For a deal of several videos
// it also sets the progress back to zero, so the number watched must be given again afterwards.
void CascadeOfferDealController::UpdateFooter() {
    if (!_deal) return;
    for (const auto& footer : {FreeFooter, WatchAdFooter, WatchMultipleAdFooter, BuyWithDynamiteFooter})
        footer->SetActive(false);
    switch (_deal->Type) {
    case CascadeOfferRewardType::Free: FreeFooter->SetActive(true); return;
    case CascadeOfferRewardType::Dynamite:
        BuyWithDynamiteFooter->SetActive(true);
        // Millions shortened, so that a great price stays on its button.
        DynamiteRequiredAmountText->SetContent(
            StringFormatHelper::FormatCurrencyAmountSemiShort(_deal->DynamitesRequired));
        return;
    case CascadeOfferRewardType::Video:
        // A requirement of 0 or 1 gets the plain footer; the bar with its dividers starts at two
        // videos.
        if (_deal->VideosRequired < 2) {
            WatchAdFooter->SetActive(true);
            return;
        }
        WatchMultipleAdFooter->SetActive(true);
        // Dividers stand between the videos, so there is one fewer: 4 videos need 3 dividers to
        // make 4 parts.
        SetMultipleWatchAdDividersActive(_deal->VideosRequired - 1);
        // A fill still running would write its own value over the zero on its next frame, so it is
        // stopped first.
        _fill.Stop();
        MultipleWatchAdProgressBar->SetNormalizedValue(0);
        ShowVideosCounted(0);
        return;
    }
    // Each known type returns from its case, so only a value outside the three gets here.
    throw Engine::OutOfRangeError("type");
}

void CascadeOfferDealController::SetMultipleWatchAdDividersActive(int count) {
    for (const auto& divider : MultipleWatchAdDividers) divider->SetActive(false);
    // More dividers than the card has means none at all: with 5 on the card, a count of 6 leaves
    // them all hidden, and the written count from ShowVideosCounted takes their place.
    if (count < 1 || count > std::ssize(MultipleWatchAdDividers)) return;
    for (int i = 0; i < count; ++i) MultipleWatchAdDividers[i]->SetActive(true);
}

void CascadeOfferDealController::ShowVideosCounted(int watched) {
    if (!MultipleWatchAdCountText) return;
    // The dividers mark one video fewer than the deal asks; past them the bar alone would not say how many.
    const bool counted = _deal->VideosRequired - 1 > std::ssize(MultipleWatchAdDividers);
    // With 4 dividers, a deal of 5 videos needs exactly 4 and shows no text; a deal of 6 needs 5,
    // so the text appears and counts, say, 2 of 6.
    MultipleWatchAdCountText->Owner().SetActive(counted);
    if (counted)
        MultipleWatchAdCountText->SetContent(StringFormatHelper::FormatCurrencyAmountSemiShort(watched) + "/" +
                                             StringFormatHelper::FormatCurrencyAmountSemiShort(_deal->VideosRequired));
}

void CascadeOfferDealController::SetCurrentVideosWatchedAmount(int amount) {
    if (!_deal || _deal->Type != CascadeOfferRewardType::Video || _deal->VideosRequired < 2) return;
    ShowVideosCounted(std::clamp(amount, 0, _deal->VideosRequired));
    // Made a float so that the divisions below keep their fractions; in integers 3 / 5 would be 0.
    const float required = static_cast<float>(_deal->VideosRequired);
    // Puts the bar one video back, so that the newest one is seen filling: with 3 of 5 watched it
    // jumps to 0.4 and then runs to 0.6. With none watched the clamp keeps it at 0.
    MultipleWatchAdProgressBar->SetNormalizedValue(std::clamp(amount - 1, 0, _deal->VideosRequired) / required);
    _fill.Stop();
    // Starts after the bar has been placed, because FillProgress takes its starting value from the
    // bar. The handle is kept so that the next change can stop this run.
    _fill = StartRoutine(FillProgress(amount / required));
}

// Reads the bar itself, so during a fill this is the value on show, not the target.
float CascadeOfferDealController::ProgressValue() const {
    return MultipleWatchAdProgressBar->NormalizedValue();
}

// Moves the bar in a straight line over ProgressFillDuration: from 0.4 to 0.6, half the time gives
// 0.5. A duration of zero or less skips the loop, and the bar goes to the target at once.
Engine::Task<> CascadeOfferDealController::FillProgress(float target) {
    const float start = MultipleWatchAdProgressBar->NormalizedValue();
    for (float elapsed = 0; elapsed < ProgressFillDuration;) {
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
        // A long last frame can carry the elapsed time past the duration; the clamp keeps the bar
        // from overshooting its target.
        const float share = ProgressFillDuration > 0 ? std::clamp(elapsed / ProgressFillDuration, 0.f, 1.f) : 1.f;
        MultipleWatchAdProgressBar->SetNormalizedValue(start + (target - start) * share);
    }
    // Sets the exact target, free of rounding, and is the only write when the loop did not run.
    MultipleWatchAdProgressBar->SetNormalizedValue(target);
}

void CascadeOfferDealController::EnabledRewardsClaimedAmountText() {
    if (!_deal) return;
    const RewardList& rewards = _deal->Rewards;
    // Swaps the plain amount for the claimed one; the icon beside it stays as it is.
    const auto claimed = [](const Reward& reward, Engine::Text& amount, Engine::Text& shown) {
        amount.Owner().SetActive(false);
        shown.SetContent(StringFormatHelper::FormatCurrencyAmountGainedSemiShort(reward.Amount));
        shown.Owner().SetActive(true);
    };
    if (rewards.size() >= 2) {
        claimed(*rewards[0], *FirstRewardAmountText, *FirstRewardClaimedAmountText);
        claimed(*rewards[1], *SecondRewardAmountText, *SecondRewardClaimedAmountText);
    } else if (rewards.size() == 1 && ShowsAmount(*rewards[0])) {
        claimed(*rewards[0], *SingleRewardAmountText, *SingleRewardClaimedAmountText);
    }
}

void CascadeOfferDealController::ShowClosed() {
    // Only the card is closed: the deal's own Locked flag is not touched, so another Init would
    // draw the card from that flag again.
    RewardButton->RegisterClick(GameAction::Locked, Payload(_deal));
    Show(LockedOverlay, true);
}

void CascadeOfferDealController::EnableOverlay() {
    // Sets a trigger only. Whether the overlay object is active is decided in Init and ShowClosed.
    if (Animator) Animator->SetTrigger(OverlayTrigger);
}

void CascadeOfferDealController::SetOffersBackgroundColor(Color color) {
    BackgroundImage->SetColor(color);
}

// The screen.

void CascadeOfferUiController::OnCreated() {
    DynamicStateControllerUiBehaviour::OnCreated();
    CloseButton->RegisterClick(GameAction::Close);
    // The relay lives in the screen's own animator, so it goes with the screen and needs no unsubscribing.
    if (auto* relay = Animator->GetBehaviour<AnimatorLayerStateEnter>())
        relay->StateEntered.Add(this, &CascadeOfferUiController::OnStateEntered);
}

void CascadeOfferUiController::OnStateEntered(int stateHash) {
    // Hashed once, on the first call, and then compared as numbers.
    static const int transition = Engine::Animator::StringToHash(TransitionStateName);
    static const int idle = Engine::Animator::StringToHash(IdleStateName);
    // Stores the new state and yields the one before it in a single step, as the test below needs
    // both.
    const int previous = std::exchange(_currentAnimatorStateHash, stateHash);
    // Only a direct step from transition to idle counts as the end of a shuffle. Idle entered at
    // the start, or from another state, raises nothing.
    if (stateHash == idle && previous == transition) ShuffleAnimationFinished.Raise();
}

void CascadeOfferUiController::SetBackground(Engine::Sprite* sprite) {
    BackgroundImage->SetSprite(sprite);
}

void CascadeOfferUiController::SetHeaderBackground(Engine::Sprite* sprite) {
    HeaderImage->SetType(Engine::ImageType::Simple);
    HeaderImage->SetSprite(sprite);
    // A sprite of 800 by 200 gives a ratio of 4. Without a sprite, or with one of no height, the
    // old ratio stays, which also avoids a division by zero.
    if (sprite && HeaderAspectRatioFitter && sprite->Size().y > 0)
        HeaderAspectRatioFitter->SetAspectRatio(sprite->Size().x / sprite->Size().y);
}

void CascadeOfferUiController::SetHeaderBorder(Engine::Sprite* sprite) {
    HeaderBorderImage->SetType(Engine::ImageType::Tiled);
    HeaderBorderImage->SetSprite(sprite);
}

void CascadeOfferUiController::SetHeaderTitleBackground(Engine::Sprite* sprite) {
    HeaderTitleBackgroundImage->SetType(Engine::ImageType::Simple);
    HeaderTitleBackgroundImage->SetPreserveAspect(true);
    HeaderTitleBackgroundImage->SetSprite(sprite);
}

void CascadeOfferUiController::SetHeaderTitleText(const std::string& titleTextLocKey, Color topColor,
                                                  Color bottomColor) {
    // The localizer is given the key itself; without one, the key is turned into text once, here.
    if (HeaderTitleTextLocalizer)
        HeaderTitleTextLocalizer->Localize(titleTextLocKey);
    else
        HeaderTitleText->SetContent(L10n::GetText(titleTextLocKey));
    if (!HeaderTitleTextGradient) return;
    HeaderTitleTextGradient->Vertex1 = topColor;
    HeaderTitleTextGradient->Vertex2 = bottomColor;
    // The two colours are plain fields, and setting them redraws nothing, so the text is told to
    // rebuild its vertices.
    HeaderTitleText->SetVerticesDirty();
}

void CascadeOfferUiController::SetHeaderTitleTextOutline(Color color, Vector2 distance) {
    if (!HeaderTitleTextOutline) return;
    HeaderTitleTextOutline->SetEffectColor(color);
    HeaderTitleTextOutline->SetEffectDistance(distance);
}

void CascadeOfferUiController::SetHeaderTitleTextShadow(Color color, Vector2 distance) {
    if (!HeaderTitleTextShadow) return;
    HeaderTitleTextShadow->SetEffectColor(color);
    HeaderTitleTextShadow->SetEffectDistance(distance);
}

void CascadeOfferUiController::SetTimer(Color expiredTextColor, Color expiredTextOutlineColor, EventTime endTime) {
    // Colours go first, because SetEndTime may show the expired panel within the same call.
    CascadeOfferTimer->SetTextColor(expiredTextColor, expiredTextOutlineColor);
    CascadeOfferTimer->SetEndTime(endTime);
}

void CascadeOfferUiController::SetRoadIcons(Engine::Sprite* straight, Engine::Sprite* corner, Engine::Sprite* end) {
    // What each of the road's pieces is, from its start to its end; the cards cover the hidden ones.
    enum Piece { End, Straight, Corner, Hidden };
    // The order must match that of RoadIcons, since pieces are paired by index: icon 0 is an end,
    // icon 2 a corner, and icons 3 and 4 are switched off.
    static constexpr Piece road[RoadIconCount] = {End,    Straight, Corner, Hidden, Hidden, Straight, Corner, Straight,
                                                  Corner, Straight, Hidden, Hidden, Corner, Straight, End};
    // Stops at the shorter of the two lists, so a screen with fewer icons fills only the first
    // part of the road.
    for (int i = 0; i < RoadIconCount && i < std::ssize(RoadIcons); ++i) {
        Engine::Image& image = *RoadIcons[i];
        image.Owner().SetActive(road[i] != Hidden);
        if (road[i] != Hidden) image.SetSprite(road[i] == End ? end : road[i] == Corner ? corner : straight);
    }
}

void CascadeOfferUiController::SetClaimParticleEffect(int index) {
    KeepOnlyChild(ClaimParticleParent, index);
}

void CascadeOfferUiController::SetBackgroundParticleEffect(int index) {
    KeepOnlyChild(BackgroundParticleParent, index);
}

void CascadeOfferUiController::SetOfferCells(const std::vector<std::shared_ptr<CascadeOfferDeal>>& deals) {
    // Checked before any card is touched, so a list that is too short changes nothing. Deals
    // beyond the number of cards are ignored.
    if (deals.size() < CascadeOfferCells.size())
        throw Engine::ArgumentError("Every cell of the cascade offer needs a deal.");
    for (size_t i = 0; i < CascadeOfferCells.size(); ++i) CascadeOfferCells[i]->SetNewCascadeOffer(deals[i]);
}

void CascadeOfferUiController::InitOfferCells() {
    for (const auto& cell : CascadeOfferCells) cell->Init();
}

void CascadeOfferUiController::UpdateFirstCellFooter(int videosWatched) {
    if (CascadeOfferCells.empty()) return;
    // Must come first: it empties the bar and the count, and the next call fills them again. The
    // other way round, the progress would be wiped.
    CascadeOfferCells.front()->UpdateFooter();
    CascadeOfferCells.front()->SetCurrentVideosWatchedAmount(videosWatched);
}

void CascadeOfferUiController::SetOffersTheme(Color rewardButtonColor) {
    for (const auto& cell : CascadeOfferCells) cell->SetOffersBackgroundColor(rewardButtonColor);
}

void CascadeOfferUiController::SetClaimedRewardPrices() {
    if (!CascadeOfferCells.empty()) CascadeOfferCells.front()->EnabledRewardsClaimedAmountText();
}

void CascadeOfferUiController::TriggerClaimRewardAnimation() {
    Animator->SetTrigger(ClaimRewardTrigger);
}

void CascadeOfferUiController::EnableLockedOverlay(const std::shared_ptr<CascadeOfferDeal>& deal) {
    // Compares pointers, not contents: a separate deal with equal values does not match, so pass
    // the same object that SetOfferCells was given.
    for (const auto& cell : CascadeOfferCells)
        if (cell->CascadeOfferDeal() == deal) cell->EnableOverlay();
}

void CascadeOfferUiController::ShowOfferOver() {
    for (const auto& cell : CascadeOfferCells) cell->ShowClosed();
}

void CascadeOfferUiController::EnableTouchesBlock(bool enable) {
    TouchBlocker->SetActive(enable);
}

void CascadeOfferUiController::ShowTutorialHand() {
    // A second call while the hand is up does nothing, and without cards there is nothing to point
    // at.
    if (_isTutorialHandVisible || CascadeOfferCells.empty()) return;
    TutorialHandHelper::SetData(&CascadeOfferCells.front()->GetTransform(), TutorialHandMode::Point,
                                TutorialHandOffset);
    TutorialHandHelper::ShowHand();
    _isTutorialHandVisible = true;
}

void CascadeOfferUiController::HideTutorialHand() {
    // Clears the flag and tells whether it was set. The hand belongs to a static helper, not to
    // this screen, so it is hidden only if this screen has shown it.
    if (!std::exchange(_isTutorialHandVisible, false)) return;
    TutorialHandHelper::HideHand();
}

void CascadeOfferUiController::PlayShuffleSound() {
    // The sound events are optional; one that is not set simply plays nothing, here and in the
    // three methods below.
    if (AudioEventCardShuffle) Audio::AudioEventManager::PlayOneShot(AudioEventCardShuffle);
}

void CascadeOfferUiController::PlayShineSound() {
    if (AudioEventShine) Audio::AudioEventManager::PlayOneShot(AudioEventShine);
}

void CascadeOfferUiController::PlayRewardSound() {
    if (AudioEventCardReward) Audio::AudioEventManager::PlayOneShot(AudioEventCardReward);
}

void CascadeOfferUiController::PlayUnlockSound() {
    if (AudioEventUnlock) Audio::AudioEventManager::PlayOneShot(AudioEventUnlock);
}

void CascadeOfferUiController::PlayUnlockParticles() {
    if (!UnlockParticlesParent) return;
    // A parent without a particle system of its own is passed over in silence.
    if (const auto particles = UnlockParticlesParent->GetComponent<Engine::ParticleSystem>()) particles->Play(true);
}

} // namespace Korvalen::Brisklane
