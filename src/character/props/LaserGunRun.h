#pragma once

#include "engine/core/math/Math.h"

namespace Korvalen::Brisklane {

/// Fires the laser gun's shots: the run's projectiles, which stand above the characters, offer themselves under this
/// class.
class LaserGunProjectiles {
public:
    /// From a cannon's position, along the path that starts at the gun's own position.
    virtual void FireProjectile(Vector3 startPoint, Vector3 startCenter) = 0;

protected:
    ~LaserGunProjectiles() = default;
};

/// The movement of the laser gun's wearer, which says when the run is over and the gun falls silent.
class LaserGunWearer {
public:
    virtual bool IsRunOver() const = 0;

protected:
    ~LaserGunWearer() = default;
};

} // namespace Korvalen::Brisklane
