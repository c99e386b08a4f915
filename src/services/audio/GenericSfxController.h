#pragma once

#include "engine/scene/Component.h"
#include "media/audio/AudioEventObject.h"

namespace Korvalen::Brisklane {

/// The sounds that any screen may play.
class GenericSfxController : public Engine::Component {
public:
    enum class SoundEffect { Purchase, GetGoldBars };

    /// In the order of `SoundEffect`.
    std::vector<Audio::AudioEventObject> SoundEffects;

    void Play(SoundEffect effect) { SoundEffects.at(static_cast<size_t>(effect)).Play(); }
};

} // namespace Korvalen::Brisklane
