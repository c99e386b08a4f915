#pragma once

#include "engine/audio/Samples.h"

#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <span>

namespace Korvalen::Engine {

/// A clip's samples, which a worker may still be rendering. Frames must not be read before IsReady.
struct SampleBuffer {
    Samples Frames;
    std::atomic<bool> IsReady = false;
};

/// One playback of a clip, laid out on the audio clock. Times and positions are in frames.
struct Voice {
    static constexpr int64_t Never = std::numeric_limits<int64_t>::max();

    /// Changes whenever playback jumps, which tells the device's copy to start afresh.
    uint64_t Id = 0;
    std::shared_ptr<const SampleBuffer> Buffer;
    int64_t Length = 0;
    int64_t Start = 0;
    int64_t End = Never;
    double Position = 0;
    float Pitch = 1;
    bool Loop = false;
    StereoFrame Gain;
    bool IsFinished = false;

    /// Moves through the stretch of the clock that begins at `clock` without making a sound.
    void Skip(int64_t clock, int64_t frames);
    /// Moves likewise and adds the sound to `output`, gliding from `previousGain` to Gain.
    void Mix(int64_t clock, std::span<StereoFrame> output, StereoFrame previousGain);
};

/// Turns the voices that the game publishes once a frame into a steady stream for a device thread.
/// It plays its own copies slightly behind the game's clock, so that a slow frame does not interrupt the sound.
class VoiceMixer {
public:
    /// `lag` is how many frames the stream trails the game.
    explicit VoiceMixer(int64_t lag) : _lag(lag), _clock(std::numeric_limits<int32_t>::min()) {}

    /// Replaces the set of voices by their state at `clock`, the start of a frame that has lasted until `now`.
    void Publish(int64_t clock, int64_t now, const std::vector<Voice>& voices);
    /// Fills `output` with the next stretch of the stream.
    void Pull(std::span<StereoFrame> output);

private:
    struct Channel {
        Voice Playing;
        StereoFrame Gain;
    };

    std::mutex _mutex;
    int64_t _lag;
    int64_t _clock;
    std::vector<Channel> _channels;
};

} // namespace Korvalen::Engine
