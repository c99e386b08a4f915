/*
 * Reads the allowed errors of an object's clips and finds the entry for one clip by a linear
 * search over the names.
 */
#include "animation/clips/AnimationClipImportSettings.h"

#include "engine/assets/Describe.h"
#include "engine/core/text/Unicode.h"

namespace Korvalen::Animation {

DESCRIBE(AnimationClipImportSettings::ImportSetting) {
    REQUIRED(Name);
    FIELD(AnimationPositionError);
    FIELD(AnimationRotationError);
    FIELD(AnimationScaleError);
}

DESCRIBE(AnimationClipImportSettings, Engine::Component) {
    FIELD(DefaultPositionError);
    FIELD(DefaultRotationError);
    FIELD(DefaultScaleError);
    FIELD(ImportSettings);
}

// The result points into `ImportSettings`, so it must not be kept across a change to that vector.
const AnimationClipImportSettings::ImportSetting*
AnimationClipImportSettings::FindAnimationClipImportSettings(std::string_view name) const {
    for (const ImportSetting& setting : ImportSettings) {
        // Of entries that differ only in case, such as "Run" and "run", the first in the list
        // wins.
        if (Engine::ToLower(setting.Name) == Engine::ToLower(name)) return &setting;
    }
    return nullptr;
}

} // namespace Korvalen::Animation
