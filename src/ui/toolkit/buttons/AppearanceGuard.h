#pragma once

namespace Korvalen::Engine {
struct PointerEvent;
}

namespace Korvalen::Brisklane {

/// When a button came on screen. A button that appears where a run of quick taps had begun ignores the rest of the
/// run: those taps were aimed at what stood there before, as the second tap of a double tap on a button that it
/// replaced. Every button of the toolkit keeps one.
class AppearanceGuard {
public:
    void OnShown();
    bool IsAimedElsewhere(const Engine::PointerEvent& event) const;
    /// Whether a finger that came down now might be.
    bool MayBeAimedElsewhere() const;

private:
    float _shownTime = 0;
};

} // namespace Korvalen::Brisklane
