#pragma once

#include "engine/assets/Assets.h"

namespace Korvalen::Brisklane {

/// A world's hooks into the run. A switch of worlds is hard when it is immediate, as through a subway, and soft when it
/// is blended, as through the tunnel back. Being an asset, a controller keeps its state from run to run.
class DefaultWorldController : public Engine::Asset {
public:
    virtual void OnHeadStart() {}
    virtual void OnYardLoad() {}
    virtual void OnYardUnLoad() {}
    /// These three go to the world that the run starts in.
    virtual void OnRunStart() {}
    virtual void OnIntroEnd() {}
    virtual void OnEndOfVanSequence() {}
    /// For every world that is still loaded.
    virtual void OnRunEnd() {}
    virtual void OnHardWorldLoad() {}
    virtual void OnHardWorldUnLoad() {}
    virtual void OnSoftWorldUnloadStart() {}
    /// For both worlds in each frame of a blend; the glow falls from 1 to 0.
    virtual void OnSoftWorldBlendingGlowChange(float glow) {}
    virtual void OnSoftWorldLoad() {}
    virtual void OnSoftWorldUnload() {}
    virtual void OnSubwayEnter() {}
    virtual void OnSubwayExit() {}
    /// For the world that the runner is in.
    virtual void OnUpdate(float deltaTime) {}
};

} // namespace Korvalen::Brisklane
