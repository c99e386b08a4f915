#pragma once

#include "data/common/StateEnterData.h"
#include "data/shop/VideoReward.h"
#include "engine/canvas/events/PointerEvent.h"
#include "flow/states/StateControllerBehaviour.h"
#include "media/audio/AudioEventObject.h"
#include "ui/roulette/RoulettePiece.h"

namespace Korvalen::Engine {
class Animator;
} // namespace Korvalen::Engine

namespace Korvalen::Brisklane {

class RouletteProgressionProgressBarController;

/// The parts of one of the roulette's three looks.
struct RouletteSkin {
    using Part = Ref<Engine::SceneObject>;

    Part Background;
    Part InnerWheel;
    Part SpinItPanel;
    Part WatchAnotherPanel;
    Part WatchAnotherButton;
    Part WatchAnotherDisabledButton;
    /// An event's title and its countdown, which the normal skin lacks.
    Part EventPanel;
    Part EventTimer;
    Ref<Engine::Text> EventTimerText;
    /// Of the line under the progression bar, and of its number.
    Color ProgressionTextColor;
    Color RemainingRewardsTextColor;
};

/// What one draw puts on the wheel.
struct RouletteDraw {
    VideoRewardList Rewards;
    int RewardIndex = 0;
    bool IsJackpotSelected = false;
    /// The premium jackpot, and the event's other characters.
    Engine::Sprite* JackpotCharacter = nullptr;
    std::vector<Engine::Sprite*> PremiumRouletteCharacters;
    std::optional<RouletteTokenLine> TokenLine;
};

/// The roulette's screen. The spin's clip always ends at the same angle: while it is a blur, the ring of slices is
/// turned inside the wheel so that the prize ends up under the pointer.
class RouletteUiController : public StateControllerUiBehaviour {
public:
    RouletteSkin Normal;
    RouletteSkin Doubler;
    RouletteSkin Premium;
    Ref<Engine::SceneObject> CloseButton;
    /// Says that the event which was to pay the spin is over, where the Spin button stood.
    Ref<Engine::SceneObject> EventOver;
    Ref<Engine::SceneObject> WatchAnotherTextPremium;
    std::vector<Ref<Engine::Image>> CharacterPreviewsPremium;

    Ref<Engine::Transform> SlicesTransform;
    /// Clockwise from the top.
    std::vector<Ref<RoulettePiece>> WheelPieces;
    Ref<Engine::Animator> Animator;
    Audio::AudioEventObject WheelSpinAudio;
    Ref<RouletteProgressionProgressBarController> ProgressBar;

    std::function<void()> WheelSpinEnd;

    void OnUpdate() override;
    void SetData(const RouletteDraw& draw);
    void ShowUi(RouletteUiState state, bool premium, bool doubler);
    void HideUi();
    void EnableWatchAnotherButton(bool enable);
    /// The end of the event that was to pay the spin: its line in place of the Spin button, no countdown, and the way
    /// out.
    void ShowEventOver(bool premium, bool doubler);
    /// None hides the timer.
    void UpdatePremiumRouletteEventTimer(std::optional<TimeSpan> timeLeft) { UpdateTimer(Premium, timeLeft); }
    void UpdateDoublerRouletteEventTimer(std::optional<TimeSpan> timeLeft) { UpdateTimer(Doubler, timeLeft); }
    bool EventDoublerTimerActive() const { return Doubler.EventTimer->IsActiveSelf(); }
    const RouletteSkin& SkinFor(bool premium, bool doubler) const;

    /// A doubled spin keeps the doubler's title up.
    void SpinWheel(bool rotateRight, bool isDoubled);
    // Called by the spin's clip.
    void PositionReward();
    void SpinEnded();

private:
    static void UpdateTimer(const RouletteSkin& skin, std::optional<TimeSpan> timeLeft);
    void SetPremiumRouletteCharacters(const std::vector<Engine::Sprite*>& sprites);

    int _selectedIndex = 0;
};

/// Passes the key frames of the wheel's clips on to the screen.
class RouletteAnimationEvents : public Engine::Component {
public:
    Ref<RouletteUiController> Screen;

    void PositionReward() { Screen->PositionReward(); }
    void SpinEnded() { Screen->SpinEnded(); }
};

/// Turns a sideways drag over its element into a spin.
class RouletteSwipeArea : public Engine::Component, public Engine::IDragHandler {
public:
    void OnDrag(Engine::PointerEvent& event) override {}
    void OnEndDrag(Engine::PointerEvent& event) override;
};

} // namespace Korvalen::Brisklane
