#pragma once

#include "engine/core/Dep.h"
#include "engine/core/Event.h"
#include "engine/core/math/Math.h"
#include "foundation/Enterprise.h"

namespace Korvalen::Enterprise {
class DisplayObstructionsManager;
}

namespace Korvalen::Brisklane {

class BrskAdManager;

/// Keeps track of three rectangles in screen pixels: the safe area, which no cut-out covers, the banner ad's, and the
/// total area, which is the safe area less the banner. Once used, it looks for changes in every frame.
struct SaferAreaSystem {
    enum class CallbackType { Total, Safe, Banner };

    /// An offset is the distance from an edge of the area to the same edge of the screen.
    struct AreaEvents {
        Event<const Rect&> Changed;
        Event<float> TopOffsetChanged;
        Event<float> BottomOffsetChanged;
        Event<float> RightOffsetChanged;
        Event<float> LeftOffsetChanged;
    };

    static AreaEvents& EventsOf(CallbackType type);
    static AreaEvents& TotalArea() { return EventsOf(CallbackType::Total); }
    /// Ends every pass that announced something.
    static Event<>& CalculationComplete();

    /// Takes the subscriber off all of these events.
    static void Unsubscribe(const Engine::Trackable* subscriber);

    static void Init(Dep<BrskAdManager> adManager, Dep<Enterprise::DisplayObstructionsManager> obstructionsManager);
    static void OnDestroyed();

    static Vector2 GetResolution();
    static Rect GetSafeArea();
    static Rect GetBannerArea();
    static Rect GetTotalArea(const Rect& safeArea, const Rect& bannerArea);
    /// Of the safe area as last announced.
    static float GetTopOffset();
    static float GetBottomOffset();

    /// The next pass announces everything, changed or not.
    static void ForceCallbacksNextCheck();
    /// Runs a pass now, which announces only what has changed unless a forced one is due.
    static void ForceCallbacksImmediately() { CheckSaferArea(); }
    static void CheckSaferArea();
};

} // namespace Korvalen::Brisklane
