#pragma once

namespace Korvalen::Engine {
class Sprite;
}

namespace Korvalen::Brisklane {

/// The token event's part of the run's HUD, as the event's part of a run sees it (`IRunnerHud::FindPart`).
class ITokenEventHud {
public:
    /// Shows the token event's counter with its icon, if it runs.
    virtual void SetTokenEventData(bool enabled, Engine::Sprite* icon) = 0;
    /// The icon of a token among the rewards.
    virtual void SetTokenEventIcon(Engine::Sprite* icon) = 0;
    /// The reward's icon becomes the token event's.
    virtual void ShowTokenEventIcon() = 0;

protected:
    ~ITokenEventHud() = default;
};

} // namespace Korvalen::Brisklane
