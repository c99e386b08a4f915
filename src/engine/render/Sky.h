#pragma once

#include "engine/render/PropertyBlock.h"
#include "engine/scene/Component.h"

namespace Korvalen::Engine {

class Camera;

/// The colours of the sky and of the light; what is left unset stays the default sunny day.
/// Cameras use the one that was activated last; one on a camera's object changes what it sets of that, for that camera.
class Sky : public Component {
public:
    std::optional<Color> Zenith;
    /// Leave this unset in a run, where the world's fog colour is the horizon's.
    std::optional<Color> Horizon;
    /// Towards the sun.
    std::optional<Vector3> SunDirection;
    /// The light on a surface is the sun's plus a blend of the other two; together they should come to about 1.
    std::optional<Color> SunColor;
    std::optional<Color> SkyLight;
    std::optional<Color> GroundLight;

    static Sky* For(const Camera& camera);
    const PropertyBlock& ShaderValues();

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void AddValues(PropertyBlock& values) const;

    PropertyBlock _values;
};

} // namespace Korvalen::Engine
