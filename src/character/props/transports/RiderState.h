#pragma once

#include "engine/core/Dep.h"

namespace Korvalen::Brisklane {

class Character3DReference;
class CharacterRigController;
class CharacterRun;

/// What the effects under a board or a cart need to know about the run's player.
class RiderState {
public:
    /// With the bucket joint above this height the character is in a jump's pose, wherever its feet count as being.
    static constexpr float AirLimitPosition = 0.7f;

    /// Follows the run that `character` is in; until then no run is under way.
    void Bind(const Character3DReference& character);

    bool IsRunning() const;

    // These need a run.
    bool IsOnGirder() const;
    bool InAirAnimation() const;
    bool IsInAir() const;
    bool Crashed() const;
    bool IsGrinding() const { return IsOnGirder() && !IsInAir() && !Crashed(); }
    bool IsSkateboarding() const;
    const CharacterRigController& Rig() const;

private:
    Dep<CharacterRun> _run;
};

} // namespace Korvalen::Brisklane
