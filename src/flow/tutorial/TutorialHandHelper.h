#pragma once

#include "engine/core/Dep.h"
#include "flow/tutorial/HandData.h"

#include <functional>

namespace Korvalen::Brisklane {

class BrskGameStateManager;
class HelperHandController;

/// The one hand with which tutorials point at things. `SetData` says where and how, and one of the `Show` calls shows
/// it. A request made while the hand is disabled, or while an offer dialog is open, is dropped.
class TutorialHandHelper {
public:
    static void SetGameStateManager(Dep<BrskGameStateManager> gameStateManager);
    static void Init(const Ref<Engine::Transform>& root);

    static void SetData(const Ref<Engine::Transform>& target, TutorialHandMode mode, Vector2 offset = {},
                        float rotation = 0, bool flipped = false, int canvasOrder = -1);
    static void SetData(const Ref<Engine::Transform>& target, Vector2 offset, float rotation, bool flipped,
                        int canvasOrder);

    static void ShowHand();
    /// Replaces a showing that is still waiting. `callback` runs after the hand was asked to show.
    static void ShowHandWithDelay(float seconds, std::function<void()> callback = nullptr);
    static void ShowHandForDuration(float seconds);
    /// Also cancels both timers.
    static void HideHand();
    static bool DisabledHand();
    static void SetDisabledHand(bool disabled);
    static bool IsBuyOfferDialogOpen();

    /// Puts a new runner hand in the place of the ordinary one.
    static void UseRunnerHand(const Ref<Engine::Transform>& root);
    /// Takes up the runner hand that `TrySwitchToTutorialHand(true)` put aside.
    static void TrySwitchToRunnerHand();
    static void TrySwitchToTutorialHand(bool keepRunnerHand);
    /// The hand in use.
    static Ref<HelperHandController> HelperHand();
};

} // namespace Korvalen::Brisklane
