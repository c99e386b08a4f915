/*
 * Holds one shared state for the tutorial hand and turns static calls into work on whichever
 * `HelperHandController` is in use. `SetData` only stores a request; `ShowHand` hides, checks
 * whether showing is allowed, matches the camera and then passes the request on. Delays and
 * durations count down before the canvas renders and end in `ShowHand` or `HideHand`. A hand must
 * have been created by `Init` or `UseRunnerHand` before one is shown.
 */
#include "flow/tutorial/TutorialHandHelper.h"

#include "engine/assets/Assets.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Static.h"
#include "engine/core/time/Time.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "flow/BrskGameStateManager.h"
#include "flow/dialogs/BrskDialogStateManager.h"
#include "flow/tutorial/HelperHandController.h"

#include <algorithm>
#include <utility>

namespace Korvalen::Brisklane {

namespace {

struct HandState : Engine::Trackable {
    Dep<BrskGameStateManager> GameStateManager;
    Brisklane::HandData HandData;
    bool IsDisabled = false;
    Ref<HelperHandController> HelperHand;
    /// Whichever of the two is not in use waits here.
    Ref<HelperHandController> TutorialHand;
    Ref<HelperHandController> RunnerHand;

    /// Seconds left of a delayed showing, and of a timed one.
    std::optional<float> DelayAmount;
    std::optional<float> DurationAmount;
    std::function<void()> Callback;

    HandState() { Engine::Canvas::BeforeRender().Add(this, &HandState::RunTimers); }

    // An empty timer never runs out. With 0.5 seconds left and frames of 0.2, it passes 0.3 and
    // 0.1 and runs out on the third frame. The value is not cleared here; `HideHand` does that,
    // directly or through `ShowHand`.
    static bool RunsOut(std::optional<float>& secondsLeft) {
        if (secondsLeft) *secondsLeft -= Engine::Time::Delta();
        return secondsLeft && *secondsLeft <= 0;
    }

    void RunTimers() {
        if (RunsOut(DelayAmount)) {
            // Taken out of the state first, so that it runs once and may itself ask for another
            // delayed showing with a callback of its own. It runs even if `ShowHand` drops the
            // request.
            const auto callback = std::exchange(Callback, nullptr);
            TutorialHandHelper::ShowHand();
            if (callback) callback();
        } else if (RunsOut(DurationAmount)) {
            TutorialHandHelper::HideHand();
        }
    }
};

HandState& State() {
    return Engine::Static<HandState>();
}

bool MayShow() {
    return !State().IsDisabled && !TutorialHandHelper::IsBuyOfferDialogOpen();
}

void CreateHand(std::string_view path, const Ref<Engine::Transform>& root) {
    State().HelperHand =
        Engine::Instantiate(Ref<HelperHandController>(&Engine::Assets::Require<HelperHandController>(path)), root);
    // The new hand is already the one in use, so this turns it off, and also drops timers started
    // for the hand before it.
    TutorialHandHelper::HideHand();
}

/// The hand must be drawn by the camera that draws its target.
void CheckCamera() {
    const HandState& state = State();
    Ref<Engine::Camera> camera = state.GameStateManager ? state.GameStateManager->CanvasCamera() : nullptr;
    // Without a manager or a camera the hand keeps the camera it has.
    if (!camera) return;

    const BaseGameState* screen = state.GameStateManager->CurrentState();
    const auto& target = state.HandData.Target;
    // For this target in the shop, the camera comes from the root of the target's own canvas
    // instead of the manager.
    if (screen && screen->Name() == "ShopState" && target && target->ObjectName() == "CanvasForeground") {
        camera = Need(Engine::Canvas::Of(*target)).Root().WorldCamera;
    }
    if (state.HelperHand->CanvasCamera() != camera) state.HelperHand->SetCanvasCamera(camera);
}

} // namespace

void TutorialHandHelper::SetGameStateManager(Dep<BrskGameStateManager> gameStateManager) {
    State().GameStateManager = gameStateManager;
}

void TutorialHandHelper::Init(const Ref<Engine::Transform>& root) {
    CreateHand("UI/Tutorial/TutorialHand", root);
}

Ref<HelperHandController> TutorialHandHelper::HelperHand() {
    return State().HelperHand;
}

void TutorialHandHelper::SetData(const Ref<Engine::Transform>& target, TutorialHandMode mode, Vector2 offset,
                                 float rotation, bool flipped, int canvasOrder) {
    State().HandData = {mode, target, offset, rotation, flipped, canvasOrder};
}

void TutorialHandHelper::SetData(const Ref<Engine::Transform>& target, Vector2 offset, float rotation, bool flipped,
                                 int canvasOrder) {
    SetData(target, TutorialHandMode::Point, offset, rotation, flipped, canvasOrder);
}

void TutorialHandHelper::ShowHand() {
    // Comes before the check, so even a dropped request takes down the hand shown before and
    // cancels both timers.
    HideHand();
    if (!MayShow()) return;
    CheckCamera();
    const HandState& state = State();
    state.HelperHand->Owner().SetActive(true);
    state.HelperHand->SetAnimation(state.HandData.Mode);
    // Comes last: without a target it turns the hand off again, which the activation above would
    // undo. It also measures the pictures of a tap, which `SetAnimation` has just chosen and
    // posed.
    state.HelperHand->SetData(state.HandData);
}

void TutorialHandHelper::ShowHandWithDelay(float seconds, std::function<void()> callback) {
    // Checked now and again in `ShowHand` when the time is up, since a dialog may open in between.
    if (!MayShow()) return;
    State().DelayAmount = seconds;
    State().Callback = std::move(callback);
}

void TutorialHandHelper::ShowHandForDuration(float seconds) {
    if (!MayShow()) return;
    ShowHand();
    // Set only after `ShowHand`, whose `HideHand` would clear it.
    State().DurationAmount = seconds;
}

void TutorialHandHelper::HideHand() {
    HandState& state = State();
    if (state.HelperHand) state.HelperHand->Owner().SetActive(false);
    state.DelayAmount.reset();
    state.DurationAmount.reset();
}

bool TutorialHandHelper::DisabledHand() {
    return State().IsDisabled;
}

// Enabling only lifts the block: a hand hidden by disabling stays hidden until it is asked for
// again.
void TutorialHandHelper::SetDisabledHand(bool disabled) {
    if (disabled) HideHand();
    State().IsDisabled = disabled;
}

bool TutorialHandHelper::IsBuyOfferDialogOpen() {
    static constexpr std::string_view Offers[] = {"BuyOfferInfiniteSaveMeDialogState", "BuyOfferLavaPassDialogState",
                                                  "BuyOfferRemoveAdsDialogState"};
    const Dep<BrskGameStateManager> game = State().GameStateManager;
    if (!game || !game->BrskDialogStateManager) return false;
    const BaseDialogState* dialog = game->BrskDialogStateManager->CurrentState();
    return dialog && std::ranges::count(Offers, dialog->Name()) > 0;
}

void TutorialHandHelper::UseRunnerHand(const Ref<Engine::Transform>& root) {
    // After a restart within the run state, the hand in use is still the last run's.
    if (!State().TutorialHand) State().TutorialHand = State().HelperHand;
    CreateHand("UI/Tutorial/RunnerTutorialHand", root);
}

void TutorialHandHelper::TrySwitchToRunnerHand() {
    HandState& state = State();
    if (!state.RunnerHand) return;
    state.TutorialHand = state.HelperHand;
    state.HelperHand = std::exchange(state.RunnerHand, nullptr);
}

// Say A is the ordinary hand and R the runner hand in use. With `keepRunnerHand`, R moves to
// `RunnerHand` and A comes into use; `TrySwitchToRunnerHand` then reverses that. Without it R is
// forgotten here, and the switch back does nothing. A second call in a row also does nothing, as
// `TutorialHand` is empty by then.
void TutorialHandHelper::TrySwitchToTutorialHand(bool keepRunnerHand) {
    HandState& state = State();
    if (!state.TutorialHand) return;
    state.RunnerHand = keepRunnerHand ? state.HelperHand : nullptr;
    state.HelperHand = std::exchange(state.TutorialHand, nullptr);
}

} // namespace Korvalen::Brisklane
