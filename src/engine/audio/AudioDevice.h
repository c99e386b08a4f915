#pragma once

#include "engine/audio/Voice.h"
#include "engine/core/Ref.h"

namespace Korvalen::Engine {

/// The machine's sound output, whose thread pulls from `Stream`. It is quiet while the app is in the background.
class AudioDevice : public Trackable {
public:
    VoiceMixer Stream;

    AudioDevice();
    ~AudioDevice() override;

    bool IsOpen() const { return _id != 0; }

private:
    void SetPaused(bool paused);

    bool _hasDriver = false;
    uint32_t _id = 0;
};

} // namespace Korvalen::Engine
