#pragma once

#include "engine/core/Ref.h"

namespace Korvalen::Brisklane {

class CharacterPathKinematics;
class CharacterRigController;
class GameController;

/// What the effects under a board or a cart need to know about the run's player.
class RiderState {
public:
    /// With the bucket joint above this height the character is in a jump's pose, wherever its feet count as being.
    static constexpr float AirLimitPosition = 0.7f;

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
    const Ref<GameController>& Game() const;
    const CharacterPathKinematics& Player() const;

    mutable Ref<GameController> _cachedGameController;
};

} // namespace Korvalen::Brisklane
