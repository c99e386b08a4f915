#pragma once

#include "engine/scene/Component.h"

namespace Korvalen::Animation {

/// The error that content tools may allow when they thin out the keys of this object's clips.
class AnimationClipImportSettings : public Engine::Component {
public:
    struct ImportSetting {
        std::string Name;
        float AnimationPositionError = 0.125f;
        float AnimationRotationError = 0.125f;
        float AnimationScaleError = 0.125f;
    };

    float DefaultPositionError = 0;
    float DefaultRotationError = 0;
    float DefaultScaleError = 0;
    std::vector<ImportSetting> ImportSettings;

    /// Case is ignored. None when the clip has no settings of its own.
    const ImportSetting* FindAnimationClipImportSettings(std::string_view name) const;
};

} // namespace Korvalen::Animation
