/*
 * Runs the roulette screen: it deals the prizes onto the wheel, dresses the screen in one of three
 * skins, starts the spin and turns swipes into game actions. SetData has to come before
 * PositionReward, which turns the wheel to the stop slice stored there. SpinWheel hides the
 * controls, and they stay hidden until ShowUi or ShowEventOver brings them back.
 */
#include "ui/roulette/RouletteUiController.h"

#include "engine/anim/Animator.h"
#include "engine/canvas/graphics/Image.h"
#include "engine/canvas/text/Text.h"
#include "flow/BrskGameStateManager.h"
#include "meta/shop/roulette/WheelLayout.h"
#include "services/TimerTextHelper.h"
#include "ui/roulette/RouletteProgressionProgressBarController.h"

namespace Korvalen::Brisklane {

namespace {

/// In pixels.
constexpr float ClickDragThreshold = 60;

// Skips a part that the skin leaves unset, as the event parts may be.
void Show(const RouletteSkin::Part& part, bool show) {
    if (part) part->SetActive(show);
}

} // namespace

DESCRIBE(RouletteSkin) {
    REQUIRED(Background);
    REQUIRED(InnerWheel);
    REQUIRED(SpinItPanel);
    REQUIRED(WatchAnotherPanel);
    REQUIRED(WatchAnotherButton);
    REQUIRED(WatchAnotherDisabledButton);
    FIELD(EventPanel);
    FIELD(EventTimer);
    FIELD(EventTimerText);
    FIELD(ProgressionTextColor);
    FIELD(RemainingRewardsTextColor);
}

DESCRIBE(RouletteUiController, StateControllerUiBehaviour) {
    REQUIRED(Normal);
    REQUIRED(Doubler);
    REQUIRED(Premium);
    REQUIRED(CloseButton);
    REQUIRED(EventOver);
    REQUIRED(WatchAnotherTextPremium);
    FIELD(CharacterPreviewsPremium);
    REQUIRED(SlicesTransform);
    REQUIRED(WheelPieces);
    REQUIRED(Animator);
    FIELD(WheelSpinAudio);
    REQUIRED(ProgressBar);
}

DESCRIBE(RouletteAnimationEvents, Engine::Component) {
    REQUIRED(Screen);
    METHOD(PositionReward);
    METHOD(SpinEnded);
}

DESCRIBE(RouletteSwipeArea, Engine::Component) {}

void RouletteUiController::OnUpdate() {
    ProgressBar->UpdateProgressBarAnimation();
}

void RouletteUiController::SetData(const RouletteDraw& draw) {
    SetPremiumRouletteCharacters(draw.PremiumRouletteCharacters);
    // Undoes the turn that PositionReward left from the last spin.
    SlicesTransform->SetLocalRotation(Math::Identity);

    const int sliceCount = static_cast<int>(WheelPieces.size());
    const WheelLayout layout = WheelLayout::Draw(sliceCount, draw.RewardIndex, draw.IsJackpotSelected);
    // Kept for PositionReward, so the wheel stops where this layout put the drawn prize.
    _selectedIndex = layout.StopSlice;
    for (int slice = 0; slice < sliceCount; ++slice) {
        if (slice == layout.JackpotSlice) {
            WheelPieces[slice]->SetJackpot(draw.JackpotCharacter);
        } else {
            WheelPieces[slice]->SetData(*draw.Rewards.at(layout.RewardOn(slice, draw.RewardIndex)), draw.TokenLine);
        }
    }
}

void RouletteUiController::SetPremiumRouletteCharacters(const std::vector<Engine::Sprite*>& sprites) {
    // An empty list leaves the previews as they are instead of hiding them all. Otherwise spare
    // places are hidden: two pictures in three places switch the third off.
    if (sprites.empty()) return;
    for (size_t place = 0; place < CharacterPreviewsPremium.size(); ++place) {
        CharacterPreviewsPremium[place]->Owner().SetActive(place < sprites.size());
        if (place < sprites.size()) CharacterPreviewsPremium[place]->SetSprite(sprites[place]);
    }
}

// Premium wins when both flags are set.
const RouletteSkin& RouletteUiController::SkinFor(bool premium, bool doubler) const {
    if (premium) return Premium;
    return doubler ? Doubler : Normal;
}

void RouletteUiController::ShowUi(RouletteUiState state, bool premium, bool doubler) {
    const bool canSpin = state == RouletteUiState::SpinIt;
    // Goes through all three skins, so the one worn before is switched off in the same pass.
    for (const RouletteSkin* skin : {&Normal, &Doubler, &Premium}) {
        // Comparing addresses works because SkinFor returns a reference to one of these same
        // members, not a copy.
        const bool isWorn = skin == &SkinFor(premium, doubler);
        for (const auto& part : {skin->Background, skin->InnerWheel, skin->EventPanel, skin->EventTimer})
            Show(part, isWorn);
        Show(skin->SpinItPanel, isWorn && canSpin);
        Show(skin->WatchAnotherPanel, isWorn && !canSpin);
    }
    CloseButton->SetActive(!canSpin);
    EventOver->SetActive(false);
    // Tied to the one state, while the panel above shows in every state but SpinIt.
    WatchAnotherTextPremium->SetActive(premium && state == RouletteUiState::WatchAnother);
}

// Leaves the backgrounds and inner wheels alone, so the wheel stays in sight while it spins.
void RouletteUiController::HideUi() {
    for (const RouletteSkin* skin : {&Normal, &Doubler, &Premium}) {
        for (const auto& part : {skin->SpinItPanel, skin->WatchAnotherPanel, skin->EventPanel, skin->EventTimer})
            Show(part, false);
    }
    CloseButton->SetActive(false);
    EventOver->SetActive(false);
    WatchAnotherTextPremium->SetActive(false);
}

void RouletteUiController::ShowEventOver(bool premium, bool doubler) {
    // Has to come first: it puts on the right skin but hides the close button and the event's end
    // notice, which the lines below switch back on.
    ShowUi(RouletteUiState::SpinIt, premium, doubler);
    const RouletteSkin& worn = SkinFor(premium, doubler);
    Show(worn.SpinItPanel, false);
    Show(worn.EventPanel, true);
    Show(worn.EventTimer, false);
    EventOver->SetActive(true);
    CloseButton->SetActive(true);
}

// Sets every skin, worn or not, so a later change of skin shows the right button of the pair.
void RouletteUiController::EnableWatchAnotherButton(bool enable) {
    for (const RouletteSkin* skin : {&Normal, &Doubler, &Premium}) {
        skin->WatchAnotherButton->SetActive(enable);
        skin->WatchAnotherDisabledButton->SetActive(!enable);
    }
}

void RouletteUiController::UpdateTimer(const RouletteSkin& skin, std::optional<TimeSpan> timeLeft) {
    if (timeLeft) {
        skin.EventTimerText->SetContent(TimerTextHelper::GetFormattedTimerText(*timeLeft));
    } else {
        // A later call with time left does not bring the timer back; ShowUi does that.
        skin.EventTimer->SetActive(false);
    }
}

void RouletteUiController::SpinWheel(bool rotateRight, bool isDoubled) {
    HideUi();
    // Comes after HideUi, which has just switched off every event panel.
    Doubler.EventPanel->SetActive(isDoubled);
    SlicesTransform->SetLocalRotation(Math::Identity);
    Animator->SetTrigger(rotateRight ? "StartSpinningInverse" : "StartSpinning");
    WheelSpinAudio.Play();
}

void RouletteUiController::PositionReward() {
    const float sliceAngle = 360.0f / static_cast<float>(WheelPieces.size());
    // Sets the angle outright, so a repeated call changes nothing. With 8 slices each takes 45
    // degrees, and stop slice 3 gives 135.
    SlicesTransform->SetLocalEulerAngles({0, 0, static_cast<float>(_selectedIndex) * sliceAngle});
}

void RouletteUiController::SpinEnded() {
    if (WheelSpinEnd) WheelSpinEnd();
}

void RouletteSwipeArea::OnEndDrag(Engine::PointerEvent& event) {
    const Vector2 drag = event.Position - event.PressPosition;
    // Takes only drags of more than 60 pixels that are more sideways than upright. A drag of (80,
    // 30) counts and fires Left, since it goes to the right; (60, 0) is too short and (80, 90) too
    // steep.
    if (std::abs(drag.x) <= ClickDragThreshold || std::abs(drag.x) <= std::abs(drag.y)) return;
    BrskGameStateManager::Instance()->FireAction(drag.x > 0 ? GameAction::Left : GameAction::Right);
}

} // namespace Korvalen::Brisklane
