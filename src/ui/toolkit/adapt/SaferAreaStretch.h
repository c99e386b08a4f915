#pragma once

#include "engine/canvas/UiBehaviour.h"

namespace Korvalen::Brisklane {

enum class SafeAreaTransformDirection { Top, Bottom, Right, Left };

/// Stretches its element over its parent, and pushes chosen edges out to the screen's edge, or pulls them in.
class SaferAreaStretch : public Engine::UiBehaviour {
public:
    struct TransformDirection {
        bool Enabled = false;
        /// The edge's offset where nothing is in the way, in canvas units.
        float Position = 0;
        float CachedPos = 0;
    };

    TransformDirection Top;
    TransformDirection Bottom;
    TransformDirection Right;
    TransformDirection Left;
    /// Pulls the edges in.
    bool ReverseBehavior = false;

    void SetTransformDirectionActive(SafeAreaTransformDirection transformDirection, bool active);

protected:
    void OnActivated() override;
    void OnDeactivated() override;

private:
    void SetCallbacks();
    void Follow(Event<float>& offsetChanged, TransformDirection& edge, Engine::Axis axis, float outward);
    void ApplyTransformChanges();
};

} // namespace Korvalen::Brisklane
