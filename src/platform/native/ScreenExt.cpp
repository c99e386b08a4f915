/*
 * Finds the display's density by asking the platform first and the engine second, and keeps the
 * outcome in a static record that both functions share.
 */
#include "platform/native/ScreenExt.h"

#include "engine/core/Static.h"
#include "engine/input/Screen.h"
#include "platform/native/AndroidPluginManager.h"

namespace Korvalen::Enterprise {
namespace {

// Two fields, because "unknown" is also an outcome: `IsQueried` with an empty `Dpi` means that the
// query was made in vain and is not repeated unless forced.
struct Density {
    bool IsQueried = false;
    std::optional<float> Dpi;
};

/// 0 where the platform has no display metrics.
float NativeDpi() {
    using Object = std::shared_ptr<NativeObject>;
    try {
        const auto windowManager = AndroidPluginManager::Instance().ActivityCall<Object>("getWindowManager");
        const auto display = Need(windowManager).Call<Object>("getDefaultDisplay");
        const auto metrics =
            AndroidPluginManager::GetClass("android.util.DisplayMetrics").Call<Object>(NativeObject::Constructor);
        // The platform writes into the object it is given, so the metrics are created first and
        // read only after this call.
        Need(display).Call("getMetrics", {metrics});
        // The lower axis wins: 420 and 410 give 410.
        return std::min(Need(metrics).Call<float>("xdpi"), Need(metrics).Call<float>("ydpi"));
    } catch (const Engine::Error&) {
        return 0;
    }
}

} // namespace

std::optional<float> ScreenExt::GetScreenDPI(bool forceQuery) {
    auto& density = Engine::Static<Density>();
    if (forceQuery || !density.IsQueried) {
        const float native = NativeDpi();
        const float dpi = native > 0 ? native : Engine::Screen::Dpi();
        density = {true, dpi > 0 ? std::optional(dpi) : std::nullopt};
    }
    return density.Dpi;
}

std::optional<float> ScreenExt::GetRenderDPI(bool forceQuery) {
    // The engine always draws at the display's own resolution, so there is nothing to scale.
    return GetScreenDPI(forceQuery);
}

} // namespace Korvalen::Enterprise
